// The second floor of the start-up and memory benchmarks: the designer's
// content built the plainest way, with no layout tables and no framework.
// The same manifest, icon and two bitmaps as the program, the same 35
// controls of the same classes in the same places, in the program's font and
// its bold, the status bar in the system's status font, the menu bar of five
// menus, and the hidden code window; CreateWindowExW in a row. What the
// program takes beyond it is what its own code adds.
#include <windows.h>
#include <commctrl.h>

#include <initializer_list>

namespace {

HFONT font, boldFont, statusFont;
int dpi = 96;

int scaled(int pixels) { return MulDiv(pixels, dpi, 96); }

HWND add(HWND parent, const wchar_t* windowClass, const wchar_t* text, DWORD style, int left, int top, int width, int height,
         HFONT controlFont, DWORD exStyle = 0) {
    const HWND control =
        CreateWindowExW(exStyle, windowClass, text, WS_CHILD | WS_VISIBLE | style, scaled(left), scaled(top), scaled(width),
                        scaled(height), parent, nullptr, GetModuleHandleW(nullptr), nullptr);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(controlFont), FALSE);
    return control;
}

HWND group(HWND parent, const wchar_t* text, int left, int top, int width, int height) {
    return add(parent, L"BUTTON", text, BS_GROUPBOX | WS_GROUP, left, top, width, height, font);
}

HWND radio(HWND parent, const wchar_t* text, int left, int top, int width, DWORD style = 0) {
    return add(parent, L"BUTTON", text, BS_AUTORADIOBUTTON | style, left, top, width, 17, font);
}

HWND picture(HWND parent, const wchar_t* bitmap, int left, int top, int width, int height) {
    const HWND control = add(parent, L"STATIC", nullptr, SS_BITMAP, left, top, width, height, font);
    SendMessageW(control, STM_SETIMAGE, IMAGE_BITMAP,
                 reinterpret_cast<LPARAM>(LoadImageW(GetModuleHandleW(nullptr), bitmap, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
    return control;
}

HWND boldLabel(HWND parent, const wchar_t* text, int left, int top, int width) {
    return add(parent, L"STATIC", text, SS_CENTER | SS_NOPREFIX, left, top, width, 13, boldFont);
}

HWND button(HWND parent, const wchar_t* text, int left, int top, int width) {
    return add(parent, L"BUTTON", text, BS_PUSHBUTTON | WS_TABSTOP, left, top, width, 25, font);
}

// Returns the control that has the focus when the window opens.
HWND addDesignerControls(HWND window) {
    group(window, L"Type de message", 4, 0, 145, 209);
    picture(window, L"MESSAGE_ICONS", 8, 16, 41, 149);
    add(window, L"STATIC", L"   sans\r\nillustration", SS_LEFT | SS_NOPREFIX, 9, 168, 46, 26, font);
    radio(window, L"Information", 56, 24, 89, WS_GROUP);
    radio(window, L"Erreur", 56, 60, 89);
    radio(window, L"Question", 56, 96, 89);
    radio(window, L"Avertissement", 56, 136, 89);
    const HWND none = radio(window, L"Aucun", 56, 172, 89, WS_TABSTOP);
    SendMessageW(none, BM_SETCHECK, BST_CHECKED, 0);

    group(window, L"Choix des buttons", 152, 0, 185, 209);
    SendMessageW(radio(window, L"OK", 164, 16, 113, WS_GROUP | WS_TABSTOP), BM_SETCHECK, BST_CHECKED, 0);
    radio(window, L"OK - Annuler", 164, 44, 113);
    radio(window, L"Abandon - Réessayer - Ignorer", 164, 72, 171);
    radio(window, L"Oui - Non - Annuler", 164, 100, 113);
    radio(window, L"Oui - Non", 164, 128, 113);
    radio(window, L"Réessayer - Annuler", 164, 156, 113);
    radio(window, L"Annuler - Réessayer - Continuer", 164, 184, 171);

    group(window, L"Boutton par défaut", 340, 0, 157, 101);
    SendMessageW(radio(window, L"Premier bouton", 352, 16, 113, WS_GROUP | WS_TABSTOP), BM_SETCHECK, BST_CHECKED, 0);
    radio(window, L"Deuxième bouton", 352, 44, 113, WS_DISABLED);
    radio(window, L"Troisième bouton", 352, 72, 113, WS_DISABLED);

    group(window, L"Titre de la MessageBox", 4, 209, 333, 52);
    add(window, L"EDIT", L"", ES_AUTOHSCROLL | WS_TABSTOP | WS_GROUP, 12, 229, 313, 21, font, WS_EX_CLIENTEDGE);
    group(window, L"Message de la MessageBox", 4, 261, 333, 121);
    SendMessageW(add(window, L"EDIT", L"", ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | WS_VSCROLL | WS_TABSTOP | WS_GROUP, 12,
                     281, 313, 89, font, WS_EX_CLIENTEDGE),
                 EM_SETLIMITTEXT, 0, 0);

    picture(window, L"LOGO", 340, 104, 157, 157);
    boldLabel(window, L"Quillora", 364, 268, 111);
    boldLabel(window, L"v1.0", 404, 284, 26);
    boldLabel(window, L"Générateur de MessageBox", 340, 312, 157);
    boldLabel(window, L"pour Delphi", 392, 328, 66);
    boldLabel(window, L"varnholt.example", 368, 360, 103);

    button(window, L"Aperçu de la boite", 4, 384, 121);
    button(window, L"Aperçu du code", 128, 384, 121);
    button(window, L"Copier le code", 252, 384, 121);
    button(window, L"Quitter", 376, 384, 121);

    const HWND status =
        add(window, STATUSCLASSNAMEW, nullptr, CCS_NOPARENTALIGN | CCS_NORESIZE, 0, 410, 500, 19, statusFont);
    int edges[] = {scaled(200), -1};
    SendMessageW(status, SB_SETPARTS, 2, reinterpret_cast<LPARAM>(edges));
    SendMessageW(status, SB_SETTEXTW, 0, reinterpret_cast<LPARAM>(L"\tQuillora by Varnholt"));
    SendMessageW(status, SB_SETTEXTW, 1, reinterpret_cast<LPARAM>(L"\t© 2026 Varnholt"));
    return none;
}

HMENU menuOf(std::initializer_list<const wchar_t*> items) {
    const HMENU menu = CreatePopupMenu();
    UINT id = 1000;
    for (const wchar_t* item : items) {
        if (*item)
            AppendMenuW(menu, MF_STRING, id++, item);
        else
            AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    }
    return menu;
}

HMENU menuBar() {
    const HMENU languages = menuOf({L"&Français", L"&English"});
    const HMENU file = menuOf({L"Boîte de dialogue de &tâche…\tCtrl+T", L""});
    AppendMenuW(file, MF_POPUP, reinterpret_cast<UINT_PTR>(languages), L"&Langue / Language");
    AppendMenuW(file, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(file, MF_STRING, 1, L"&Quitter");
    const HMENU bar = CreateMenu();
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), L"&Fichier");
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(menuOf({L"&Lire un appel depuis le Presse-papiers"})), L"É&dition");
    AppendMenuW(bar, MF_POPUP,
                reinterpret_cast<UINT_PTR>(menuOf({L"&MessageBox(Handle, …)", L"&Application.MessageBox(…)",
                                                   L"&C / C++ : MessageBoxW(hWnd, …)", L"", L"&Nombres", L"Cons&tantes nommées",
                                                   L"", L"Un bloc &If par bouton", L"Un ca&se (switch en C / C++)"})),
                L"&Code");
    AppendMenuW(bar, MF_POPUP,
                reinterpret_cast<UINT_PTR>(menuOf({L"&Toujours au premier plan", L"Passer au &premier plan",
                                                   L"Texte aligné à &droite", L"&Lecture de droite à gauche", L"",
                                                   L"Modale pour la &fenêtre", L"Modale pour la tâc&he",
                                                   L"Modale pour le s&ystème"})),
                L"&Boîte");
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(menuOf({L"À &propos de Quillora…"})), L"&?");
    return bar;
}

