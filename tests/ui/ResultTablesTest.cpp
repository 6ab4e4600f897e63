// The tables of "Подробно": the minimum cuts, the ranked links and the nodes, each sortable (a
// number as a number), their rows copied as tab-separated text and saved as CSV, a list cut
// short saying so; the models sound under QAbstractItemModelTester.
#include <QAbstractItemModelTester>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include "AnalysisJob.h"
#include "DetailsWindow.h"
#include "NetworkText.h"
#include "NodesModel.h"
#include "NodesTable.h"
#include "ResultTable.h"
#include "ResultTableModel.h"
#include "WindowDriver.h"

namespace {

// Each cell pairs its text with an optional number, left empty for the names. The shares tell the
// two orders apart: as text they would sort "10", "2,5", "9", by number 2,5, 9, 10. The third name
// holds a comma and quotes so that the copy and the CSV must both quote it.
TableTexts Shares() {
    TableTexts texts;
    texts.caption = "three links";
    texts.heads = {"Связь", "Доля, %"};
    texts.rows = {
        {{"a–b", {}}, {"9", 9.0}}, {{"b–c", {}}, {"10", 10.0}}, {{"c, \"d\"", {}}, {"2,5", 2.5}}};
    return texts;
}

// Reads through the view's own model, so the texts come in the order on show, after sorting.
QStringList Column(const QTableView& view, int column) {
    QStringList texts;
    for (int row = 0; row < view.model()->rowCount(); ++row)
        texts << view.model()->index(row, column).data().toString();
    return texts;
}

}  // namespace

class ResultTablesTest : public QObject {
    Q_OBJECT
  private slots:
    // QtTest runs this before every test function and cleanup() after it, so no test sees the
    // inputs or results of another.
    void init() { form_ = OpenFreshWindow(); }
    void cleanup() { form_.reset(); }

