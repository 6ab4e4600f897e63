// The screenshots of docs/: the window with Kdl computed, and each tab of "Подробно", grabbed
// offscreen into the build directory (the README says how they reach docs/); and Qt's own open
// dialog under Russian settings, whose every text is Russian.
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

#include "AnalysisJob.h"
#include "DetailsWindow.h"
#include "Startup.h"
#include "WindowDriver.h"

namespace {

bool Cyrillic(const QString& text) {
    static const QRegularExpression letters(QStringLiteral("[А-Яа-яЁё]"));
    return text.contains(letters);
}

}  // namespace

class ScreenshotsTest : public QObject {
    Q_OBJECT
  private slots:
    void kdlInTheWindowAndItsDetails() {
        auto form = OpenFreshWindow();
        TypeInto(form->Edit4, "0,01");
        form->OpenMatrixFile(EXAMPLES_DIR "/zoo/Kdl.graphml");
        form->WaitOpened();
        Click(form->BitBtn2);
        Key(Qt::Key_F2);
        auto& job = *form->findChild<AnalysisJob*>();
        job.Wait();
        QVERIFY(form->grab().save("window-kdl.png"));
        DetailsWindow* details = form->Details();
        details->resize(980, 760);
        auto* tabs = details->findChild<QTabWidget*>();
        for (int tab = 0; tab < tabs->count(); ++tab) {
            tabs->setCurrentIndex(tab);
            QApplication::processEvents();
            QVERIFY(details->grab().save(QString("details-kdl-%1.png").arg(tab)));
        }
    }

    // A network with crossings: the empty grid says why.
    void aNetworkWithCrossings() {
        auto form = OpenFreshWindow();
        TypeInto(form->Edit4, "0,01");
        form->OpenMatrixFile(EXAMPLES_DIR "/zoo/Geant2012.graphml");
        form->WaitOpened();
        QVERIFY(form->grab().save("window-crossings.png"));
    }

    // Under LANG=ru_RU.UTF-8: the dialog's buttons, its column of kinds (a folder, a text
    // file) and its dates are Russian.
    void theOpenDialogSpeaksRussian() {
        const auto form = StartUp(*qApp);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("сети"));
        WriteFile(dir, "matrix.txt", "0 1\n1 0\n");
        QFileDialog dialog(form.get(), QStringLiteral("Открыть матрицу"), dir.path());
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setViewMode(QFileDialog::Detail);
        dialog.resize(760, 420);
        dialog.show();
        auto* model = dialog.findChild<QFileSystemModel*>();
        QVERIFY(model);
        QTRY_COMPARE(model->rowCount(model->index(dir.path())), 2);
        QStringList kinds, dates;
        const QModelIndex root = model->index(dir.path());
        for (int row = 0; row < model->rowCount(root); ++row) {
            kinds << model->index(row, 2, root).data().toString();
            dates << model->index(row, 3, root).data().toString();
        }
        for (const QString& kind : kinds) QVERIFY2(Cyrillic(kind), qPrintable(kinds.join(", ")));
        for (const QString& date : dates)
            QVERIFY2(!date.contains(QRegularExpression("[A-Za-z]")), qPrintable(date));
        for (int column = 0; column < 4; ++column)
            QVERIFY2(Cyrillic(model->headerData(column, Qt::Horizontal).toString()),
                     qPrintable(model->headerData(column, Qt::Horizontal).toString()));
        QApplication::processEvents();
        QVERIFY(dialog.grab().save("open-dialog.png"));
    }
};

QTEST_MAIN(ScreenshotsTest)
#include "ScreenshotsTest.moc"
