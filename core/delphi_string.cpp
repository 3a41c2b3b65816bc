#include "delphi_string.hpp"

#include <array>

namespace quillora {

namespace {

constexpr std::size_t quotesWidth = 2;
constexpr std::size_t widestCharacter = 4;  // UTF-8 bytes; also covers a doubled apostrophe

bool isControl(unsigned char c) { return c < 0x20; }
bool isContinuationByte(unsigned char c) { return (c & 0xC0) == 0x80; }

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
    // Writes the text from `pos` to the end of its line; returns where it stopped.
    std::size_t writeLine(std::size_t pos) {
        if (pos == text_.size() || isLineBreak(text_[pos])) {
            writeLiteral(pos, pos);  // an empty line is ''
            return pos;
        }
        while (pos < text_.size() && !isLineBreak(text_[pos])) {
            const auto c = byteAt(pos);
            if (isControl(c)) {
                writeAtom(controlCodes[c]);
                ++pos;
            } else {
                pos = writeRun(pos);
            }
        }
        return pos;
    }

    std::size_t writeLineBreak(std::size_t pos) {
        const bool crlf = text_[pos] == '\r' && pos + 1 < text_.size() && text_[pos + 1] == '\n';
        const std::string_view codes = crlf ? "#13#10" : controlCodes[byteAt(pos)];
        writeAtom(codes);
        layout_.breakLineWithPlus();
        return pos + (crlf ? 2 : 1);
    }

    // Writes the printable run starting at `pos` as one or more literals.
    std::size_t writeRun(std::size_t pos) {
        bool continued = false;
        while (pos < text_.size() && !isControl(byteAt(pos))) {
            if (continued) layout_.breakLineWithPlus();
            std::size_t end = pieceEnd(pos, maxLiteralBytes);
            if (layout_.room() < pieceWidth(pos, end) + SourceLayout::plusWidth) {
                breakBeforeAtom();
                end = pieceEnd(pos, std::min(maxLiteralBytes, layout_.room() - quotesWidth - SourceLayout::plusWidth));
            }
            writeLiteral(pos, end);
            pos = end;
            continued = true;
        }
        return pos;
    }

    // The end of the longest piece from `pos` whose escaped form fits `budget`
    // bytes, cut between characters.
    std::size_t pieceEnd(std::size_t pos, std::size_t budget) const {
        std::size_t end = pos;
        std::size_t width = 0;
        while (end < text_.size()) {
            const auto c = byteAt(end);
            if (isControl(c)) return end;
            const std::size_t w = c == '\'' ? 2 : 1;
            if (width + w > budget) break;
            width += w;
            ++end;
        }
        if (end == text_.size()) return end;
        // Back off to the start of a character; where none is near (malformed
        // text, or a budget below one character) cut where the budget ends.
        std::size_t cut = end;
        for (std::size_t back = 1; back < widestCharacter && cut > pos && isContinuationByte(byteAt(cut)); ++back) --cut;
        return cut == pos || isContinuationByte(byteAt(cut)) ? end : cut;
    }

    std::size_t pieceWidth(std::size_t begin, std::size_t end) const {
        std::size_t width = quotesWidth + (end - begin);
        for (std::size_t i = begin; i < end; ++i) width += text_[i] == '\'';
        return width;
    }

    void writeLiteral(std::size_t begin, std::size_t end) {
        if (layout_.room() < pieceWidth(begin, end) + SourceLayout::plusWidth) breakBeforeAtom();
        layout_.write('\'');
        std::string_view rest = text_.substr(begin, end - begin);
        for (std::size_t quote; (quote = rest.find('\'')) != std::string_view::npos; rest.remove_prefix(quote + 1)) {
            layout_.write(rest.substr(0, quote));
            layout_.write("''");
        }
        layout_.write(rest);
        layout_.write('\'');
        wroteAtom_ = true;
    }

    void writeAtom(std::string_view atom) {
        if (layout_.room() < atom.size() + SourceLayout::plusWidth) breakBeforeAtom();
        layout_.write(atom);
        wroteAtom_ = true;
    }

    // Before the first atom a plain line break will do; between atoms the
    // pieces are joined by " +".
    void breakBeforeAtom() {
        if (wroteAtom_)
            layout_.breakLineWithPlus();
        else
            layout_.breakLine();
    }

    unsigned char byteAt(std::size_t i) const { return static_cast<unsigned char>(text_[i]); }

    static bool isLineBreak(char c) { return c == '\r' || c == '\n'; }

    SourceLayout& layout_;
    std::string_view text_;
    bool wroteAtom_ = false;
};

}  // namespace

void writeStringExpression(SourceLayout& layout, std::string_view text) { ExpressionWriter(layout, text).write(); }

}  // namespace quillora
