// Network files in the window: their dual fills the grid; faults change nothing.
#include <QLabel>
#include <QMimeData>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>

#include "AnalysisJob.h"
#include "MatrixStore.h"
#include "NetworkFile.h"
#include "NumberText.h"
#include "RegionalSettings.h"
#include "WindowDriver.h"

namespace {

QString GridNetwork(int side) {
    QString text;
    for (int r = 0; r < side; ++r)
        for (int c = 0; c < side; ++c) {
            const int v = r * side + c;
            if (c + 1 < side) text += QStringLiteral("%1 %2\n").arg(v).arg(v + 1);
            if (r + 1 < side) text += QStringLiteral("%1 %2\n").arg(v).arg(v + side);
        }
    return text;
}

}  // namespace

class NetworkFileTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { new RegionalSettings(qApp); }
    void init() {
        MatrixSize = 0;
        form_ = OpenWindow();
        QVERIFY(dir_.isValid());
    }
    void cleanup() { form_.reset(); }

    void theHouseDroppedFillsItsDualAndComputes() {
        TypeInto(form_->Edit4, DecimalSeparator() == ',' ? "0,05" : "0.05");
        Drop(EXAMPLES_DIR "/house.edges");
        QCOMPARE(form_->Edit1->text(), QString("3"));
        QCOMPARE(form_->SG1->RowCount(), 4);
        // Faces in the embedding's order: compare each row's entries as a set.
        QList<QStringList> rows;
        for (int i = 1; i <= 3; ++i) {
            QStringList row;
            for (int j = 1; j <= 3; ++j) row << form_->SG1->Cells(j, i);
            QCOMPARE(row[i - 1], QString("0"));
            std::sort(row.begin(), row.end());
            rows << row;
        }
        std::sort(rows.begin(), rows.end());
        QCOMPARE(rows, (QList<QStringList>{{"0", "1", "2"}, {"0", "1", "3"}, {"0", "2", "3"}}));
        Click(form_->BitBtn2);
        QCOMPARE(form_->Edit5->text(), QString("4"));
        QCOMPARE(form_->Edit2->text(), QString("2"));
        QCOMPARE(form_->Edit3->text(),
                 DecimalSeparator() == ',' ? QString("0,01") : QString("0.01"));
    }

    // The content decides, never the name: links in a .csv are a network, a GraphML file is one
    // whatever it is called, and a square table in a .edges file is a matrix.
    void theContentDecides_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("order");
        QTest::addColumn<QString>("constant");
        QTest::newRow("the house's links in a .csv")
            << "house.csv" << QByteArray("1,2\n2,3\n3,4\n4,1\n3,5\n4,5\n") << 3 << "4";
        QTest::newRow("a spreadsheet's CSV of quoted names with a header")
            << "links.csv"
            << QByteArray(
                   "\xEF\xBB\xBFsource,target\n\"Nizhny Novgorod\",\"Kazan\"\n"
                   "\"Kazan\",\"Samara\"\n\"Samara\",\"Nizhny Novgorod\"\n")
            << 2 << "3";
        QTest::newRow("a square table in a .edges file")
            << "table.edges" << QByteArray("0 1 1\n1 0 1\n1 1 0\n") << 3 << "1";
        QFile abilene(EXAMPLES_DIR "/zoo/Abilene.graphml");
        abilene.open(QIODevice::ReadOnly);
        QTest::newRow("Abilene's GraphML as a .txt")
            << "abilene.txt" << abilene.readAll() << 5 << "11";
    }
    void theContentDecides() {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(int, order);
        QFETCH(QString, constant);
        TypeInto(form_->Edit4, DecimalSeparator() == ',' ? "0,1" : "0.1");
        form_->OpenMatrixFile(Write(name, content));
        form_->WaitOpened();
        QCOMPARE(MatrixSize, order);
        Click(form_->BitBtn2);
        QCOMPARE(form_->Edit5->text(), constant);
    }

    // A network with bridges opens: the grid holds its dual without their loops, and says so;
    // "Вычислить" gives the network's own answer, D = 1 and С the bridges, and U as for any
    // network. Typing into the grid makes it a typed table.
    void aNetworkWithBridgesOpensAndAnswersItself() {
        const bool comma = DecimalSeparator() == ',';
        TypeInto(form_->Edit4, comma ? "0,1" : "0.1");
        form_->OpenMatrixFile(EXAMPLES_DIR "/zoo/Nsfnet.graphml");
        form_->WaitOpened();
        QVERIFY2(form_->SG1->toolTip().contains("без петель её мостов"),
                 qPrintable(form_->SG1->toolTip()));
        QVERIFY2(form_->SG1->toolTip().contains("мостов 3: Merit Univ of Michigan, Ann "
                                                "Arbor–Pittsburgh Supercomputer Center (связь 6)"),
                 qPrintable(form_->SG1->toolTip()));
        Click(form_->BitBtn2);
        QCOMPARE(form_->Edit5->text(), QString("3"));
        QCOMPARE(form_->Edit2->text(), QString("1"));
        QCOMPARE(form_->Edit3->text(), comma ? QString("0,3") : QString("0.3"));
        form_->findChild<AnalysisJob*>()->Wait();
        QVERIFY2(form_->Edit3->toolTip().contains(comma ? "U(p) = 0,3465 (точное значение)"
                                                        : "U(p) = 0.3465 (точное значение)"),
                 qPrintable(form_->Edit3->toolTip()));

        form_->SG1->SetCells(2, 1, form_->SG1->Cells(2, 1));  // typed: no longer that network's
        form_->SG1->SetCells(1, 2, "9"), form_->SG1->SetCells(2, 1, "9");
        QVERIFY(!form_->SG1->toolTip().contains("мостов"));
        Click(form_->BitBtn2);
        QVERIFY(form_->Edit2->text() != QString("1"));
    }

    // A network with crossings has no dual: the grid stays empty and says why; "Вычислить" gives
    // the network's own answer, found from its links, and U as for any network.
    void aNetworkWithCrossingsOpensAndAnswersItself() {
        const bool comma = DecimalSeparator() == ',';
        TypeInto(form_->Edit4, comma ? "0,1" : "0.1");
        form_->OpenMatrixFile(EXAMPLES_DIR "/zoo/Geant2012.graphml");
        form_->WaitOpened();
        QCOMPARE(MatrixSize, 0);
        QVERIFY2(form_->SG1->toolTip().contains("сеть не планарна (пересекаются связи BE–NL "
                                                "(связь 1)"),
                 qPrintable(form_->SG1->toolTip()));
        // Said in the empty grid's place too, over the cells' ground, beside the headers.
        const auto* note = form_->SG1->viewport()->findChild<QLabel*>("GridNote");
        QVERIFY(note);
        QVERIFY(note->isVisibleTo(form_.get()));
        QVERIFY2(note->text().startsWith("Сеть не планарна (пересекаются связи BE–NL (связь 1)"),
                 qPrintable(note->text()));
        QVERIFY(note->geometry().left() > form_->SG1->DefaultColWidth());
        QVERIFY(note->width() > 400);
        QVERIFY(form_->BitBtn2->isEnabled());
        Click(form_->BitBtn2);
        form_->findChild<AnalysisJob*>()->Wait();  // its own links' cuts are found there
        QCOMPARE(form_->Edit5->text(), QString("8"));
        QCOMPARE(form_->Edit2->text(), QString("1"));
        QCOMPARE(form_->Edit3->text(), comma ? QString("0,8") : QString("0.8"));
        QVERIFY(!form_->Edit2->toolTip().contains("ищутся"));
        QVERIFY2(form_->Edit3->toolTip().contains(comma ? "U(p) = 0,6461 (точное значение)"
                                                        : "U(p) = 0.6461 (точное значение)"),
                 qPrintable(form_->Edit3->toolTip()));
        // A matrix of its own in the grid: the note goes with the network.
        TypeInto(form_->Edit1, "3");
        Click(form_->BitBtn1);
        QVERIFY(!note->isVisibleTo(form_.get()));
    }

    // A p that is no probability: the network's own D and C come all the same, and P of 1 or
    // more is said in a box, as for a matrix; nothing is left waiting.
    void aNetworkWithCrossingsAtAPAboveOne() {
        const bool comma = DecimalSeparator() == ',';
        TypeInto(form_->Edit4, comma ? "1,5" : "1.5");
        form_->OpenMatrixFile(EXAMPLES_DIR "/zoo/Geant2012.graphml");
        form_->WaitOpened();
        ErrorBoxWatcher watcher;
        Click(form_->BitBtn2);
        form_->findChild<AnalysisJob*>()->Wait();
        QTRY_COMPARE(watcher.seen.size(), std::size_t{1});
        QVERIFY2(watcher.seen[0].text.startsWith(QStringLiteral("Оценка P = 12 не меньше 1")),
                 qPrintable(watcher.seen[0].text));
        QCOMPARE(form_->Edit5->text(), QString("8"));
        QCOMPARE(form_->Edit2->text(), QString("1"));
        QCOMPARE(form_->Edit3->text(), QString());
        QVERIFY2(!form_->Edit2->toolTip().contains("ищутся"), qPrintable(form_->Edit2->toolTip()));
    }

    // Nodes with their own p (a graph file's node attribute "p"): "p=" keeps the one p typed for
    // the links and says that the nodes fail too; "Вычислить" counts nodes and links together,
    // as the tool does with --node-p-attr p: D = 2, C = 7 in this square with a diagonal.
    void nodesWithTheirOwnP() {
        const bool comma = DecimalSeparator() == ',';
        TypeInto(form_->Edit4, comma ? "0,1" : "0.1");
        form_->OpenMatrixFile(Write("nodes.gml",
                                    "graph [\n"
                                    " node [ id 0 label \"a\" p 0.1 ]\n"
                                    " node [ id 1 label \"b\" p 0.2 ]\n"
                                    " node [ id 2 label \"c\" p 0.1 ]\n"
                                    " node [ id 3 label \"d\" p 0.1 ]\n"
                                    " edge [ source 0 target 1 ]\n"
                                    " edge [ source 1 target 2 ]\n"
                                    " edge [ source 2 target 0 ]\n"
                                    " edge [ source 2 target 3 ]\n"
                                    " edge [ source 3 target 0 ]\n]\n"));
        form_->WaitOpened();
        QCOMPARE(form_->Edit4->text(), comma ? QString("0,1") : QString("0.1"));
        QVERIFY2(form_->Edit4->toolTip().contains("Узлы сети тоже отказывают"),
                 qPrintable(form_->Edit4->toolTip()));
        Click(form_->BitBtn2);
        QVERIFY(form_->Edit2->text().isEmpty());  // the background job's
        form_->findChild<AnalysisJob*>()->Wait();
        QCOMPARE(form_->Edit2->text(), QString("2"));
        QCOMPARE(form_->Edit5->text(), QString("7"));
        QCOMPARE(form_->Edit3->text(), comma ? QString("0,07") : QString("0.07"));
        QVERIFY2(form_->Edit3->toolTip().contains(comma ? "0,05772" : "0.05772"),
                 qPrintable(form_->Edit3->toolTip()));
    }

    // Links with their own p: "p=" says so and the compute takes theirs; a p typed over it gives
    // every link that one p; the open's undo brings back what "p=" said before it.
    void linksWithTheirOwnP() {
        const bool comma = DecimalSeparator() == ',';
        TypeInto(form_->Edit4, comma ? "0,2" : "0.2");
        form_->OpenMatrixFile(Write("own.edges", "a b 0.1\nb c 0.2\nc a 0.3\n"));
        form_->WaitOpened();
        QCOMPARE(form_->Edit4->text(), QString("своя"));
        QVERIFY2(form_->Edit4->toolTip().contains("у каждой связи сети своя вероятность отказа"),
                 qPrintable(form_->Edit4->toolTip()));
        Click(form_->BitBtn2);
        form_->findChild<AnalysisJob*>()->Wait();
        QCOMPARE(form_->Edit5->text(), QString("3"));
        QCOMPARE(form_->Edit2->text(), QString("2"));
        QCOMPARE(form_->Edit3->text(), comma ? QString("0,11") : QString("0.11"));
        QVERIFY2(form_->Edit3->toolTip().contains(comma ? "U(p) = 0,098 (точное значение); P2 "
                                                          "= 0,098"
                                                        : "U(p) = 0.098 (точное значение); P2 "
                                                          "= 0.098"),
                 qPrintable(form_->Edit3->toolTip()));

        TypeInto(form_->Edit4, comma ? "0,1" : "0.1");
        QVERIFY(!form_->Edit4->toolTip().contains("своя"));
        Click(form_->BitBtn1);
        Click(form_->BitBtn2);
        QCOMPARE(form_->Edit3->text(), comma ? QString("0,03") : QString("0.03"));
        for (int step = 0; step < 3 && MatrixSize != 0; ++step) form_->UndoClick();  // the open
        QCOMPARE(form_->Edit4->text(), comma ? QString("0,2") : QString("0.2"));
    }

    // With the links' own p, "Р=" is a sum of products: a figure of four digits, not all of them.
    void ownPGivesAFigure() {
        const bool comma = DecimalSeparator() == ',';
        form_->OpenMatrixFile(Write("own4.edges", "a b 0.0613\nb c 0.0421\nc a 0.0377\n"));
        form_->WaitOpened();
        Click(form_->BitBtn2);
        form_->findChild<AnalysisJob*>()->Wait();
        QCOMPARE(form_->Edit3->text(), comma ? QString("0,006479") : QString("0.006479"));
    }

    // Every link's p above one half: "p=" says they look like availabilities.
    void availabilitiesForPAreNamed() {
        form_->OpenMatrixFile(Write("up.edges", "a b 0.99\nb c 0.995\nc a 0.98\n"));
        form_->WaitOpened();
        QCOMPARE(form_->Edit4->text(), QString("своя"));
        QVERIFY2(form_->Edit4->toolTip().contains("похоже, в файле готовность"),
                 qPrintable(form_->Edit4->toolTip()));
        form_->OpenMatrixFile(Write("own.edges", "a b 0.1\nb c 0.2\nc a 0.3\n"));
        form_->WaitOpened();
        QVERIFY(!form_->Edit4->toolTip().contains("готовность"));
    }

    // The header's example: a path's bridges and its nodes on one link, by line.
    void aPathsBridgesAndLeavesByName() {
        QCOMPARE(BridgesText(NetworkToDual("a b\nb c\n")),
                 QString(": a–b (строка 1), b–c (строка 2). Узлы, висящие на одной связи: a "
                         "(строка 1), c (строка 2)"));
        QCOMPARE(BridgesText(NetworkToDual("Omsk Kazan\nKazan Omks\n")),
                 QString(": Omsk–Kazan (строка 1), Kazan–Omks (строка 2). Узлы с одной связью, "
                         "чьё имя на одну букву отличается от другого (похоже на опечатку): Omsk "
                         "(строка 1) рядом с Omks, Omks (строка 2) рядом с Omsk"));
    }

    void aGridNetworkOpensAsTyped() {
        // 4 x 4 nodes: nine squares and the outer face; the corners are the cuts of two links.
        const QString path = Write("grid.edgelist", GridNetwork(4).toUtf8());
        TypeInto(form_->Edit4, DecimalSeparator() == ',' ? "0,1" : "0.1");
        form_->OpenMatrixFile(path);
        form_->WaitOpened();
        QCOMPARE(MatrixSize, 10);
        Click(form_->BitBtn2);
        QCOMPARE(form_->Edit5->text(), QString("4"));
        QCOMPARE(form_->Edit2->text(), QString("2"));
    }

    // A dual of thousands of faces fills the grid as a small one does, up to the grid's order.
    void aNetworkOfThousandsOfFacesOpens() {
        form_->OpenMatrixFile(Write("large.edges", GridNetwork(100).toUtf8()));
        form_->WaitOpened();
        QCOMPARE(MatrixSize, 9802);
        QCOMPARE(form_->SG1->RowCount(), 9803);
        QCOMPARE(form_->SG1->Cells(9802, 9802), QString("0"));
        QCOMPARE(form_->SG1->gridModel()->StoredCells(), std::size_t{9802} * 9802 + 2 * 9802);
    }

    void faultsChangeNothing_data() {
        QTest::addColumn<QByteArray>("network");
        QTest::addColumn<QString>("message");
        QTest::newRow("in pieces") << QByteArray("1 2\n2 3\n3 1\n4 5\n")
                                   << "Сеть из файла «bad.edges» уже несвязна: она состоит из "
                                      "нескольких частей, и вероятность её несвязности равна 1.";
        QTest::newRow("no link") << QByteArray("# nothing\n")
                                 << "В файле «bad.edges» нет ни одной связи между разными узлами.";
        QTest::newRow("malformed") << QByteArray("1 2\n2 3 4 5\n")
                                   << "Файл «bad.edges», строка 2: ожидались два имени узлов "
                                      "(связь «u v»), а их 4.";
        QTest::newRow("a p for some links only")
            << QByteArray("a b 0.1\nb c\nc a 0.2\n")
            << "Файл «bad.edges», строка 2: третье поле связи — её вероятность отказа, число от 0 "
               "до 1, и оно должно быть у каждой связи или ни у одной.";
        QTest::newRow("a node's p that is no probability")
            << QByteArray(
                   "graph [\n node [ id 0 p 0.1 ]\n node [ id 1 p 2 ]\n node [ id 2 p 0 ]\n"
                   " edge [ source 0 target 1 ]\n edge [ source 1 target 2 ]\n"
                   " edge [ source 2 target 0 ]\n]\n")
            << "Файл «bad.edges»: атрибут p — вероятность отказа, число от 0 до 1, и он должен "
               "быть у каждого узла (связи) или ни у одного (node 2: its p '2' is not a "
               "probability (a number from 0 to 1))";
        QTest::newRow("too large") << GridNetwork(101).toUtf8()
                                   << "Двойственный граф сети из файла «bad.edges» имеет 10001 "
                                      "граней, а окно заполняет матрицы порядка не больше 10000; "
                                      "такую сеть считает planar-reliability-cli.";
    }

    void faultsChangeNothing() {
        QFETCH(QByteArray, network);
        QFETCH(QString, message);
        TypeInto(form_->Edit1, "2");
        Click(form_->BitBtn1);
        form_->SG1->SetCells(2, 1, "7");
        ErrorBoxWatcher watcher;
        Drop(Write("bad.edges", network));
        QCOMPARE(watcher.seen.size(), std::size_t{1});
        QCOMPARE(watcher.seen[0].text, message);
        QCOMPARE(form_->Edit1->text(), QString("2"));
        QCOMPARE(MatrixSize, 2);
        QCOMPARE(form_->SG1->Cells(2, 1), QString("7"));
    }

    // The open file's name goes before the caption; a file that fails to open leaves it.
    void theTitleNamesTheOpenFile() {
        const QString caption =
            QStringLiteral("Приближенное вычисление вероятности несвязности планарного графа");
        QCOMPARE(form_->windowTitle(), caption);
        form_->OpenMatrixFile(EXAMPLES_DIR "/zoo/Abilene.graphml");
        form_->WaitOpened();
        QCOMPARE(form_->windowTitle(), QStringLiteral("Abilene.graphml — ") + caption);
        ErrorBoxWatcher watcher;
        Drop(Write("bad.edges", "1 2\n2 3 4 5\n"));
        QCOMPARE(watcher.seen.size(), std::size_t{1});
        QCOMPARE(form_->windowTitle(), QStringLiteral("Abilene.graphml — ") + caption);
    }

  private:
    void Drop(const QString& path) { DropFile(*form_, path); }

    QString Write(const QString& name, const QByteArray& content) {
        return WriteFile(dir_, name, content);
    }

    QTemporaryDir dir_;
    std::unique_ptr<TForm1> form_;
};

QTEST_MAIN(NetworkFileTest)
#include "NetworkFileTest.moc"
