# Cross build for Windows with clang in place of gcc: the same MinGW-w64
# headers, import libraries, GCC's libstdc++, resource compiler, linker and
# Wine as the gcc builds, so that what differs is the compiler alone. The
# including toolchain file sets QUILLORA_MINGW_ARCH.
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-common.cmake)

set(quillora_mingw_triple ${QUILLORA_MINGW_ARCH}-w64-mingw32)
set(CMAKE_C_COMPILER clang)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_C_COMPILER_TARGET ${quillora_mingw_triple})
set(CMAKE_CXX_COMPILER_TARGET ${quillora_mingw_triple})
# Without a sysroot clang takes /usr as MinGW's root and would search the
# host's /usr/include after MinGW's headers.
set(CMAKE_SYSROOT /usr/${quillora_mingw_triple})

# clang looks for GCC's files in a folder named by a version number alone;
# Debian names it by version and thread model (12-posix, 12-win32), so the
# libstdc++ headers, crtbegin.o, libgcc and libstdc++ are named here.
file(GLOB quillora_gcc_dirs /usr/lib/gcc/${quillora_mingw_triple}/*-${QUILLORA_MINGW_THREADS})
list(SORT quillora_gcc_dirs COMPARE NATURAL ORDER DESCENDING)
list(GET quillora_gcc_dirs 0 quillora_gcc_dir)
# (set, not appended: CMake reads a toolchain file more than once)
set(CMAKE_CXX_FLAGS_INIT "")
foreach(folder "" /${quillora_mingw_triple} /backward)
    string(APPEND CMAKE_CXX_FLAGS_INIT " -isystem ${quillora_gcc_dir}/include/c++${folder}")
endforeach()
# The linker is binutils' ld of MinGW-w64 (clang's default for this target),
# as for the gcc builds. It says "duplicate section ... has different size"
# of libstdc++'s type names and type infos: GCC pads those sections to 16
# bytes and asks for copies of one size, clang writes them unpadded; the
# contents are the same and one copy is kept. The posix thread model's
# libstdc++ needs winpthread, which g++-posix links on its own.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-B${quillora_gcc_dir} -L${quillora_gcc_dir}")
if(QUILLORA_MINGW_THREADS STREQUAL "posix")
    string(APPEND CMAKE_EXE_LINKER_FLAGS_INIT " -pthread")
endif()
