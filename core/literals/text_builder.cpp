#include "literals/text_builder.hpp"

#include "encoding/digits.hpp"
#include "encoding/utf16.hpp"
#include "encoding/utf8.hpp"
#include "reading/source_cursor.hpp"

namespace quillora {

namespace {

struct RoleNames {
    TextId name;         // "le message", as a refusal names the text
    TextId nameAtStart;  // the same at the start of a sentence
    TextId expected[2];  // what was expected there in Delphi and in C, the name as {0}
};

// Indexed by TextRole.
constexpr RoleNames roleNames[] = {
    {TextId::ReadingMessage, TextId::ReadingMessageAtStart, {TextId::ReadingTextExpected, TextId::ReadingTextExpected}},
    {TextId::ReadingTitle, TextId::ReadingTitleAtStart, {TextId::ReadingTextExpected, TextId::ReadingTextExpected}},
    {TextId::ReadingDialogText, TextId::ReadingDialogTextAtStart,
     {TextId::ReadingDialogTextExpected, TextId::ReadingDialogCTextExpected}},
};

TextId roleName(TextRole role) { return roleNames[static_cast<std::size_t>(role)].name; }
TextId roleNameAtStart(TextRole role) { return roleNames[static_cast<std::size_t>(role)].nameAtStart; }

// U+00E9, U+1F600: how a refusal names a code.
std::string unicodeName(std::uint32_t code) { return "U+" + upperHex(code, 4); }

}  // namespace

void refuseNoText(SourceCursor& cursor, TextRole role) {
    const TextId expected = roleNames[static_cast<std::size_t>(role)].expected[static_cast<std::size_t>(cursor.language())];
    cursor.failExpecting(cursor.phrase(expected, {cursor.phrase(roleName(role))}));
}

void refuseNullText(const SourceCursor& cursor, TextRole role, std::size_t start, std::string_view nullName) {
    cursor.failAt(start, TextId::ReadingTextIsNull, {cursor.phrase(roleNameAtStart(role)), nullName});
}

void refuseComputedText(const SourceCursor& cursor, TextRole role, std::size_t start, std::string_view name) {
    cursor.failAt(start, TextId::ReadingTextComputed,
                  {cursor.phrase(roleNameAtStart(role)), SourceCursor::shortened(name)});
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
    cursor_.failAt(offset, TextId::ReadingLoneSurrogate, {unicodeName(code)});
}

void TextBuilder::refuseNull(std::size_t offset) const {
    cursor_.failAt(offset, TextId::ReadingNullCharacter, {cursor_.phrase(roleNameAtStart(role_))});
}

void TextBuilder::refuseLineBreak(std::size_t offset) const { cursor_.failAt(offset, TextId::ReadingTitleLineBreak); }

}  // namespace quillora
