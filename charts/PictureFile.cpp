/*
 * Renders a scene into an SVG or PNG file chosen by the name's ending, and reports failure as text
 * instead of throwing. SaveChart puts a chart into a scene of its own and hands that to SaveScene,
 * so both kinds of picture share one way out. Qt needs an application object before text can be
 * laid out, so a program without one calls EnsureRenderingApplication before it builds a scene or
 * chart.
 */
#include "PictureFile.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <cstdio>
#include <cstdlib>

std::optional<QString> SaveScene(QGraphicsScene& scene, const QString& file,
                                 const QString& description) {
    const QRectF source = scene.sceneRect();
    const QSize size = source.size().toSize();
    if (file.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        QSvgGenerator svg;
        svg.setFileName(file);
        svg.setSize(size);
        // The view box equals the size, so one scene unit is one SVG unit.
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setTitle(QStringLiteral("planar-reliability"));
        svg.setDescription(description);
        QPainter painter;
        if (!painter.begin(&svg)) return file + QStringLiteral(": cannot be written");
        scene.render(&painter, QRectF(QPointF(0, 0), source.size()), source);
        painter.end();
        if (!QFile(file).exists()) return file + QStringLiteral(": cannot be written");
        return std::nullopt;
    }
    if (file.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds whatever was in memory until it is filled.
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        scene.render(&painter, QRectF(QPointF(0, 0), source.size()), source);
        // The painter must let go of the image before it is saved.
        painter.end();
        if (!image.save(file, "PNG")) return file + QStringLiteral(": cannot be written");
        return std::nullopt;
    }
    return file + QStringLiteral(": a picture's name ends in .svg or .png");
}

std::optional<QString> SaveChart(QChart* chart, const QString& file, QSizeF size,
                                 const QString& description) {
    // This scene is local, so the chart is destroyed on return: the caller must neither use nor
    // delete it afterwards.
    QGraphicsScene scene;
    scene.addItem(chart);  // the scene owns it now
    // No view lays the chart out here, so its size is set by hand.
    chart->setGeometry(QRectF(QPointF(0, 0), size));
    scene.setSceneRect(QRectF(QPointF(0, 0), size));
    scene.setBackgroundBrush(Qt::white);
    return SaveScene(scene, file, description);
}

void EnsureRenderingApplication() {
    // A program with its own application keeps it, along with its message handler.
    if (QCoreApplication::instance()) return;
    // This must come before QApplication is constructed, which picks its platform then. A platform
    // named by the user is kept.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") &&
        !std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Only rendering here: Qt's notes on the session (no runtime directory, no display) are not
    // the program's to pass on.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            fprintf(stderr, "%s\n", qPrintable(message));
    });
    // QApplication keeps references to argc and argv, so they must live as long as it does.
    static int argc = 1;
    static char name[] = "planar-reliability-cli";
    static char* argv[] = {name, nullptr};
    static QApplication application(argc, argv);
}
