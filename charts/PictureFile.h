#pragma once

#include <QChart>
#include <QGraphicsScene>
#include <QString>
#include <optional>

// Pictures into files, by the file's name: FILE.svg (Qt SVG, the description inside as <desc>)
// or FILE.png. Nothing on success, else what went wrong.
//
//   "curve.svg"  -> written
//   "curve.gif"  -> "curve.gif: a picture's name ends in .svg or .png"
//   "/no/dir.png" -> "/no/dir.png: cannot be written"
std::optional<QString> SaveScene(QGraphicsScene& scene, const QString& file,
                                 const QString& description = {});
// A chart of `size` pixels, laid out in a scene of its own.
std::optional<QString> SaveChart(QChart* chart, const QString& file, QSizeF size,
                                 const QString& description = {});

// Qt's application object for a program that only renders, offscreen where no display is set;
// made once, kept to the end.
void EnsureRenderingApplication();
