# Cross build for Windows with clang on MinGW-w64, 64-bit.
set(QUILLORA_MINGW_ARCH x86_64)
include(${CMAKE_CURRENT_LIST_DIR}/clang-mingw-common.cmake)
