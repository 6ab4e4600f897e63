#pragma once

#include <QColor>
#include <QString>

class QWidget;

// A field's cue: what a field has to say about the figure it shows, beyond the figure itself. A
// field with a cue draws its text in the warning colour (when one of its reasons warns), and its
// tool tip and accessible description say, in a line each, what there is to say; a field with
// nothing to say has neither. Each reason is set and cleared on its own, so that later features
// add theirs without touching the others.
//
//   SetCue(Edit3, Cue::Stale, "данные изменились…")      -> warning colour, tool tip that line
//   SetCue(Edit3, Cue::Exact, "U(p) = 0,028", false)     -> both lines, still the warning colour
//   ClearCue(Edit3, Cue::Stale), ClearCue(Edit3, Cue::Exact) -> the field as it was
enum class Cue {
    Stale,             // the inputs changed after the last compute
    NotFromMatrix,     // the constants were not found in this matrix
    NotADual,          // the table cannot be a network's dual
    NeedsProbability,  // "p=" and "ОК" are needed before a compute
    Exact,             // what the exact probability says of the estimate
    Details,           // that the details window has more
    LeftOut,           // the grid holds less than the opened network: not its bridges' loops,
                       // or, for a network with crossings, nothing
    OwnProbability,    // "p=" says the opened network's links have their own
    Coming,            // the network's figures are being found in the background, or were not
};

void SetCue(QWidget& field, Cue reason, const QString& text, bool warning = true);
void ClearCue(QWidget& field, Cue reason);

// What the field says now, its lines in the order of the reasons; empty when nothing.
QString CueText(const QWidget& field);
bool CueWarns(const QWidget& field);

// The colour a warning is drawn in: dark red, legible on the fields' white.
QColor WarningColour();
