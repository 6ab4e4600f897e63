#include "Unit1.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QShortcut>
#include <QStringList>
#include <vector>

#include "AnalysisJob.h"
#include "Application.h"
#include "ComputeCommand.h"
#include "DetailsWindow.h"
#include "FileFormats.h"
#include "FormLook.h"
#include "GridFileDrop.h"
#include "MatrixFile.h"
#include "MatrixSizeCommand.h"
#include "MatrixStore.h"
#include "ResultCues.h"

TForm1* Form1 = nullptr;

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
    setupUi(this);
    caption_ = windowTitle();
    ApplyFormLook(*this, *this);
    // What a form file cannot hold: a fixed tool-like frame with only a close button, always on
    // top, at its place on the screen, and the grid as the first control to get the focus.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    move(261, 136);
    SG1->setFocus(Qt::OtherFocusReason);
    // Queued: the drop ends before any box of the opening is shown.
    connect(new GridFileDrop(SG1), &GridFileDrop::FileDropped, this, &TForm1::OpenMatrixFile,
            Qt::QueuedConnection);
    cues_ = new ResultCues(*Edit1, *Edit4, *SG1, *Edit5, *Edit2, *Edit3);
    details_ = new DetailsWindow(*this, *cues_, *Edit5, *Edit2, *Edit3);
    // The grid's long work (a large paste) goes to the window's one background job.
    SG1->SetHandOff([this](std::function<TStringGrid::Landing()> work) {
        cues_->Job().Prepare<TStringGrid::Landing>(
            AnalysisJob::Kind::Paste, std::move(work),
            [](AnalysisJob::Prepared<TStringGrid::Landing> landing) {
                RunHandler([&] { landing.Take()(); });
            });
    });
    // Edit fields keep these keys for their own text; the grid's editor hands them to the grid.
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), this), &QShortcut::activated, this,
            &TForm1::UndoClick);
    for (const QKeySequence& keys :
         {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this, &TForm1::RedoClick);
}

void TForm1::BitBtn1Click() {
    RunHandler([this] { MatrixSizeCommand(*Edit1, *Edit4, *SG1, *BitBtn2); });
}

void TForm1::BitBtn2Click() {
    RunHandler([this] {
        ComputeOutcome outcome =
            ComputeCommand(*SG1, *Edit5, *Edit2, *Edit4, *Edit3,
                           [this](const DualTable& table) { return cues_->NetworkCutsOf(table); });
        const std::exception_ptr unreadP = outcome.unreadP;
        cues_->Computed(std::move(outcome));
        if (unreadP) std::rethrow_exception(unreadP);
    });
}

void TForm1::OpenMatrixFile(const QString& path) {
    // Read on a worker: a file of megabytes, or a network to embed, never holds up the window.
    // It is shown when read, unless another open came after it.
    cues_->Job().Prepare<OpenedFile>(
        AnalysisJob::Kind::Open, [path] { return ReadOpenedFile(path); },
        [this, path](AnalysisJob::Prepared<OpenedFile> opened) {
            RunHandler([&] {
                cues_->SetNetwork(ShowOpenedFile(opened.Take(), *Edit1, *Edit4, *SG1, *BitBtn2));
                cues_->Opened(BitBtn2->isEnabled());
                ShowFileInTitle(path);
            });
        });
}

void TForm1::WaitOpened() const {
    cues_->Job().WaitPrepared();
}

void TForm1::UndoClick() {
    RunHandler([this] { SG1->History().undo(); });
}

void TForm1::RedoClick() {
    RunHandler([this] { SG1->History().redo(); });
}

namespace {

// The open dialog's filters, from the registry of what the window opens: every kind, the graph
// files alone, and any file.
QString OpenFilter() {
    auto patterns = [](const std::vector<FileKind>& kinds) {
        QStringList list;
        for (const std::string_view extension : ExtensionsOf(kinds))
            list << QStringLiteral("*.") +
                        QString::fromUtf8(extension.data(),
                                          static_cast<qsizetype>(extension.size()));
        return list.join(QLatin1Char(' '));
    };
    return QStringLiteral("Матрицы и сети (%1);;Сети GraphML и GML (%2);;Все файлы (*)")
        .arg(patterns({FileKind::Matrix, FileKind::EdgeList, FileKind::GraphML, FileKind::GML}),
             patterns({FileKind::GraphML, FileKind::GML}));
}

}  // namespace

void TForm1::OpenMatrixClick() {
    const QString path =
        QFileDialog::getOpenFileName(this, QStringLiteral("Открыть матрицу"), {}, OpenFilter());
    if (!path.isEmpty()) OpenMatrixFile(path);
}

void TForm1::SaveMatrixClick() {
    const QString path =
        QFileDialog::getSaveFileName(this, QStringLiteral("Сохранить матрицу"),
                                     QStringLiteral("matrix.csv"), QStringLiteral("CSV (*.csv)"));
    if (!path.isEmpty())
        RunHandler([&] {
            SaveMatrixFile(*SG1, MatrixSize, path);
            ShowFileInTitle(path);
        });
}

void TForm1::ShowFileInTitle(const QString& path) {
    // The desktop's habit: the file's name first, then the program's caption.
    setWindowTitle(QFileInfo(path).fileName() + QStringLiteral(" — ") + caption_);
}
