/*
 * Shows a JPEG resource: setPicture reads its bytes and starts decoding on another thread, and the
 * first paint collects the result through image().
 */
#include "Image.h"

#include <QFile>
#include <QPainter>
#include <QtDebug>

#include "JpegDecoder.h"

TImage::TImage(QWidget* parent) : QWidget(parent) {}

void TImage::setPicture(const QString& resource) {
    picture_ = resource;
    QFile file(resource);
    stream_ = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    image_ = QImage();
    decoded_ = false;
    decodingSize_ = size();
    // The task owns its copies of the bytes and the size, so it never touches the widget from its
    // thread.
    decoding_ = std::async(std::launch::async, [stream = stream_, visible = decodingSize_] {
        return DecodeJpeg(stream, visible);
    });
    update();
}

const QImage& TImage::image() {
    if (!decoded_) {
        // Set before the attempt, so a picture that fails to decode is tried and logged once, not
        // at every repaint; image_ then stays null.
        decoded_ = true;
        try {
            // A widget resized since the picture was set needs another part of it.
            if (decoding_.valid() && decodingSize_ == size())
                image_ = decoding_.get();
            else
                image_ = DecodeJpeg(stream_, size());
        } catch (const JpegError& error) {
            // Decoration only: the window works without it.
            qWarning("%s: %s", qPrintable(picture_), error.what());
        }
    }
    return image_;
}

void TImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, image());
}
