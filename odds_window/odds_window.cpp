#include "odds_window/odds_window.h"

#include "odds/odds_form.h"
#include "odds/report_csv.h"
#include "odds_window/figures_table.h"
#include "odds_window/odds_charts.h"
#include "qt_common/application_icon.h"
#include "qt_common/info_box.h"
#include "qt_common/template_fonts.h"

#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>

#include <array>
#include <thread>

namespace zorvane {
namespace {

constexpr auto kProgressInterval = std::chrono::milliseconds(100);

QString text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

} // namespace

OddsWindow::OddsWindow(QWidget* parent)
    : QWidget(parent)
    , startStopButton_(new QPushButton(text(kStartText)))
    , progress_(new QProgressBar)
    , status_(new QLabel)
    , verdict_(new QLabel)
    , figures_(new FiguresTable)
    , saveChartButton_(new QPushButton(text("保存图表…")))
    , saveFiguresButton_(new QPushButton(text("保存数据…")))
    , charts_(new OddsCharts)
{
    setWindowTitle(text(kOddsWindowTitle));
    setWindowIcon(applicationIcon());
    QFont windowFont = font();
    windowFont.setFamilies(fontFamiliesFor("微软雅黑"));
    setFont(windowFont);

    auto* form = new QFormLayout;
    for (const OddsFormField& field : kOddsFormFields) {
        auto* box = new QLineEdit(text(field.initial));
        box->setObjectName(text(field.role));
        box->setAccessibleName(text(field.label));
        if (field.optional)
            box->setPlaceholderText(text(kOptionalFieldHint));
        form->addRow(text(field.label), box);
        boxes_.push_back(box);
        connect(box, &QLineEdit::textEdited, this, &OddsWindow::markFiguresStale);
    }

    startStopButton_->setObjectName(QStringLiteral("startStopButton"));
    progress_->setObjectName(QStringLiteral("progress"));
    status_->setObjectName(QStringLiteral("status"));
    status_->setWordWrap(true);
    verdict_->setObjectName(QStringLiteral("verdict"));
    verdict_->setWordWrap(true);
    verdict_->setAccessibleName(text("结论"));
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
    left->addWidget(verdict_);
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
    const auto texts = oddsFormTexts(request);
    for (std::size_t i = 0; i < texts.size(); ++i)
        boxes_[i]->setText(QString::fromStdString(texts[i]));
    if (!running())
        start();
}

void OddsWindow::start()
{
    std::array<std::string, kOddsFormFields.size()> texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = boxes_[i]->text().toStdString();
    const auto read =
        readOddsForm(texts, static_cast<int>(std::max(1u, std::thread::hardware_concurrency())));
    if (const auto* problem = std::get_if<std::string>(&read)) {
        showStatus(QString::fromStdString(*problem));
        return;
    }
    const OddsRequest& request = std::get<OddsRequest>(read);
    runningRequest_ = request;
    engine_ = std::make_unique<OddsEngine>(request);
    report_.reset();
    figures_->clearFigures();
    charts_->clear();
    verdict_->clear();
    progress_->setRange(0, static_cast<int>(request.runs));
    progress_->setValue(0);
    showStatus(text(kRunningText));
    startStopButton_->setText(text(kStopText));
    saveChartButton_->setEnabled(false);
    saveFiguresButton_->setEnabled(false);
    progressTimer_.start();
}

// Figures that no longer match the boxes stay, for comparison, but say what they belong to.
void OddsWindow::markFiguresStale()
{
    if (!report_ || running())
        return;
    showStatus(QString::fromStdString(staleFiguresText(report_->request)));
    charts_->markStale();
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
    showStatus(QString::fromStdString(finishedText(*report_)));
    verdict_->setText(QString::fromStdString(verdictText(*report_)));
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

std::optional<QString> OddsWindow::saveChart(const QString& path)
{
    return charts_->saveAsPng(path);
}

std::optional<QString> OddsWindow::saveFigures(const QString& path)
{
    if (!report_)
        return text("还没有结果");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    const std::string csv = formatCsv(*report_);
    if (file.write(csv.data(), static_cast<qint64>(csv.size())) != static_cast<qint64>(csv.size())
        || !file.commit())
        return file.errorString();
    return std::nullopt;
}

void OddsWindow::askAndSave(const char* caption, const char* suggestedName, const char* filter,
                            std::optional<QString> (OddsWindow::*save)(const QString&))
{
    const QString path = QFileDialog::getSaveFileName(this, text(caption), text(suggestedName), text(filter));
    if (path.isEmpty())
        return;
    if (const auto problem = (this->*save)(path))
        showInfoBox(text("无法保存到 %1：%2").arg(QDir::toNativeSeparators(path), *problem));
}

} // namespace zorvane
