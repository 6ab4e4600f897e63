#include "Image.h"

#include <QFile>
#include <QPainter>
#include <QtDebug>
#include <system_error>

#include "JpegDecoder.h"

TImage::TImage(QWidget* parent) : QWidget(parent) {}

void TImage::setPicture(const QString& resource) {
    picture_ = resource;
    QFile file(resource);
    stream_ = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    image_ = QImage();
    decoded_ = false;
    decodingSize_ = size();
    try {
        decoding_ = std::async(std::launch::async, [stream = stream_, visible = decodingSize_] {
            return DecodeJpeg(stream, visible);
        });
    } catch (const std::system_error&) {
        decoding_ = {};  // no thread to be had: decoded on the first paint instead
    }
    update();
}

const QImage& TImage::image() {
    if (!decoded_) {
        decoded_ = true;
        try {
            // A widget resized since the picture was set needs another part of it.
            if (decoding_.valid() && decodingSize_ == size())
                image_ = decoding_.get();
            else
                image_ = DecodeJpeg(stream_, size());
        } catch (const std::exception& error) {
            // Decoration only: the window works without it (a bad stream, no memory).
            qWarning("%s: %s", qPrintable(picture_), error.what());
        }
    }
    return image_;
}

void TImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, image());
}
