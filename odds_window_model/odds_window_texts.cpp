/*
 * Words the message for a failed save from the path and the reason.
 */
#include "odds_window_model/odds_window_texts.h"

namespace zorvane {

std::string saveFailedText(const std::string& path, const std::string& reason)
{
    return "无法保存到 " + path + "：" + reason;
}

} // namespace zorvane
