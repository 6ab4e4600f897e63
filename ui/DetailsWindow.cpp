#include "DetailsWindow.h"

#include <QContextMenuEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include "Application.h"
#include "DetailsPictures.h"
#include "NetworkDual.h"
#include "NumberText.h"
#include "ResultCues.h"

DetailsWindow::DetailsWindow(QWidget& form, ResultCues& cues, QLineEdit& constant,
                             QLineEdit& length, QLineEdit& estimate)
    : QWidget(&form, Qt::Tool), cues_(cues), estimate_(estimate), text_(new QPlainTextEdit(this)) {
    setWindowTitle(QStringLiteral("Подробно"));
    setObjectName(QStringLiteral("DetailsWindow"));
    text_->setReadOnly(true);
    text_->setAccessibleName(QStringLiteral("Подробно"));
    auto* tabs = new QTabWidget(this);
    tabs->addTab(text_, QStringLiteral("Сводка"));
    pictures_ = new DetailsPictures(*tabs);
    nodes_ = new QListWidget(tabs);
    nodes_->setAccessibleName(QStringLiteral("Узлы, которые должны остаться связанными"));
    nodes_->setToolTip(
        QStringLiteral("Отметьте узлы, которые должны остаться связанными (два и больше): сводка "
                       "будет о них — вероятность их разъединения, их разрезы и связи"));
    tabs->addTab(nodes_, QStringLiteral("Узлы"));
    connect(nodes_, &QListWidget::itemChanged, this, [this] { RunHandler([this] { Marked(); }); });
    connect(pictures_, &DetailsPictures::TerminalsPicked, this, [this](int first, int second) {
        RunHandler([this, first, second] {
            // The pair picked on the drawing, ticked in the list as if by hand.
            {
                const QSignalBlocker quiet(nodes_);
                for (int row = 0; row < nodes_->count(); ++row)
                    nodes_->item(row)->setCheckState(row == first || row == second ? Qt::Checked
                                                                                   : Qt::Unchecked);
            }
            Marked();
        });
    });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    resize(820, 620);
    connect(&cues, &ResultCues::Changed, this, [this] {
        if (isVisible()) RunHandler([this] { Refresh(); });
    });
    connect(new QShortcut(QKeySequence(Qt::Key_F2), &form), &QShortcut::activated, this,
            &DetailsWindow::Open);
    for (QLineEdit* field : {&constant, &length, &estimate}) field->installEventFilter(this);
}

void DetailsWindow::Open() {
    RunHandler([this] {
        Refresh();
        show();
        raise();
    });
}

QString DetailsWindow::Text() const {
    return text_->toPlainText();
}

void DetailsWindow::ListNodes() {
    // Kept, not only compared: a new network never takes the place of the one listed unnoticed.
    const std::shared_ptr<const NetworkDual> network =
        cues_.OfNetwork() ? cues_.Network() : nullptr;
    if (network == listed_) return;
    listed_ = network;
    const QSignalBlocker quiet(nodes_);
    nodes_->clear();
    if (!network) return;
    for (std::size_t v = 0; v < network->network.names.size(); ++v) {
        auto* item = new QListWidgetItem(
            QString::fromStdString(ShownName(network->network.names[v])), nodes_);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

void DetailsWindow::Marked() {
    std::vector<char> marked(static_cast<std::size_t>(nodes_->count()), 0);
    for (int row = 0; row < nodes_->count(); ++row)
        marked[static_cast<std::size_t>(row)] = nodes_->item(row)->checkState() == Qt::Checked;
    cues_.SetTerminals(std::move(marked));
}

void DetailsWindow::Refresh() {
    ListNodes();
    text_->setPlainText(cues_.Details());
    pictures_->Present(cues_.DetailsFound(), cues_.DetailsComing(), DecimalSeparator(),
                       cues_.DetailsBetween(), cues_.OfNetwork() ? cues_.Network() : nullptr);
    pictures_->SetStale(cues_.Stale());
}

void DetailsWindow::showEvent(QShowEvent* event) {
    cues_.SetDetailsShown(true);
    QWidget::showEvent(event);
}

void DetailsWindow::hideEvent(QHideEvent* event) {
    cues_.SetDetailsShown(false);
    QWidget::hideEvent(event);
}

bool DetailsWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick && watched == &estimate_) {
        Open();
        return true;
    }
    if (event->type() == QEvent::ContextMenu) {
        // The field's own menu, with the details at its end.
        auto* field = static_cast<QLineEdit*>(watched);
        QMenu* menu = field->createStandardContextMenu();
        menu->addSeparator();
        menu->addAction(QStringLiteral("Подробно…"), this, &DetailsWindow::Open);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
