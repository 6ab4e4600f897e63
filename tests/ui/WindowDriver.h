#pragma once

// Drives the real window as a user would: keys and clicks through the event loop, and the
// error box answered (and recorded) as soon as it shows.

#include <QApplication>
#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <memory>
#include <vector>

#include "MatrixStore.h"
#include "NumberText.h"
#include "UnansweredBoxGuard.h"
#include "Unit1.h"

struct SeenErrorBox {
    QString caption;
    QString text;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    bool modal;
    bool parentless;
    bool staysOnTop;
    Qt::TextFormat textFormat;
};

// While alive, closes every modal message box with its OK button, recording what it showed.
class ErrorBoxWatcher {
  public:
    ErrorBoxWatcher() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) return;
            seen.push_back({box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
                            box->isModal(), box->parentWidget() == nullptr,
                            bool(box->windowFlags() & Qt::WindowStaysOnTopHint),
                            box->textFormat()});
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        });
        timer_.start();
    }
    std::vector<SeenErrorBox> seen;

  private:
    QTimer timer_;
};

// A fresh window, shown and active, with the grid focused as at start-up.
inline std::unique_ptr<TForm1> OpenWindow() {
    static UnansweredBoxGuard guard;  // a box no test answers fails its run instead of hanging it
    auto form = std::make_unique<TForm1>();
    Form1 = form.get();
    form->show();
    if (!QTest::qWaitForWindowActive(form.get())) qWarning("window did not become active");
    return form;
}

// A fresh window with the matrix size back at 0 and "," as the decimal separator, as a Russian
// desktop starts it.
inline std::unique_ptr<TForm1> OpenFreshWindow() {
    MatrixSize = 0;
    SetDecimalSeparator(",");
    return OpenWindow();
}

// Replaces a field's text by typing, as a user selecting all and typing over it.
inline void TypeInto(QLineEdit* field, const QString& text) {
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) {
        QTest::keyClick(field, Qt::Key_Delete);
    } else {
        QTest::keyClicks(field, text);
    }
}

inline void Click(QPushButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
}

// Keys to whatever has the focus, the grid's cell editor included.
inline void Keys(const QString& text) {
    QTest::keyClicks(QApplication::focusWidget(), text);
}
inline void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// A file dragged over the grid and dropped on it, as from a file manager; the opening it
// starts is queued after the drop, so events are processed, and the file is read on a worker.
inline void DropFile(const TForm1& form, const QString& path) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(form.SG1->viewport(), &enter);
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(form.SG1->viewport(), &drop);
    QApplication::processEvents();
    form.WaitOpened();
}

// Writes a file of a test's own; gives its path.
inline QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& content) {
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

inline bool FocusInGrid(const TForm1& form) {
    QWidget* focus = QApplication::focusWidget();
    return focus && (focus == form.SG1 || form.SG1->isAncestorOf(focus));
}
