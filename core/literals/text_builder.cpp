#include "literals/text_builder.hpp"

#include <cstdio>

#include "encoding/utf16.hpp"
#include "encoding/utf8.hpp"
#include "reading/source_cursor.hpp"

namespace quillora {

namespace {

// U+00E9, U+1F600: how a refusal names a code.
std::string unicodeName(std::uint32_t code) {
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(code));
    return name;
}

}  // namespace

std::string_view textRoleName(TextRole role) { return role == TextRole::Message ? "le message" : "le titre"; }

std::string capitalizedTextRoleName(TextRole role) {
    std::string name(textRoleName(role));
    name[0] = static_cast<char>(name[0] - 'a' + 'A');
    return name;
}

void TextBuilder::appendTyped(std::string_view bytes, std::size_t offset) {
    if (bytes.empty()) return;
    if (highSurrogate_) refuseLoneSurrogate(highSurrogate_->code, highSurrogate_->offset);
    if (const std::size_t null = bytes.find('\0'); null != std::string_view::npos) refuseNull(offset + null);
    text_ += bytes;
}

void TextBuilder::appendCode(std::uint32_t code, std::size_t offset) {
    if (highSurrogate_) {
        if (!isLowSurrogate(code)) refuseLoneSurrogate(highSurrogate_->code, highSurrogate_->offset);
        appendUtf8(text_, fromSurrogatePair(highSurrogate_->code, code));
        highSurrogate_.reset();
        return;
    }
    if (isHighSurrogate(code)) {
        highSurrogate_ = Surrogate{code, offset};
        return;
    }
    if (isLowSurrogate(code)) refuseLoneSurrogate(code, offset);
    if (code == 0) refuseNull(offset);
    if (role_ == TextRole::Title && (code == '\r' || code == '\n')) refuseLineBreak(offset);
    appendUtf8(text_, code);
}

std::string TextBuilder::finish() {
    if (highSurrogate_) refuseLoneSurrogate(highSurrogate_->code, highSurrogate_->offset);
    return std::move(text_);
}

void TextBuilder::refuseLoneSurrogate(std::uint32_t code, std::size_t offset) const {
    SourceCursor::failAt(offset, "Le code " + unicodeName(code) +
                                     " est une moitié de paire de substitution UTF-16, sans l'autre moitié");
}

void TextBuilder::refuseNull(std::size_t offset) const {
    SourceCursor::failAt(offset, capitalizedTextRoleName(role_) + " contient un caractère nul, qui couperait le texte");
}

void TextBuilder::refuseLineBreak(std::size_t offset) const {
    SourceCursor::failAt(offset, "Le titre contient un saut de ligne, alors que la barre de titre n'en montre qu'une");
}

}  // namespace quillora
