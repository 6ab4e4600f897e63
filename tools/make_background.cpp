// Writes the window's background: a 1200 x 900 baseline JFIF at 96 dpi with 2x2 subsampled
// chroma, a pale blue pattern of square tiles with a white arc sweeping down the left side.
// Deterministic: the same bytes on every run.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include <jpeglib.h>  // needs size_t and FILE declared first
#include <vector>

namespace {

constexpr int Width = 1200;
constexpr int Height = 900;
constexpr int Tile = 48;

// A small fixed hash in place of a random generator, so the tiles vary but never change.
std::uint32_t Hash(std::uint32_t x, std::uint32_t y) {
    std::uint32_t h = x * 374761393u + y * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

void Pixel(int x, int y, JSAMPLE* rgb) {
    // Pale blue tiles of a few shades, each with a lighter border.
    const std::uint32_t h =
        Hash(static_cast<std::uint32_t>(x / Tile), static_cast<std::uint32_t>(y / Tile));
    const int shade = static_cast<int>(h % 24);
    const int tx = x % Tile, ty = y % Tile;
    const bool border = tx < 3 || ty < 3;
    double r = 196 + shade, g = 219 + shade / 2, b = 242 + shade / 4;
    if (border) r += 18, g += 14, b += 8;
    // An inner square in some tiles gives the pattern some depth.
    if (h % 3 == 0 && tx > 14 && tx < 34 && ty > 14 && ty < 34) r -= 14, g -= 10, b -= 4;

    // The white arc: a band around a circle whose centre lies off the left edge.
    const double dx = x + 700.0, dy = y - 450.0;
    const double distance = std::abs(std::sqrt(dx * dx + dy * dy) - 860.0);
    const double white = distance < 22 ? 1.0 : distance < 40 ? (40 - distance) / 18 : 0.0;
    r += (255 - r) * white, g += (255 - g) * white, b += (255 - b) * white;

    rgb[0] = static_cast<JSAMPLE>(std::fmin(r, 255));
    rgb[1] = static_cast<JSAMPLE>(std::fmin(g, 255));
    rgb[2] = static_cast<JSAMPLE>(std::fmin(b, 255));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.jpg\n", argv[0]);
        return 2;
    }
    std::FILE* out = std::fopen(argv[1], "wb");
    if (!out) {
        std::perror(argv[1]);
        return 1;
    }
    jpeg_compress_struct cinfo;
    jpeg_error_mgr jerr;
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, out);
    cinfo.image_width = Width;
    cinfo.image_height = Height;
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);  // YCbCr with 2x2 chroma, baseline Huffman
    jpeg_set_quality(&cinfo, 85, TRUE);
    cinfo.write_JFIF_header = TRUE;
    cinfo.density_unit = 1;  // dots per inch
    cinfo.X_density = 96;
    cinfo.Y_density = 96;
    cinfo.comp_info[0].h_samp_factor = 2;
    cinfo.comp_info[0].v_samp_factor = 2;
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<JSAMPLE> row(Width * 3);
    while (cinfo.next_scanline < cinfo.image_height) {
        for (int x = 0; x < Width; ++x)
            Pixel(x, static_cast<int>(cinfo.next_scanline), &row[x * 3]);
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return std::fclose(out) == 0 ? 0 : 1;
}
