# Cross build for Windows with clang on MinGW-w64, 32-bit.
set(QUILLORA_MINGW_ARCH i686)
include(${CMAKE_CURRENT_LIST_DIR}/clang-mingw-common.cmake)
