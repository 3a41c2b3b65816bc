# The harness that compiles the class library's message dialog code with
# Free Pascal and runs it natively: Delphi's against the stand-in
# Vcl.Dialogs (taskdialog/vcl), Lazarus's against the LCL with the nogui
# widgetset and a scripted answerer (taskdialog/lcl). Gives the library
# quillora_message_dlg_pascal_harness; included after
# TaskDialogPascalHarness.cmake, whose Free Pascal and Lazarus it uses.
add_library(quillora_message_dlg_pascal_harness STATIC ${CMAKE_CURRENT_LIST_DIR}/message_dlg_pascal.cpp)
target_include_directories(quillora_message_dlg_pascal_harness PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(quillora_message_dlg_pascal_harness PUBLIC quillora_test_fixtures GTest::gtest)
target_compile_definitions(quillora_message_dlg_pascal_harness PRIVATE
    QUILLORA_FPC="${FPC_EXECUTABLE}"
    QUILLORA_LAZARUS="${QUILLORA_LAZARUS}"
    QUILLORA_MESSAGE_DLG_PASCAL_SOURCES="${CMAKE_CURRENT_LIST_DIR}/taskdialog")
quillora_compile_options(quillora_message_dlg_pascal_harness)
