# Cross build for Windows with MinGW-w64, 64-bit.
set(QUILLORA_MINGW_ARCH x86_64)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-common.cmake)
