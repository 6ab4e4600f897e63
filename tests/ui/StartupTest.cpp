// Start-up as main() runs it: the icon, the regional separator, Qt's translations, and the window
// shown with the grid focused.
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QtTest>

#include "NumberText.h"
#include "Startup.h"
#include "WindowDriver.h"

class StartupTest : public QObject {
    Q_OBJECT
  private slots:
    void showsTheWindowWithTheGridFocused() {
        SetDecimalSeparator("#");
        const auto form = StartUp(*qApp);
        QCOMPARE(Form1, form.get());
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QVERIFY(FocusInGrid(*form));
        QCOMPARE(DecimalSeparator(), ',');  // LC_ALL=ru_RU.UTF-8 for this test

        const QIcon icon = QApplication::windowIcon();
        QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(32, 32)});
        QFile file(":/MAINICON.ico");
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray ico = file.readAll();
        QCOMPARE(ico.mid(0, 6), QByteArray("\0\0\1\0\1\0", 6));  // an icon file with one image
        QCOMPARE(int(ico[6]), 32);                               // width
        QCOMPARE(int(ico[7]), 32);                               // height
        QCOMPARE(int(ico[8]), 16);                               // colours
        QCOMPARE(int(ico[12]), 4);                               // bits per pixel

        // A change of the regional settings is heard while the program runs.
        SetDecimalSeparator("#");
        QEvent change(QEvent::LocaleChange);
        QCoreApplication::sendEvent(qApp, &change);
        QCOMPARE(DecimalSeparator(), ',');
    }

    // Qt's own dialogs speak the window's language: the open dialog's buttons are Russian.
    void qtsOwnDialogsSpeakRussian() {
        const auto form = StartUp(*qApp);
        QFileDialog dialog(form.get(), QStringLiteral("Открыть матрицу"));
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.show();
        const auto* buttons = dialog.findChild<QDialogButtonBox*>();
        QVERIFY(buttons);
        QCOMPARE(buttons->button(QDialogButtonBox::Open)->text(), QString("&Открыть"));
        QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), QString("Отмена"));
    }
};

QTEST_MAIN(StartupTest)
#include "StartupTest.moc"