LRESULT CALLBACK designerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT CALLBACK codeWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CLOSE) {
        ShowWindow(window, SW_HIDE);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

bool registerClass(const wchar_t* name, WNDPROC procedure, HINSTANCE instance) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconW(instance, L"MAINICON");
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = name;
    return RegisterClassExW(&windowClass) != 0;
}

// A top-level window whose client area is `width` x `height` at the DPI.
HWND createWindow(const wchar_t* windowClass, const wchar_t* caption, DWORD style, int width, int height, HMENU menu,
                  HINSTANCE instance) {
    RECT frame{0, 0, scaled(width), scaled(height)};
    AdjustWindowRectEx(&frame, style, menu != nullptr, 0);
    return CreateWindowExW(0, windowClass, caption, style, CW_USEDEFAULT, CW_USEDEFAULT, frame.right - frame.left,
                           frame.bottom - frame.top, nullptr, menu, instance, nullptr);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
    INITCOMMONCONTROLSEX classes{sizeof classes, ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&classes);
    const HDC screen = GetDC(nullptr);
    dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);

    LOGFONTW logFont{};
    logFont.lfHeight = -MulDiv(8, dpi, 72);
    logFont.lfWeight = FW_NORMAL;
    logFont.lfCharSet = DEFAULT_CHARSET;
    lstrcpynW(logFont.lfFaceName, L"MS Sans Serif", LF_FACESIZE);
    font = CreateFontIndirectW(&logFont);
    logFont.lfWeight = FW_BOLD;
    boldFont = CreateFontIndirectW(&logFont);
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0);
    statusFont = CreateFontIndirectW(&metrics.lfStatusFont);

    if (!registerClass(L"QuilloraPlainDesigner", designerProc, instance) ||
        !registerClass(L"QuilloraPlainCodeWindow", codeWindowProc, instance)) {
        return 1;
    }
    const HWND designer = createWindow(L"QuilloraPlainDesigner", L"Quillora - Varnholt",
                                       WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 500, 429, menuBar(), instance);
    if (!designer) return 1;
    const HWND firstFocus = addDesignerControls(designer);

    const HWND codeWindow = createWindow(L"QuilloraPlainCodeWindow", L"Quillora - Aperçu du code",
                                         WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 588, 324, nullptr, instance);
    if (!codeWindow) return 1;
    button(codeWindow, L"Fermer", 504, 296, 75);
    add(codeWindow, L"EDIT", L"Memo1", ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | WS_TABSTOP, 4, 4, 581, 289, font,
        WS_EX_CLIENTEDGE);

    ShowWindow(designer, show);
    SetFocus(firstFocus);
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (IsDialogMessageW(designer, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}
