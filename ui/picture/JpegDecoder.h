#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <stdexcept>

// A JPEG stream that libjpeg refused, with libjpeg's own words.
class JpegError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Decodes a JPEG stream into an RGB image. With a visible size, only the top-left part that
// size covers is decoded (libjpeg's cropping and early stop), which is all a window shows of a
// picture drawn unscaled. Throws JpegError for a stream libjpeg cannot read.
QImage DecodeJpeg(const QByteArray& stream, QSize visible = {});
