// What the native window shows after each click of scripted sessions, for the WebAssembly
// module's test to compare against. Reads the sessions as JSON on standard input:
//   [{"start": ms, "readsPerTick": k, "steps": [{"n": "7088", "m": "100", "click": "buyOnceButton"}]}]
// and writes, for each session, the texts after each step: title, spent, log and the boxes shown.
// A session {"timed": true, "steps": [...]} draws from the system's clock, as the native programs
// do, and gives each step's time in milliseconds ("ms") besides: the benchmarks' native core.
#include "platform_clock/monotonic_clock.h"
#include "tests/support/scripted_clock.h"
#include "web/wasm/page_role_keys.h"
#include "window_model/busy_pointer.h"
#include "window_model/control_role.h"
#include "window_model/simulator_window_session.h"
#include "window_model/window_batch_view.h"
#include "window_model/window_events.h"
#include "window_model/window_template.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace zorvane {
namespace {

class TextsView final : public WindowBatchView {
public:
    std::string totalPersonTimes;
    std::string personTimesPerBatch;
    std::string title;
    std::string spent;
    std::string log;
    std::vector<std::string> boxes;

private:
    std::string totalPersonTimesText() override { return totalPersonTimes; }
    std::string personTimesPerBatchText() override { return personTimesPerBatch; }
    void showTitle(const std::string& caption) override { title = caption; }
    void showSpentText(const std::string& text) override { spent = text; }
    void appendLogText(const std::string& lines) override { log += lines; }
    void clearLogText() override { log.clear(); }
    void sweepQueuedInput(QueuedInputSweep&) override {}
    void showMessageBox(const std::string& text) override { boxes.push_back(text); }
    void closeWhenIdle() override {}
};

class StillPointer final : public BusyPointer {
public:
    void showBusy() override {}
    void showNormal() override {}
};

std::string initialText(ControlRole role)
{
    return std::string(findControl(mainWindowTemplate(), role)->initialText);
}

nlohmann::json session(const nlohmann::json& script)
{
    const bool timed = script.value("timed", false);
    std::optional<testing::ScriptedClock> scripted;
    if (!timed)
        scripted.emplace(script.at("start").get<std::uint32_t>(),
                         script.at("readsPerTick").get<std::uint32_t>());
    TextsView view;
    view.log = initialText(ControlRole::Log);
    view.spent = initialText(ControlRole::SpentLabel);
    StillPointer pointer;
    SimulatorWindowSession simulation(view, pointer,
                                      timed ? MillisecondClock(monotonicMilliseconds) : scripted->clock());
    simulation.events().raiseEvent(kMainWindowSource, WindowEvent::Created);

    nlohmann::json states = nlohmann::json::array();
    for (const nlohmann::json& step : script.at("steps")) {
        view.totalPersonTimes = step.at("n").get<std::string>();
        view.personTimesPerBatch = step.at("m").get<std::string>();
        view.boxes.clear();
        const auto clicked = web::roleWithKey(step.at("click").get<std::string>());
        const auto started = std::chrono::steady_clock::now();
        if (clicked)
            simulation.events().raiseEvent(*clicked, WindowEvent::Clicked);
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - started;
        nlohmann::json state{
            {"title", view.title}, {"spent", view.spent}, {"log", view.log}, {"boxes", view.boxes}};
        if (timed)
            state["ms"] = took.count();
        states.push_back(std::move(state));
    }
    return states;
}

} // namespace
} // namespace zorvane

int main()
{
    const nlohmann::json sessions = nlohmann::json::parse(std::cin);
    nlohmann::json results = nlohmann::json::array();
    for (const nlohmann::json& script : sessions) {
        results.push_back(zorvane::session(script));
    }
    std::cout << results.dump() << '\n';
}
