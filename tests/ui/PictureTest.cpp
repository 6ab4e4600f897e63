// The background picture: the committed stream as libjpeg sees it, and its decoding.
#include <QFile>
#include <QtTest>
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>  // needs size_t and FILE declared first

#include "Image.h"
#include "JpegDecoder.h"
#include "WindowDriver.h"

namespace {

// An unreadable resource gives an empty array instead of a failure here; the first test checks for
// that, and DecodeJpeg answers it with a JpegError.
QByteArray Stream() {
    QFile file(":/background.jpg");
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// The stream is first checked with libjpeg alone, then through DecodeJpeg, and last as drawn by
// the window, so a failure shows which stage changed the picture.
class PictureTest : public QObject {
    Q_OBJECT
  private slots:
    void isABaselineJfifWithSubsampledChroma() {
        const QByteArray stream = Stream();
        QVERIFY(!stream.isEmpty());
        jpeg_decompress_struct cinfo;
        jpeg_error_mgr errors;
        // The error manager must be set before jpeg_create_decompress, which already reports its
        // own errors through it.
        cinfo.err = jpeg_std_error(&errors);
        jpeg_create_decompress(&cinfo);
        // libjpeg reads straight from this buffer without copying it, so stream has to outlive
        // cinfo.
        jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(stream.constData()),
                     stream.size());
        // Reading the header fills every field compared below; no pixels are decoded.
        QCOMPARE(jpeg_read_header(&cinfo, TRUE), JPEG_HEADER_OK);
        QCOMPARE(int(cinfo.image_width), 1200);
        QCOMPARE(int(cinfo.image_height), 900);
        QCOMPARE(cinfo.num_components, 3);
        QVERIFY(cinfo.saw_JFIF_marker);
        QVERIFY(!cinfo.progressive_mode);
        // Unit 1 means dots per inch, so the densities below are 96 dpi.
        QCOMPARE(int(cinfo.density_unit), 1);
        QCOMPARE(int(cinfo.X_density), 96);
        QCOMPARE(int(cinfo.Y_density), 96);
        // Luma at 2x2 against chroma at 1x1 means one chroma sample covers four pixels.
        QCOMPARE(cinfo.comp_info[0].h_samp_factor, 2);
        QCOMPARE(cinfo.comp_info[0].v_samp_factor, 2);
        QCOMPARE(cinfo.comp_info[1].h_samp_factor, 1);
        QCOMPARE(cinfo.comp_info[2].v_samp_factor, 1);
        jpeg_destroy_decompress(&cinfo);
    }

    void showsPaleBlueTilesAndAWhiteArc() {
        const QImage image = DecodeJpeg(Stream());
        QCOMPARE(image.size(), QSize(1200, 900));
        for (QPoint at :
             {QPoint(600, 300), QPoint(700, 100), QPoint(500, 620), QPoint(1100, 850)}) {
            const QColor c = image.pixelColor(at);
            // Ranges leave room for lossy coding. Red above 150 keeps the blue pale, and blue
            // above red rules out white: 255, 255, 255 fails.
            QVERIFY2(c.blue() > 220 && c.blue() > c.red() && c.red() > 150, qPrintable(c.name()));
        }
        // The arc crosses the middle height at x = 160 and reaches the top and bottom further left.
        for (QPoint at : {QPoint(160, 450), QPoint(155, 400), QPoint(148, 330)}) {
            const QColor c = image.pixelColor(at);
            QVERIFY2(c.red() > 245 && c.green() > 245 && c.blue() > 245, qPrintable(c.name()));
        }
    }

    void decodingOnlyTheVisiblePartGivesTheSamePixels() {
        const QImage full = DecodeJpeg(Stream());
        const QImage visible = DecodeJpeg(Stream(), QSize(766, 637));
        QCOMPARE(visible.size(), QSize(766, 637));
        // The cut falls inside a 16x16 coding block (766 = 47 * 16 + 14, 637 = 39 * 16 + 13), so
        // the edge pixels must also match a full decode.
        QCOMPARE(visible, full.copy(0, 0, 766, 637));
    }

    void aCorruptStreamIsAClearError() {
        QVERIFY_THROWS_EXCEPTION(JpegError, DecodeJpeg(QByteArray("not a picture at all")));
        QVERIFY_THROWS_EXCEPTION(JpegError, DecodeJpeg(QByteArray()));
        try {
            // The markers let this pass as the start of a JPEG, unlike the plain text above.
            // Length 12 counts the terminating zero.
            DecodeJpeg(QByteArray("\xFF\xD8\xFF\xC0 broken", 12));
            QFAIL("no error");
        } catch (const JpegError& error) {
            QVERIFY(QString(error.what()).startsWith("JPEG: "));
        }
        // A cut stream decodes as far as it goes, with libjpeg's grey for the rest.
        const QImage cut = DecodeJpeg(Stream().left(4000));
        // The size comes from the header, so missing pixel data does not shrink the image.
        QCOMPARE(cut.size(), QSize(1200, 900));
    }

    void theWindowDrawsItUnscaledFromTheTopLeft() {
        auto form = OpenWindow();
        const QImage& shown = form->Image1->image();
        QCOMPARE(shown.size(), QSize(766, 637));
        // grab also renders child widgets, so the points compared must lie where no control covers
        // the picture.
        const QImage screen =
            form->grab(QRect(0, 0, 766, 637)).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage full = DecodeJpeg(Stream());
        for (QPoint at : {QPoint(3, 3), QPoint(160, 30), QPoint(760, 5), QPoint(100, 630)}) {
            // Equal coordinates on both sides prove there is neither scaling nor offset.
            QCOMPARE(screen.pixelColor(at), full.pixelColor(at));
        }
    }
};

QTEST_MAIN(PictureTest)
#include "PictureTest.moc"
