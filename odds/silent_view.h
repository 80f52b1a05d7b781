#pragma once

#include "simulation/batch_view.h"

#include <atomic>
#include <cstdint>

namespace zorvane {

// Serves fixed N and M and shows nothing. Once `stop` is set it reads N as 0, which the
// simulator refuses, so a stop ends an automatic run after the batch in progress.
class SilentView final : public BatchView {
public:
    SilentView(std::int32_t totalPersonTimes, std::int32_t personTimesPerBatch, const std::atomic<bool>& stop)
        : totalPersonTimes_(totalPersonTimes)
        , personTimesPerBatch_(personTimesPerBatch)
        , stop_(stop)
    {
    }

    std::int32_t readTotalPersonTimes() override
    {
        return stop_.load(std::memory_order_relaxed) ? 0 : totalPersonTimes_;
    }
    std::int32_t readPersonTimesPerBatch() override { return personTimesPerBatch_; }
    void setTitle(const std::string&) override {}
    void setSpentText(const std::string&) override {}
    void appendLog(const std::string&) override {}
    void clearLog() override {}
    void showInfo(const std::string&) override {}
    bool showsTexts() const override { return false; }

private:
    std::int32_t totalPersonTimes_;
    std::int32_t personTimesPerBatch_;
    const std::atomic<bool>& stop_;
};

} // namespace zorvane
