// Writes MAINICON: one 32 x 32 image with 16 colours (4 bits per pixel) in the .ico format.
// The picture: a small planar graph, a triangle of blue vertices on a pale tile.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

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

void Write16(std::FILE* f, unsigned v) {
    std::fputc(v & 0xFF, f);
    std::fputc((v >> 8) & 0xFF, f);
}
void Write32(std::FILE* f, unsigned v) {
    Write16(f, v & 0xFFFF);
    Write16(f, v >> 16);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.ico\n", argv[0]);
        return 2;
    }
    std::vector<std::uint8_t> pixels(Size * Size, White);
    for (int i = 0; i < Size; ++i) {
        Put(pixels, i, 0, Grey), Put(pixels, i, Size - 1, Grey);
        Put(pixels, 0, i, Grey), Put(pixels, Size - 1, i, Grey);
    }
    Line(pixels, 16, 5, 5, 26, Silver), Line(pixels, 16, 5, 27, 26, Silver),
        Line(pixels, 5, 26, 27, 26, Silver);
    Line(pixels, 16, 5, 16, 18, Navy), Line(pixels, 5, 26, 16, 18, Navy),
        Line(pixels, 27, 26, 16, 18, Navy);
    Dot(pixels, 16, 5), Dot(pixels, 5, 26), Dot(pixels, 27, 26), Dot(pixels, 16, 18);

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
    return std::fclose(f) == 0 ? 0 : 1;
}
