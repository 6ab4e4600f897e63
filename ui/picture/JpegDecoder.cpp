#include "JpegDecoder.h"

#include <algorithm>
#include <csetjmp>
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>  // needs size_t and FILE declared first
#include <string>

namespace {

// libjpeg ends a fatal error in error_exit, which must not return. It jumps back to the decoder,
// which tears libjpeg's state down and only then throws: no C++ exception crosses libjpeg's frames.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf recover;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void ErrorExit(j_common_ptr cinfo) {
    auto* errors = reinterpret_cast<ErrorManager*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, errors->message);
    std::longjmp(errors->recover, 1);
}

void IgnoreWarning(j_common_ptr, int) {}

// Copies the first rows of the output into the image. The row buffer comes from libjpeg's own
// pool, so a jump out of jpeg_read_scanlines leaves nothing of ours behind.
void ReadRows(jpeg_decompress_struct* cinfo, QImage* image) {
    JSAMPARRAY row = (*cinfo->mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(cinfo), JPOOL_IMAGE,
                                                 cinfo->output_width * 4, 1);
    const std::size_t bytes = static_cast<std::size_t>(image->width()) * 4;
    for (int y = 0; y < image->height(); ++y) {
        jpeg_read_scanlines(cinfo, row, 1);
        std::copy_n(row[0], bytes, image->scanLine(y));
    }
}

}  // namespace

QImage DecodeJpeg(const QByteArray& stream, QSize visible) {
    jpeg_decompress_struct cinfo;
    ErrorManager errors;
    cinfo.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = ErrorExit;
    errors.base.emit_message = IgnoreWarning;
    errors.message[0] = '\0';
    QImage image;
    if (setjmp(errors.recover)) {
        jpeg_destroy_decompress(&cinfo);
        throw JpegError(std::string("JPEG: ") + errors.message);
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(stream.constData()),
                 static_cast<unsigned long>(stream.size()));
    jpeg_read_header(&cinfo, TRUE);
    // Blue, green, red and a filler byte: in memory what Format_RGB32 is on this little-endian
    // machine, so the painter draws the pixels without converting them first.
    static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN);
    cinfo.out_color_space = JCS_EXT_BGRX;
    jpeg_start_decompress(&cinfo);

    const int fullWidth = static_cast<int>(cinfo.output_width);
    const int fullHeight = static_cast<int>(cinfo.output_height);
    const int width = visible.isValid() ? std::min(visible.width(), fullWidth) : fullWidth;
    const int height = visible.isValid() ? std::min(visible.height(), fullHeight) : fullHeight;
    if (width < fullWidth) {
        // From the left edge the crop starts at 0 and may only widen to whole blocks.
        JDIMENSION xOffset = 0;
        JDIMENSION cropWidth = static_cast<JDIMENSION>(width);
        jpeg_crop_scanline(&cinfo, &xOffset, &cropWidth);
    }

    image = QImage(width, height, QImage::Format_RGB32);
    if (image.isNull()) {
        jpeg_destroy_decompress(&cinfo);
        throw JpegError("JPEG: out of memory for the picture");
    }
    ReadRows(&cinfo, &image);
    // The rows below the visible part are never decoded.
    if (height < fullHeight) {
        jpeg_abort_decompress(&cinfo);
    } else {
        jpeg_finish_decompress(&cinfo);
    }
    jpeg_destroy_decompress(&cinfo);
    return image;
}
