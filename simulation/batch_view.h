#pragma once

#include <cstdint>
#include <string>

namespace zorvane {

// What the simulation needs of whatever shows it. Texts are UTF-8 and only lent for the call.
class BatchView {
public:
    virtual ~BatchView() = default;

    virtual std::int32_t readTotalPersonTimes() = 0;
    virtual std::int32_t readPersonTimesPerBatch() = 0;
    virtual void setTitle(const std::string& text) = 0;
    virtual void setSpentText(const std::string& text) = 0;
    virtual void appendLog(const std::string& text) = 0;
    virtual void clearLog() = 0;
    // Returns once the user has dismissed the box.
    virtual void showInfo(const std::string& text) = 0;

    // False for a view that shows nothing, so that a batch need not compose its title, spent
    // text and log line; the information box is still shown.
    virtual bool showsTexts() const { return true; }

    // Bracket the batches of an automatic run, which holds the window until its end: nobody can
    // see the window between them, so a view may gather what they show and show it at the end,
    // or before any box, as long as the result is the same.
    virtual void beginAutomaticRun() {}
    virtual void endAutomaticRun() {}
};

} // namespace zorvane
