// Matrix files: dropped on the grid, opened by name, saved; bad files change nothing.
#include <QMimeData>
#include <QTemporaryDir>
#include <QtTest>

#include "Exception.h"
#include "MatrixFile.h"
#include "MatrixStore.h"
#include "WindowDriver.h"

// Runs the window's opening and saving of matrix files against real files in a temporary folder.
// Each test gets a new window and an order of 0, while the folder and what was written to it last
// for the whole run. An open is asked for through a drop or OpenMatrixFile and finishes later, so
// WaitOpened comes before any check of the grid. Error boxes are gathered by a watcher that has to
// exist before the open that causes them. Saving is called directly and reports its failures as
// exceptions.
class MatrixFileTest : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        // The order is global and outlives the window, so the last test's value would otherwise
        // leak into this one.
        MatrixSize = 0;
        form_ = OpenWindow();
        QVERIFY(dir_.isValid());
    }
    // Runs after a failed test as well, so no window is left open when the next one is made.
    void cleanup() { form_.reset(); }

    void aDroppedFileOpensAsTheMatrixAndComputes() {
        const QString path = Write("triangle.csv", "0;1;1\r\n1;0;1\r\n1;1;0\r\n");
        TypeInto(form_->Edit4, "0.5");
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        QWidget* viewport = form_->SG1->viewport();
        // Both events hold a pointer to the data, so it has to outlive them. The enter event goes
        // first, as in a real drag, where a refused enter means that no drop follows.
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(viewport, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(viewport, &drop);
        QVERIFY(drop.isAccepted());
        QApplication::processEvents();  // the opening is queued after the drop
        // The order matters: processing events starts the queued opening, and only then is there
        // something to wait for.
        form_->WaitOpened();

        QCOMPARE(form_->Edit1->text(), QString("3"));
        QCOMPARE(MatrixSize, 3);
        QCOMPARE(form_->SG1->RowCount(), 4);
        QVERIFY(form_->BitBtn2->isEnabled());
        // Cells takes the column first: (2, 1) is the second number of the file's first line.
        QCOMPARE(form_->SG1->Cells(2, 1), QString("1"));
        QCOMPARE(form_->SG1->Cells(1, 0), QString("1"));  // the headers as "ОК" writes them
        Click(form_->BitBtn2);
        QCOMPARE(form_->Edit5->text(), QString("1"));
        QCOMPARE(form_->Edit2->text(), QString("3"));
    }

    void aDragOfSomethingElseIsRefused() {
        // The text looks like a matrix, but it carries no file URL, and that is what decides.
        QMimeData data;
        data.setText("0 1 / 1 0");
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(form_->SG1->viewport(), &enter);
        QVERIFY(!enter.isAccepted());
    }

    void badFilesChangeNothing_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");
        QTest::newRow("not square") << QByteArray("0,1\n1\n")
                                    << "Матрица в файле «bad.csv» не квадратная: в строке 2 "
                                       "ячеек 1, а должно быть 2, по числу строк.";
        QTest::newRow("more rows than columns")
            << QByteArray("0\t1\t1\n1\t0\n1\t1\t0\n1\t1\t1\n")
            << "Матрица в файле «bad.csv» не квадратная: в строке 1 ячеек 3, а должно быть 4, по "
               "числу строк.";
        // The length 8 is given because the content holds a zero byte; without it the array would
        // end there and the row would test another file.
        QTest::newRow("a zero byte") << QByteArray("0,1\n1,\0\n", 8)
                                     << "Файл «bad.csv» не текстовый (строка 2): откройте "
                                        "матрицу, сохранённую как текст или CSV.";
        QTest::newRow("not UTF-8") << QByteArray("0,1\n1,0\n\xff\xfe")
                                   << "Файл «bad.csv» не текстовый (строка 3): откройте "
                                      "матрицу, сохранённую как текст или CSV.";
        QTest::newRow("empty") << QByteArray() << "Файл «bad.csv» пуст.";
    }

    void badFilesChangeNothing() {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        TypeInto(form_->Edit1, "2");
        Click(form_->BitBtn1);
        // A mark that a fresh or half-loaded grid would not have: if it is still 7 after the
        // failed open, the cells were not touched.
        form_->SG1->SetCells(2, 1, "7");
        ErrorBoxWatcher watcher;
        form_->OpenMatrixFile(Write("bad.csv", content));
        form_->WaitOpened();
        // Ends the test when no box came, so the index on the next line is in range.
        QCOMPARE(watcher.seen.size(), std::size_t{1});
        QCOMPARE(watcher.seen[0].text, message);
        QCOMPARE(form_->Edit1->text(), QString("2"));
        QCOMPARE(MatrixSize, 2);
        QCOMPARE(form_->SG1->RowCount(), 3);
        QCOMPARE(form_->SG1->Cells(2, 1), QString("7"));
    }

    void aMissingFileIsNamed() {
        ErrorBoxWatcher watcher;
        form_->OpenMatrixFile(dir_.filePath("absent.csv"));
        form_->WaitOpened();
        QCOMPARE(watcher.seen.size(), std::size_t{1});
        // Only the start is compared; the words after the colon are left open.
        QVERIFY2(watcher.seen[0].text.startsWith("Не удалось открыть файл «absent.csv»: "),
                 qPrintable(watcher.seen[0].text));
    }

    void aFileOverTheGridsOrderIsRefused() {
        // One row above the limit. The file is not square either, yet the message speaks of the
        // order, so the size is judged first.
        const QByteArray content = QByteArray(10001, '\n');  // 10,001 rows of one empty cell
        ErrorBoxWatcher watcher;
        form_->OpenMatrixFile(Write("huge.txt", content));
        form_->WaitOpened();
        QCOMPARE(watcher.seen.size(), std::size_t{1});
        QCOMPARE(watcher.seen[0].text,
                 QString("В файле «huge.txt» матрица порядка 10001, а таблица принимает не больше "
                         "10000."));
        QCOMPARE(MatrixSize, 0);
    }

    // Files are read on a worker and shown as they come: of opens asked for one after another,
    // the last alone is shown (the first, even a bad one, is overtaken without a word), as one
    // step of the history; and a window closed while a file is read closes cleanly.
    void theLastOfSeveralOpensIsShown() {
        QByteArray large;  // a 400 x 400 matrix of "0": read well after the small one is asked
        // 399 zeros become 399 times "0,", and the last "0" closes the line: 400 cells in 800
        // bytes, 320,000 bytes in all.
        for (int i = 0; i < 400; ++i) large += QByteArray(399, '0').replace('0', "0,") + "0\n";
        const QString bad = Write("bad.csv", "0,1\n1\n");
        ErrorBoxWatcher watcher;
        // No events are processed between the three calls, so each open is overtaken by the next
        // before its result can be shown.
        form_->OpenMatrixFile(bad);
        form_->OpenMatrixFile(Write("large.csv", large));
        form_->OpenMatrixFile(Write("pair.csv", "0,1\n1,0\n"));
        form_->WaitOpened();
        QVERIFY(watcher.seen.empty());
        QCOMPARE(MatrixSize, 2);
        QCOMPARE(form_->SG1->Cells(2, 1), QString("1"));
        // One undo goes straight back to the empty start, which shows that the overtaken opens
        // left no steps of their own.
        form_->UndoClick();
        QCOMPARE(MatrixSize, 0);

        // No wait here: the window is destroyed while the read may still be running. The later
        // reset in cleanup then finds an empty pointer and does nothing.
        form_->OpenMatrixFile(dir_.filePath("large.csv"));
        form_.reset();
    }

    void saveWritesCsvThatOpensAsTheSameMatrix() {
        TypeInto(form_->Edit1, "3");
        Click(form_->BitBtn1);
        // Texts that strain the format: a separator inside a cell, quotes, and an empty cell at
        // the start of a line.
        const QStringList texts{"0", "1", "a;b", "1", "0", "\"x\"", "", "2", "0"};
        // Fills row by row: i = 5 goes to column 1 + 5 % 3 = 3 and row 1 + 5 / 3 = 2, so "x" with
        // its quotes ends the second line.
        for (int i = 0; i < 9; ++i) form_->SG1->SetCells(1 + i % 3, 1 + i / 3, texts[i]);
        const QString path = dir_.filePath("saved.csv");
        SaveMatrixFile(*form_->SG1, 3, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Cells are parted by commas, yet "a;b" is quoted too, since a semicolon also parts cells
        // when a file is opened. Quotes inside a cell are doubled, and an empty cell is written as
        // nothing.
        QCOMPARE(file.readAll(), QByteArray("0,1,\"a;b\"\r\n1,0,\"\"\"x\"\"\"\r\n,2,0\r\n"));
        // No temporary file left beside it.
        QCOMPARE(
            QDir(dir_.path()).entryList({"saved*", ".saved*", "*.tmp"}, QDir::Files | QDir::Hidden),
            QStringList{"saved.csv"});

        // Emptied first, so the texts compared below can only come from the file.
        for (int i = 0; i < 9; ++i) form_->SG1->SetCells(1 + i % 3, 1 + i / 3, "");
        form_->OpenMatrixFile(path);
        form_->WaitOpened();
        for (int i = 0; i < 9; ++i) QCOMPARE(form_->SG1->Cells(1 + i % 3, 1 + i / 3), texts[i]);
    }

    void aFailedSaveLeavesTheOldFileAsItWas() {
        QDir(dir_.path()).mkdir("locked");
        const QString old = Write("locked/old.csv", "kept");
        QFile::setPermissions(dir_.filePath("locked"),
                              QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        TypeInto(form_->Edit1, "1");
        Click(form_->BitBtn1);
        // Asked of the system rather than assumed: root may write into the folder whatever its
        // permissions say, and the save would then succeed.
        const bool writable = QFileInfo(dir_.filePath("locked")).isWritable();
        if (!writable) {
            QVERIFY_THROWS_EXCEPTION(Exception, SaveMatrixFile(*form_->SG1, 1, old));
            QFile file(old);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), QByteArray("kept"));
        }
        // Given back before the skip, which leaves the function at once; the temporary folder
        // could not delete the file inside otherwise.
        QFile::setPermissions(dir_.filePath("locked"), QFileDevice::ReadOwner |
                                                           QFileDevice::WriteOwner |
                                                           QFileDevice::ExeOwner);
        if (writable) QSKIP("this user writes into read-only folders (root)");
    }

    void aSaveWhereNoFileCanBeIsAClearError() {
        // An ordinary file stands where the path below needs a folder, so the save fails for every
        // user, root included.
        Write("plain", "a file, not a folder");
        TypeInto(form_->Edit1, "1");
        Click(form_->BitBtn1);
        try {
            SaveMatrixFile(*form_->SG1, 1, dir_.filePath("plain/matrix.csv"));
            QFAIL("saved into a file");
        } catch (const Exception& error) {
            QVERIFY2(QString::fromStdString(error.Message())
                         .startsWith("Не удалось сохранить файл «matrix.csv»: "),
                     error.what());
        }
    }

    void nothingToSaveBeforeAnOrder() {
        // An order of 0 is refused before anything is created, as the next check confirms.
        QVERIFY_THROWS_EXCEPTION(Exception, SaveMatrixFile(*form_->SG1, 0, dir_.filePath("x.csv")));
        QVERIFY(!QFile::exists(dir_.filePath("x.csv")));
    }

  private:
    QString Write(const QString& name, const QByteArray& content) {
        return WriteFile(dir_, name, content);
    }

    // Declared before the window, so it is destroyed after it and the folder outlasts any window
    // still open.
    QTemporaryDir dir_;
    std::unique_ptr<TForm1> form_;
};

QTEST_MAIN(MatrixFileTest)
#include "MatrixFileTest.moc"
