# GoogleTest: the system's package on native builds, Debian's sources for the
# MinGW cross builds, and a download where neither is there (Windows).
find_package(GTest QUIET)
if(NOT GTest_FOUND)
    # With MSVC, the static runtime of the project's own targets: objects
    # built for two runtimes do not link together.
    set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    if(EXISTS /usr/src/googletest/CMakeLists.txt)
        add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
    else()
        include(FetchContent)
        FetchContent_Declare(googletest
            URL https://github.com/google/googletest/archive/refs/tags/v1.14.0.tar.gz
            URL_HASH SHA256=8ad598c73ad796e0d8280b082cebd82a630d73e73cd3c70057938a6501bba5d7)
        FetchContent_MakeAvailable(googletest)
    endif()
    if(NOT TARGET GTest::gtest_main)
        add_library(GTest::gtest ALIAS gtest)
        add_library(GTest::gtest_main ALIAS gtest_main)
    endif()
endif()
include(GoogleTest)

# Listing a test program's cases when the tests start is given a minute, not
# CMake's five seconds: a machine loaded by builds may take longer to start a
# program built with the sanitizers, and a listing cut short fails its tests.
set(QUILLORA_DISCOVERY_TIMEOUT 60)

# Registers a GoogleTest program with CTest: one CTest test per case natively,
# one for the whole program under an emulator, where each start is costly.
function(quillora_add_gtest target)
    if(CMAKE_CROSSCOMPILING)
        add_test(NAME ${target} COMMAND ${target} --gtest_color=no)
    else()
        gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT ${QUILLORA_DISCOVERY_TIMEOUT})
    endif()
endfunction()
