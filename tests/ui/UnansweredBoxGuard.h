#pragma once

// A modal box that nobody answers would stop a test or a benchmark for ever. While this guard is
// alive, such a box ends the run with its text on stderr after `patienceMs`; a box the run
// answers (ErrorBoxWatcher answers within milliseconds) never reaches that.

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

class UnansweredBoxGuard {
  public:
    explicit UnansweredBoxGuard(int patienceMs = 3000) {
        timer_.setInterval(100);
        QObject::connect(&timer_, &QTimer::timeout, [this, patienceMs] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible()) return shown_.invalidate();
            // The same box all along: one answered and the next shown between two ticks is not
            // one box waiting (the pointer tracks the box itself, whatever address a new one has).
            if (!shown_.isValid() || box_.isNull() || box_.data() != modal) {
                box_ = modal;
                return shown_.start();
            }
            if (shown_.elapsed() < patienceMs) return;
            const auto* box = qobject_cast<QMessageBox*>(modal);
            std::fprintf(stderr, "FAIL: a modal %s nobody answers: %s\n",
                         modal->metaObject()->className(),
                         box ? qPrintable(box->text()) : qPrintable(modal->windowTitle()));
            std::fflush(stderr);
            std::_Exit(3);
        });
        timer_.start();
    }

  private:
    QTimer timer_;
    QElapsedTimer shown_;
    QPointer<QWidget> box_;
};
