#include "french_text.hpp"

#include <array>
#include <random>
#include <string_view>

namespace quillora::testing {

namespace {

constexpr std::array<std::string_view, 8> sentences{
    "Impossible d'ouvrir le fichier demandé.",
    "Voulez-vous enregistrer les modifications apportées à l'application ?",
    "Le montant total s'élève à 1 250 € TTC.",
    "L'opération a réussi 😀",
    "Le nom « 東京 » n'est pas reconnu par l'annuaire.",
    "Vérifiez que le disque n'est pas protégé en écriture, puis réessayez.",
    "Cette action est définitive : elle ne pourra pas être annulée.",
    "Aujourd'hui, l'équipe a traité 42 demandes d'assistance.",
};

bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

// The generator's raw output is the same on every platform, so the text is too.
std::string frenchText(std::size_t bytes) {
    std::mt19937 random(20261216);
    std::string text;
    while (text.size() < bytes) {
        for (auto count = 1 + random() % 3; count > 0; --count) {
            text += sentences[random() % sentences.size()];
            if (count > 1) text += ' ';
        }
        text += random() % 8 == 0 ? "\r\n\r\n" : "\r\n";
    }
    std::size_t cut = bytes;
    while (isContinuationByte(text[cut])) --cut;
    text.resize(cut);
    return text;
}

}  // namespace quillora::testing
