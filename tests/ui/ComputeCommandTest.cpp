// "Вычислить" driven as a user would: N and p typed, "ОК" clicked, the matrix typed into the grid
// cell by cell with Tab, "Вычислить" clicked, the fields read. Run once under each regional
// decimal separator; the expected numbers are written with "," and trade it for "." where needed.
#include <QtTest>

#include "AnalysisJob.h"
#include "MatrixStore.h"
#include "NumberText.h"
#include "RegionalSettings.h"
#include "Startup.h"
#include "WindowDriver.h"

namespace {

QString Local(QString text) {
    if (DecimalSeparator() == ',') return text;
    for (QChar& c : text) {
        if (c == ',')
            c = '.';
        else if (c == '.')
            c = ',';
    }
    return text;
}

// "0 1 / 1 0" style rows; "_" stands for a cell left empty.
QList<QStringList> Rows(const QString& rows) {
    QList<QStringList> table;
    for (const QString& row : rows.split('/')) table << row.split(' ', Qt::SkipEmptyParts);
    return table;
}

QString FromEdges(int order, const QString& edges) {
    QList<QStringList> table(order, QStringList(order, "0"));
    for (const QString& edge : edges.split(' ', Qt::SkipEmptyParts)) {
        const int i = edge.section('-', 0, 0).toInt() - 1, j = edge.section('-', 1, 1).toInt() - 1;
        table[i][j] = table[j][i] = "1";
    }
    QStringList rows;
    for (const QStringList& row : table) rows << row.join(' ');
    return rows.join(" / ");
}

const char* const Dodecahedron =
    "1-2 1-10 1-11 2-3 2-12 3-4 3-13 4-5 4-14 5-6 5-15 6-7 6-16 7-8 7-17 8-9 8-18 9-10 9-19 "
    "10-20 11-13 11-19 12-14 12-20 13-15 14-16 15-17 16-18 17-19 18-20";
const char* const Triangle = "0 1 1 / 1 0 1 / 1 1 0";

}  // namespace

class ComputeCommandTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        // The start-up's own reading of the regional settings.
        new RegionalSettings(qApp);
        InstallFontSubstitutes();
        qInfo("decimal separator: '%c'", DecimalSeparator());
    }
    void init() {
        MatrixSize = 0;
        form_ = OpenWindow();
    }
    void cleanup() { form_.reset(); }

    void results_data() {
        QTest::addColumn<QString>("matrix");
        QTest::addColumn<QString>("p");
        QTest::addColumn<QString>("c");
        QTest::addColumn<QString>("d");
        QTest::addColumn<QString>("estimate");
        QTest::addColumn<QString>("error");

        QTest::newRow("0 2 / 2 0, p 0,1") << "0 2 / 2 0"
                                          << "0,1"
                                          << "1"
                                          << "2"
                                          << "0,01"
                                          << "";
        QTest::newRow("triangle, p 0,5") << Triangle << "0,5"
                                         << "1"
                                         << "3"
                                         << "0,125"
                                         << "";
        QTest::newRow("triangle, p 0,1") << Triangle << "0,1"
                                         << "1"
                                         << "3"
                                         << "0,001"
                                         << "";
        QTest::newRow("triangle, p 0,01") << Triangle << "0,01"
                                          << "1"
                                          << "3"
                                          << "1E-6"
                                          << "";
        QTest::newRow("triangle, p 2: no estimate") << Triangle << "2"
                                                    << "1"
                                                    << "3"
                                                    << ""
                                                    << "Оценка P = 8 не меньше 1: при такой "
                                                       "вероятности отказа ребра приближение P = "
                                                       "C·p^D неприменимо.";
        QTest::newRow("triangle, p 1: no estimate") << Triangle << "1"
                                                    << "1"
                                                    << "3"
                                                    << ""
                                                    << "Оценка P = 1 не меньше 1: при такой "
                                                       "вероятности отказа ребра приближение P = "
                                                       "C·p^D неприменимо.";
        QTest::newRow("triangle, p 1E-300") << Triangle << "1E-300"
                                            << "1"
                                            << "3"
                                            << "0"
                                            << "";
        QTest::newRow("5-cycle, p 0,1") << FromEdges(5, "1-2 2-3 3-4 4-5 5-1") << "0,1"
                                        << "1"
                                        << "5"
                                        << "1E-5"
                                        << "";
        QTest::newRow("dodecahedron, p 0,1") << FromEdges(20, Dodecahedron) << "0,1"
                                             << "12"
                                             << "5"
                                             << "0,00012"
                                             << "";
        QTest::newRow("asymmetric 0 1 1 / 0 0 1 / 0 0 0") << "0 1 1 / 0 0 1 / 0 0 0"
                                                          << "0,5"
                                                          << "0,166666666666667"
                                                          << "3"
                                                          << "0,0208333333333334"
                                                          << "";
        QTest::newRow("an empty off-diagonal cell") << "0 1 1 / 1 0 _ / 1 1 0"
                                                    << "0,5"
                                                    << ""
                                                    << ""
                                                    << ""
                                                    << "'' is not a valid integer value.";
        QTest::newRow("a bad diagonal cell") << "0 1 1 / 1 x 1 / 1 1 0"
                                             << "0,5"
                                             << ""
                                             << ""
                                             << ""
                                             << "'x' is not a valid integer value.";
        QTest::newRow("p with the other separator") << Triangle << "0.5"
                                                    << "1"
                                                    << "3"
                                                    << ""
                                                    << "'%1' is not a valid floating point value.";
        QTest::newRow("p zero") << Triangle << "0"
                                << "1"
                                << "3"
                                << ""
                                << "Floating point division by zero.";
        QTest::newRow("p negative") << Triangle << "-0,1"
                                    << "1"
                                    << "3"
                                    << ""
                                    << "Invalid floating point operation.";
        QTest::newRow("p beyond the double range") << Triangle << "1E150"
                                                   << "1"
                                                   << "3"
                                                   << ""
                                                   << "Floating point overflow.";
        QTest::newRow("diagonal not summing to zero")
            << "1 0 / 0 0"
            << "0,5"
            << ""
            << ""
            << ""
            << "Сумма чисел на диагонали матрицы равна 1, а должна быть 0; ничего не вычислено.";
        QTest::newRow("diagonal 1 and -1") << "1 0 / 0 -1"
                                           << "0,1"
                                           << "0,5"
                                           << "2"
                                           << "0,005"
                                           << "";
        QTest::newRow("no short cycle on the first click")
            << FromEdges(6, "1-2 2-3 3-4 4-5 5-6 6-1") << "0,5"
            << ""
            << ""
            << ""
            << "'' is not a valid floating point value.";
    }

    void results() {
        QFETCH(QString, matrix);
        QFETCH(QString, p);
        QFETCH(QString, c);
        QFETCH(QString, d);
        QFETCH(QString, estimate);
        QFETCH(QString, error);

        ErrorBoxWatcher watcher;
        EnterMatrix(Rows(matrix), Local(p));
        Click(form_->BitBtn2);
        QCOMPARE(form_->Edit5->text(), Local(c));
        QCOMPARE(form_->Edit2->text(), d);
        QCOMPARE(form_->Edit3->text(), Local(estimate));
        QCOMPARE(form_->Edit4->text(), Local(p));
        if (error.isEmpty()) {
            QCOMPARE(watcher.seen.size(), std::size_t{0});
        } else {
            QCOMPARE(watcher.seen.size(), std::size_t{1});
            // Only the text quoted from the field takes the local separator.
            QCOMPARE(watcher.seen[0].text, error.contains("%1") ? error.arg(Local(p)) : error);
        }
    }

    void aSixCycleAfterTheTriangleUsesTheConstantsStillShown() {
        EnterMatrix(Rows(Triangle), Local("0,1"));
        Click(form_->BitBtn2);
        QCOMPARE(form_->Edit3->text(), Local("0,001"));
        EnterMatrix(Rows(FromEdges(6, "1-2 2-3 3-4 4-5 5-6 6-1")), Local("0,5"));
        Click(form_->BitBtn2);
        QCOMPARE(form_->Edit5->text(), QString("1"));
        QCOMPARE(form_->Edit2->text(), QString("3"));
        QCOMPARE(form_->Edit3->text(), Local("0,125"));
    }

    // An estimate of 1 or more is no probability: the earlier one does not stay on show.
    void anEstimateOfOneOrMoreEmptiesTheFieldAndSaysWhy() {
        EnterMatrix(Rows(Triangle), Local("0,5"));
        Click(form_->BitBtn2);
        QCOMPARE(form_->Edit3->text(), Local("0,125"));
        ErrorBoxWatcher watcher;
        TypeInto(form_->Edit4, "2");
        Click(form_->BitBtn2);
        QCOMPARE(form_->Edit3->text(), QString());
        QCOMPARE(watcher.seen.size(), std::size_t{1});
        QCOMPARE(watcher.seen[0].icon, QMessageBox::Information);
        QCOMPARE(form_->Edit5->text(), QString("1"));
    }

    // A bad diagonal changes nothing and says so, with the sum.
    void aDiagonalNotSummingToZeroChangesNothingAndSaysSo() {
        EnterMatrix(Rows(Triangle), Local("0,5"));
        Click(form_->BitBtn2);
        form_->SG1->SetCells(2, 2, "-3");
        ErrorBoxWatcher watcher;
        Click(form_->BitBtn2);
        QCOMPARE(watcher.seen.size(), std::size_t{1});
        QCOMPARE(watcher.seen[0].icon, QMessageBox::Critical);
        QCOMPARE(watcher.seen[0].text,
                 QString("Сумма чисел на диагонали матрицы равна -3, а должна быть 0; ничего не "
                         "вычислено."));
        QCOMPARE(form_->Edit3->text(), Local("0,125"));  // unchanged, as every field
        QCOMPARE(form_->Edit5->text(), QString("1"));
    }

    void whatTheUserTypedIntoTheResultFieldsIsUsed() {
        EnterMatrix(Rows(FromEdges(6, "1-2 2-3 3-4 4-5 5-6 6-1")), Local("0,5"));
        TypeInto(form_->Edit5, "4");
        TypeInto(form_->Edit2, Local("2,5"));
        Click(form_->BitBtn2);
        QCOMPARE(form_->Edit3->text(), Local("0,707106781186548"));
    }

    void orderZeroOnAFreshStart() {
        ErrorBoxWatcher watcher;
        TypeInto(form_->Edit4, Local("0,5"));
        Click(form_->BitBtn1);
        Click(form_->BitBtn2);
        QCOMPARE(watcher.seen.size(), std::size_t{1});
        QCOMPARE(watcher.seen[0].text, QString("'' is not a valid floating point value."));
    }

    // Beyond the tables' 100 the same road: a wheel of 150 faces, the hub meeting all others.
    void ordersAboveTheTablesAreComputed() {
        const int n = 150;
        OrderWithCells(n, [n](int i, int j) {
            const bool hub = (i == 1) != (j == 1);
            const bool rim =
                i > 1 && j > 1 && (j - 2 == (i - 1) % (n - 1) || i - 2 == (j - 1) % (n - 1));
            return hub || rim ? "1" : "0";
        });
        TypeInto(form_->Edit4, Local("0,1"));
        Click(form_->BitBtn2);
        QCOMPARE(form_->Edit5->text(), QString("149"));
        QCOMPARE(form_->Edit2->text(), QString("3"));
        QCOMPARE(form_->Edit3->text(), Local("0,149"));
    }

    // Above the tables the cells are read a run of equal cells at a time: the cell named is still
    // the first that is no integer, an empty one or the first of a run of texts.
    void aCellThatIsNoIntegerAboveTheTablesIsNamedAndChangesNothing_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("an empty cell") << ""
                                       << "'' is not a valid integer value.";
        QTest::newRow("a run of x") << "x"
                                    << "'x' is not a valid integer value.";
    }
    void aCellThatIsNoIntegerAboveTheTablesIsNamedAndChangesNothing() {
        QFETCH(QString, text);
        QFETCH(QString, message);
        ErrorBoxWatcher watcher;
        const std::string bad = text.toStdString();
        OrderWithCells(
            120, [&](int i, int j) { return i == 77 && j >= 3 && j <= 9 ? bad.c_str() : "0"; });
        Click(form_->BitBtn2);
        QCOMPARE(watcher.seen.size(), std::size_t{1});
        QCOMPARE(watcher.seen[0].text, message);
        QVERIFY(form_->Edit5->text().isEmpty());
        QCOMPARE(QPoint(form_->SG1->Col(), form_->SG1->Row()), QPoint(3, 77));
    }

    // A complete graph of 700 faces: its count would take seconds. It is the background job's:
    // the fields are emptied and say that the count goes on, then that it stopped at its limit.
    // A "p=" that is no number is said at once, as after any compute's C and D.
    void aLongCountIsTheBackgroundJobsAndStopsAtItsLimit() {
        ErrorBoxWatcher watcher;
        OrderWithCells(700, [](int i, int j) { return i == j ? "0" : "1"; });
        TypeInto(form_->Edit5, "9");
        TypeInto(form_->Edit4, "x");
        Click(form_->BitBtn2);
        QCOMPARE(watcher.seen.size(), std::size_t{1});
        QCOMPARE(watcher.seen[0].text, QString("'x' is not a valid floating point value."));
        QVERIFY(form_->Edit5->text().isEmpty());
        QVERIFY2(form_->Edit5->toolTip().contains("циклы этой матрицы считаются…"),
                 qPrintable(form_->Edit5->toolTip()));
        form_->findChild<AnalysisJob*>()->Wait();  // no p: the count alone
        for (QLineEdit* field : {form_->Edit5, form_->Edit2, form_->Edit3}) {
            QVERIFY(field->text().isEmpty());
            QVERIFY2(field->toolTip().contains(
                         "подсчёт циклов для этой матрицы превысил предел в 300000000 шагов "
                         "(около секунды); С, D и Р не найдены"),
                     qPrintable(field->toolTip()));
        }
        QCOMPARE(watcher.seen.size(), std::size_t{1});
    }

    // A complete graph of 200 faces takes more than the window's thread may count, and far less
    // than the limit: C, D and P come from the background job, as the compute writes them.
    void aLongCountsFiguresComeFromTheBackground() {
        OrderWithCells(200, [](int i, int j) { return i == j ? "0" : "1"; });
        TypeInto(form_->Edit4, Local("0,001"));
        Click(form_->BitBtn2);
        QVERIFY(form_->Edit2->text().isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(!form_->Edit2->text().isEmpty(), 60000);
        AnalysisJob& job = *form_->findChild<AnalysisJob*>();
        job.Stop();  // U is sampled at length
        job.Wait();
        QCOMPARE(form_->Edit5->text(), QString("1313400"));  // the triangles
        QCOMPARE(form_->Edit2->text(), QString("3"));
        QCOMPARE(form_->Edit3->text(), Local("0,0013134"));
        QVERIFY2(!form_->Edit2->toolTip().contains("считаются"),
                 qPrintable(form_->Edit2->toolTip()));

        // A "p=" that is no number: said at once; C and D come all the same, and no P.
        ErrorBoxWatcher watcher;
        TypeInto(form_->Edit4, "x");
        Click(form_->BitBtn2);
        QCOMPARE(watcher.seen.size(), std::size_t{1});
        job.Wait();  // no p: the count alone
        QCOMPARE(form_->Edit5->text(), QString("1313400"));
        QCOMPARE(form_->Edit2->text(), QString("3"));
        QCOMPARE(form_->Edit3->text(), QString());
        // At p = 0, C and D come, and P's division by zero is said, as a compute says it.
        TypeInto(form_->Edit4, "0");
        Click(form_->BitBtn2);
        job.Wait();
        QCOMPARE(form_->Edit2->text(), QString("3"));
        QCOMPARE(form_->Edit3->text(), QString());
        QTRY_COMPARE(watcher.seen.size(), std::size_t{2});
        QCOMPARE(watcher.seen[1].text, QString("Floating point division by zero."));
    }

    void theWholeRoadOfTheDodecahedron() {
        // Also the picture for the README.
        EnterMatrix(Rows(FromEdges(20, Dodecahedron)), Local("0,1"));
        Click(form_->BitBtn2);
        QCOMPARE(form_->Edit5->text(), QString("12"));
        QVERIFY(form_->grab().save(DecimalSeparator() == ',' ? "computed-comma.png"
                                                             : "computed-point.png"));
    }

  private:
    // "ОК" with N and p = 0,5, then every cell written directly: typing would take minutes.
    template <class Text>
    void OrderWithCells(int n, Text text) {
        TypeInto(form_->Edit1, QString::number(n));
        TypeInto(form_->Edit4, Local("0,5"));
        Click(form_->BitBtn1);
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j) form_->SG1->SetCells(j, i, text(i, j));
    }

    // Types N and p, clicks "ОК", then types the rows into the grid from cell (1, 1) with Tab.
    void EnterMatrix(const QList<QStringList>& rows, const QString& p) {
        TypeInto(form_->Edit1, QString::number(rows.size()));
        TypeInto(form_->Edit4, p);
        Click(form_->BitBtn1);
        TStringGrid* grid = form_->SG1;
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualRect(grid->gridModel()->IndexOf(1, 1)).center());
        for (const QStringList& row : rows) {
            for (const QString& cell : row) {
                if (cell == "_") {
                    Key(Qt::Key_Delete);
                } else {
                    Keys(cell);
                }
                Key(Qt::Key_Tab);
            }
        }
    }

    std::unique_ptr<TForm1> form_;
};

QTEST_MAIN(ComputeCommandTest)
#include "ComputeCommandTest.moc"
