#pragma once

#include <QLibraryInfo>
#include <QString>

class QCoreApplication;

namespace zorvane {

// Gives Qt's own texts (its dialogs, standard buttons and context menus) in Chinese, from Qt's
// catalogue in `folder` for the default locale, which is the system's unless the program sets one.
// The catalogue belongs to `application`. Returns whether one was found; without one Qt's texts
// stay English and nothing is reported.
bool installToolkitTranslations(QCoreApplication& application,
                                const QString& folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath));

} // namespace zorvane
