# Cross build for Windows with MinGW-w64; the including toolchain file sets
# QUILLORA_MINGW_ARCH.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${QUILLORA_MINGW_ARCH})

# The thread model: posix by default; win32 (QUILLORA_MINGW_THREADS=win32) for
# the release form, which uses no std::thread and so needs no thread library.
if(NOT QUILLORA_MINGW_THREADS)
    set(QUILLORA_MINGW_THREADS posix)
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES QUILLORA_MINGW_THREADS)

set(CMAKE_C_COMPILER ${QUILLORA_MINGW_ARCH}-w64-mingw32-gcc-${QUILLORA_MINGW_THREADS})
set(CMAKE_CXX_COMPILER ${QUILLORA_MINGW_ARCH}-w64-mingw32-g++-${QUILLORA_MINGW_THREADS})
set(CMAKE_RC_COMPILER ${QUILLORA_MINGW_ARCH}-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${QUILLORA_MINGW_ARCH}-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# ctest runs the Windows programs under Wine, each architecture with its own
# loader named: once wine32 is installed, /usr/bin/wine sends every program to
# the 32-bit loader, emulated where the kernel runs no 32-bit program.
if(QUILLORA_MINGW_ARCH STREQUAL "x86_64")
    set(CMAKE_CROSSCOMPILING_EMULATOR /usr/bin/env WINELOADER=/usr/lib/wine/wine64 /usr/lib/wine/wine64)
else()
    set(CMAKE_CROSSCOMPILING_EMULATOR /usr/bin/env WINELOADER=/usr/lib/wine/wine QEMU_RESERVED_VA=0xf7000000 /usr/lib/wine/wine)
endif()
