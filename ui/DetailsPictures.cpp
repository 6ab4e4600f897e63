/*
 * Turns finished findings into two tabs, a chart and an explorable drawing, and puts a line of
 * text where either is missing. The constructor builds the widgets once; Present then chooses
 * between picture and text and hands each half to ShowCurve and ShowDrawing. The number kept in
 * `shown_` lets a repeated call for the same compute return early. Search runs as the user types
 * and again after a new drawing, since its count is of one scene. SetStale changes labels alone.
 */
#include "DetailsPictures.h"

#include <QChartView>
#include <QGraphicsSimpleTextItem>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "Application.h"
#include "CurveChart.h"
#include "DrawingExplorer.h"
#include "DrawingScene.h"
#include "DrawingWords.h"

namespace {

// The captions also serve as accessible names, and SetStale builds the tab text from them afresh,
// so marking twice does not double the suffix.
const QString CurveTab = QStringLiteral("График U(p)"), DrawingTab = QStringLiteral("Схема сети"),
              StaleTab = QStringLiteral(" (устарела)");

std::unique_ptr<QGraphicsScene> Note(const QString& text) {
    auto scene = std::make_unique<QGraphicsScene>();
    scene->addSimpleText(text);
    return scene;
}

}  // namespace

// The chart view and the drawing page start without a parent and get one from addTab; the other
// widgets hang on the page at once. `drawingPage_` has to stay declared before them, as members
// are initialised in order of declaration.
DetailsPictures::DetailsPictures(QTabWidget& tabs)
    : QObject(&tabs),
      tabs_(tabs),
      curve_(new QChartView),
      drawingPage_(new QWidget),
      drawing_(new DrawingExplorer(drawingPage_)),
      search_(new QLineEdit(drawingPage_)),
      found_(new QLabel(drawingPage_)),
      stale_(new QLabel(drawingPage_)),
      fit_(new QToolButton(drawingPage_)) {
    curve_->setRenderHint(QPainter::Antialiasing);
    curve_->setAccessibleName(CurveTab);
    drawing_->setAccessibleName(DrawingTab);
    search_->setPlaceholderText(QStringLiteral("Найти узел по имени"));
    search_->setAccessibleName(QStringLiteral("Найти узел по имени"));
    search_->setClearButtonEnabled(true);
    fit_->setText(QStringLiteral("Вся схема"));
    fit_->setToolTip(QStringLiteral("Показать схему целиком"));
    auto* hint = new QLabel(
        QStringLiteral("Колесо — масштаб, перетаскивание — сдвиг, два щелчка по узлам — пара, "
                       "связность которой считать"),
        drawingPage_);
    hint->setWordWrap(true);
    stale_->setText(
        QStringLiteral("Схема устарела: данные изменились после вычисления; нажмите «Вычислить»."));
    stale_->setStyleSheet(QStringLiteral("color: #8b0000; font-weight: bold"));
    stale_->hide();
    auto* bar = new QHBoxLayout;
    bar->addWidget(search_, 1);
    bar->addWidget(found_);
    bar->addWidget(fit_);
    auto* page = new QVBoxLayout(drawingPage_);
    page->addLayout(bar);
    page->addWidget(hint);
    page->addWidget(stale_);
    page->addWidget(drawing_, 1);
    tabs.addTab(curve_, CurveTab);
    tabs.addTab(drawingPage_, DrawingTab);
    connect(fit_, &QToolButton::clicked, this, [this] { RunHandler([this] { drawing_->Fit(); }); });
    connect(search_, &QLineEdit::textChanged, this, [this] { RunHandler([this] { Search(); }); });
    // Return repeats the search for unchanged text, which textChanged would not report.
    connect(search_, &QLineEdit::returnPressed, this, [this] { RunHandler([this] { Search(); }); });
    connect(drawing_, &DrawingExplorer::TerminalsPicked, this, &DetailsPictures::TerminalsPicked);
}

QGraphicsView& DetailsPictures::DrawingView() {
    return *drawing_;
}

