// The grid's texts: a sparse store apart from the grid's size, checked by Qt's model tester.
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include "StringGridModel.h"

// Checks StringGridModel both as a store of texts and as a Qt item model, with a fresh model and a
// QAbstractItemModelTester on it for each test. Two coordinate systems meet here: SetCells and
// Cells take grid column then row, counting the fixed cells, while index takes row then column and
// starts after them. Signal spies count the notifications, so the tests fix how often views are
// told of a change as well as what the cells hold.
class StringGridModelTest : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test calls init before every test and cleanup after it, so no text or shape carries over.
    void init() {
        model_ = std::make_unique<StringGridModel>();
        tester_ = std::make_unique<QAbstractItemModelTester>(
            model_.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    }
    void cleanup() {
        // The tester watches the model, so it goes first.
        tester_.reset();
        model_.reset();
    }

    void showsDataCellsAsItemsAndFixedOnesAsHeaders() {
        model_->SetShape(4, 4, 1, 1);
        model_->SetCells(2, 0, "2");
        model_->SetCells(0, 3, "3");
        model_->SetCells(1, 1, "x");
        QCOMPARE(model_->rowCount(), 3);
        QCOMPARE(model_->columnCount(), 3);
        // One fixed column shifts the sections: section 1 is grid column 2.
        QCOMPARE(model_->headerData(1, Qt::Horizontal).toString(), QString("2"));
        QCOMPARE(model_->headerData(2, Qt::Vertical).toString(), QString("3"));
        QCOMPARE(model_->data(model_->index(0, 0)).toString(), QString("x"));
        QVERIFY(model_->flags(model_->index(0, 0)) & Qt::ItemIsEditable);
    }

    void setDataSignalsExactlyTheChangedCell() {
        model_->SetShape(4, 4, 1, 1);
        QSignalSpy changed(model_.get(), &QAbstractItemModel::dataChanged);
        QSignalSpy headers(model_.get(), &QAbstractItemModel::headerDataChanged);
        // Model row 1, column 2; with one fixed row and column that is grid column 3, row 2, read
        // back below.
        const QModelIndex cell = model_->index(1, 2);
        QVERIFY(model_->setData(cell, "17"));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed[0][0].toModelIndex(), cell);
        QCOMPARE(changed[0][1].toModelIndex(), cell);
        QCOMPARE(model_->Cells(3, 2), QString("17"));

        QVERIFY(model_->setData(cell, "17"));  // the same text: nothing changed
        QCOMPARE(changed.size(), 1);

        model_->SetCells(3, 0, "3");  // a header cell
        QCOMPARE(headers.size(), 1);
        QCOMPARE(headers[0][0].value<Qt::Orientation>(), Qt::Horizontal);
        // Section 2, from grid column 3 less the fixed one.
        QCOMPARE(headers[0][1].toInt(), 2);

        model_->SetCells(9, 9, "hidden");  // outside the size: stored, but nothing to show
        QCOMPARE(changed.size(), 1);
        QCOMPARE(headers.size(), 1);
    }

    // What an undo step keeps and puts back: a rectangle's texts, headers and hidden cells
    // included, in one notification for the data and one for each header strip it touches.
    void aRegionTakenIsPutBackWhole() {
        model_->SetShape(4, 4, 1, 1);
        model_->SetCells(1, 0, "h");
        model_->SetCells(1, 1, "a");
        model_->SetCells(6, 6, "hidden");
        // The corners are inclusive and may lie past the 4 x 4 shape, which is how the hidden cell
        // at 6, 6 is taken too.
        const auto before = model_->TakeRegion(0, 0, 6, 6);
        // Three of these four cells were empty when the region was taken, so putting it back has
        // to clear cells as well as write them.
        model_->SetBlock(1, 1, {{"x", "y"}, {"z", "w"}});
        model_->SetCells(1, 0, "");
        model_->SetCells(6, 6, "");
        // The spies start after the edits, so they count only what PutRegion sends.
        QSignalSpy changed(model_.get(), &QAbstractItemModel::dataChanged);
        QSignalSpy headers(model_.get(), &QAbstractItemModel::headerDataChanged);
        model_->PutRegion(before);
        QCOMPARE(model_->Cells(1, 0), QString("h"));
        QCOMPARE(model_->Cells(1, 1), QString("a"));
        QCOMPARE(model_->Cells(2, 1), QString());
        QCOMPARE(model_->Cells(2, 2), QString());
        QCOMPARE(model_->Cells(6, 6), QString("hidden"));
        QCOMPARE(model_->StoredCells(), std::size_t{3});
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed[0][0].toModelIndex(), model_->index(0, 0));
        // The region runs to 6, but the notification stops at the last shown cell, grid column 3,
        // row 3.
        QCOMPARE(changed[0][1].toModelIndex(), model_->index(2, 2));
        QCOMPARE(headers.size(), 2);
    }

    // Cells set together (a diagonal and its titles): one notification for the data they span
    // and one for each header strip, whatever their number; a cell set twice counts once.
    void cellsSetTogetherNotifyOnce() {
        model_->SetShape(6, 6, 1, 1);
        QSignalSpy changed(model_.get(), &QAbstractItemModel::dataChanged);
        QSignalSpy headers(model_.get(), &QAbstractItemModel::headerDataChanged);
        model_->Together([&] {
            for (int i = 2; i <= 4; ++i) {
                model_->SetCells(i, i, "0");
                model_->SetCells(i, 0, QString::number(i));
                model_->SetCells(0, i, QString::number(i));
            }
            // Ten writes in all, this one a repeat, and still three notifications.
            model_->SetCells(3, 3, "0");
        });
        QCOMPARE(model_->Cells(4, 4), QString("0"));
        QCOMPARE(model_->Cells(3, 0), QString("3"));
        QCOMPARE(changed.size(), 1);
        // The span takes in the titles in row 0 and column 0, so it runs from 0 to 4 and its data
        // part starts at grid cell 1, 1. The diagonal alone would have started at index 1, 1.
        QCOMPARE(changed[0][0].toModelIndex(), model_->index(0, 0));  // the span's data cells
        QCOMPARE(changed[0][1].toModelIndex(), model_->index(3, 3));
        QCOMPARE(headers.size(), 2);
        model_->Together([] {});  // nothing set: nothing said
        QCOMPARE(changed.size(), 1);
        model_->SetCells(5, 5, "1");  // after it, each cell again
        QCOMPARE(changed.size(), 2);
    }

    void textsOutsideTheSizeSurviveAShrinkAndGrow() {
        model_->SetShape(6, 6, 1, 1);
        model_->SetCells(5, 4, "1");
        model_->SetShape(4, 4, 1, 1);
        QCOMPARE(model_->rowCount(), 3);
        // Cells reads the store whatever the shape, though column 5 is no longer shown.
        QCOMPARE(model_->Cells(5, 4), QString("1"));
        model_->SetShape(6, 6, 1, 1);
        QCOMPARE(model_->data(model_->IndexOf(5, 4)).toString(), QString("1"));
    }

    void onlyWrittenCellsTakeMemory() {
        // About four million cells by shape, none of them stored.
        model_->SetShape(2001, 2001, 1, 1);
        QCOMPARE(model_->StoredCells(), std::size_t{0});
        model_->SetCells(2000, 2000, "0");
        model_->SetCells(7, 7, "0");
        // A "0" is a text like others and takes a place; only the empty text does not.
        QCOMPARE(model_->StoredCells(), std::size_t{2});
        model_->SetCells(7, 7, "");  // emptied: as if never written
        QCOMPARE(model_->StoredCells(), std::size_t{1});
        // A negative column reads as empty.
        QVERIFY(model_->Cells(-5, 3).isEmpty());
    }

    void withoutFixedCellsEveryCellIsAnItem() {
        // Written before the shape is set, and it has to survive SetShape.
        model_->SetCells(0, 0, "corner");
        model_->SetShape(1, 1, 0, 0);
        QCOMPARE(model_->rowCount(), 1);
        QCOMPARE(model_->columnCount(), 1);
        QCOMPARE(model_->data(model_->index(0, 0)).toString(), QString("corner"));
        // With no fixed row there is no text to serve as a header, so the answer is an invalid
        // QVariant.
        QVERIFY(!model_->headerData(0, Qt::Horizontal).isValid());
        model_->SetShape(4, 4, 0, 0);
        QCOMPARE(model_->rowCount(), 4);
    }

  private:
    std::unique_ptr<StringGridModel> model_;
    // Declared after the model, so it is also destroyed before it.
    std::unique_ptr<QAbstractItemModelTester> tester_;
};

QTEST_MAIN(StringGridModelTest)
#include "StringGridModelTest.moc"
