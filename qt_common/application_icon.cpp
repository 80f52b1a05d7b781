#include "qt_common/application_icon.h"

// The resource lives in a static library, so nothing registers it unless asked. The macro
// declares the registration function where it stands, which must be the global namespace.
static void registerIconResource()
{
    Q_INIT_RESOURCE(zorvane);
}

namespace zorvane {

QIcon applicationIcon()
{
    registerIconResource();
    return QIcon(QStringLiteral(":/zorvane/zorvane.svg"));
}

} // namespace zorvane
