#include "Cue.h"

#include <QColor>
#include <QPalette>
#include <QStringList>
#include <QVariant>
#include <QWidget>

namespace {

// The reasons live on the field itself, as properties, so that any widget can carry a cue and
// nothing has to outlive it. Names are per reason: "cue0", "cue0warns", …
QByteArray Key(Cue reason, const char* suffix = "") {
    return "cue" + QByteArray::number(static_cast<int>(reason)) + suffix;
}

constexpr Cue AllReasons[] = {Cue::Stale, Cue::NotFromMatrix, Cue::NotADual, Cue::NeedsProbability,
                              Cue::Exact, Cue::Details,       Cue::LeftOut,  Cue::OwnProbability,
                              Cue::Coming};

void Show(QWidget& field) {
    const QString text = CueText(field);
    field.setToolTip(text);
    field.setAccessibleDescription(text);
    // The field's own text colour is kept the first time a cue colours it, for when all go.
    if (!field.property("cueTextColour").isValid())
        field.setProperty("cueTextColour", field.palette().color(QPalette::Text));
    QPalette palette = field.palette();
    palette.setColor(QPalette::Text, CueWarns(field)
                                         ? WarningColour()
                                         : field.property("cueTextColour").value<QColor>());
    field.setPalette(palette);
}

}  // namespace

QColor WarningColour() {
    return QColor(0xB0, 0x00, 0x20);
}

void SetCue(QWidget& field, Cue reason, const QString& text, bool warning) {
    field.setProperty(Key(reason), text);
    field.setProperty(Key(reason, "warns"), warning);
    Show(field);
}

void ClearCue(QWidget& field, Cue reason) {
    if (!field.property(Key(reason)).isValid()) return;
    field.setProperty(Key(reason), QVariant());
    field.setProperty(Key(reason, "warns"), QVariant());
    Show(field);
}

QString CueText(const QWidget& field) {
    QStringList lines;
    for (const Cue reason : AllReasons)
        if (const QVariant text = field.property(Key(reason)); text.isValid())
            lines << text.toString();
    return lines.join(u'\n');
}

bool CueWarns(const QWidget& field) {
    for (const Cue reason : AllReasons)
        if (field.property(Key(reason, "warns")).toBool()) return true;
    return false;
}
