# Cross build for Windows with MinGW-w64, 32-bit.
set(QUILLORA_MINGW_ARCH i686)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-common.cmake)
