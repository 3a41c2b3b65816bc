#include "literals/delphi_string.hpp"

#include <algorithm>
#include <array>
#include <cstdint>

#include "encoding/byte_scan.hpp"
#include "encoding/line_breaks.hpp"
#include "encoding/utf8.hpp"

namespace quillora {

namespace {

constexpr std::size_t quotesWidth = 2;
constexpr std::string_view crlfCodes = "#13#10";
constexpr std::size_t widestCharacter = 4;  // UTF-8 bytes; also covers a doubled apostrophe

bool isControl(unsigned char c) { return c < 0x20; }

// "#0" .. "#31", the codes that stand for control characters.
constexpr std::array<std::string_view, 32> controlCodes{
    "#0",  "#1",  "#2",  "#3",  "#4",  "#5",  "#6",  "#7",  "#8",  "#9",  "#10", "#11", "#12", "#13", "#14", "#15",
    "#16", "#17", "#18", "#19", "#20", "#21", "#22", "#23", "#24", "#25", "#26", "#27", "#28", "#29", "#30", "#31"};

class ExpressionWriter {
public:
    ExpressionWriter(SourceLayout& layout, std::string_view text) : layout_(layout), text_(text) {}

    void write() {
        std::size_t pos = 0;
        for (;;) {
            pos = writeLine(pos);
            if (pos == text_.size()) return;
            pos = writeLineBreak(pos);
        }
    }

private:
    // A piece of text to quote: it ends before `end`, and its escaped form
    // (apostrophes doubled, quotes excluded) takes `width` bytes.
    struct Piece {
        std::size_t end;
        std::size_t width;
    };

    // Writes the text from `pos` to the end of its line; returns where it stopped.
    std::size_t writeLine(std::size_t pos) {
        if (pos == text_.size() || isLineBreak(text_[pos])) {
            writeLiteral(pos, {pos, 0});  // an empty line is ''
            return pos;
        }
        while (pos < text_.size() && !isLineBreak(text_[pos])) {
            const auto c = byteAt(pos);
            if (isControl(c)) {
                writeCodes(controlCodes[c], 1);
                ++pos;
            } else {
                pos = writeRun(pos);
            }
        }
        return pos;
    }

    std::size_t writeLineBreak(std::size_t pos) {
        const bool crlf = text_[pos] == '\r' && pos + 1 < text_.size() && text_[pos + 1] == '\n';
        writeCodes(crlf ? crlfCodes : controlCodes[byteAt(pos)], crlf ? 2 : 1);
        startCharacterString();
        return pos + (crlf ? 2 : 1);
    }

    // Writes the printable run starting at `pos` as one or more literals.
    std::size_t writeRun(std::size_t pos) {
        bool continued = false;
        while (pos < text_.size() && !isControl(byteAt(pos))) {
            if (continued) startCharacterString();
            Piece piece = pieceFrom(pos, maxCharacterStringLength);
            if (layout_.room() < quotesWidth + piece.width + SourceLayout::plusWidth) {
                breakBeforeAtom();
                const std::size_t roomForPiece = layout_.room() - quotesWidth - SourceLayout::plusWidth;
                piece = pieceFrom(pos, std::min(maxCharacterStringLength, roomForPiece));
            } else if (stringLength_ + piece.width > maxCharacterStringLength) {
                startCharacterString();
            }
            writeLiteral(pos, piece);
            pos = piece.end;
            continued = true;
        }
        return pos;
    }

    // The longest piece from `pos` whose escaped form fits `budget` bytes, cut
    // between characters.
    Piece pieceFrom(std::size_t pos, std::size_t budget) const {
        Piece piece{pos, 0};
        for (;;) {
            // Plain bytes take one each: no more than the budget left can fit.
            const std::size_t plainEnd = std::min(text_.size(), piece.end + (budget - piece.width));
            const std::size_t special = nextSpecial(piece.end, plainEnd);
            piece.width += special - piece.end;
            piece.end = special;
            if (special == text_.size() || text_[special] != '\'' || piece.width + 2 > budget) break;
            ++piece.end;
            piece.width += 2;
        }
        if (piece.end == text_.size() || isControl(byteAt(piece.end))) return piece;
        // Back off to the start of a character; where none is near (malformed
        // text, or a budget below one character) cut where the budget ends.
        std::size_t cut = piece.end;
        for (std::size_t back = 1; back < widestCharacter && cut > pos && isContinuationByte(byteAt(cut)); ++back) --cut;
        if (cut == pos || isContinuationByte(byteAt(cut))) return piece;
        return {cut, piece.width - escapedWidth(cut, piece.end)};
    }

