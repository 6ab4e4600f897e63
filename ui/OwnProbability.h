#pragma once

#include <QLineEdit>
#include <QString>

// What "p=" says while the opened network's links each fail with their own p, from its file: the
// compute then takes theirs. A number typed over it gives every link that one p again (and the
// field's own undo, or the open's, brings the links' own back).
inline QString OwnProbabilityText() {
    return QStringLiteral("своя");
}

inline bool ShowsOwnProbability(const QLineEdit& field) {
    return field.text() == OwnProbabilityText();
}
