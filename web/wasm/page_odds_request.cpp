/*
 * Packs an OddsRequest into a plain JavaScript object for the page's workers, and rebuilds a
 * request from such an object on the other side. The two functions form a pair: they share
 * property names and number types, so a field added to one must be added to the other.
 */
#include "web/wasm/page_odds_request.h"

namespace zorvane::web {

// Every field fits a double exactly: the runs stay below 10^7, the times below 2^53 picoseconds.
emscripten::val groupsRequestValue(const OddsRequest& request)
{
    emscripten::val value = emscripten::val::object();
    value.set("totalPersonTimes", request.totalPersonTimes);
    value.set("personTimesPerBatch", request.personTimesPerBatch);
    // The 64-bit counts cross as doubles, ordinary JavaScript numbers; groupsRequestOf casts them
    // back, so 20,000 runs go out as 20000.0 and return as 20000.
    value.set("runs", static_cast<double>(request.runs));
    value.set("start", request.start);
    value.set("tickPicoseconds", static_cast<double>(request.machine.tickPicoseconds));
    value.set("purchasePicoseconds", static_cast<double>(request.machine.purchasePicoseconds));
    value.set("batchPicoseconds", static_cast<double>(request.machine.batchPicoseconds));
    value.set("shortestPausePicoseconds", static_cast<double>(request.pause.shortestPicoseconds));
    value.set("longestPausePicoseconds", static_cast<double>(request.pause.longestPicoseconds));
    return value;
}

OddsRequest groupsRequestOf(const emscripten::val& value)
{
    OddsRequest request;
    request.totalPersonTimes = value["totalPersonTimes"].as<std::int32_t>();
    request.personTimesPerBatch = value["personTimesPerBatch"].as<std::int32_t>();
    request.runs = static_cast<std::int64_t>(value["runs"].as<double>());
    request.start = value["start"].as<std::uint32_t>();
    // The values fill the members by position, so their order here must follow the order in which
    // the machine's type declares them.
    request.machine = {static_cast<std::uint64_t>(value["tickPicoseconds"].as<double>()),
                       static_cast<std::uint64_t>(value["purchasePicoseconds"].as<double>()),
                       static_cast<std::uint64_t>(value["batchPicoseconds"].as<double>())};
    request.pause = {static_cast<std::uint64_t>(value["shortestPausePicoseconds"].as<double>()),
                     static_cast<std::uint64_t>(value["longestPausePicoseconds"].as<double>())};
    return request;
}

} // namespace zorvane::web
