// Start-up: the application object, its title, the designer window (the main
// window, created first), the code window, and the event loop.
#include <windows.h>

#include "Unit1.hpp"
#include "Unit2.hpp"
#include "application.hpp"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    using quillora::ui::application;
    try {
        application.Initialize();
        application.SetTitle("Quillora v1.0");
        application.CreateForm(quillora::Principal);
        application.CreateForm(quillora::apercu);
        return application.Run();
    } catch (...) {
        application.HandleException();
        return 1;
    }
}
