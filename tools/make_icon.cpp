// Writes the program's icon from one design, a small planar graph (a triangle of blue vertices
// on a pale tile): MAINICON, one 32 x 32 image with 16 colours (4 bits per pixel) in the .ico
// format; the same pixels as a 32 x 32 PNG; and the same drawing as an SVG for large sizes.
//   make-icon MAINICON.ico icon-32.png icon.svg
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <zlib.h>

namespace {

constexpr int Size = 32;

// The 16-colour palette, as B, G, R, reserved.
constexpr std::array<std::array<std::uint8_t, 4>, 16> Palette{{
    {0, 0, 0, 0},
    {0, 0, 128, 0},
    {0, 128, 0, 0},
    {0, 128, 128, 0},
    {128, 0, 0, 0},
    {128, 0, 128, 0},
    {128, 128, 0, 0},
    {192, 192, 192, 0},
    {128, 128, 128, 0},
    {0, 0, 255, 0},
    {0, 255, 0, 0},
    {0, 255, 255, 0},
    {255, 0, 0, 0},
    {255, 0, 255, 0},
    {255, 255, 0, 0},
    {255, 255, 255, 0},
}};
constexpr int Navy = 4, Blue = 12, Silver = 7, White = 15, Grey = 8;

void Put(std::vector<std::uint8_t>& pixels, int x, int y, int colour) {
    if (x >= 0 && x < Size && y >= 0 && y < Size)
        pixels[y * Size + x] = static_cast<std::uint8_t>(colour);
}

void Line(std::vector<std::uint8_t>& pixels, int x0, int y0, int x1, int y1, int colour) {
    const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    for (int s = 0; s <= steps; ++s) {
        Put(pixels, x0 + (x1 - x0) * s / steps, y0 + (y1 - y0) * s / steps, colour);
    }
}

void Dot(std::vector<std::uint8_t>& pixels, int cx, int cy) {
    for (int y = -3; y <= 3; ++y) {
        for (int x = -3; x <= 3; ++x) {
            if (x * x + y * y <= 10) Put(pixels, cx + x, cy + y, x * x + y * y <= 4 ? Blue : Navy);
        }
    }
}

// The design's lines and vertices, in the 32-unit square both pictures share.
constexpr int Outer[3][4] = {{16, 5, 5, 26}, {16, 5, 27, 26}, {5, 26, 27, 26}};
constexpr int Inner[3][4] = {{16, 5, 16, 18}, {5, 26, 16, 18}, {27, 26, 16, 18}};
constexpr int Vertices[4][2] = {{16, 5}, {5, 26}, {27, 26}, {16, 18}};

void Write16(std::FILE* f, unsigned v) {
    std::fputc(v & 0xFF, f);
    std::fputc((v >> 8) & 0xFF, f);
}
void Write32(std::FILE* f, unsigned v) {
    Write16(f, v & 0xFFFF);
    Write16(f, v >> 16);
}

// A PNG of the pixels: 8-bit RGB rows, each led by filter byte 0, deflated by zlib.
void Chunk(std::FILE* f, const char* type, const std::vector<std::uint8_t>& data) {
    auto big32 = [f](unsigned long v) {
        for (int shift = 24; shift >= 0; shift -= 8)
            std::fputc(static_cast<int>(v >> shift & 0xFF), f);
    };
    big32(data.size());
    std::vector<std::uint8_t> typed(type, type + 4);
    typed.insert(typed.end(), data.begin(), data.end());
    std::fwrite(typed.data(), 1, typed.size(), f);
    big32(crc32(0, typed.data(), static_cast<uInt>(typed.size())));
}

bool WritePng(const char* path, const std::vector<std::uint8_t>& pixels) {
    std::vector<std::uint8_t> raw;
    for (int y = 0; y < Size; ++y) {
        raw.push_back(0);
        for (int x = 0; x < Size; ++x) {
            const auto& c = Palette[pixels[y * Size + x]];
            raw.insert(raw.end(), {c[2], c[1], c[0]});
        }
    }
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 9) !=
        Z_OK)
        return false;
    packed.resize(packedSize);
    std::FILE* f = std::fopen(path, "wb");
    if (!f) return false;
    const std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::fwrite(signature, 1, 8, f);
    Chunk(f, "IHDR", {0, 0, 0, Size, 0, 0, 0, Size, 8, 2, 0, 0, 0});
    Chunk(f, "IDAT", packed);
    Chunk(f, "IEND", {});
    return std::fclose(f) == 0;
}

