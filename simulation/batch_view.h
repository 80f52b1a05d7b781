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

    // False for a view that shows nothing, so that a batch need not compose its caption, spent
    // text and log line; the information box is still shown.
    virtual bool showsTexts() const { return true; }
};

} // namespace zorvane
