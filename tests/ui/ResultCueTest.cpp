// The cues of the result fields: said when the figures do not fit the inputs, and gone when they
// fit again; the fields' texts stay what the compute wrote.
#include <QtTest>

#include "AnalysisJob.h"
#include "Cue.h"
#include "MatrixStore.h"
#include "NumberText.h"
#include "WindowDriver.h"

// After a compute "Р=" always says where the details are; the exact probability joins it when
// the sweep in the background is done, so "Р=" is checked by its lines.
const QString Details = "подробности: F2, двойной щелчок или контекстное меню";
const QString Stale = "данные изменились после вычисления; нажмите «Вычислить»";

QStringList Lines(const QWidget& field) {
    return field.toolTip().split(u'\n', Qt::SkipEmptyParts);
}

class ResultCueTest : public QObject {
    Q_OBJECT
  private slots:
    void init() { form_ = OpenFreshWindow(); }
    void cleanup() { form_.reset(); }

    void freshFieldsSayNothing() {
        for (QLineEdit* field : Results()) {
            QCOMPARE(field->toolTip(), QString());
            QCOMPARE(field->accessibleDescription(), QString());
        }
    }

    void anInputChangedAfterAComputeMakesAllThreeStale_data() {
        QTest::addColumn<int>("change");
        QTest::newRow("N= typed") << 0;
        QTest::newRow("p= typed") << 1;
        QTest::newRow("a cell written") << 2;
        QTest::newRow("a file opened") << 3;
    }
    void anInputChangedAfterAComputeMakesAllThreeStale() {
        QFETCH(int, change);
        Matrix(3, "0,1", {"0 1 1", "1 0 1", "1 1 0"});
        Click(form_->BitBtn2);
        const QString p = form_->Edit3->text();
        QCOMPARE(p, QString("0,001"));
        QVERIFY(Lines(*form_->Edit3).contains(Details));
        QVERIFY(!Lines(*form_->Edit3).contains(Stale));
        QTemporaryDir dir;
        switch (change) {
            case 0: TypeInto(form_->Edit1, "4"); break;
            case 1: TypeInto(form_->Edit4, "0,2"); break;
            case 2: form_->SG1->SetCells(2, 1, "2"), form_->SG1->SetCells(1, 2, "2"); break;
            case 3:
                form_->OpenMatrixFile(WriteFile(dir, "m.csv", "0,2\n2,0\n"));
                form_->WaitOpened();
                break;
        }
        for (QLineEdit* field : Results()) {
            QCOMPARE(Lines(*field).first(), Stale);
            QCOMPARE(field->accessibleDescription(), field->toolTip());
            if (field != form_->Edit3) QCOMPARE(field->toolTip(), Stale);
            QVERIFY(CueWarns(*field));
            QCOMPARE(field->palette().color(QPalette::Text), WarningColour());
        }
        QCOMPARE(form_->Edit3->text(), p);  // the figure itself stays
        Click(form_->BitBtn2);
        for (QLineEdit* field : Results()) {
            QVERIFY(!Lines(*field).contains(Stale));
            if (field == form_->Edit3) continue;  // its exact cue may warn of its own
            QCOMPARE(field->toolTip(), QString());
            QVERIFY(field->palette().color(QPalette::Text) != WarningColour());
        }
    }

    // The triangle computed, then a matrix with no short cycle: "Р=" is computed from the
    // constants still shown, and says they are not this matrix's.
    void constantsNotFoundInThisMatrixAreSaidToBeSo() {
        Matrix(3, "0,1", {"0 1 1", "1 0 1", "1 1 0"});
        Click(form_->BitBtn2);
        Matrix(2, "0,1", {"0 1", "1 0"});
        Click(form_->BitBtn2);
        QCOMPARE(form_->Edit3->text(), QString("0,001"));
        for (QLineEdit* field : Results()) {
            QVERIFY2(field->toolTip().startsWith("в этой матрице нет цикла длины от 2 до 5"),
                     qPrintable(field->toolTip()));
            QVERIFY(field->toolTip().contains("внешней грани"));
        }
        Matrix(3, "0,1", {"0 1 1", "1 0 1", "1 1 0"});
        Click(form_->BitBtn2);
        for (QLineEdit* field : Results())
            QVERIFY(!field->toolTip().contains("в этой матрице нет цикла"));
        QCOMPARE(form_->Edit5->toolTip(), QString());
    }

