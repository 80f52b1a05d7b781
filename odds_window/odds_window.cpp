#include "odds_window/odds_window.h"

#include "odds/report_formats.h"
#include "odds_window/figures_table.h"
#include "odds_window/odds_charts.h"
#include "qt_common/application_icon.h"
#include "qt_common/info_box.h"
#include "qt_common/template_fonts.h"

#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QSpinBox>
#include <QVBoxLayout>

#include <array>
#include <limits>
#include <thread>

namespace zorvane {
namespace {

constexpr const char* kWindowTitle = "Zorvane 中奖概率";
constexpr const char* kStartText = "开始";
constexpr const char* kStopText = "停止";
constexpr auto kProgressInterval = std::chrono::milliseconds(100);

struct NumberField {
    QSpinBox* OddsWindow::*box;
    const char* role;
    const char* label;
    int lowest;
    int highest;
    int initial;
};

QString text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

QString finishedText(const OddsReport& report)
{
    if (report.partial)
        return text("部分结果：已停止，完成 %1 / %2 次自动买")
            .arg(report.runs.count())
            .arg(report.request.runs);
    return text("完成 %1 次自动买").arg(report.runs.count());
}

} // namespace

OddsWindow::OddsWindow(QWidget* parent)
    : QWidget(parent)
    , startStopButton_(new QPushButton(text(kStartText)))
    , progress_(new QProgressBar)
    , status_(new QLabel)
    , figures_(new FiguresTable)
    , saveChartButton_(new QPushButton(text("保存图表…")))
    , saveFiguresButton_(new QPushButton(text("保存数据…")))
    , charts_(new OddsCharts)
{
    setWindowTitle(text(kWindowTitle));
    setWindowIcon(applicationIcon());
    QFont windowFont = font();
    windowFont.setFamilies(fontFamiliesFor("微软雅黑"));
    setFont(windowFont);

    constexpr int most = std::numeric_limits<int>::max();
    const std::array fields{
        NumberField{&OddsWindow::totalPersonTimes_, "totalPersonTimes", "商品所需总人次数", 1, most, 7088},
        NumberField{&OddsWindow::personTimesPerBatch_, "personTimesPerBatch", "一次买几人次", 1, most, 100},
        NumberField{&OddsWindow::runs_, "runs", "自动买次数", 1, static_cast<int>(kMostRuns), 1000},
        NumberField{&OddsWindow::start_, "start", "起始时钟（毫秒）", 0, most, 0},
    };
    auto* form = new QFormLayout;
    for (const NumberField& field : fields) {
        auto* box = new QSpinBox;
        box->setObjectName(text(field.role));
        box->setRange(field.lowest, field.highest);
        box->setValue(field.initial);
        box->setAccessibleName(text(field.label));
        form->addRow(text(field.label), box);
        this->*field.box = box;
    }

    startStopButton_->setObjectName(QStringLiteral("startStopButton"));
    progress_->setObjectName(QStringLiteral("progress"));
    status_->setObjectName(QStringLiteral("status"));
    figures_->setObjectName(QStringLiteral("figures"));
    saveChartButton_->setObjectName(QStringLiteral("saveChartButton"));
    saveFiguresButton_->setObjectName(QStringLiteral("saveFiguresButton"));
    charts_->setObjectName(QStringLiteral("charts"));
    progress_->setValue(0);
    progress_->setAccessibleName(text("进度"));
    showStatus(QString());
    saveChartButton_->setEnabled(false);
    saveFiguresButton_->setEnabled(false);

    auto* saveButtons = new QHBoxLayout;
    saveButtons->addWidget(saveChartButton_);
    saveButtons->addWidget(saveFiguresButton_);
    auto* left = new QVBoxLayout;
    left->addLayout(form);
    left->addWidget(startStopButton_);
    left->addWidget(progress_);
    left->addWidget(status_);
    left->addWidget(figures_, 1);
    left->addLayout(saveButtons);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 2);
    layout->addWidget(charts_, 3);
    resize(1100, 680);

