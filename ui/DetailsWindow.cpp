/*
 * Gathers what is known about a result in one tool window: a summary, two pictures, tables of cuts
 * and links, and a list of nodes. Data comes from ResultCues, whose Changed signal leads to
 * Refresh while the window is visible; the ticked nodes, the disaster radius and whether the
 * window is shown go back to it. Open, reached by F2, a double click on the estimate or a field's
 * menu, refreshes first, because changes that came while the window was hidden were passed over.
 */
#include "DetailsWindow.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>

#include "Application.h"
#include "DetailsPictures.h"
#include "DetailsTables.h"
#include "Exception.h"
#include "NetworkDual.h"
#include "NodesModel.h"
#include "NodesTable.h"
#include "NumberText.h"
#include "ResultCues.h"
#include "ResultTable.h"

DetailsWindow::DetailsWindow(QWidget& form, ResultCues& cues, QLineEdit& constant,
                             QLineEdit& length, QLineEdit& estimate)
    : QWidget(&form, Qt::Tool), cues_(cues), estimate_(estimate), text_(new QPlainTextEdit(this)) {
    setWindowTitle(QStringLiteral("Подробно"));
    setObjectName(QStringLiteral("DetailsWindow"));
    text_->setReadOnly(true);
    text_->setAccessibleName(QStringLiteral("Подробно"));
    auto* tabs = new QTabWidget(this);
    tabs->addTab(text_, QStringLiteral("Сводка"));
    // Adds its two tabs itself while being constructed, so its place between the summary and the
    // cuts sets the order of the tabs.
    pictures_ = new DetailsPictures(*tabs);
    cuts_ = new ResultTable(QStringLiteral("Разрезы"), tabs);
    links_ = new ResultTable(QStringLiteral("Связи"), tabs);
    nodes_ = new NodesTable(tabs);
    tabs->addTab(cuts_, QStringLiteral("Разрезы"));
    tabs->addTab(links_, QStringLiteral("Связи"));
    tabs->addTab(nodes_, QStringLiteral("Узлы"));
    connect(&nodes_->Model(), &NodesModel::Ticked, this, [this](const std::vector<char>& ticked) {
        RunHandler([this, &ticked] { cues_.SetTerminals(ticked); });
    });
    connect(pictures_, &DetailsPictures::TerminalsPicked, this, [this](int first, int second) {
        RunHandler([this, first, second] {
            // The pair picked on the drawing, ticked in the list as if by hand.
            std::vector<char> ticked(nodes_->Model().TickedNodes().size(), 0);
            // A negative number turns into a huge one in the cast and fails the bound, as does a
            // node beyond the list. With five nodes, picking 1 and 3 gives 0, 1, 0, 1, 0; earlier
            // ticks are dropped.
            for (const int node : {first, second})
                if (static_cast<std::size_t>(node) < ticked.size())
                    ticked[static_cast<std::size_t>(node)] = 1;
            nodes_->Model().SetTicked(ticked);
        });
    });
    // The disasters' radius: read once it is left or entered; blank weighs none.
    auto* radiusRow = new QHBoxLayout;
    auto* radiusLabel = new QLabel(QStringLiteral("Радиус бедствия, км:"), this);
    radius_ = new QLineEdit(this);
    radius_->setObjectName(QStringLiteral("DisasterRadius"));
    radius_->setAccessibleName(radiusLabel->text());
    radius_->setMaximumWidth(100);
    radiusLabel->setBuddy(radius_);
    radiusFault_ = new QLabel(this);
    radiusFault_->setStyleSheet(QStringLiteral("color: #c62828"));
    radiusRow->addWidget(radiusLabel);
    radiusRow->addWidget(radius_);
    radiusRow->addWidget(radiusFault_, 1);
    connect(radius_, &QLineEdit::editingFinished, this, [this] {
        RunHandler([this] {
            const QString text = radius_->text().trimmed();
            // Stays 0 for a blank field, which counts as good input and is passed on as a radius
            // of zero.
            double km = 0;
            bool good = text.isEmpty();
            if (!good) try {
                    const long double read = StrToFloat(text.toStdString(), DecimalSeparator());
                    // Zero, negative numbers, infinity and NaN are refused here, and text that is
                    // no number in the catch below; all get the same message.
                    good = std::isfinite(read) && read > 0;
                    if (good) km = static_cast<double>(read);
                } catch (const EConvertError&) {
                    good = false;
                }
            radiusFault_->setText(good ? QString()
                                       : QStringLiteral("Радиус — число километров больше нуля"));
            // After a fault the cues are not called, so the radius they were last given stands
            // while the message shows.
            if (good) cues_.SetDisasterRadius(km);
        });
    });
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(radiusRow);
    layout->addWidget(tabs);
    resize(820, 620);
    connect(&cues, &ResultCues::Changed, this, [this] {
        if (isVisible()) RunHandler([this] { Refresh(); });
    });
    // The shortcut belongs to the form, where the user is while this window is still hidden.
    connect(new QShortcut(QKeySequence(Qt::Key_F2), &form), &QShortcut::activated, this,
            &DetailsWindow::Open);
    // The fields stay the form's; eventFilter sees their events first and relies on each watched
    // object being a QLineEdit.
    for (QLineEdit* field : {&constant, &length, &estimate}) field->installEventFilter(this);
}

