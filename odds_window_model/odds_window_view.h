#pragma once

#include "odds/odds_report.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

namespace zorvane {

// How often the status follows the runs: ten times a second reads as moving, and costs the runs
// nothing they would notice.
inline constexpr std::chrono::milliseconds kProgressInterval{100};

// What an odds window's session asks of the widgets of one front end. Texts are UTF-8; boxes are
// counted in the order of kOddsFormFields.
class OddsWindowView {
public:
    virtual ~OddsWindowView() = default;

    virtual std::string boxText(std::size_t field) const = 0;
    virtual void setBoxText(std::size_t field, const std::string& text) = 0;
    virtual void showStatus(const std::string& text) = 0;
    virtual void showStartStopText(const std::string& text) = 0;
    virtual void enableSaves(bool enabled) = 0;
    virtual void showProgress(std::int64_t finishedRuns, std::int64_t requestedRuns) = 0;
    // The verdict, the table and the charts; cleared when a run starts.
    virtual void showFigures(const OddsReport& report, const std::string& verdict) = 0;
    virtual void clearFigures() = 0;
    // Above the charts and in the saved picture.
    virtual void showCaption(const std::string& caption) = 0;
    // While on, the front end calls OddsWindowSession::followProgress every kProgressInterval.
    virtual void setProgressTimer(bool on) = 0;
    // A message box over the window.
    virtual void showMessageBox(const std::string& text) = 0;
};

} // namespace zorvane
