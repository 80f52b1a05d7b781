#pragma once

#include <QIcon>

namespace zorvane {

QIcon applicationIcon();

} // namespace zorvane
