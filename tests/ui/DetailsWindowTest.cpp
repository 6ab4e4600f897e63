// "Подробно": the house network opened from its file, computed, and its details by name.
#include <QTemporaryDir>
#include <QtTest>

#include <QAbstractSeries>
#include <QChart>
#include <QChartView>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>

#include "AnalysisJob.h"
#include "DetailsPictures.h"
#include "DetailsWindow.h"
#include "MatrixStore.h"
#include "NodesModel.h"
#include "NodesTable.h"
#include "NumberText.h"
#include "WindowDriver.h"

class DetailsWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void init() { form_ = OpenFreshWindow(); }
    void cleanup() { form_.reset(); }

    void theHousesDetailsByName() {
        TypeInto(form_->Edit4, "0,1");
        form_->OpenMatrixFile(EXAMPLES_DIR "/house.edges");
        form_->WaitOpened();
        Click(form_->BitBtn2);
        Job().Wait();
        QVERIFY(form_->Edit3->toolTip().contains("F2"));
        Key(Qt::Key_F2);
        Job().Wait();  // the details are found once they are shown
        DetailsWindow* details = form_->Details();
        QVERIFY(details->isVisible());
        QCOMPARE(details->parentWidget(), form_.get());
        QVERIFY(details->windowFlags() & Qt::Tool);
        QCOMPARE(details->windowTitle(), QString("Подробно"));
        const QString text = details->Text();
        QVERIFY2(text.contains("Р = C·p^D = 0,04"), qPrintable(text));
        QVERIFY2(text.contains("U(p) = 0,04209 (точное значение); P2 = 0,044"), qPrintable(text));
        QVERIFY2(text.contains("Минимальные разрезы, по 2 связи (всего 4):"), qPrintable(text));
        QVERIFY2(text.contains("  3–5 (строка 6), 4–5 (строка 7)"), qPrintable(text));
        QVERIFY2(text.contains("  1–2 (строка 2): 2, 50 %"), qPrintable(text));

        // A changed cell: the window says the results are stale, and names faces, not links.
        form_->SG1->SetCells(2, 1, "4"), form_->SG1->SetCells(1, 2, "4");
        QVERIFY(details->Text().startsWith("Результаты устарели"));
        Click(form_->BitBtn2);
        Job().Wait();
        QVERIFY(details->Text().contains("связи как пары граней"));
    }

    // The pictures' tabs: the house's curve with the user's p, and the house drawn by name; a
    // typed matrix drawn as its faces.
    void theHousesPictures() {
        TypeInto(form_->Edit4, "0,1");
        form_->OpenMatrixFile(EXAMPLES_DIR "/house.edges");
        form_->WaitOpened();
        Click(form_->BitBtn2);
        Key(Qt::Key_F2);
        DetailsPictures& pictures = form_->Details()->Pictures();
        Job().Wait();
        QStringList names;
        for (QAbstractSeries* series : pictures.CurveView().chart()->series())
            if (!series->name().isEmpty()) names << series->name();
        QCOMPARE(names,
                 (QStringList{"P дальше 10 % от U", "U(p), точно", "P = C·p^D", "P2", "p = 0,1"}));
        QStringList texts;
        for (QGraphicsItem* item : pictures.DrawingView().scene()->items())
            if (auto* text = dynamic_cast<QGraphicsSimpleTextItem*>(item)) texts << text->text();
        for (const char* name : {"1", "2", "3", "4", "5", "в минимальном сечении"})
            QVERIFY2(texts.contains(name), qPrintable(texts.join(", ")));

        form_->SG1->SetCells(2, 1, "4"), form_->SG1->SetCells(1, 2, "4");
        Click(form_->BitBtn2);
        Job().Wait();
        texts.clear();
        for (QGraphicsItem* item : pictures.DrawingView().scene()->items())
            if (auto* text = dynamic_cast<QGraphicsSimpleTextItem*>(item)) texts << text->text();
        QVERIFY2(texts.contains("4"), qPrintable(texts.join(", ")));  // the bundle's count
        QVERIFY2(texts.join(' ').contains("грани сети"), qPrintable(texts.join(", ")));
    }

    // A network's details: each ranked link's U were it never to fail, and where to invest first;
    // a network with crossings lists its cuts too.
    void aNetworksLinksWeighedAndItsHardening() {
        TypeInto(form_->Edit4, "0,1");
        form_->OpenMatrixFile(EXAMPLES_DIR "/house.edges");
        form_->WaitOpened();
        Key(Qt::Key_F2);
        Click(form_->BitBtn2);
        Job().Wait();
        const QString text = form_->Details()->Text();
        QVERIFY2(text.contains(" %; U, если связь не откажет: 0,02314\n"), qPrintable(text));
        QVERIFY2(text.contains("Куда вложиться: связи, которые, став безотказными одна за другой, "
                               "сильнее всего снижают U:\n  1. "),
                 qPrintable(text));
        form_->OpenMatrixFile(EXAMPLES_DIR "/zoo/Geant2012.graphml");
        form_->WaitOpened();
        Click(form_->BitBtn2);
        Job().Wait();
        QVERIFY2(form_->Details()->Text().contains("Минимальные разрезы, по 1 связи (всего 8):"),
                 qPrintable(form_->Details()->Text()));
    }

    // A ring of 30 sites has 435 minimum cuts of two links: the twenty listed say they are some.
    void aListCutShortSaysSo() {
        QTemporaryDir dir;
        const QString file = dir.filePath("ring.edges");
        QFile ring(file);
        QVERIFY(ring.open(QIODevice::WriteOnly));
        for (int k = 0; k < 30; ++k)
            ring.write(QString("s%1 s%2\n").arg(k).arg((k + 1) % 30).toUtf8());
        ring.close();
        TypeInto(form_->Edit4, "0,01");  // P = 435 p^2 stays below 1
        form_->OpenMatrixFile(file);
        form_->WaitOpened();
        Key(Qt::Key_F2);
        Click(form_->BitBtn2);
        Job().Wait();
        const QString text = form_->Details()->Text();
        QVERIFY2(text.contains("Минимальные разрезы, по 2 связи (показаны 20 из 435):\n"),
                 qPrintable(text));
    }

    // Two nodes ticked: the details are theirs, "между A и B", with their own U and cuts; the
    // office's router1 and switch6 are parted by switch6's two links.
    void theDetailsOfTwoNodes() {
        OfficeTicking({"router1", "switch6"});
        const QString text = form_->Details()->Text();
        QVERIFY2(text.contains("Связность между router1 и switch6: вероятность того, что они "
                               "окажутся разъединены, U = 0,0154 (точное значение)."),
                 qPrintable(text));
        QVERIFY2(
            text.contains("Минимальные разрезы между router1 и switch6, по 2 связи (всего 1):\n"
                          "  switch5–switch6 (строка 8), switch6–router2 (строка 9)"),
            qPrintable(text));
        QCOMPARE(form_->Edit2->text(), QString("2"));  // the window's own fields stay every node's
        // The pictures say whose they are.
        DetailsPictures& pictures = form_->Details()->Pictures();
        QVERIFY2(pictures.CurveView().chart()->title().endsWith(", между router1 и switch6"),
                 qPrintable(pictures.CurveView().chart()->title()));
        QStringList texts;
        for (QGraphicsItem* item : pictures.DrawingView().scene()->items())
            if (auto* label = dynamic_cast<QGraphicsSimpleTextItem*>(item)) texts << label->text();
        QVERIFY2(texts.contains("Слабые места связности между router1 и switch6"),
                 qPrintable(texts.join(", ")));
    }

    // One node ticked: the details also say how much stays joined to it (as the tool's --source
    // finds it), and the drawing shades each site by its chance of being cut off, with its key.
    void theDetailsFromOneNode() {
        OfficeTicking({"router1"});
        const QString text = form_->Details()->Text();
        QVERIFY2(text.contains("От узла router1: в среднем с ним связаны 6,948 из 7 других "
                               "узлов.\nЧаще всего отрезаны от него (вероятность отрезанности, "
                               "девяток связности):\n  switch6: 0,0154, 1,813\n"),
                 qPrintable(text));
        QVERIFY2(text.contains("Вероятность, что отрезано больше k узлов:\n  больше 0: 0,03111\n"
                               "  больше 1: 0,007555\n"),
                 qPrintable(text));
        QCOMPARE(form_->Edit2->text(), QString("2"));  // the window's own fields stay every node's
        QStringList texts;
        DetailsPictures& pictures = form_->Details()->Pictures();
        for (QGraphicsItem* item : pictures.DrawingView().scene()->items())
            if (auto* label = dynamic_cast<QGraphicsSimpleTextItem*>(item)) texts << label->text();
        QVERIFY2(texts.contains("вероятность отрыва от router1: 0,0036"),
                 qPrintable(texts.join(", ")));
    }

    // A radius typed in "Подробно": the summary lists the worst disasters of that radius and U
    // with one of them at a site, and the drawing shows the worst disk; a radius that is no number
    // says so and changes nothing.
    void theWorstDisastersOfARadius() {
        TypeInto(form_->Edit4, "0,1");
        form_->OpenMatrixFile(EXAMPLES_DIR "/zoo/Abilene.graphml");
        form_->WaitOpened();
        Key(Qt::Key_F2);
        Click(form_->BitBtn2);
        Job().Wait();
        QLineEdit& radius = form_->Details()->DisasterRadius();
        TypeInto(&radius, "100");
        QVERIFY(QMetaObject::invokeMethod(&radius, "editingFinished"));
        Job().Wait();
        const QString text = form_->Details()->Text();
        QVERIFY2(text.contains("Худшие бедствия радиусом 100 км (круги с центрами по сетке с шагом "
                               "12,5 км, разных — "),
                 qPrintable(text));
        QVERIFY2(text.contains(": отрезано узлов — 1, задето связей — 3\n"), qPrintable(text));
        // With one disaster at a site chosen uniformly on top of the links' failures at p = 0,1
        // (the tool's --exact gives 0.29228842673036365).
        QVERIFY2(text.contains("Вероятность распада при одном бедствии у случайного узла: 0,2923"),
                 qPrintable(text));
        QStringList texts;
        DetailsPictures& pictures = form_->Details()->Pictures();
        for (QGraphicsItem* item : pictures.DrawingView().scene()->items())
            if (auto* label = dynamic_cast<QGraphicsSimpleTextItem*>(item)) texts << label->text();
        QVERIFY2(texts.contains("худший круг радиусом 100 км (отрезано узлов: 1)"),
                 qPrintable(texts.join(", ")));
        TypeInto(&radius, "-5");
        QVERIFY(QMetaObject::invokeMethod(&radius, "editingFinished"));
        QCOMPARE(form_->Details()->DisasterRadiusFault(),
                 QString("Радиус — число километров больше нуля"));
        Job().Wait();
        QVERIFY(form_->Details()->Text().contains("Худшие бедствия радиусом 100 км"));
        TypeInto(&radius, "");
        QVERIFY(QMetaObject::invokeMethod(&radius, "editingFinished"));
        Job().Wait();
        QVERIFY(!form_->Details()->Text().contains("Худшие бедствия"));
        QCOMPARE(form_->Details()->DisasterRadiusFault(), QString());
    }

    // Taking the open back and doing it again, or typing a cell and taking it back, leaves the
    // network's dual in the grid: its details still name its links.
    void theNamesOutliveAnUndoAndARedo() {
        TypeInto(form_->Edit4, "0,1");
        form_->OpenMatrixFile(EXAMPLES_DIR "/house.edges");
        form_->WaitOpened();
        Key(Qt::Key_F2);
        Key(Qt::Key_Z, Qt::ControlModifier);
        Key(Qt::Key_Y, Qt::ControlModifier);
        Click(form_->BitBtn2);
        Job().Wait();
        QVERIFY2(form_->Details()->Text().contains("  3–5 (строка 6), 4–5 (строка 7)"),
                 qPrintable(form_->Details()->Text()));
        form_->SG1->SetCells(2, 1, "4");
        Key(Qt::Key_Z, Qt::ControlModifier);
        Click(form_->BitBtn2);
        Job().Wait();
        QVERIFY2(form_->Details()->Text().contains("  3–5 (строка 6), 4–5 (строка 7)"),
                 qPrintable(form_->Details()->Text()));
    }

    void aDoubleClickOnTheEstimateOpensIt() {
        QVERIFY(!form_->Details()->isVisible());
        QTest::mouseDClick(form_->Edit3, Qt::LeftButton);
        QVERIFY(form_->Details()->isVisible());
        QVERIFY(form_->Details()->Text().startsWith("Нажмите «Вычислить»"));
    }

  private:
    AnalysisJob& Job() { return *form_->findChild<AnalysisJob*>(); }

    // The office computed at p = 0.1 with the details open, then these of its nodes ticked.
    void OfficeTicking(const QStringList& ticked) {
        TypeInto(form_->Edit4, "0,1");
        form_->OpenMatrixFile(EXAMPLES_DIR "/office.edges");
        form_->WaitOpened();
        Key(Qt::Key_F2);
        Click(form_->BitBtn2);
        Job().Wait();
        NodesModel& nodes = form_->Details()->Nodes().Model();
        QCOMPARE(nodes.rowCount(), 8);
        for (int row = 0; row < nodes.rowCount(); ++row)
            if (ticked.contains(nodes.index(row, 0).data().toString()))
                QVERIFY(nodes.setData(nodes.index(row, 0), Qt::Checked, Qt::CheckStateRole));
        Job().Wait();
    }

    std::unique_ptr<TForm1> form_;
};

QTEST_MAIN(DetailsWindowTest)
#include "DetailsWindowTest.moc"