void DetailsPictures::Present(const std::optional<AnalysisJob::Result>& details, bool coming,
                              char separator, const QString& between,
                              std::shared_ptr<const NetworkDual> network) {
    if (!details) {
        // Forgets the painted compute: if 5 was painted, gave way to these notes and comes again,
        // it differs from -1 and is painted anew.
        shown_ = -1;
        const QString curve =
            coming ? QStringLiteral("Строится…") : QStringLiteral("Для этой таблицы графика нет.");
        const QString drawing =
            coming ? QStringLiteral("Строится…") : QStringLiteral("Для этой таблицы схемы нет.");
        ShowCurve(nullptr, curve, separator, {});
        ShowDrawing(nullptr, drawing, {}, nullptr, separator, nullptr);
        return;
    }
    // A change of `between`, `network` or `separator` under the same number is not painted, so
    // findings for another pair need a number of their own.
    if (shown_ == details->compute) return;  // painted already: a refresh of the text only
    shown_ = details->compute;
    // Null when the result holds no findings; both pictures then fall back to their failure notes.
    const Findings* found = details->found ? &*details->found : nullptr;
    ShowCurve(found && found->curve ? &*found->curve : nullptr,
              QStringLiteral("График построить не удалось."), separator, between);
    ShowDrawing(found && found->drawing ? &*found->drawing : nullptr,
                found && !found->noDrawing.empty()
                    ? QStringLiteral("Граф не планарный: его не нарисовать.")
                    : QStringLiteral("Нарисовать сеть не удалось."),
                between, found, separator, std::move(network));
}

void DetailsPictures::SetStale(bool stale) {
    stale_->setVisible(stale);
    tabs_.setTabText(tabs_.indexOf(curve_), stale ? CurveTab + StaleTab : CurveTab);
    tabs_.setTabText(tabs_.indexOf(drawingPage_), stale ? DrawingTab + StaleTab : DrawingTab);
}

void DetailsPictures::ShowCurve(const UCurve* curve, const QString& note, char separator,
                                const QString& between) {
    // setChart gives the new chart to the view and leaves the previous one to the caller, hence
    // the delete after the swap. A fresh QChartView already holds an empty chart, so the first
    // call has one to delete too.
    QChart* old = curve_->chart();
    if (curve) {
        QChart* chart = MakeCurveChart(*curve, PictureLanguage::Russian, separator);
        if (!between.isEmpty()) chart->setTitle(chart->title() + QStringLiteral(", ") + between);
        curve_->setChart(chart);
    } else {
        auto* chart = new QChart;
        chart->setTitle(note);
        curve_->setChart(chart);
    }
    delete old;
}

void DetailsPictures::ShowDrawing(const Drawing* drawing, const QString& note,
                                  const QString& between, const Findings* found, char separator,
                                  std::shared_ptr<const NetworkDual> network) {
    if (!drawing) {
        drawing_->Show(Note(note));
    } else {
        std::unique_ptr<DrawingScene> scene =
            MakeDrawingScene(*drawing, PictureLanguage::Russian, separator);
        if (!between.isEmpty()) {  // above the picture: whose weak links these are
            QGraphicsSimpleTextItem* title =
                scene->addSimpleText(QStringLiteral("Слабые места связности ") + between);
            title->setPos(8, 4);
        }
        // Made before the scene is moved into the explorer, as `scene` is null afterwards. Both
        // callbacks below share the words, which live until the last copy of either is gone.
        const auto words = std::make_shared<DrawingWords>(*scene, network, found, separator);
        drawing_->Show(std::move(scene));
        drawing_->SetWords([words](int node) { return words->Node(node); },
                           [words](int line) { return words->Line(line); });
        // Picking needs a network and a drawing not marked `dual`, because TerminalsPicked speaks
        // in nodes of the network.
        drawing_->SetPicking(network && !drawing->dual);
    }
    // The old count was of the previous scene; a name still in the field is looked up again in the
    // new one.
    found_->clear();
    if (!search_->text().isEmpty()) Search();
}

void DetailsPictures::Search() {
    const QString text = search_->text().trimmed();
    if (text.isEmpty()) {
        found_->clear();
        // With the text blank, or nothing but spaces, the ring goes back to the chosen nodes;
        // there may be no drawing to ring, hence the test.
        if (drawing_->Drawing()) drawing_->Drawing()->Ring(drawing_->Drawing()->Chosen());
        return;
    }
    const int count = drawing_->Find(text);
    found_->setText(count == 0   ? QStringLiteral("не найден")
                    : count == 1 ? QStringLiteral("найден")
                                 : QStringLiteral("найдено: %1").arg(count));
}
