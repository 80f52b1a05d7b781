/*
 * Stands in for a batch view in tests: the two reads return public integers that a test may set
 * beforehand, and the reads and display calls alike append to one list, so their relative order
 * can be checked. A test compares that list whole, or filters it by operation. Nothing here
 * empties it, so the entries of successive runs add up unless the test clears the list itself.
 */
#pragma once

#include "simulation/batch_view.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace zorvane::testing {

// A BatchView that serves fixed inputs and records every display call in order.
class RecordingView : public BatchView {
public:
    // Equality covers both strings, so whole vectors of calls compare directly; operations without
    // a text leave it empty.
    struct Call {
        std::string operation;
        std::string text;
        friend bool operator==(const Call&, const Call&) = default;
        // GoogleTest finds this by argument-dependent lookup, so a failed comparison prints
        // setTitle(abc) rather than raw bytes.
        friend void PrintTo(const Call& call, std::ostream* out)
        {
            *out << call.operation << "(" << call.text << ")";
        }
    };

    std::int32_t totalPersonTimes = 7088;
    std::int32_t personTimesPerBatch = 100;
    std::vector<Call> calls;

    std::int32_t readTotalPersonTimes() override
    {
        calls.push_back({"readTotalPersonTimes", {}});
        return totalPersonTimes;
    }
    std::int32_t readPersonTimesPerBatch() override
    {
        calls.push_back({"readPersonTimesPerBatch", {}});
        return personTimesPerBatch;
    }
    void setTitle(const std::string& text) override { calls.push_back({"setTitle", text}); }
    void setSpentText(const std::string& text) override { calls.push_back({"setSpentText", text}); }
    void appendLog(const std::string& text) override { calls.push_back({"appendLog", text}); }
    void clearLog() override { calls.push_back({"clearLog", {}}); }
    void showInfo(const std::string& text) override { calls.push_back({"showInfo", text}); }
    void beginAutomaticRun() override { calls.push_back({"beginAutomaticRun", {}}); }
    void endAutomaticRun() override { calls.push_back({"endAutomaticRun", {}}); }

    // Returns copies in call order, which stay valid when later calls make the list reallocate.
    std::vector<Call> callsOf(const std::string& operation) const
    {
        std::vector<Call> found;
        for (const Call& call : calls) {
            if (call.operation == operation)
                found.push_back(call);
        }
        return found;
    }
};

} // namespace zorvane::testing
