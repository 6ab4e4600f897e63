/*
 * Sets the window's fonts and colours in code, control by control. Face builds each font,
 * SetColour changes one palette role, and ApplyFormLook applies both to groups of controls that
 * look alike. The form's controls must exist by then, as they are reached through its pointers.
 */
#include "FormLook.h"

#include <QFont>
#include <QPalette>
#include <QWidget>
#include <initializer_list>

#include "ui_Unit1.h"

namespace {

// The height is in pixels, not points, so the screen's resolution does not enter into it.
QFont Face(const char* family, int pixels, bool bold) {
    QFont font{QString::fromLatin1(family)};
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// Works on a copy of the widget's own palette, so roles set by earlier calls stay: StaticText10
// keeps its Window colour when WindowText follows.
void SetColour(QWidget* widget, QPalette::ColorRole role, QColor colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

}  // namespace

void ApplyFormLook(QWidget& window, Ui::TForm1& form) {
    const QFont f1 = Face("MS Sans Serif", 11, false), f2 = Face("MS Sans Serif", 11, true);
    const QFont f3 = Face("Times New Roman", 19, true), f4 = Face("Times New Roman", 16, true);
    const QFont f5 = Face("Times New Roman", 13, true), f6 = Face("Times New Roman", 16, false);
    const QFont f8 = Face("Trebuchet MS", 19, false);
    const QColor skyBlue(0xA6, 0xCA, 0xF0), gradientActiveCaption(0xB9, 0xD1, 0xEA);

    // Children without a font of their own inherit this one; the calls below override it for
    // single controls.
    window.setFont(f1);
    form.SG1->setFont(f3);
    // The grid's lines are silver; Qt's table takes their colour from the palette's Mid role.
    SetColour(form.SG1, QPalette::Mid, QColor(0xC0, 0xC0, 0xC0));
    form.BitBtn1->setFont(f5);
    form.Edit1->setFont(f4);
    // The casts give the braced list one element type, which the loop cannot deduce from pointers
    // to different classes.
    for (QWidget* control : {static_cast<QWidget*>(form.BitBtn2), static_cast<QWidget*>(form.Edit5),
                             static_cast<QWidget*>(form.Edit2), static_cast<QWidget*>(form.Edit4),
                             static_cast<QWidget*>(form.Edit3)})
        control->setFont(f2);
    form.Panel1->setFont(f8);
    SetColour(form.Panel1, QPalette::WindowText, QColor(0, 0, 0x80));
    for (QWidget* label : {form.StaticText1, form.StaticText2, form.StaticText3, form.StaticText8,
                           form.StaticText7}) {
        label->setFont(f3);
        SetColour(label, QPalette::Window, skyBlue);
    }
    for (QWidget* label :
         {form.StaticText4, form.StaticText5, form.StaticText6, form.StaticText9}) {
        label->setFont(f6);
        SetColour(label, QPalette::Window, gradientActiveCaption);
    }
    for (QWidget* label : {form.StaticText10, form.StaticText11}) {
        label->setFont(f4);
        SetColour(label, QPalette::Window, gradientActiveCaption);
        SetColour(label, QPalette::WindowText, Qt::black);
    }
}
