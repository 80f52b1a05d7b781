#pragma once

#include "odds_window_model/odds_window_view.h"

#include <emscripten/val.h>

namespace zorvane::web {

// The odds window's view over the odds page's JavaScript object: boxes, status, progress, the
// figures as plain data for its table and charts, and a dialog for message boxes.
class PageOddsView final : public OddsWindowView {
public:
    explicit PageOddsView(emscripten::val page);

    std::string boxText(std::size_t field) const override;
    void setBoxText(std::size_t field, const std::string& text) override;
    void showStatus(const std::string& text) override;
    void showStartStopText(const std::string& text) override;
    void enableSaves(bool enabled) override;
    void showProgress(std::int64_t finishedRuns, std::int64_t requestedRuns) override;
    void showFigures(const OddsReport& report, const std::string& verdict) override;
    void clearFigures() override;
    void showCaption(const std::string& caption) override;
    void setProgressTimer(bool on) override;
    void showMessageBox(const std::string& text) override;

private:
    emscripten::val page_;
};

} // namespace zorvane::web
