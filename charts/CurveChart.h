#pragma once

#include <QChart>
#include <QString>

#include "Curve.h"
#include "PictureLanguage.h"

// The curve of U(p) on log-log axes from p = 1e-4 to 0.5: U exact as a line (or sampled as points
// with their intervals), P = C p^D and P2 as dashed and dotted lines, the user's p as a vertical
// line, and shaded where P is more than 10 % off U. Axes labelled, a legend below.
//
//   the house at p = 0,1 -> four lines in the legend: "U(p), точно", "P = C·p^D", "P2",
//                            "p = 0,1"; nothing shaded below p = 0,15
// `separator`: the decimal separator of its numbers. The caller owns the chart.
QChart* MakeCurveChart(const UCurve& curve, PictureLanguage language, char separator);

// The figures behind the chart, a line a point ("p U P P2", "-" where there is none), for the
// picture's description: what a reader of the file (or a test) can check the curves against.
QString CurveTable(const UCurve& curve);
