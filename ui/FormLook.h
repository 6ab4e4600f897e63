#pragma once

class QWidget;

namespace Ui {
class TForm1;
}

// The window's eight fonts (F1-F8, character heights in 96-dpi pixels) and its fixed colours,
// set on the controls as properties. A style sheet would say the same in fewer lines but makes
// Qt style every control through it: about 4 ms more at start-up and a repolish of every cell
// editor.
void ApplyFormLook(QWidget& window, Ui::TForm1& form);
