#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QWidget>
#include <future>

// A picture drawn at its natural size from the top-left corner, never scaled, cut off where the
// widget ends. Only the part the widget shows is decoded, on a worker thread started as soon as
// the picture is set, so that it overlaps the building of the rest of the window.
class TImage : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString picture READ picture WRITE setPicture)
  public:
    explicit TImage(QWidget* parent = nullptr);

    QString picture() const { return picture_; }
    // A resource path of a JPEG stream, such as ":/background.jpg".
    void setPicture(const QString& resource);

    // The decoded pixels, decoding them now if the widget has not been painted yet.
    const QImage& image();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString picture_;
    QByteArray stream_;
    QImage image_;
    bool decoded_ = false;
    std::future<QImage> decoding_;  // the worker owns copies only; waited for on destruction
    QSize decodingSize_;
};