DetailsWindow::~DetailsWindow() {
    // The radius field loses the focus as the window's children go, and says its editing is
    // finished to a window that is no longer there.
    disconnect(radius_, nullptr, this, nullptr);
}

void DetailsWindow::Open() {
    RunHandler([this] {
        Refresh();
        show();
        raise();
    });
}

QString DetailsWindow::DisasterRadiusFault() const {
    return radiusFault_->text();
}

QString DetailsWindow::Text() const {
    return text_->toPlainText();
}

void DetailsWindow::ListNodes() {
    // Kept, not only compared: a new network never takes the place of the one listed unnoticed.
    const std::shared_ptr<const NetworkDual> network =
        cues_.OfNetwork() ? cues_.Network() : nullptr;
    // Compared by address. Holding a share in `listed_` keeps that address from being reused by a
    // later network, and an unchanged network leaves the model, with its ticks, untouched.
    if (network == listed_) return;
    listed_ = network;
    nodes_->Model().SetNetwork(network, DecimalSeparator());
}

// The text and the stale marks are renewed at each call, the pictures and tables once a compute,
// so frequent Changed signals do not rebuild them.
void DetailsWindow::Refresh() {
    ListNodes();
    text_->setPlainText(cues_.Details());
    pictures_->Present(cues_.DetailsFound(), cues_.DetailsComing(), DecimalSeparator(),
                       cues_.DetailsBetween(), cues_.OfNetwork() ? cues_.Network() : nullptr);
    pictures_->SetStale(cues_.Stale());
    const auto& found = cues_.DetailsFound();
    const auto counted = cues_.DetailsCuts();
    if (found && found->found && counted) {
        if (tabled_ != found->compute) {  // made once a compute, as the pictures are
            tabled_ = found->compute;
            cuts_->Show(CutsTable(*found->found, counted->d, counted->count, cues_.DetailsBetween(),
                                  counted->faces, DecimalSeparator()));
            links_->Show(LinksTable(*found->found, DecimalSeparator()));
        }
    } else {
        // Lets the tables be made again if the same compute returns after these notes.
        tabled_ = -1;
        const QString none = cues_.DetailsComing() ? QStringLiteral("Ищутся…")
                                                   : QStringLiteral("Для этой таблицы их нет.");
        cuts_->Show({none, {}, {}});
        links_->Show({none, {}, {}});
    }
    for (ResultTable* table : {cuts_, links_}) table->SetStale(cues_.Stale());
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
    // Only the estimate opens the details this way; the other two fields keep the usual selecting
    // of a word. Returning true stops the event before the field acts on it.
    if (event->type() == QEvent::MouseButtonDblClick && watched == &estimate_) {
        Open();
        return true;
    }
    if (event->type() == QEvent::ContextMenu) {
        // The field's own menu, with the details at its end.
        auto* field = static_cast<QLineEdit*>(watched);
        // The caller owns this menu. popup returns at once, with the menu still open, so it cannot
        // be deleted here and deletes itself on closing instead.
        QMenu* menu = field->createStandardContextMenu();
        menu->addSeparator();
        menu->addAction(QStringLiteral("Подробно…"), this, &DetailsWindow::Open);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
        // Handled here; otherwise the field would open its own menu as well.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
