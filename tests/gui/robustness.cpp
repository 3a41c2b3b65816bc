#include "robustness.hpp"

#include <array>
#include <cstdint>
#include <string_view>

#include "message_box.hpp"
#include "snippet.hpp"

namespace quillora::gui {

HWND openBoxPreview(const Program& program, std::chrono::milliseconds timeout) {
    program.clickLater(program.button(boxPreviewCaption));
    HWND box = nullptr;
    waitFor([&] { return (box = program.messageBox()) != nullptr; }, timeout);
    return box;
}

bool closeBox(const Program& program, HWND box, std::chrono::milliseconds timeout) {
    closeMessageBox(box, IDOK);
    return waitFor([&] { return program.messageBox() == nullptr && isEnabled(program.designer()); }, timeout);
}

bool openCodeWindow(const Program& program, std::chrono::milliseconds timeout) {
    program.clickLater(program.button(showCodeCaption));
    return waitFor([&] { return IsWindowVisible(program.codeWindow()) != FALSE; }, timeout);
}

bool closeCodeWindow(const Program& program, std::chrono::milliseconds timeout) {
    program.clickLater(program.closeButton());
    return waitFor([&] { return !IsWindowVisible(program.codeWindow()) && isEnabled(program.designer()); }, timeout);
}

bool copyCode(const Program& program, std::chrono::milliseconds timeout) {
    const DWORD before = GetClipboardSequenceNumber();
    program.clickLater(program.button(copyCodeCaption));
    return waitFor([&] { return GetClipboardSequenceNumber() != before; }, timeout) && answers(program.designer(), timeout);
}

std::wstring snippetText(const std::wstring& title, const std::wstring& message) {
    DesignerChoices choices;
    choices.title = narrow(title);
    choices.message = narrow(message);
    return widen(joinLines(buildSnippet(choices)));
}

std::wstring frenchText(std::size_t utf8Bytes) {
    constexpr std::array<std::wstring_view, 10> sentences{
        L"L'enregistrement a \u00e9chou\u00e9 : le disque est plein.",
        L"Voulez-vous vraiment supprimer \u00ab rapport_2026.doc \u00bb ?",
        L"Le montant d\u00e9passe le plafond autoris\u00e9 de 1 500 \u20ac.",
        L"Aujourd'hui, l'\u00e9quipe n'a re\u00e7u aucune r\u00e9ponse du serveur.",
        L"Les donn\u00e9es saisies ne correspondent \u00e0 aucun client connu.",
        L"V\u00e9rifiez la connexion, puis r\u00e9essayez dans quelques instants.",
        L"C'est d\u00e9j\u00e0 fait : la facture a \u00e9t\u00e9 envoy\u00e9e \u00e0 l'adresse indiqu\u00e9e.",
        L"\u00catre ou ne pas \u00eatre, telle est la question qu'on se pose.",
        L"Co\u00fbt estim\u00e9 : 12,50 \u20ac par mois, \u00e0 r\u00e9gler d'avance.",
        L"Cette op\u00e9ration est d\u00e9finitive ; elle ne pourra pas \u00eatre annul\u00e9e.",
    };
    std::wstring text;
    std::size_t bytes = 0;
    // A fixed linear congruential sequence picks the sentences and the line breaks.
    std::uint32_t state = 20260101;
    const auto next = [&state](std::size_t bound) -> std::size_t {
        state = state * 1664525u + 1013904223u;
        return (state >> 16) % bound;
    };
    while (bytes < utf8Bytes) {
        for (std::size_t count = 1 + next(3); count > 0; --count) {
            const std::wstring_view sentence = sentences[next(sentences.size())];
            text += sentence;
            bytes += narrow(sentence).size();
            if (count > 1) {
                text += L' ';
                ++bytes;
            }
        }
        const std::wstring_view lineEnd = next(8) == 0 ? L"\r\n\r\n" : L"\r\n";
        text += lineEnd;
        bytes += lineEnd.size();
    }
    return text;
}

}  // namespace quillora::gui
