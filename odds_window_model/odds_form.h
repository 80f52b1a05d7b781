#pragma once

#include "odds/command_line.h"
#include "odds/odds_report.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace zorvane {

// The odds windows' number boxes, in their order: what each is called and what it fills in; at
// first they show the default request. Every window reads them through readOddsForm, so a box
// takes what the command line takes and refuses it with the same reason.
struct OddsFormField {
    const char* role; // the control's name for tests and scripts
    const char* label;
    OddsField field;
    bool optional; // left empty it counts for nothing
};

inline constexpr std::array kOddsFormFields{
    OddsFormField{"totalPersonTimes", "商品所需总人次数", OddsField::TotalPersonTimes, false},
    OddsFormField{"personTimesPerBatch", "一次买几人次", OddsField::PersonTimesPerBatch, false},
    OddsFormField{"runs", "自动买次数", OddsField::Runs, false},
    OddsFormField{"start", "起始时钟（毫秒）", OddsField::Start, false},
    OddsFormField{"budget", "预算（元）", OddsField::Budget, true},
    OddsFormField{"clockTick", "时钟一跳（毫秒）", OddsField::ClockTick, false},
    OddsFormField{"purchaseTime", "每次购买用时（纳秒）", OddsField::PurchaseTime, false},
    OddsFormField{"batchTime", "每批其余用时（微秒）", OddsField::BatchTime, false},
    OddsFormField{"pause", "中奖后停顿（秒）", OddsField::Pause, false},
};

// The request the boxes' texts (UTF-8, in kOddsFormFields' order) make, or what the status line
// says instead: "无法开始：" and the reason.
std::variant<OddsRequest, std::string>
readOddsForm(const std::array<std::string, kOddsFormFields.size()>& texts, int threads);

// The texts the boxes show for a request, in kOddsFormFields' order; a pause as the command line
// takes it: "1-5", "0", "2.5".
std::array<std::string, kOddsFormFields.size()> oddsFormTexts(const OddsRequest& request);

// "完成 300 次自动买", "完成 2500 次自动买（其中其他电脑上 1500 次）" where the grid's machines ran
// too, or what a stopped run gathered and why it reads low.
std::string finishedText(const OddsReport& report);
// The verdict's sentences, one a line.
std::string verdictText(const OddsReport& report);
// The status line once the boxes no longer match the figures shown.
std::string staleFiguresText(const OddsRequest& shown);
// The caption above the charts and in the saved picture.
std::string chartCaption(const OddsRequest& shown, bool stale);

} // namespace zorvane