    connect(startStopButton_, &QPushButton::clicked, this, &OddsWindow::startOrStop);
    connect(saveChartButton_, &QPushButton::clicked, this, [this] {
        askAndSave("保存图表", "zorvane-odds.png", "PNG 图片 (*.png)", &OddsWindow::saveChart);
    });
    connect(saveFiguresButton_, &QPushButton::clicked, this, [this] {
        askAndSave("保存数据", "zorvane-odds.csv", "CSV 文件 (*.csv)", &OddsWindow::saveFigures);
    });
    progressTimer_.setInterval(kProgressInterval);
    connect(&progressTimer_, &QTimer::timeout, this, &OddsWindow::followProgress);
}

// The engine's destructor stops its runs and waits for them.
OddsWindow::~OddsWindow() = default;

void OddsWindow::startOrStop()
{
    if (running())
        engine_->stop();
    else
        start();
}

void OddsWindow::startWith(const OddsRequest& request)
{
    totalPersonTimes_->setValue(request.totalPersonTimes);
    personTimesPerBatch_->setValue(request.personTimesPerBatch);
    runs_->setValue(static_cast<int>(std::min<std::int64_t>(request.runs, kMostRuns)));
    start_->setValue(
        static_cast<int>(std::min<std::uint32_t>(request.start, std::numeric_limits<int>::max())));
    if (!running())
        start();
}

void OddsWindow::start()
{
    OddsRequest request;
    request.totalPersonTimes = totalPersonTimes_->value();
    request.personTimesPerBatch = personTimesPerBatch_->value();
    request.runs = runs_->value();
    request.start = static_cast<std::uint32_t>(start_->value());
    request.threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    if (const auto reason = refusalReason(request)) {
        showInfoBox(QString::fromStdString(*reason));
        return;
    }
    runningRequest_ = request;
    engine_ = std::make_unique<OddsEngine>(request);
    report_.reset();
    figures_->clearFigures();
    charts_->clear();
    progress_->setRange(0, static_cast<int>(request.runs));
    progress_->setValue(0);
    showStatus(text("正在自动买……"));
    startStopButton_->setText(text(kStopText));
    saveChartButton_->setEnabled(false);
    saveFiguresButton_->setEnabled(false);
    progressTimer_.start();
}

void OddsWindow::followProgress()
{
    progress_->setValue(static_cast<int>(engine_->finishedRuns()));
    if (engine_->finished())
        finish();
}

void OddsWindow::finish()
{
    progressTimer_.stop();
    OddsOutcome outcome = engine_->wait();
    engine_.reset();
    report_ = makeOddsReport(runningRequest_, std::move(outcome));
    progress_->setValue(static_cast<int>(report_->runs.count()));
    showStatus(finishedText(*report_));
    figures_->showReport(*report_);
    charts_->showReport(*report_);
    startStopButton_->setText(text(kStartText));
    saveChartButton_->setEnabled(true);
    saveFiguresButton_->setEnabled(true);
}

// A screen reader names the status line by what it says, and by its role while it says nothing.
void OddsWindow::showStatus(const QString& status)
{
    status_->setText(status);
    status_->setAccessibleName(status.isEmpty() ? text("状态") : status);
}

bool OddsWindow::saveChart(const QString& path)
{
    return charts_->saveAsPng(path);
}

bool OddsWindow::saveFigures(const QString& path)
{
    if (!report_)
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const std::string csv = formatCsv(*report_);
    file.write(csv.data(), static_cast<qint64>(csv.size()));
    return file.commit();
}

void OddsWindow::askAndSave(const char* caption, const char* suggestedName, const char* filter,
                            bool (OddsWindow::*save)(const QString&))
{
    const QString path = QFileDialog::getSaveFileName(this, text(caption), text(suggestedName), text(filter));
    if (path.isEmpty())
        return;
    if (!(this->*save)(path))
        showInfoBox(text("无法保存到 %1").arg(path));
}

} // namespace zorvane
