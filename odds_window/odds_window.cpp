/*
 * Lays out the odds window in Qt and joins it to the session that decides what runs and what is
 * shown. Clicks, typed edits and timer ticks go to session_, and the private view overrides below
 * turn its plain strings and numbers into widget changes. Boxes are addressed by their index in
 * kOddsFormFields, so boxes_ has to be filled in that order. The table, the charts and both saved
 * files draw on the session's report. Saving runs through one dialog routine, which hands a
 * failure back to the session for wording.
 */
#include "odds_window/odds_window.h"

#include "odds/report_csv.h"
#include "odds_window/figures_table.h"
#include "odds_window/odds_charts.h"
#include "odds_window_model/odds_form.h"
#include "odds_window_model/odds_window_view.h"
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

namespace zorvane {
namespace {

QString text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

QString text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

// A label that wraps what it is given within the width the layout gives it, rather than asking
// for the width of its longest unbreakable run of text.
QLabel* wrappingLabel()
{
    auto* label = new QLabel;
    label->setWordWrap(true);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return label;
}

} // namespace

// The widgets start without a parent; nesting their layouts in the one installed on this window
// makes them its children, and Qt then deletes them with it. session_ already holds a reference to
// the window when this body starts, but boxes_ is still empty, so the session may only be opened
// at the end.
OddsWindow::OddsWindow(QWidget* parent)
    : QWidget(parent)
    , startStopButton_(new QPushButton)
    , progress_(new QProgressBar)
    , status_(wrappingLabel())
    , verdict_(wrappingLabel())
    , figures_(new FiguresTable)
    , saveChartButton_(new QPushButton(text(kChartSave.button)))
    , saveFiguresButton_(new QPushButton(text(kFiguresSave.button)))
    , charts_(new OddsCharts)
{
    setWindowTitle(text(kOddsWindowTitle));
    setWindowIcon(applicationIcon());
    QFont windowFont = font();
    windowFont.setFamilies(fontFamiliesFor("微软雅黑"));
    setFont(windowFont);

    auto* form = new QFormLayout;
    for (const OddsFormField& field : kOddsFormFields) {
        auto* box = new QLineEdit;
        box->setObjectName(text(field.role));
        box->setAccessibleName(text(field.label));
        if (field.optional)
            box->setPlaceholderText(text(kOptionalFieldHint));
        form->addRow(text(field.label), box);
        boxes_.push_back(box);
        // textEdited fires for typing alone, not for setText, so filling the boxes through
        // setBoxText does not count as an edit by the user.
        connect(box, &QLineEdit::textEdited, this, [this] { session_.boxEdited(); });
    }

    startStopButton_->setObjectName(QStringLiteral("startStopButton"));
    progress_->setObjectName(QStringLiteral("progress"));
    status_->setObjectName(QStringLiteral("status"));
    verdict_->setObjectName(QStringLiteral("verdict"));
    verdict_->setAccessibleName(text(kVerdictName));
    figures_->setObjectName(QStringLiteral("figures"));
    saveChartButton_->setObjectName(QStringLiteral("saveChartButton"));
    saveFiguresButton_->setObjectName(QStringLiteral("saveFiguresButton"));
    charts_->setObjectName(QStringLiteral("charts"));
    progress_->setAccessibleName(text(kProgressName));

    auto* saveButtons = new QHBoxLayout;
    saveButtons->addWidget(saveChartButton_);
    saveButtons->addWidget(saveFiguresButton_);
    auto* left = new QVBoxLayout;
    left->addLayout(form);
    left->addWidget(startStopButton_);
    left->addWidget(progress_);
    left->addWidget(status_);
    left->addWidget(verdict_);
    // The stretch of 1 gives the table the column's spare height; the rows around it keep their
    // own.
    left->addWidget(figures_, 1);
    left->addLayout(saveButtons);
    auto* layout = new QHBoxLayout(this);
    // Half the width each: the table holds both kinds of run with their intervals.
    layout->addLayout(left, 1);
    layout->addWidget(charts_, 1);
    resize(1240, 700);

    connect(startStopButton_, &QPushButton::clicked, this, [this] { session_.startOrStop(); });
    connect(saveChartButton_, &QPushButton::clicked, this,
            [this] { askAndSave(kChartSave, &OddsWindow::saveChart); });
    connect(saveFiguresButton_, &QPushButton::clicked, this,
            [this] { askAndSave(kFiguresSave, &OddsWindow::saveFigures); });
    // Only the interval is set here; the timer ticks between setProgressTimer(true) and
    // setProgressTimer(false).
    progressTimer_.setInterval(kProgressInterval);
    connect(&progressTimer_, &QTimer::timeout, this, [this] { session_.followProgress(); });
    // Opening comes after every widget, box and connection is in place, because the session
    // answers through the view methods, which use them.
    session_.open();
}

OddsWindow::~OddsWindow() = default;

// Gives the text as UTF-8, the encoding readOddsForm expects. An index past the last box throws
// std::out_of_range.
std::string OddsWindow::boxText(std::size_t field) const
{
    return boxes_.at(field)->text().toStdString();
}

void OddsWindow::setBoxText(std::size_t field, const std::string& shown)
{
    boxes_.at(field)->setText(text(shown));
}

// A screen reader names the status line by what it says, and by its role while it says nothing.
void OddsWindow::showStatus(const std::string& shown)
{
    status_->setText(text(shown));
    status_->setAccessibleName(shown.empty() ? text(kStatusName) : status_->text());
}

void OddsWindow::showStartStopText(const std::string& shown)
{
    startStopButton_->setText(text(shown));
}

void OddsWindow::enableSaves(bool enabled)
{
    saveChartButton_->setEnabled(enabled);
    saveFiguresButton_->setEnabled(enabled);
}

void OddsWindow::showProgress(std::int64_t finishedRuns, std::int64_t requestedRuns)
{
    // The range goes first: QProgressBar ignores a value outside its current range, so a larger
    // count set before it would be lost.
    progress_->setRange(0, static_cast<int>(requestedRuns));
    progress_->setValue(static_cast<int>(finishedRuns));
}

// Table and charts take the same report in one call, so that they cannot show different runs side
// by side.
void OddsWindow::showFigures(const OddsReport& report, const std::string& verdict)
{
    verdict_->setText(text(verdict));
    figures_->showReport(report);
    charts_->showReport(report);
}

void OddsWindow::clearFigures()
{
    verdict_->clear();
    figures_->clearFigures();
    charts_->clear();
}

void OddsWindow::showCaption(const std::string& caption)
{
    charts_->setCaption(text(caption));
}

void OddsWindow::setProgressTimer(bool on)
{
    if (on)
        progressTimer_.start();
    else
        progressTimer_.stop();
}

void OddsWindow::showMessageBox(const std::string& shown)
{
    showInfoBox(text(shown));
}

std::optional<QString> OddsWindow::saveChart(const QString& path)
{
    return charts_->saveAsPng(path);
}

// Writes the session's current report as CSV. Without a report it returns the reason before
// touching the path, so an existing file there stays as it was.
std::optional<QString> OddsWindow::saveFigures(const QString& path)
{
    if (!report())
        return text(kNoFiguresYetText);
    // QSaveFile writes to a temporary file and replaces the target only in commit(). Any return
    // before that leaves an earlier file at this path whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    const std::string csv = formatCsv(*report());
    // A short write counts as a failure, and commit() is reached only once every byte was taken.
    // The size is that of the UTF-8 bytes, not of the characters.
    if (file.write(csv.data(), static_cast<qint64>(csv.size())) != static_cast<qint64>(csv.size())
        || !file.commit())
        return file.errorString();
    return std::nullopt;
}

// The one path for both save buttons: the target supplies the dialog's texts and the member
// pointer the writer. A writer returns nothing on success and a reason on failure, and only a
// reason reaches the session.
void OddsWindow::askAndSave(const SaveTarget& target,
                            std::optional<QString> (OddsWindow::*save)(const QString&))
{
    const QString path = QFileDialog::getSaveFileName(this, text(target.title), text(target.suggestedName),
                                                      text(target.filter));
    // A cancelled dialog gives an empty path, which is no failure and is not reported.
    if (path.isEmpty())
        return;
    if (const auto problem = (this->*save)(path))
        session_.saveFailed(QDir::toNativeSeparators(path).toStdString(), problem->toStdString());
}

} // namespace zorvane