    void aTableThatCannotBeADualNamesItsFirstCell_data() {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("cue");
        QTest::newRow("0 1 1 / 0 0 1 / 0 0 0")
            << QStringList{"0 1 1", "0 0 1", "0 0 0"}
            << "таблица не может быть двойственным графом сети: в строке 1, столбце 2 стоит 1, а "
               "в строке 2, столбце 1 — 0";
        QTest::newRow("0 -1 2 / -1 0 2 / 2 2 0")
            << QStringList{"0 -1 2", "-1 0 2", "2 2 0"}
            << "таблица не может быть двойственным графом сети: в строке 1, столбце 2 стоит -1, "
               "а в строке 2, столбце 1 — -1; число связей не бывает отрицательным";
    }
    void aTableThatCannotBeADualNamesItsFirstCell() {
        QFETCH(QStringList, rows);
        QFETCH(QString, cue);
        Matrix(rows.size(), "0,1", rows);
        Click(form_->BitBtn2);
        QCOMPARE(form_->Edit5->toolTip(), cue);
        QCOMPARE(form_->Edit2->toolTip(), cue);
        // The estimate comes from the same table: "Р=" says so too, in the warning colour.
        const QString estimate =
            "оценка вычислена по таблице, которая " + cue.mid(QString("таблица ").size());
        QVERIFY2(Lines(*form_->Edit3).contains(estimate), qPrintable(form_->Edit3->toolTip()));
        QVERIFY(CueWarns(*form_->Edit3));
        QVERIFY(!form_->Edit5->text().isEmpty());  // the figures are kept
        Matrix(3, "0,1", {"0 1 1", "1 0 1", "1 1 0"});
        Click(form_->BitBtn2);
        QCOMPARE(form_->Edit5->toolTip(), QString());
        QVERIFY(!form_->Edit3->toolTip().contains("двойственным графом"));
    }

    // The exact probability, found off the user-interface thread, in the cue of "Р=".
    void theExactProbabilityIsInTheEstimatesCue_data() {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("p");
        QTest::addColumn<QString>("cue");
        QTest::addColumn<bool>("warns");
        QTest::newRow("0 3 / 3 0 (a triangle network)")
            << QStringList{"0 3", "3 0"} << "0,1"
            << "U(p) = 0,028 (точное значение); P2 = 0,028; Р выше точного значения на 7,1 %"
            << false;
        QTest::newRow("0 1 3 / 1 0 2 / 3 2 0 (the house)")
            << QStringList{"0 1 3", "1 0 2", "3 2 0"} << "0,1"
            << "U(p) = 0,04209 (точное значение); P2 = 0,044; Р ниже точного значения на 5,0 %"
            << false;
        QTest::newRow("a 6-ring's dual 0 6 / 6 0")
            << QStringList{"0 6", "6 0"} << "0,1"
            << "U(p) = 0,1143 (точное значение); P2 = 0,11; Р выше точного значения на 31 %"
            << true;
        // P2 is no probability there: said so, as the tool says "none".
        QTest::newRow("the house at p = 0,45")
            << QStringList{"0 1 3", "1 0 2", "3 2 0"} << "0,45"
            << "U(p) = 0,6326 (точное значение); P2 = 1,175 — не вероятность; Р выше точного "
               "значения на 28 %"
            << true;
    }
    void theExactProbabilityIsInTheEstimatesCue() {
        QFETCH(QStringList, rows);
        QFETCH(QString, p);
        QFETCH(QString, cue);
        QFETCH(bool, warns);
        Matrix(rows.size(), p, rows);
        Click(form_->BitBtn2);
        form_->findChild<AnalysisJob*>()->Wait();
        QCOMPARE(Lines(*form_->Edit3), (QStringList{cue, Details}));
        QCOMPARE(CueWarns(*form_->Edit3), warns);
    }

