#include "Unit1.h"

#include "Application.h"
#include "ComputeCommand.h"
#include "FormLook.h"
#include "MatrixSizeCommand.h"

TForm1* Form1 = nullptr;

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
    setupUi(this);
    ApplyFormLook(*this, *this);
    // What a form file cannot hold: a fixed tool-like frame with only a close button, always on
    // top, at its place on the screen, and the grid as the first control to get the focus.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    move(261, 136);
    SG1->setFocus(Qt::OtherFocusReason);
}

void TForm1::BitBtn1Click() {
    RunHandler([this] { MatrixSizeCommand(*Edit1, *Edit4, *SG1, *BitBtn2); });
}

void TForm1::BitBtn2Click() {
    RunHandler([this] { ComputeCommand(*SG1, *Edit5, *Edit2, *Edit4, *Edit3); });
}