    void aTableSortsCopiesAndSaves() {
        ResultTable table("Связи");
        // Attached before Show(), so the filling of the model is checked as well as what follows.
        QAbstractItemModelTester tester(&table.Model(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        table.Show(Shares());
        QCOMPARE(table.Caption().text(), QString("three links"));
        QCOMPARE(Column(table.View(), 0), (QStringList{"a–b", "b–c", "c, \"d\""}));
        table.View().sortByColumn(1, Qt::AscendingOrder);
        QCOMPARE(Column(table.View(), 1), (QStringList{"2,5", "9", "10"}));  // by number
        // The copy: heads, then the selected rows in the order on show; all when none are.
        QCOMPARE(table.CopyText(),
                 QString("Связь\tДоля, %\n\"c, \"\"d\"\"\"\t2,5\na–b\t9\nb–c\t10\n"));
        // Row 2 counts in the sorted view, where it is b–c with 10; in Shares() that row has index
        // 1.
        table.View().selectRow(2);
        table.Copy();
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("Связь\tДоля, %\nb–c\t10\n"));
        // Saved whole, in the order on show.
        QTemporaryDir dir;
        const QString path = dir.filePath("links.csv");
        // One row is still selected here, yet all three must reach the file.
        QCOMPARE(table.SaveCsv(path), std::nullopt);
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // The separator is a comma, so "2,5" and the second head need quotes that the
        // tab-separated copy did without. Lines end in CRLF.
        QCOMPARE(QString::fromUtf8(saved.readAll()),
                 QString("Связь,\"Доля, %\"\r\n\"c, \"\"d\"\"\",\"2,5\"\r\na–b,9\r\nb–c,10\r\n"));
        // The parent folders do not exist, so the save has to fail: it returns the message and
        // leaves no file behind.
        const QString nowhere = dir.filePath("no/such/links.csv");
        const auto fault = table.SaveCsv(nowhere);
        QVERIFY(fault);
        QVERIFY2(fault->startsWith(QString("Не удалось сохранить файл «%1»: ").arg(nowhere)),
                 qPrintable(*fault));
        QVERIFY(!QFile::exists(nowhere));
    }

    // The house's tables in the window: its four cuts and its ranked links, the count said.
    void theHousesCutsAndLinks() {
        Compute(EXAMPLES_DIR "/house.edges", "0,1");
        ResultTable& cuts = form_->Details()->Cuts();
        QCOMPARE(cuts.Caption().text(), QString("Минимальные разрезы, по 2 связи (всего 4)"));
        QCOMPARE(cuts.View().model()->rowCount(), 4);
        QVERIFY2(Column(cuts.View(), 1).contains("3–5 (строка 6), 4–5 (строка 7)"),
                 qPrintable(Column(cuts.View(), 1).join("; ")));
        ResultTable& links = form_->Details()->Links();
        QCOMPARE(links.Model().Texts().heads, (QStringList{"Связь", "Минимальных разрезов",
                                                           "Доля, %", "U, если связь не откажет"}));
        QCOMPARE(Column(links.View(), 0).first(), QString("1–2 (строка 2)"));
        // Link 1–2 is in 2 of the 4 cuts, which agrees with the 50 in the next column.
        QCOMPARE(Column(links.View(), 1).first(), QString("2"));
        QCOMPARE(Column(links.View(), 2).first(), QString("50"));
        // Ascending order turns the ranking round, so the highest count, 2, must end up last;
        // equal neighbours are allowed.
        links.View().sortByColumn(1, Qt::AscendingOrder);
        const QStringList counts = Column(links.View(), 1);
        for (int row = 1; row < counts.size(); ++row)
            QVERIFY(counts[row - 1].toInt() <= counts[row].toInt());
        QCOMPARE(counts.last(), QString("2"));
        // Stale once an input changes.
        TypeInto(form_->Edit4, "0,2");
        QVERIFY2(cuts.Caption().text().startsWith("Устарели: нажмите «Вычислить». "),
                 qPrintable(cuts.Caption().text()));
    }

    void aListCutShortSaysSo() {
        QTemporaryDir dir;
        QByteArray ring;
        // The modulo closes the ring with s29–s0. Without that link it would be a chain, which a
        // single link cuts. Any two links cut a ring, so there are 30 · 29 / 2 = 435 cuts.
        for (int k = 0; k < 30; ++k) ring += QString("s%1 s%2\n").arg(k).arg((k + 1) % 30).toUtf8();
        Compute(WriteFile(dir, "ring.edges", ring), "0,01");
        ResultTable& cuts = form_->Details()->Cuts();
        QCOMPARE(cuts.Caption().text(),
                 QString("Минимальные разрезы, по 2 связи (показаны 20 из 435)"));
        QCOMPARE(cuts.View().model()->rowCount(), 20);
    }

    // The office's nodes: sorted by name, kept by the filter, sorted by their links; a tick is
    // told once.
    void theNodesToTick() {
        Compute(EXAMPLES_DIR "/office.edges", "0,1");
        NodesTable& nodes = form_->Details()->Nodes();
        QAbstractItemModelTester tester(&nodes.Model(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QStringList sorted = nodes.Shown();
        QStringList byName = sorted;
        byName.sort(Qt::CaseInsensitive);
        QCOMPARE(sorted, byName);
        nodes.Filter().setText("SWITCH");
        for (const QString& name : nodes.Shown())
            QVERIFY2(name.startsWith("switch"), qPrintable(name));
        // The loop above passes on an empty list, so this makes sure that the upper-case filter
        // did match the lower-case names.
        QVERIFY(!nodes.Shown().isEmpty());
        nodes.Filter().clear();
        QCOMPARE(nodes.Shown().size(), 8);
        nodes.View().sortByColumn(1, Qt::DescendingOrder);
        QAbstractItemModel* shown = nodes.View().model();
        for (int row = 1; row < shown->rowCount(); ++row)
            QVERIFY(shown->index(row - 1, 1).data().toInt() >= shown->index(row, 1).data().toInt());
        // Set up just before the change, so earlier signals are not counted; two nodes are ticked
        // in one call and one signal is expected.
        QSignalSpy told(&nodes.Model(), &NodesModel::Ticked);
        // One flag for each of the 8 nodes; the first and the last are set to cover both ends.
        std::vector<char> ticked(8, 0);
        ticked[0] = ticked[7] = 1;
        nodes.Model().SetTicked(ticked);
        QCOMPARE(told.count(), 1);
        QCOMPARE(nodes.Model().TickedNodes(), ticked);
    }

  private:
    // The order matters: with "p=" empty an open leaves "Вычислить" disabled, so p is typed first.
    // The open finishes later, hence WaitOpened() before the click, and the job is waited for so
    // that the tables are read only after its results are in.
    void Compute(const QString& file, const char* p) {
        TypeInto(form_->Edit4, p);
        form_->OpenMatrixFile(file);
        form_->WaitOpened();
        Key(Qt::Key_F2);
        Click(form_->BitBtn2);
        form_->findChild<AnalysisJob*>()->Wait();
    }

    std::unique_ptr<TForm1> form_;
};

QTEST_MAIN(ResultTablesTest)
#include "ResultTablesTest.moc"