    // Too wide for the sweep: U sampled with its interval, and P within it is no warning.
    void aNetworkTooWideForTheSweepGetsUSampled() {
        QString grid;
        for (int r = 0; r < 30; ++r)
            for (int c = 0; c < 30; ++c) {
                if (c + 1 < 30) grid += QString("%1 %2\n").arg(r * 30 + c).arg(r * 30 + c + 1);
                if (r + 1 < 30) grid += QString("%1 %2\n").arg(r * 30 + c).arg(r * 30 + c + 30);
            }
        QTemporaryDir dir;
        TypeInto(form_->Edit4, "0,0001");
        form_->OpenMatrixFile(WriteFile(dir, "grid.edges", grid.toUtf8()));
        form_->WaitOpened();
        Click(form_->BitBtn2);
        form_->findChild<AnalysisJob*>()->Wait();
        const QString cue = Lines(*form_->Edit3).first();
        QVERIFY2(cue.startsWith("точное значение U(p) не найдено: сеть для этого слишком велика "
                                "(фронт перебора шириной "),
                 qPrintable(cue));
        // 4 corners of two links, 112 border nodes and 8 corner pairs of three: 4,012e-8
        QVERIFY2(cue.contains("; U(p) ≈ 4,012e-08 ± "), qPrintable(cue));
        QVERIFY2(cue.contains(" % (выборочная оценка по "), qPrintable(cue));
        QVERIFY2(cue.contains("95 %-й доверительный интервал "), qPrintable(cue));
        QVERIFY(!CueWarns(*form_->Edit3));  // P = 4e-8 is 0,3 % below U
    }

    // With "p=" empty an open leaves "Вычислить" disabled: "p=" gets the focus and says why.
    void anOpenWithoutPAsksForIt() {
        QTemporaryDir dir;
        form_->OpenMatrixFile(WriteFile(dir, "m.csv", "0 1 1\n1 0 1\n1 1 0\n"));
        form_->WaitOpened();
        QVERIFY(!form_->BitBtn2->isEnabled());
        QCOMPARE(QApplication::focusWidget(), form_->Edit4);
        QVERIFY(form_->Edit4->toolTip().startsWith("введите вероятность отказа связи p"));
        TypeInto(form_->Edit4, "0,1");
        QCOMPARE(form_->Edit4->toolTip(), QString());
    }

    // A cell that is no integer: the message as before, and that cell is made current.
    void theCellThatIsNoIntegerBecomesCurrent() {
        Matrix(3, "0,1", {"0 1 1", "1 0 x", "1 1 0"});
        ErrorBoxWatcher watcher;
        Click(form_->BitBtn2);
        QCOMPARE(watcher.seen.size(), std::size_t{1});
        QCOMPARE(watcher.seen[0].text, QString("'x' is not a valid integer value."));
        QCOMPARE(form_->SG1->Col(), 3);
        QCOMPARE(form_->SG1->Row(), 2);
    }

  private:
    QList<QLineEdit*> Results() const { return {form_->Edit5, form_->Edit2, form_->Edit3}; }

    void Matrix(qsizetype n, const QString& p, const QStringList& rows) {
        TypeInto(form_->Edit1, QString::number(n));
        TypeInto(form_->Edit4, p);
        Click(form_->BitBtn1);
        for (qsizetype i = 0; i < n; ++i) {
            const QStringList cells = rows[i].split(' ');
            for (qsizetype j = 0; j < n; ++j)
                form_->SG1->SetCells(static_cast<int>(j + 1), static_cast<int>(i + 1), cells[j]);
        }
    }

    std::unique_ptr<TForm1> form_;
};

QTEST_MAIN(ResultCueTest)
#include "ResultCueTest.moc"