// The same design as vectors, for any size: the tile, the outer triangle, the spokes, the dots.
bool WriteSvg(const char* path) {
    std::FILE* f = std::fopen(path, "w");
    if (!f) return false;
    std::fprintf(f,
                 "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
                 "viewBox=\"0 0 32 32\">\n");
    std::fprintf(f,
                 "  <rect x=\"0.5\" y=\"0.5\" width=\"31\" height=\"31\" fill=\"#ffffff\" "
                 "stroke=\"#808080\" stroke-width=\"1\"/>\n");
    for (const auto& l : Outer)
        std::fprintf(f,
                     "  <line x1=\"%d\" y1=\"%d\" x2=\"%d\" y2=\"%d\" stroke=\"#c0c0c0\" "
                     "stroke-width=\"1\"/>\n",
                     l[0], l[1], l[2], l[3]);
    for (const auto& l : Inner)
        std::fprintf(f,
                     "  <line x1=\"%d\" y1=\"%d\" x2=\"%d\" y2=\"%d\" stroke=\"#000080\" "
                     "stroke-width=\"1\"/>\n",
                     l[0], l[1], l[2], l[3]);
    for (const auto& v : Vertices)
        std::fprintf(f,
                     "  <circle cx=\"%d\" cy=\"%d\" r=\"3.2\" fill=\"#0000ff\" stroke=\"#000080\" "
                     "stroke-width=\"1.2\"/>\n",
                     v[0], v[1]);
    std::fprintf(f, "</svg>\n");
    return std::fclose(f) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s OUTPUT.ico OUTPUT.png OUTPUT.svg\n", argv[0]);
        return 2;
    }
    std::vector<std::uint8_t> pixels(Size * Size, White);
    for (int i = 0; i < Size; ++i) {
        Put(pixels, i, 0, Grey), Put(pixels, i, Size - 1, Grey);
        Put(pixels, 0, i, Grey), Put(pixels, Size - 1, i, Grey);
    }
    for (const auto& l : Outer) Line(pixels, l[0], l[1], l[2], l[3], Silver);
    for (const auto& l : Inner) Line(pixels, l[0], l[1], l[2], l[3], Navy);
    for (const auto& v : Vertices) Dot(pixels, v[0], v[1]);

    const unsigned xorBytes = Size * Size / 2;  // 4 bits a pixel, rows of 16 bytes
    const unsigned andBytes = Size * 4;         // 1 bit a pixel, rows padded to 4 bytes
    const unsigned imageBytes = 40 + 16 * 4 + xorBytes + andBytes;

    std::FILE* f = std::fopen(argv[1], "wb");
    if (!f) {
        std::perror(argv[1]);
        return 1;
    }
    Write16(f, 0), Write16(f, 1), Write16(f, 1);  // reserved, type icon, one image
    std::fputc(Size, f), std::fputc(Size, f), std::fputc(16, f), std::fputc(0, f);
    Write16(f, 1), Write16(f, 4), Write32(f, imageBytes), Write32(f, 6 + 16);
    // BITMAPINFOHEADER; the height counts the XOR and the AND mask together.
    Write32(f, 40), Write32(f, Size), Write32(f, Size * 2), Write16(f, 1), Write16(f, 4);
    Write32(f, 0), Write32(f, xorBytes + andBytes), Write32(f, 0), Write32(f, 0), Write32(f, 16),
        Write32(f, 0);
    for (const auto& c : Palette) std::fwrite(c.data(), 1, 4, f);
    for (int y = Size - 1; y >= 0; --y) {  // bottom-up
        for (int x = 0; x < Size; x += 2)
            std::fputc(pixels[y * Size + x] << 4 | pixels[y * Size + x + 1], f);
    }
    for (unsigned i = 0; i < andBytes; ++i) std::fputc(0, f);  // fully opaque
    if (std::fclose(f) != 0) return 1;
    return WritePng(argv[2], pixels) && WriteSvg(argv[3]) ? 0 : 1;
}
