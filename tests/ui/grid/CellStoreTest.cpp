// The grid's compact store of texts: every text reads back as written, whatever mix of numbers,
// other texts, rows, erasures and copies it went through; runs of equal cells stay runs.
#include <QtTest>
#include <map>
#include <random>

#include "CellStore.h"

// Drives CellStore through its public calls and compares what it reads back with what was written,
// with literal answers in the first two tests and a plain map in the last. Each test builds its
// own stores, so no state passes between them and their order does not matter. Set, Text, Erase,
// Copy and the pastes take the column before the row, while SetRow, SetNumberRow and VisitRuns
// take the row first. Besides the texts, the tests pin down how they are held: which texts count
// as numbers, how many cells are filled and how many runs they form.
class CellStoreTest : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test fills this table first, then calls numbersAreKeptAsNumbers once for each row. A text
    // may be held as a number only if printing that 32-bit number gives the same text again: "007"
    // would come back as "7", and 2147483648 is one past the largest value.
    void numbersAreKeptAsNumbers_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("number");
        QTest::newRow("0") << "0" << true;
        QTest::newRow("17") << "17" << true;
        QTest::newRow("-3") << "-3" << true;
        QTest::newRow("2147483647") << "2147483647" << true;
        QTest::newRow("-2147483648") << "-2147483648" << true;
        QTest::newRow("2147483648") << "2147483648" << false;
        QTest::newRow("007") << "007" << false;
        QTest::newRow("-0") << "-0" << false;
        QTest::newRow("+5") << "+5" << false;
        QTest::newRow(" 5") << " 5" << false;
        QTest::newRow("1,5") << "1,5" << false;
        // A digit by Unicode's rules, but as a number it would read back as "3".
        QTest::newRow("٣ (an Arabic-Indic three)") << "٣" << false;
    }
    void numbersAreKeptAsNumbers() {
        QFETCH(QString, text);
        QFETCH(bool, number);
        CellStore store;
        store.Set(2, 3, text);
        QCOMPARE(store.Text(2, 3), text);
        QCOMPARE(store.At(2, 3).isNumber, number);
    }

    // A network's dual as an open writes it: a few runs a row, not a cell each; as numbers, the
    // same runs without a text a cell.
    void aDualsRowsAreAFewRuns() {
        CellStore numbers;
        // Row 1 from column 1, five cells filled with 0, and a 3 at offset 1, thus in column 2.
        // The row reads 0 3 0 0 0, which makes three runs.
        numbers.SetNumberRow(1, 1, 5, 0, {{1, 3}});
        QCOMPARE(numbers.Runs(), std::size_t{3});
        QCOMPARE(numbers.Text(2, 1), QString("3"));
        QCOMPARE(numbers.Text(5, 1), QString("0"));
        CellStore store;
        const int n = 1000;
        for (int i = 1; i <= n; ++i) {
            std::vector<std::string> row(n, "0");
            // Indexes count from 0 and columns from 1, so row 2 has its "1" at index 2, column 3,
            // and its "2" in column 4. The remainder wraps the last rows round: row 999 has its
            // "2" at index 0.
            row[static_cast<std::size_t>(i % n)].assign(1, '1');
            row[static_cast<std::size_t>((i + 1) % n)].assign(1, '2');
            store.SetRow(i, 1, row, row.size());
        }
        QCOMPARE(store.Cells(), std::size_t{n * n});
        // A row is at most four runs: zeros, the 1, the 2, zeros. The bound leaves one to spare
        // for each row.
        QVERIFY2(store.Runs() <= std::size_t{5 * n}, qPrintable(QString::number(store.Runs())));
        QCOMPARE(store.Text(3, 2), QString("1"));
        QCOMPARE(store.Text(4, 2), QString("2"));
    }

    // Random writes, rows, erasures and copies against a plain map of texts.
    void readsBackWhatAMapWould() {
        // The seed is fixed and pick uses a plain remainder, not a library distribution, so a
        // failing step comes up again on the next run.
        std::mt19937 random(20261216);
        // The repeated "0" makes equal neighbours common, so that runs form, split and join; the
        // empty text stands for an erasure.
        const QStringList texts{"0", "0", "0", "1", "2", "x", "007", "", "12"};
        auto pick = [&](int below) {
            return static_cast<int>(random() % static_cast<unsigned>(below));
        };
        CellStore store;
        std::map<std::pair<int, int>, QString> expected;
        for (int step = 0; step < 20000; ++step) {
            const int kind = pick(10), col = pick(12), row = pick(6);
            // Six steps in ten write a single cell; kinds 6 to 9 share the rest.
            if (kind < 6) {
                const QString text = texts[pick(static_cast<int>(texts.size()))];
                store.Set(col, row, text);
                // The map never holds an empty text, so a missing key means an empty cell and the
                // map stays comparable with Cells().
                if (text.isEmpty())
                    expected.erase({col, row});
                else
                    expected[{col, row}] = text;
            } else if (kind == 7) {
                // Numbers as a dual's row: a fill but for a few entries.
                const std::size_t count = static_cast<std::size_t>(pick(8));
                const std::int32_t fill = pick(2);
                CellStore::Entries entries;
                // Offsets come out ascending and without repeats. An entry may equal the fill, and
                // then it must not break the run.
                for (std::size_t k = 0; k < count; ++k)
                    if (pick(3) == 0) entries.emplace_back(k, pick(3));
                store.SetNumberRow(row, col, count, fill, entries);
                // The fill goes in first, so that the entries below overwrite it as they do in the
                // store.
                for (std::size_t k = 0; k < count; ++k)
                    expected[{col + static_cast<int>(k), row}] = QString::number(fill);
                for (const auto& [offset, number] : entries)
                    expected[{col + static_cast<int>(offset), row}] = QString::number(number);
            } else if (kind == 6) {
                std::vector<std::string> cells;
                for (int k = pick(8); k > 0; --k)
                    cells.push_back(texts[pick(static_cast<int>(texts.size()))].toStdString());
                // Empty texts in the row clear the cells they land on, and a row of no cells
                // changes nothing.
                store.SetRow(row, col, cells, cells.size());
                for (std::size_t k = 0; k < cells.size(); ++k) {
                    const std::pair at(col + static_cast<int>(k), row);
                    if (cells[k].empty())
                        expected.erase(at);
                    else
                        expected[at] = QString::fromStdString(cells[k]);
                }
            } else if (kind == 8) {
                const int right = col + pick(5), bottom = row + pick(3);
                store.Erase(col, row, right, bottom);
                // The rectangle includes its right column and bottom row.
                std::erase_if(expected, [&](const auto& cell) {
                    return cell.first.first >= col && cell.first.first <= right &&
                           cell.first.second >= row && cell.first.second <= bottom;
                });
            } else if (pick(2) == 0) {
                // A block made elsewhere (as on a worker) taken in, rows of unequal length.
                std::vector<int> widths(static_cast<std::size_t>(pick(4)));
                // The block is filled at the same columns and rows it will be pasted to. Only the
                // first widths[k] cells of a row are replaced, empty ones included; whatever the
                // store holds beyond that width must stay, so the map is left alone there.
                CellStore block;
                for (std::size_t k = 0; k < widths.size(); ++k) {
                    widths[k] = pick(6);
                    std::vector<std::string> cells;
                    for (int c = 0; c < widths[k]; ++c)
                        cells.push_back(texts[pick(static_cast<int>(texts.size()))].toStdString());
                    const int at = row + static_cast<int>(k);
                    block.SetRow(at, col, cells, cells.size());
                    for (int c = 0; c < widths[k]; ++c) {
                        if (cells[static_cast<std::size_t>(c)].empty())
                            expected.erase({col + c, at});
                        else
                            expected[{col + c, at}] =
                                QString::fromStdString(cells[static_cast<std::size_t>(c)]);
                    }
                }
                // The map is not touched for this call: whatever room is asked for, no text may
                // change.
                block.LeaveRoom(static_cast<std::size_t>(pick(3)));
                store.PasteRows(std::move(block), col, row, widths);
            } else {
                // A copy put back over the same rectangle changes nothing.
                const int right = col + pick(5), bottom = row + pick(3);
                const CellStore copy = store.Copy(col, row, right, bottom);
                // Without this erasure, a Paste that did nothing would pass unnoticed.
                store.Erase(col, row, right, bottom);
                store.Paste(copy, col, row, right, bottom);
            }
            if (step % 500 == 0 || step == 19999) {
                std::size_t cells = 0;
                // Nine rows by twenty columns hold everything the steps can reach: a row of seven
                // cells from column 11 ends at column 17, and a block of three rows from row 5
                // ends at row 7.
                for (int r = 0; r < 9; ++r)
                    for (int c = 0; c < 20; ++c) {
                        const auto at = expected.find({c, r});
                        const QString want = at == expected.end() ? QString() : at->second;
                        QCOMPARE(store.Text(c, r), want);
                        cells += !want.isEmpty();
                    }
                // Catches a count that drifts when a cell is overwritten or erased twice, even
                // where the texts are right.
                QCOMPARE(store.Cells(), cells);
                // Run by run, the same texts, every column once; equal numbers side by side are one
                // run (other texts are pooled a run each).
                for (int r = 0; r < 9; ++r) {
                    // The first column not yet visited. Each run must start exactly there, which
                    // rules out gaps and overlaps, and the 20 at the end shows that the visit
                    // reached column 19.
                    int next = 0;
                    // Not among the texts written, so the first run never counts as a repeat.
                    QString before = "none";
                    store.VisitRuns(
                        r, 0, 19, [&](int first, int last, const CellStore::Cell& cell) {
                            QCOMPARE(first, next);
                            QVERIFY(last >= first);
                            // The text pointer is followed only when the cell is neither empty nor
                            // a number.
                            const QString text = cell.empty      ? QString()
                                                 : cell.isNumber ? QString::number(cell.number)
                                                                 : *cell.text;
                            for (int c = first; c <= last; ++c) QCOMPARE(store.Text(c, r), text);
                            QVERIFY(text != before || !cell.isNumber);
                            before = text;
                            next = last + 1;
                        });
                    QCOMPARE(next, 20);
                }
            }
        }
    }
};

QTEST_MAIN(CellStoreTest)
#include "CellStoreTest.moc"
