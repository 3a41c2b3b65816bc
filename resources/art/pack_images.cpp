// Packs rendered artwork into the exact Windows formats the program loads:
//
//   pack_images ico OUT.ico SIZE=FILE.rgba[,FLAT.rgba] ...
//       One .ico holding, for every SIZE given, a 32-bit DIB entry made from FILE
//       and a 24-bit one made from FLAT (the same drawing without its soft
//       shadows, which a 1-bit mask cannot show), or from FILE if FLAT is not given.
//   pack_images bmp OUT.bmp WIDTH HEIGHT FILE.rgba
//       A 24-bit bottom-up BMP, the picture laid over the dialog face grey.
//   pack_images inspect-ico FILE.ico
//       Prints every entry of an .ico and checks its headers (exit 1 if wrong).
//   pack_images inspect-bmp FILE.bmp WIDTH HEIGHT
//       Checks a BMP is WIDTH x HEIGHT, 24-bit, uncompressed, bottom-up.
//
// Input pictures are raw 8-bit RGBA, row by row from the top, straight (not
// premultiplied) alpha: what `convert-im6.q16 in.png -depth 8 rgba:out.rgba` writes.
// Only the standard library is used, so the render script needs nothing but g++.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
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
        entries.push_back({size.with_alpha.width, 32, make_icon_image_32(size.with_alpha)});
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

        const bool is_png = offset + 4 <= bytes.size() && bytes[offset] == 0x89 && bytes[offset + 1] == 'P';
        const std::uint32_t header = is_png ? 0 : get32(bytes, offset);
        const auto dib_width = static_cast<std::int32_t>(get32(bytes, offset + 4));
        const auto dib_height = static_cast<std::int32_t>(get32(bytes, offset + 8));
        const unsigned dib_planes = get16(bytes, offset + 12);
        const unsigned dib_bits = get16(bytes, offset + 14);
        const std::uint32_t compression = get32(bytes, offset + 16);

        const bool entry_ok = !is_png && header == 40 && width == height && dib_width == width &&
                              dib_height == 2 * height && planes == 1 && dib_planes == 1 &&
                              bits == dib_bits && (bits == 24 || bits == 32) && compression == 0 &&
                              offset == expected_offset && size == icon_image_bytes(width, static_cast<int>(bits)) &&
                              offset + size <= bytes.size();
        std::printf("  #%u %3dx%-3d %2u bpp  DIB %dx%d  planes %u  %6u bytes at %6u  %s\n", i, width,
                    height, bits, dib_width, dib_height, planes, size, offset, entry_ok ? "ok" : "WRONG");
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
