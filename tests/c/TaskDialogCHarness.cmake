# The harness that compiles task dialog code with MinGW-w64 for i686 and
# x86_64, linked with comctl32 and the common controls 6 manifest, and runs
# the 64-bit programs under Wine on a virtual display against the real
# TaskDialogIndirect: the library quillora_taskdialog_c_harness, for any
# native test build that has quillora_test_fixtures. Its users name the
# compilers by QUILLORA_MINGW64_CXX, QUILLORA_MINGW64_CC, QUILLORA_MINGW32_CXX
# and QUILLORA_MINGW32_CC.
find_program(QUILLORA_MINGW_CXX x86_64-w64-mingw32-g++-posix REQUIRED)
find_program(QUILLORA_MINGW_CC x86_64-w64-mingw32-gcc-posix REQUIRED)
find_program(QUILLORA_MINGW32_CXX i686-w64-mingw32-g++-posix REQUIRED)
find_program(QUILLORA_MINGW32_CC i686-w64-mingw32-gcc-posix REQUIRED)
find_program(QUILLORA_MINGW64_WINDRES x86_64-w64-mingw32-windres REQUIRED)
find_program(QUILLORA_MINGW32_WINDRES i686-w64-mingw32-windres REQUIRED)
# Wine's 64-bit loader and server themselves: once wine32 is installed,
# /usr/bin/wine sends every program through the slow 32-bit loader.
find_program(QUILLORA_WINE64 wine64 PATHS /usr/lib/wine NO_DEFAULT_PATH REQUIRED)
find_program(QUILLORA_WINESERVER NAMES wineserver64 wineserver PATHS /usr/lib/wine REQUIRED)
find_program(QUILLORA_XVFB_RUN xvfb-run REQUIRED)

add_library(quillora_taskdialog_c_harness STATIC
    ${CMAKE_CURRENT_LIST_DIR}/taskdialog_c_program.cpp
    ${CMAKE_CURRENT_LIST_DIR}/taskdialog_c_run.cpp)
target_include_directories(quillora_taskdialog_c_harness PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(quillora_taskdialog_c_harness PUBLIC quillora_test_fixtures GTest::gtest)
target_compile_definitions(quillora_taskdialog_c_harness
    PUBLIC
    QUILLORA_MINGW64_CXX="${QUILLORA_MINGW_CXX}"
    QUILLORA_MINGW64_CC="${QUILLORA_MINGW_CC}"
    QUILLORA_MINGW32_CXX="${QUILLORA_MINGW32_CXX}"
    QUILLORA_MINGW32_CC="${QUILLORA_MINGW32_CC}"
    PRIVATE
    QUILLORA_MINGW64_WINDRES="${QUILLORA_MINGW64_WINDRES}"
    QUILLORA_MINGW32_WINDRES="${QUILLORA_MINGW32_WINDRES}"
    QUILLORA_WINE64="${QUILLORA_WINE64}"
    QUILLORA_WINESERVER="${QUILLORA_WINESERVER}"
    QUILLORA_XVFB_RUN="${QUILLORA_XVFB_RUN}")
quillora_compile_options(quillora_taskdialog_c_harness)
