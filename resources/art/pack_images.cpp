// Packs rendered artwork into the exact Windows formats the program loads:
//
//   pack_images ico OUT.ico SIZE=FILE.rgba[,FLAT.rgba] ...
//       One .ico holding, for every SIZE given, a 32-bit entry made from FILE
//       and a 24-bit one made from FLAT (the same drawing without its soft
//       shadows, which a 1-bit mask cannot show), or from FILE if FLAT is not given.
//       The 24-bit entries and the 32-bit ones under 48 px are DIBs; from 48 px
//       on the 32-bit entries are RGBA PNG images, which Windows reads from
//       Vista on and which take a tenth of a DIB's room. (A 24-bit image in a
//       PNG would need its transparency as alpha or a key colour: the first
//       makes it 32 bits, and Wine's icon loader ignores the second.)
//   pack_images bmp OUT.bmp WIDTH HEIGHT FILE.rgba
//       A 24-bit bottom-up BMP, the picture laid over the dialog face grey.
//   pack_images inspect-ico FILE.ico
//       Prints every entry of an .ico and checks its headers (exit 1 if wrong).
//   pack_images inspect-bmp FILE.bmp WIDTH HEIGHT
//       Checks a BMP is WIDTH x HEIGHT, 24-bit, uncompressed, bottom-up.
//
// Input pictures are raw 8-bit RGBA, row by row from the top, straight (not
// premultiplied) alpha: what `convert-im6.q16 in.png -depth 8 rgba:out.rgba` writes.
// Only the standard library is used, so the render script needs nothing but g++:
// the PNG entries are compressed by the small deflate encoder below.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <queue>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Rgb {
    std::uint8_t r, g, b;
    bool operator==(const Rgb& other) const { return r == other.r && g == other.g && b == other.b; }
};

// The dialog face colour: the program draws it as transparent in the message
// icon strip, and the 24-bit icons blend their soft edges against it.
constexpr Rgb kFaceGrey{240, 240, 240};

// Pixels this faint are background: keeping them would only leave a speck.
constexpr int kBmpMinAlpha = 8;

// A 24-bit icon has no alpha: its mask keeps a pixel when it is at least this
// opaque, so edges stay smooth on light backgrounds without a dark fringe.
constexpr int kIconMaskMinAlpha = 96;

// 32-bit icon entries of this size and larger are stored as PNG.
constexpr int kPngFromSize = 48;

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // top-down rows

    const std::uint8_t* at(int x, int y) const {
        return &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    }
};

std::vector<std::uint8_t> read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_file(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path);
}

Picture read_rgba(const std::string& path, int width, int height) {
    Picture picture{width, height, read_file(path)};
    if (picture.rgba.size() != static_cast<std::size_t>(width) * height * 4) {
        throw std::runtime_error(path + " is not a " + std::to_string(width) + "x" +
                                 std::to_string(height) + " RGBA picture");
    }
    return picture;
}

