#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

// A table of results as the window shows it: its heads, its rows of cells, each cell's text and
// the key it sorts by (a number sorts as a number, "10" after "9"), and a caption that says when
// the rows are some of more ("показаны 20 из 435").
struct TableTexts {
    struct Cell {
        QString text;
        QVariant key;  // invalid: sorts by the text
    };
    QString caption;
    QStringList heads;
    std::vector<std::vector<Cell>> rows;
};