    // The first byte in [pos, end) that a literal cannot hold as it is, a
    // control character or an apostrophe, or `end`. Texts are long and these
    // bytes rare, so eight bytes are tested at once.
    std::size_t nextSpecial(std::size_t pos, std::size_t end) const {
        return findSpecialByte(
            text_, pos, end,
            [](std::uint64_t bytes) { return controlBytes(bytes) | zeroBytes(bytes ^ (everyByte * '\'')); },
            [](unsigned char c) { return isControl(c) || c == '\''; });
    }

    std::size_t escapedWidth(std::size_t begin, std::size_t end) const {
        std::size_t width = end - begin;
        for (std::size_t i = begin; i < end; ++i) width += text_[i] == '\'';
        return width;
    }

    void writeLiteral(std::size_t begin, const Piece& piece) {
        if (layout_.room() < quotesWidth + piece.width + SourceLayout::plusWidth) breakBeforeAtom();
        layout_.write('\'');
        // A piece holds no control character: each special byte is an apostrophe.
        std::size_t from = begin;
        for (std::size_t quote; (quote = nextSpecial(from, piece.end)) != piece.end; from = quote + 1) {
            layout_.write(text_.substr(from, quote - from));
            layout_.write("''");
        }
        layout_.write(text_.substr(from, piece.end - from));
        layout_.write('\'');
        stringLength_ += piece.width;
        wroteAtom_ = true;
    }

    // `count` #N codes, kept together: a CR LF's two stay in one character string.
    void writeCodes(std::string_view codes, std::size_t count) {
        if (layout_.room() < codes.size() + SourceLayout::plusWidth) {
            breakBeforeAtom();
        } else if (stringLength_ + count > maxCharacterStringLength) {
            startCharacterString();
        }
        layout_.write(codes);
        stringLength_ += count;
        wroteAtom_ = true;
    }

    // Ends the character string: " +" joins the next one, on a new line.
    void startCharacterString() {
        layout_.breakLineWithPlus();
        stringLength_ = 0;
    }

    // Before the first atom a plain line break will do; between atoms the
    // pieces are joined by " +".
    void breakBeforeAtom() {
        if (wroteAtom_)
            startCharacterString();
        else
            layout_.breakLine();
    }

    unsigned char byteAt(std::size_t i) const { return static_cast<unsigned char>(text_[i]); }

    SourceLayout& layout_;
    std::string_view text_;
    bool wroteAtom_ = false;
    std::size_t stringLength_ = 0;  // of the character string being written
};

}  // namespace

void writeStringExpression(SourceLayout& layout, std::string_view text) { ExpressionWriter(layout, text).write(); }

bool passesRoutineStringLimit(std::string_view message, std::string_view title) {
    constexpr std::size_t bytesPerUnit = 2;
    constexpr std::size_t maxUnits = maxRoutineStringBytes / bytesPerUnit;
    // A UTF-8 byte gives at most one unit and three give at least one: only
    // texts in between need counting.
    const std::size_t bytes = message.size() + title.size();
    if (bytes <= maxUnits) return false;
    if (bytes > 3 * maxUnits) return true;
    return utf16Length(message) + utf16Length(title) > maxUnits;
}

std::size_t expressionSizeHint(std::string_view text, std::size_t indent) {
    // A new line: the codes of the break, quotes closed and opened, " +", CR LF, indent.
    const std::size_t newLine =
        crlfCodes.size() + quotesWidth + SourceLayout::plusWidth + std::string_view("\r\n").size() + indent;
    const std::size_t lineBreaks = countLineBreaks(text);
    // Slack for doubled apostrophes and #N codes, and a new line for each
    // character string cut at its limit.
    const std::size_t cutPieces = text.size() / (maxCharacterStringLength - widestCharacter);
    return text.size() + text.size() / 8 + newLine * (1 + lineBreaks + cutPieces);
}

}  // namespace quillora
