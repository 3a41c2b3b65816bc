#include "reading/call_reader.hpp"

#include "literals/c_string_reader.hpp"
#include "literals/delphi_string_reader.hpp"
#include "reading/call_finder.hpp"
#include "reading/source_cursor.hpp"
#include "reading/style_reader.hpp"

namespace quillora {

namespace {

std::string readText(SourceCursor& cursor, const FoundCall& call, TextRole role) {
    if (call.language == SourceLanguage::Delphi) return readDelphiText(cursor, role);
    // MessageBoxW compiles only where TEXT(…) gives L"…".
    return readCText(cursor, role,
                     call.function == CalledFunction::MessageBoxW ? CharacterWidth::Wide : CharacterWidth::Narrow);
}

// "MessageBox prend 4 arguments".
std::string argumentsTaken(const SourceCursor& cursor, const FoundCall& call) {
    const TextId taken = call.function == CalledFunction::ApplicationMessageBox
                             ? TextId::ReadingTakesTwoOrThreeArguments
                             : TextId::ReadingTakesFourArguments;
    return cursor.phrase(taken, {call.name});
}

void nextArgument(SourceCursor& cursor, const FoundCall& call) {
    if (cursor.take(",")) return;
    if (cursor.peek() == ')') cursor.fail(TextId::ReadingTooFewArguments, {argumentsTaken(cursor, call)});
    cursor.failExpecting(cursor.quoted(","));
}

void closeCall(SourceCursor& cursor, const FoundCall& call) {
    if (cursor.take(")")) return;
    if (cursor.peek() == ',') cursor.fail(TextId::ReadingTooManyArguments, {argumentsTaken(cursor, call)});
    cursor.failExpecting(cursor.quoted(")"));
}

ReadDesign readArguments(SourceCursor& cursor, const FoundCall& call) {
    if (call.function != CalledFunction::ApplicationMessageBox) {
        cursor.skipSpace();
        if (cursor.peek() == ',' || cursor.peek() == ')') {
            cursor.failExpecting(cursor.phrase(TextId::ReadingOwnerExpected));
        }
        cursor.skipArgument();
        nextArgument(cursor, call);
    }
    CallTexts texts;
    texts.message = readText(cursor, call, TextRole::Message);
    nextArgument(cursor, call);
    texts.title = readText(cursor, call, TextRole::Title);
    // Application.MessageBox's style is MB_OK when left out.
    if (call.function == CalledFunction::ApplicationMessageBox && cursor.take(")")) {
        return {StyleChoices{}, std::move(texts)};
    }
    nextArgument(cursor, call);
    const StyleChoices choices = readStyle(cursor);
    closeCall(cursor, call);
    return {choices, std::move(texts)};
}

ReadDesign readCall(std::string_view text, const FoundCall& call, Language language) {
    SourceCursor cursor(text, call.language, language, call.arguments);
    try {
        return readArguments(cursor, call);
    } catch (const ReadFailure& failure) {
        // Running out of text inside the call is the call's fault, not its last token's.
        if (failure.offset != text.size()) throw;
        cursor.failAt(call.start, TextId::ReadingCallNotFinished, {SourceCursor::shortened(call.name)});
    }
}

// Whether the text at the cursor starts as a style does: a number or an MB_
// name, maybe after opening parentheses.
bool looksLikeStyle(SourceCursor cursor) {
    while (cursor.take("(")) {
    }
    cursor.skipSpace();
    if (cursor.atNumber()) return true;
    if (!cursor.atName()) return false;
    const std::string_view name = cursor.readName();
    return name.size() > 3 && cursor.sameName(name.substr(0, 3), "MB_");
}

ReadDesign readStyleAlone(std::string_view text, Language language, TextId nothing) {
    SourceCursor cursor(text, languageShownFrom(text, 0).value_or(SourceLanguage::Delphi), language);
    if (!looksLikeStyle(cursor)) throw ReadFailure{std::string(cursor.phrase(nothing)), {}};
    const StyleChoices choices = readStyle(cursor);
    cursor.skipSpace();
    if (!cursor.atEnd()) cursor.fail(TextId::ReadingUnreadAfterStyle, {cursor.nextTokenName()});
    return {choices, std::nullopt};
}

}  // namespace

CallReading readMessageBoxCall(std::string_view text, Language language) {
    return readMessageBoxCallOrStyle(text, language, TextId::ReadingNoCall);
}

CallReading readMessageBoxCallOrStyle(std::string_view text, Language language, TextId nothing) {
    try {
        const std::optional<FoundCall> call = findFirstCall(text);
        return call ? readCall(text, *call, language) : readStyleAlone(text, language, nothing);
    } catch (const ReadFailure& failure) {
        return ReadRefusal{refusalText(text, failure, language)};
    }
}

}  // namespace quillora
