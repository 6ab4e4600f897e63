// The error box: where every failure of a click handler ends up.
#include <QtTest>
#include <stdexcept>

#include "Application.h"
#include "Exception.h"
#include "WindowDriver.h"

// Checks the text, title and behaviour of the box that reports an exception. Two table-driven
// tests feed ErrorBoxText and ApplicationTitle directly; the others throw inside RunHandler and
// read what an ErrorBoxWatcher recorded in seen. The watcher has to exist before RunHandler is
// called, since the box comes up during that call. The tests share no members, so each one opens
// its own window if it needs one.
class ErrorBoxTest : public QObject {
    Q_OBJECT
  private slots:
    // Only the last character decides: a letter, digit or colon gains a full stop, while the other
    // endings listed, and an empty message, stay as they are. Thus "at:" becomes "at:." but "x,"
    // is unchanged.
    void fullStopRule_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a letter") << "'' is not a valid integer value"
                                  << "'' is not a valid integer value.";
        QTest::newRow("a digit") << "больше 100"
                                 << "больше 100.";
        QTest::newRow("a colon") << "at:"
                                 << "at:.";
        QTest::newRow("a full stop") << "Done."
                                     << "Done.";
        QTest::newRow("a blank") << "ends in a blank "
                                 << "ends in a blank ";
        QTest::newRow("an apostrophe") << "'x'"
                                       << "'x'";
        QTest::newRow("a closing parenthesis") << "(x)"
                                               << "(x)";
        QTest::newRow("a comma") << "x,"
                                 << "x,";
        QTest::newRow("a hyphen") << "x-"
                                  << "x-";
        QTest::newRow("empty") << ""
                               << "";
    }
    void fullStopRule() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(ErrorBoxText(message), shown);
    }

    // The title is the file name without its directories, cut at the first dot rather than the
    // last, so "Project1.release.exe" gives "Project1". Capitals after the first letter become
    // small, Cyrillic too, but a small first letter is not raised.
    void applicationTitle_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("plain") << "/usr/bin/planar-reliability"
                               << "planar-reliability";
        QTest::newRow("capitals") << "/opt/PLANAR.exe"
                                  << "Planar";
        QTest::newRow("dots") << "C:/x/Project1.release.exe"
                              << "Project1";
        QTest::newRow("cyrillic") << "/bin/ГРАФ"
                                  << "Граф";
    }
    void applicationTitle() {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(ApplicationTitle(path), title);
    }

    void aFailingHandlerStopsAndShowsAModalStopBox() {
        auto form = OpenWindow();
        ErrorBoxWatcher watcher;
        bool reachedAfterThrow = false;
        RunHandler([&] {
            form->Edit3->setText("written before");
            throw EConvertError("'abc' is not a valid integer value");
            reachedAfterThrow = true;
        });
        // A failed QCOMPARE returns from the test, so seen[0] is read only when a box was
        // recorded.
        QCOMPARE(watcher.seen.size(), std::size_t{1});
        const SeenErrorBox& box = watcher.seen[0];
        QCOMPARE(box.text, QString("'abc' is not a valid integer value."));
        QCOMPARE(box.caption, ApplicationTitle(QApplication::applicationFilePath()));
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY(box.modal);
        QVERIFY(box.parentless);
        QVERIFY(box.staysOnTop);
        QVERIFY(!reachedAfterThrow);
        // What the handler wrote before throwing stays; nothing is rolled back.
        QCOMPARE(form->Edit3->text(), QString("written before"));
    }

    void aMessageQuotingMarkupShowsItAsTyped() {
        ErrorBoxWatcher watcher;
        RunHandler(
            [] { throw EConvertError("'<img src=x><b>1</b>' is not a valid integer value"); });
        QCOMPARE(watcher.seen.size(), std::size_t{1});
        // With Qt's automatic text format the tags could be rendered instead of shown.
        QCOMPARE(watcher.seen[0].textFormat, Qt::PlainText);
        QCOMPARE(watcher.seen[0].text,
                 QString("'<img src=x><b>1</b>' is not a valid integer value."));
    }

    void afterTheBoxTheWindowIsUsableWithFocusBack() {
        auto form = OpenWindow();
        form->Edit4->setFocus(Qt::MouseFocusReason);
        {
            ErrorBoxWatcher watcher;
            // Not an EConvertError: other standard exceptions must reach the box as well.
            RunHandler([] { throw std::runtime_error("other failure"); });
            QCOMPARE(watcher.seen.size(), std::size_t{1});
        }
        // Focus and activation can come back through later window-system events, so these two
        // checks retry while the event loop runs.
        QTRY_COMPARE(QApplication::focusWidget(), form->Edit4);
        QTRY_COMPARE(QApplication::activeWindow(), form.get());
        QVERIFY(form->isEnabled());
        QVERIFY(form->windowFlags() & Qt::WindowStaysOnTopHint);
        QTest::keyClicks(form->Edit4, "0,5");
        QCOMPARE(form->Edit4->text(), QString("0,5"));
    }
};

QTEST_MAIN(ErrorBoxTest)
#include "ErrorBoxTest.moc"
