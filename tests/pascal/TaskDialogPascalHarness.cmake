# The harness that compiles task dialog code with Free Pascal and runs it
# natively: Delphi's against a stand-in Vcl.Dialogs (taskdialog/vcl),
# Lazarus's against the LCL of Debian's Lazarus packages (lcl-units,
# lcl-nogui) with the nogui widgetset. Gives the library
# quillora_taskdialog_pascal_harness, for any native test build that has
# quillora_test_fixtures.
find_program(FPC_EXECUTABLE fpc REQUIRED)
file(GLOB QUILLORA_LAZARUS_INTERFACES /usr/lib/lazarus/*/lcl/units/x86_64-linux/nogui/interfaces.ppu)
if(NOT QUILLORA_LAZARUS_INTERFACES)
    message(FATAL_ERROR "The LCL's nogui units are missing: scripts/deps.sh installs them (its group lazarus)")
endif()
list(GET QUILLORA_LAZARUS_INTERFACES 0 QUILLORA_LAZARUS_INTERFACES)
string(REGEX REPLACE "/lcl/units/.*" "" QUILLORA_LAZARUS "${QUILLORA_LAZARUS_INTERFACES}")

add_library(quillora_taskdialog_pascal_harness STATIC
    ${CMAKE_CURRENT_LIST_DIR}/probe_output.cpp
    ${CMAKE_CURRENT_LIST_DIR}/taskdialog_component_run.cpp
    ${CMAKE_CURRENT_LIST_DIR}/taskdialog_pascal_program.cpp
    ${CMAKE_CURRENT_LIST_DIR}/taskdialog_pascal_run.cpp)
target_include_directories(quillora_taskdialog_pascal_harness PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(quillora_taskdialog_pascal_harness PUBLIC quillora_test_fixtures GTest::gtest)
target_compile_definitions(quillora_taskdialog_pascal_harness PRIVATE
    QUILLORA_FPC="${FPC_EXECUTABLE}"
    QUILLORA_LAZARUS="${QUILLORA_LAZARUS}"
    QUILLORA_TASKDIALOG_PASCAL_SOURCES="${CMAKE_CURRENT_LIST_DIR}")
quillora_compile_options(quillora_taskdialog_pascal_harness)
