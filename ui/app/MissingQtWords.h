#pragma once

#include <QTranslator>

// The words Qt's own Russian catalogue lacks (its 6.4 one has no file kinds for the open dialog:
// "Folder", "Drive"), given in Russian; every other text is left to that catalogue.
//
//   translate("QAbstractFileIconProvider", "Folder") -> "Папка"
//   translate("QFileDialog", "Open")                 -> "" (Qt's catalogue answers)
class MissingQtWords : public QTranslator {
  public:
    using QTranslator::QTranslator;
    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override;
    bool isEmpty() const override { return false; }
};
