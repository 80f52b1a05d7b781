#include "qt_common/toolkit_translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStringList>
#include <QTranslator>

#include <memory>

namespace zorvane {
namespace {

// Every text of the program is Chinese, so Qt's texts are Chinese whatever the system's language:
// an English button in a Chinese window reads as out of place. A system set to Traditional Chinese
// (Taiwan, Hong Kong, Macao) gets the Traditional catalogue while there is one; every other system,
// Chinese or not, gets the Simplified one, the script of the program's own texts.
QStringList cataloguesFor(const QLocale& locale)
{
    QStringList catalogues;
    if (locale.language() == QLocale::Chinese && locale.script() == QLocale::TraditionalHanScript)
        catalogues << QStringLiteral("qtbase_zh_TW.qm");
    catalogues << QStringLiteral("qtbase_zh_CN.qm");
    return catalogues;
}

} // namespace

bool installToolkitTranslations(QCoreApplication& application, const QString& folder)
{
    for (const QString& catalogue : cataloguesFor(QLocale())) {
        const QString path = QDir(folder).filePath(catalogue);
        // Given a missing file, QTranslator would settle for a shorter name (qtbase_zh, qtbase).
        if (!QFileInfo(path).isFile())
            continue;
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(path)) {
            translator->setParent(&application);
            return QCoreApplication::installTranslator(translator.release());
        }
    }
    return false;
}

} // namespace zorvane