// Little-endian writers: every field of the BMP and ICO headers is little-endian.
void put16(std::vector<std::uint8_t>& out, unsigned value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

unsigned get16(const std::vector<std::uint8_t>& in, std::size_t at) {
    if (at + 2 > in.size()) throw std::runtime_error("file too short");
    return in[at] | (in[at + 1] << 8);
}

std::uint32_t get32(const std::vector<std::uint8_t>& in, std::size_t at) {
    return get16(in, at) | (static_cast<std::uint32_t>(get16(in, at + 2)) << 16);
}

// Rows of a DIB are padded to a multiple of four bytes.
std::size_t padded_row_bytes(int width, int bits_per_pixel) {
    return ((static_cast<std::size_t>(width) * bits_per_pixel + 31) / 32) * 4;
}

Rgb over(const std::uint8_t* pixel, Rgb background) {
    auto mix = [alpha = pixel[3]](int front, int back) {
        return static_cast<std::uint8_t>((front * alpha + back * (255 - alpha) + 127) / 255);
    };
    return {mix(pixel[0], background.r), mix(pixel[1], background.g), mix(pixel[2], background.b)};
}

void put_info_header(std::vector<std::uint8_t>& out, int width, int height, int bits_per_pixel,
                     std::uint32_t image_bytes) {
    put32(out, 40);  // BITMAPINFOHEADER
    put32(out, static_cast<std::uint32_t>(width));
    put32(out, static_cast<std::uint32_t>(height));  // positive: bottom-up
    put16(out, 1);                                    // planes
    put16(out, static_cast<unsigned>(bits_per_pixel));
    put32(out, 0);  // BI_RGB
    put32(out, image_bytes);
    put32(out, 2835);  // 72 dpi, as most tools write
    put32(out, 2835);
    put32(out, 0);  // no palette
    put32(out, 0);
}

// ---------------------------------------------------------------------------
// The message icon strip.

std::vector<std::uint8_t> make_bmp(const Picture& picture) {
    const std::size_t row_bytes = padded_row_bytes(picture.width, 24);
    const auto image_bytes = static_cast<std::uint32_t>(row_bytes * picture.height);
    std::vector<std::uint8_t> out;
    out.push_back('B');
    out.push_back('M');
    put32(out, 14 + 40 + image_bytes);
    put32(out, 0);
    put32(out, 14 + 40);
    put_info_header(out, picture.width, picture.height, 24, image_bytes);

    for (int y = picture.height - 1; y >= 0; --y) {
        for (int x = 0; x < picture.width; ++x) {
            const std::uint8_t* pixel = picture.at(x, y);
            Rgb colour = kFaceGrey;
            if (pixel[3] >= kBmpMinAlpha) {
                colour = over(pixel, kFaceGrey);
                // The program treats the exact face grey as a hole: a drawn pixel
                // that happens to blend to it must stay visible.
                if (colour == kFaceGrey) colour = {239, 239, 239};
            }
            out.push_back(colour.b);
            out.push_back(colour.g);
            out.push_back(colour.r);
        }
        out.resize(out.size() + row_bytes - static_cast<std::size_t>(picture.width) * 3, 0);
    }
    return out;
}

// ---------------------------------------------------------------------------
// The program icon.

// The AND mask: one bit a pixel, 1 = transparent (screen shows through).
void put_mask(std::vector<std::uint8_t>& out, const Picture& picture, int min_alpha) {
    const std::size_t row_bytes = padded_row_bytes(picture.width, 1);
    for (int y = picture.height - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(row_bytes, 0);
        for (int x = 0; x < picture.width; ++x) {
            if (picture.at(x, y)[3] < min_alpha) row[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
        }
        out.insert(out.end(), row.begin(), row.end());
    }
}

std::size_t icon_image_bytes(int size, int bits_per_pixel) {
    return 40 + (padded_row_bytes(size, bits_per_pixel) + padded_row_bytes(size, 1)) * size;
}

// A 24-bit entry: colours blended over the face grey where the mask keeps the
// pixel, black where it does not (so the XOR pass leaves the screen untouched).
std::vector<std::uint8_t> make_icon_image_24(const Picture& picture) {
    const int size = picture.width;
    std::vector<std::uint8_t> out;
    const std::size_t row_bytes = padded_row_bytes(size, 24);
    put_info_header(out, size, size * 2, 24,
                    static_cast<std::uint32_t>(icon_image_bytes(size, 24) - 40));
    for (int y = size - 1; y >= 0; --y) {
        for (int x = 0; x < size; ++x) {
            const std::uint8_t* pixel = picture.at(x, y);
            Rgb colour{0, 0, 0};
            if (pixel[3] >= kIconMaskMinAlpha) colour = over(pixel, kFaceGrey);
            out.push_back(colour.b);
            out.push_back(colour.g);
            out.push_back(colour.r);
        }
        out.resize(out.size() + row_bytes - static_cast<std::size_t>(size) * 3, 0);
    }
    put_mask(out, picture, kIconMaskMinAlpha);
    return out;
}

// A 32-bit entry: straight BGRA, as Windows expects for icons; the mask only
// matters to code that ignores alpha, so it hides just the fully clear pixels.
std::vector<std::uint8_t> make_icon_image_32(const Picture& picture) {
    const int size = picture.width;
    std::vector<std::uint8_t> out;
    put_info_header(out, size, size * 2, 32,
                    static_cast<std::uint32_t>(icon_image_bytes(size, 32) - 40));
    for (int y = size - 1; y >= 0; --y) {
        for (int x = 0; x < size; ++x) {
            const std::uint8_t* pixel = picture.at(x, y);
            const bool clear = pixel[3] == 0;
            out.push_back(clear ? 0 : pixel[2]);
            out.push_back(clear ? 0 : pixel[1]);
            out.push_back(clear ? 0 : pixel[0]);
            out.push_back(pixel[3]);
        }
    }
    put_mask(out, picture, 1);
    return out;
}

// ---------------------------------------------------------------------------
// PNG images for the large icon entries: filtered rows, compressed by deflate
// (LZ77 matches, then one block of dynamic Huffman codes) in a zlib stream.

// Deflate writes its bits from the least significant one up.
class BitWriter {
public:
    void put(std::uint32_t bits, int count) {
        pending_ |= static_cast<std::uint64_t>(bits) << filled_;
        filled_ += count;
        while (filled_ >= 8) {
            bytes_.push_back(static_cast<std::uint8_t>(pending_ & 0xFF));
            pending_ >>= 8;
            filled_ -= 8;
        }
    }
    // Huffman codes go most significant bit first.
    void put_code(std::uint32_t code, int length) {
        std::uint32_t reversed = 0;
        for (int i = 0; i < length; ++i) reversed |= ((code >> i) & 1u) << (length - 1 - i);
        put(reversed, length);
    }
    std::vector<std::uint8_t> finish() {
        if (filled_ > 0) bytes_.push_back(static_cast<std::uint8_t>(pending_ & 0xFF));
        pending_ = 0;
        filled_ = 0;
        return std::move(bytes_);
    }

private:
    std::vector<std::uint8_t> bytes_;
    std::uint64_t pending_ = 0;
    int filled_ = 0;
};

// Code lengths of a Huffman code for these symbol counts, none longer than
// max_length: where the optimal code is too deep, the counts are flattened
// (halved, keeping every used symbol) until it fits.
std::vector<int> huffman_lengths(std::vector<std::uint32_t> counts, int max_length) {
    std::vector<int> lengths(counts.size(), 0);
    std::vector<std::size_t> used;
    for (std::size_t symbol = 0; symbol < counts.size(); ++symbol) {
        if (counts[symbol] > 0) used.push_back(symbol);
    }
    if (used.size() == 1) lengths[used[0]] = 1;
    if (used.size() <= 1) return lengths;
    for (;;) {
        // Leaves are 0..n-1, inner nodes follow; ties go to the lower index, so the result is stable.
        std::vector<std::size_t> parent(2 * used.size() - 1, 0);
        using Node = std::pair<std::uint64_t, std::size_t>;
        std::priority_queue<Node, std::vector<Node>, std::greater<Node>> queue;
        for (std::size_t i = 0; i < used.size(); ++i) queue.push({counts[used[i]], i});
        for (std::size_t next = used.size(); queue.size() > 1; ++next) {
            const Node a = queue.top();
            queue.pop();
            const Node b = queue.top();
            queue.pop();
            parent[a.second] = parent[b.second] = next;
            queue.push({a.first + b.first, next});
        }
        const std::size_t root = parent.size() - 1;
        std::vector<int> depth(parent.size(), 0);
        for (std::size_t node = root; node-- > 0;) depth[node] = depth[parent[node]] + 1;
        int deepest = 0;
        for (std::size_t i = 0; i < used.size(); ++i) {
            lengths[used[i]] = depth[i];
            deepest = std::max(deepest, depth[i]);
        }
        if (deepest <= max_length) return lengths;
        for (std::size_t symbol : used) counts[symbol] = (counts[symbol] + 1) / 2;
    }
}

// The canonical codes for these lengths (RFC 1951, 3.2.2).
std::vector<std::uint32_t> canonical_codes(const std::vector<int>& lengths) {
    std::array<std::uint32_t, 16> count_of_length{};
    for (int length : lengths) ++count_of_length[static_cast<std::size_t>(length)];
    count_of_length[0] = 0;
    std::array<std::uint32_t, 16> next_code{};
    for (std::size_t bits = 1; bits < 16; ++bits) next_code[bits] = (next_code[bits - 1] + count_of_length[bits - 1]) << 1;
    std::vector<std::uint32_t> codes(lengths.size(), 0);
    for (std::size_t symbol = 0; symbol < lengths.size(); ++symbol) {
        if (lengths[symbol] > 0) codes[symbol] = next_code[static_cast<std::size_t>(lengths[symbol])]++;
    }
    return codes;
}

constexpr std::array<int, 29> kLengthBase{3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                          31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> kLengthExtra{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                           2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<int, 30> kDistanceBase{1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
                                            193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<int, 30> kDistanceExtra{0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6,
                                             6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// The index of the last base not above value.
template <std::size_t N>
std::size_t bucket(const std::array<int, N>& bases, int value) {
    std::size_t index = N - 1;
    while (bases[index] > value) --index;
    return index;
}

// A literal byte (distance 0) or a match of `length` bytes `distance` back.
struct Token {
    int length_or_literal;
    int distance;
};

// LZ77 over a 32 KB window: the longest earlier match through hash chains,
// taken unless the next byte starts a longer one.
std::vector<Token> find_matches(const std::vector<std::uint8_t>& data) {
    constexpr int kMinMatch = 3, kMaxMatch = 258, kWindow = 32768, kChainLimit = 4096;
    constexpr std::size_t kHashSize = 1 << 15;
    std::vector<int> head(kHashSize, -1), previous(data.size(), -1);
    const auto hash = [&](std::size_t at) {
        return ((data[at] << 10) ^ (data[at + 1] << 5) ^ data[at + 2]) & (kHashSize - 1);
    };
    std::size_t inserted = 0;  // positions before this are in the chains
    const auto insert_up_to = [&](std::size_t end) {
        for (; inserted < end && inserted + kMinMatch <= data.size(); ++inserted) {
            const std::size_t h = hash(inserted);
            previous[inserted] = head[h];
            head[h] = static_cast<int>(inserted);
        }
    };
    const auto longest_match = [&](std::size_t at) {
        Token best{0, 0};
        if (at + kMinMatch > data.size()) return best;
        const int limit = static_cast<int>(std::min<std::size_t>(kMaxMatch, data.size() - at));
        int candidate = head[hash(at)];
        for (int chain = 0; candidate >= 0 && chain < kChainLimit; ++chain, candidate = previous[static_cast<std::size_t>(candidate)]) {
            const int distance = static_cast<int>(at) - candidate;
            if (distance > kWindow) break;
            int length = 0;
            while (length < limit && data[static_cast<std::size_t>(candidate + length)] == data[at + static_cast<std::size_t>(length)]) ++length;
            if (length > best.length_or_literal) best = {length, distance};
            if (length == limit) break;
        }
        return best.length_or_literal >= kMinMatch ? best : Token{0, 0};
    };

    std::vector<Token> tokens;
    std::size_t at = 0;
    while (at < data.size()) {
        insert_up_to(at);
        Token match = longest_match(at);
        if (match.distance != 0) {
            insert_up_to(at + 1);
            if (longest_match(at + 1).length_or_literal > match.length_or_literal) match = {0, 0};
        }
        if (match.distance == 0) {
            tokens.push_back({data[at], 0});
            ++at;
        } else {
            tokens.push_back(match);
            at += static_cast<std::size_t>(match.length_or_literal);
        }
    }
    return tokens;
}

// The code lengths of the two alphabets, as the run-length symbols 0-18 of
// the code-length alphabet, each with its extra bits.
struct LengthSymbol {
    int symbol;
    int extra;
};

std::vector<LengthSymbol> run_length_symbols(const std::vector<int>& lengths) {
    std::vector<LengthSymbol> symbols;
    for (std::size_t i = 0; i < lengths.size();) {
        const int length = lengths[i];
        std::size_t run = 1;
        while (i + run < lengths.size() && lengths[i + run] == length) ++run;
        i += run;
        if (length == 0) {
            while (run >= 11) {
                const std::size_t taken = std::min<std::size_t>(run, 138);
                symbols.push_back({18, static_cast<int>(taken - 11)});
                run -= taken;
            }
            if (run >= 3) {
                symbols.push_back({17, static_cast<int>(run - 3)});
                run = 0;
            }
        } else {
            symbols.push_back({length, 0});
            --run;
            while (run >= 3) {
                const std::size_t taken = std::min<std::size_t>(run, 6);
                symbols.push_back({16, static_cast<int>(taken - 3)});
                run -= taken;
            }
        }
        for (; run > 0; --run) symbols.push_back({length, 0});
    }
    return symbols;
}

std::vector<std::uint8_t> deflate(const std::vector<std::uint8_t>& data) {
    const std::vector<Token> tokens = find_matches(data);
    std::vector<std::uint32_t> literal_counts(286, 0), distance_counts(30, 0);
    for (const Token& token : tokens) {
        if (token.distance == 0) {
            ++literal_counts[static_cast<std::size_t>(token.length_or_literal)];
        } else {
            ++literal_counts[257 + bucket(kLengthBase, token.length_or_literal)];
            ++distance_counts[bucket(kDistanceBase, token.distance)];
        }
    }
    literal_counts[256] = 1;  // end of block
    if (std::all_of(distance_counts.begin(), distance_counts.end(), [](std::uint32_t n) { return n == 0; })) {
        distance_counts[0] = 1;  // a block names at least one distance code
    }
    const std::vector<int> literal_lengths = huffman_lengths(literal_counts, 15);
    const std::vector<int> distance_lengths = huffman_lengths(distance_counts, 15);
    const std::vector<std::uint32_t> literal_codes = canonical_codes(literal_lengths);
    const std::vector<std::uint32_t> distance_codes = canonical_codes(distance_lengths);

    // Trailing unused codes are left out of the header.
    std::size_t literal_count = 286, distance_count = 30;
    while (literal_count > 257 && literal_lengths[literal_count - 1] == 0) --literal_count;
    while (distance_count > 1 && distance_lengths[distance_count - 1] == 0) --distance_count;
    std::vector<int> all_lengths(literal_lengths.begin(), literal_lengths.begin() + static_cast<std::ptrdiff_t>(literal_count));
    all_lengths.insert(all_lengths.end(), distance_lengths.begin(), distance_lengths.begin() + static_cast<std::ptrdiff_t>(distance_count));
    const std::vector<LengthSymbol> length_symbols = run_length_symbols(all_lengths);
    std::vector<std::uint32_t> length_counts(19, 0);
    for (const LengthSymbol& s : length_symbols) ++length_counts[static_cast<std::size_t>(s.symbol)];
    const std::vector<int> code_length_lengths = huffman_lengths(length_counts, 7);
    const std::vector<std::uint32_t> code_length_codes = canonical_codes(code_length_lengths);
    constexpr std::array<std::size_t, 19> kCodeLengthOrder{16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
    std::size_t code_length_count = 19;
    while (code_length_count > 4 && code_length_lengths[kCodeLengthOrder[code_length_count - 1]] == 0) --code_length_count;

    BitWriter out;
    out.put(1, 1);  // the last block
    out.put(2, 2);  // dynamic Huffman codes
    out.put(static_cast<std::uint32_t>(literal_count - 257), 5);
    out.put(static_cast<std::uint32_t>(distance_count - 1), 5);
    out.put(static_cast<std::uint32_t>(code_length_count - 4), 4);
    for (std::size_t i = 0; i < code_length_count; ++i) {
        out.put(static_cast<std::uint32_t>(code_length_lengths[kCodeLengthOrder[i]]), 3);
    }
    constexpr std::array<int, 3> kRunExtraBits{2, 3, 7};  // symbols 16, 17, 18
    for (const LengthSymbol& s : length_symbols) {
        const auto symbol = static_cast<std::size_t>(s.symbol);
        out.put_code(code_length_codes[symbol], code_length_lengths[symbol]);
        if (symbol >= 16) out.put(static_cast<std::uint32_t>(s.extra), kRunExtraBits[symbol - 16]);
    }
    for (const Token& token : tokens) {
        if (token.distance == 0) {
            const auto literal = static_cast<std::size_t>(token.length_or_literal);
            out.put_code(literal_codes[literal], literal_lengths[literal]);
            continue;
        }
        const std::size_t length_code = bucket(kLengthBase, token.length_or_literal);
        out.put_code(literal_codes[257 + length_code], literal_lengths[257 + length_code]);
        out.put(static_cast<std::uint32_t>(token.length_or_literal - kLengthBase[length_code]), kLengthExtra[length_code]);
        const std::size_t distance_code = bucket(kDistanceBase, token.distance);
        out.put_code(distance_codes[distance_code], distance_lengths[distance_code]);
        out.put(static_cast<std::uint32_t>(token.distance - kDistanceBase[distance_code]), kDistanceExtra[distance_code]);
    }
    out.put_code(literal_codes[256], literal_lengths[256]);
    return out.finish();
}

std::uint32_t adler32(const std::vector<std::uint8_t>& data) {
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : data) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

std::uint32_t crc32(const std::uint8_t* data, std::size_t size) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// PNG numbers are big-endian, unlike the BMP and ICO headers.
void put32_big(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>((value >> shift) & 0xFF));
}

void put_chunk(std::vector<std::uint8_t>& out, const char (&type)[5], const std::vector<std::uint8_t>& data) {
    put32_big(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    put32_big(out, crc32(&out[start], out.size() - start));
}

// Each row gets the filter that leaves the smallest sum of absolute byte
// values, the usual guess at what deflate compresses best.
std::vector<std::uint8_t> filter_rows(const std::vector<std::uint8_t>& pixels, int width, int height) {
    constexpr int bytes_per_pixel = 4;
    const std::size_t row_bytes = static_cast<std::size_t>(width) * bytes_per_pixel;
    const std::vector<std::uint8_t> zero_row(row_bytes, 0);
    std::vector<std::uint8_t> out;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = &pixels[static_cast<std::size_t>(y) * row_bytes];
        const std::uint8_t* above = y > 0 ? row - row_bytes : zero_row.data();
        std::vector<std::uint8_t> best;
        long best_cost = -1;
        for (std::uint8_t filter = 0; filter < 5; ++filter) {
            std::vector<std::uint8_t> filtered{filter};
            long cost = 0;
            for (std::size_t i = 0; i < row_bytes; ++i) {
                const int left = i >= static_cast<std::size_t>(bytes_per_pixel) ? row[i - bytes_per_pixel] : 0;
                const int up = above[i];
                const int up_left = i >= static_cast<std::size_t>(bytes_per_pixel) ? above[i - bytes_per_pixel] : 0;
                int predicted = 0;
                switch (filter) {
                case 1: predicted = left; break;
                case 2: predicted = up; break;
                case 3: predicted = (left + up) / 2; break;
                case 4: {
                    const int estimate = left + up - up_left;
                    const int to_left = std::abs(estimate - left), to_up = std::abs(estimate - up),
                              to_up_left = std::abs(estimate - up_left);
                    predicted = to_left <= to_up && to_left <= to_up_left ? left : to_up <= to_up_left ? up : up_left;
                    break;
                }
                default: break;
                }
                const auto value = static_cast<std::uint8_t>(row[i] - predicted);
                filtered.push_back(value);
                cost += value < 128 ? value : 256 - value;
            }
            if (best_cost < 0 || cost < best_cost) {
                best_cost = cost;
                best = std::move(filtered);
            }
        }
        out.insert(out.end(), best.begin(), best.end());
    }
    return out;
}

// A PNG of top-down rows of 8-bit straight RGBA.
std::vector<std::uint8_t> make_png(const std::vector<std::uint8_t>& pixels, int width, int height) {
    const std::vector<std::uint8_t> filtered = filter_rows(pixels, width, height);
    std::vector<std::uint8_t> zlib{0x78, 0xDA};  // deflate, 32 KB window, best compression
    const std::vector<std::uint8_t> compressed = deflate(filtered);
    zlib.insert(zlib.end(), compressed.begin(), compressed.end());
    put32_big(zlib, adler32(filtered));

    std::vector<std::uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    put32_big(header, static_cast<std::uint32_t>(width));
    put32_big(header, static_cast<std::uint32_t>(height));
    // 8 bits a sample, RGBA, deflate, adaptive filters, no interlace
    header.insert(header.end(), {8, 6, 0, 0, 0});
    put_chunk(out, "IHDR", header);
    put_chunk(out, "IDAT", zlib);
    put_chunk(out, "IEND", {});
    return out;
}

// A 32-bit entry as PNG: the same straight RGBA as the DIB entry.
std::vector<std::uint8_t> make_icon_png_32(const Picture& picture) {
    std::vector<std::uint8_t> pixels;
    for (std::size_t i = 0; i < picture.rgba.size(); i += 4) {
        const bool clear = picture.rgba[i + 3] == 0;
        for (std::size_t c = 0; c < 3; ++c) pixels.push_back(clear ? 0 : picture.rgba[i + c]);
        pixels.push_back(picture.rgba[i + 3]);
    }
    return make_png(pixels, picture.width, picture.height);
}

// One icon size: the picture of its 32-bit entry and that of its 24-bit entry.
struct IconSize {
    Picture with_alpha;
    Picture flat;
};

std::vector<std::uint8_t> make_ico(const std::vector<IconSize>& sizes) {
    struct Entry {
        int size;
        int bits_per_pixel;
        std::vector<std::uint8_t> image;
    };
    std::vector<Entry> entries;
    for (const IconSize& size : sizes) {
        const bool png = size.with_alpha.width >= kPngFromSize;
        entries.push_back({size.with_alpha.width, 32,
                           png ? make_icon_png_32(size.with_alpha) : make_icon_image_32(size.with_alpha)});
        entries.push_back({size.flat.width, 24, make_icon_image_24(size.flat)});
    }

    std::vector<std::uint8_t> out;
    put16(out, 0);  // reserved
    put16(out, 1);  // icon (2 would be a cursor)
    put16(out, static_cast<unsigned>(entries.size()));
    std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * entries.size());
    for (const Entry& entry : entries) {
        out.push_back(static_cast<std::uint8_t>(entry.size));  // 256 would be 0; we stop at 128
        out.push_back(static_cast<std::uint8_t>(entry.size));
        out.push_back(0);  // no palette
        out.push_back(0);  // reserved
        put16(out, 1);     // planes
        put16(out, static_cast<unsigned>(entry.bits_per_pixel));
        put32(out, static_cast<std::uint32_t>(entry.image.size()));
        put32(out, offset);
        offset += static_cast<std::uint32_t>(entry.image.size());
    }
    for (const Entry& entry : entries) out.insert(out.end(), entry.image.begin(), entry.image.end());
    return out;
}

// ---------------------------------------------------------------------------
// Readers used by the render script to check what was written.

std::uint32_t get32_big(const std::vector<std::uint8_t>& in, std::size_t at) {
    if (at + 4 > in.size()) throw std::runtime_error("file too short");
    return static_cast<std::uint32_t>(in[at]) << 24 | static_cast<std::uint32_t>(in[at + 1]) << 16 |
           static_cast<std::uint32_t>(in[at + 2]) << 8 | in[at + 3];
}

bool has_chunk_type(const std::vector<std::uint8_t>& in, std::size_t at, const char (&type)[5]) {
    return at + 8 <= in.size() && std::equal(type, type + 4, in.begin() + static_cast<std::ptrdiff_t>(at + 4));
}

// A PNG entry: signature, then an IHDR of the entry's size with 8-bit RGBA,
// and IEND as its last chunk.
bool png_entry_ok(const std::vector<std::uint8_t>& bytes, std::size_t offset, std::size_t size, int width,
                  std::string& facts) {
    static constexpr std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (offset + size > bytes.size() || size < 8 + 25 + 12 ||
        !std::equal(signature, signature + 8, bytes.begin() + static_cast<std::ptrdiff_t>(offset))) {
        return false;
    }
    const std::size_t header = offset + 8;
    const auto png_width = static_cast<int>(get32_big(bytes, header + 8));
    const auto png_height = static_cast<int>(get32_big(bytes, header + 12));
    const int depth = bytes[header + 16], colour_type = bytes[header + 17];
    facts = "PNG " + std::to_string(png_width) + "x" + std::to_string(png_height) + (colour_type == 6 ? " RGBA" : " not RGBA");
    return get32_big(bytes, header) == 13 && has_chunk_type(bytes, header, "IHDR") && png_width == width &&
           png_height == width && depth == 8 && colour_type == 6 && has_chunk_type(bytes, offset + size - 12, "IEND");
}

// A DIB entry: a BITMAPINFOHEADER of twice the height (colours, then mask), uncompressed.
bool dib_entry_ok(const std::vector<std::uint8_t>& bytes, std::size_t offset, std::size_t size, int width, unsigned bits,
                  std::string& facts) {
    const auto dib_width = static_cast<std::int32_t>(get32(bytes, offset + 4));
    const auto dib_height = static_cast<std::int32_t>(get32(bytes, offset + 8));
    const unsigned dib_planes = get16(bytes, offset + 12);
    facts = "DIB " + std::to_string(dib_width) + "x" + std::to_string(dib_height) + "  planes " + std::to_string(dib_planes);
    return get32(bytes, offset) == 40 && dib_width == width && dib_height == 2 * width && dib_planes == 1 &&
           get16(bytes, offset + 14) == bits && get32(bytes, offset + 16) == 0 &&
           size == icon_image_bytes(width, static_cast<int>(bits)) && offset + size <= bytes.size();
}

int inspect_ico(const std::string& path) {
    const std::vector<std::uint8_t> bytes = read_file(path);
    const unsigned count = get16(bytes, 4);
    bool ok = get16(bytes, 0) == 0 && get16(bytes, 2) == 1;
    std::printf("%s: %u entries\n", path.c_str(), count);
    std::uint32_t expected_offset = 6 + 16 * count;
    for (unsigned i = 0; i < count; ++i) {
        const std::size_t entry = 6 + 16 * i;
        const int width = bytes.at(entry) == 0 ? 256 : bytes.at(entry);
        const int height = bytes.at(entry + 1) == 0 ? 256 : bytes.at(entry + 1);
        const unsigned planes = get16(bytes, entry + 4);
        const unsigned bits = get16(bytes, entry + 6);
        const std::uint32_t size = get32(bytes, entry + 8);
        const std::uint32_t offset = get32(bytes, entry + 12);

        std::string facts;
        const bool png = width >= kPngFromSize && bits == 32;
        const bool image_ok = png ? png_entry_ok(bytes, offset, size, width, facts)
                                  : dib_entry_ok(bytes, offset, size, width, bits, facts);
        const bool entry_ok = image_ok && width == height && planes == 1 && (bits == 24 || bits == 32) &&
                              offset == expected_offset;
        std::printf("  #%u %3dx%-3d %2u bpp  %-22s %6u bytes at %6u  %s\n", i, width, height, bits, facts.c_str(), size,
                    offset, entry_ok ? "ok" : "WRONG");
        ok = ok && entry_ok;
        expected_offset = offset + size;
    }
    ok = ok && expected_offset == bytes.size();
    std::printf("%s\n", ok ? "all entries ok" : "ICON FILE IS WRONG");
    return ok ? 0 : 1;
}

int inspect_bmp(const std::string& path, int width, int height) {
    const std::vector<std::uint8_t> bytes = read_file(path);
    const std::uint32_t data_offset = get32(bytes, 10);
    const bool ok = bytes.size() >= 54 && bytes[0] == 'B' && bytes[1] == 'M' && get32(bytes, 2) == bytes.size() &&
                    get32(bytes, 14) == 40 && static_cast<std::int32_t>(get32(bytes, 18)) == width &&
                    static_cast<std::int32_t>(get32(bytes, 22)) == height && get16(bytes, 26) == 1 &&
                    get16(bytes, 28) == 24 && get32(bytes, 30) == 0 &&
                    data_offset + padded_row_bytes(width, 24) * height == bytes.size();
    std::printf("%s: %s %dx%d, 24 bpp, BI_RGB, bottom-up\n", path.c_str(), ok ? "is" : "is NOT", width,
                height);
    return ok ? 0 : 1;
}

int parse_int(const std::string& text) {
    std::size_t used = 0;
    const int value = std::stoi(text, &used);
    if (used != text.size() || value <= 0) throw std::runtime_error("not a positive number: " + text);
    return value;
}

int usage() {
    std::cerr << "usage: pack_images ico OUT.ico SIZE=FILE.rgba[,FLAT.rgba] ...\n"
                 "       pack_images bmp OUT.bmp WIDTH HEIGHT FILE.rgba\n"
                 "       pack_images inspect-ico FILE.ico\n"
                 "       pack_images inspect-bmp FILE.bmp WIDTH HEIGHT\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        if (args.size() >= 3 && args[0] == "ico") {
            std::vector<IconSize> sizes;
            for (std::size_t i = 2; i < args.size(); ++i) {
                const std::size_t equals = args[i].find('=');
                if (equals == std::string::npos) return usage();
                const int size = parse_int(args[i].substr(0, equals));
                if (size > 255) throw std::runtime_error("sizes above 255 are not handled");
                const std::string files = args[i].substr(equals + 1);
                const std::size_t comma = files.find(',');
                Picture with_alpha = read_rgba(files.substr(0, comma), size, size);
                Picture flat = comma == std::string::npos ? with_alpha : read_rgba(files.substr(comma + 1), size, size);
                sizes.push_back({std::move(with_alpha), std::move(flat)});
            }
            write_file(args[1], make_ico(sizes));
            return 0;
        }
        if (args.size() == 5 && args[0] == "bmp") {
            write_file(args[1], make_bmp(read_rgba(args[4], parse_int(args[2]), parse_int(args[3]))));
            return 0;
        }
        if (args.size() == 2 && args[0] == "inspect-ico") return inspect_ico(args[1]);
        if (args.size() == 4 && args[0] == "inspect-bmp") {
            return inspect_bmp(args[1], parse_int(args[2]), parse_int(args[3]));
        }
    } catch (const std::exception& error) {
        std::cerr << "pack_images: " << error.what() << '\n';
        return 1;
    }
    return usage();
}
