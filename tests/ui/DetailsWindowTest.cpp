// "Подробно": the house network opened from its file, computed, and its details by name.
#include <QtTest>

#include "DetailsWindow.h"
#include "ExactCue.h"
#include "MatrixStore.h"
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
        Click(form_->BitBtn2);
        form_->findChild<ExactCue*>()->Wait();
        QVERIFY(form_->Edit3->toolTip().contains("F2"));
        Key(Qt::Key_F2);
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
        QVERIFY(details->Text().contains("связи как пары граней"));
    }

    void aDoubleClickOnTheEstimateOpensIt() {
        QVERIFY(!form_->Details()->isVisible());
        QTest::mouseDClick(form_->Edit3, Qt::LeftButton);
        QVERIFY(form_->Details()->isVisible());
        QVERIFY(form_->Details()->Text().startsWith("Нажмите «Вычислить»"));
    }

  private:
    std::unique_ptr<TForm1> form_;
};

QTEST_MAIN(DetailsWindowTest)
#include "DetailsWindowTest.moc"
