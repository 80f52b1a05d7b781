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

const QString kSimplifiedCatalogue = QStringLiteral("qtbase_zh_CN.qm");
const QString kTraditionalCatalogue = QStringLiteral("qtbase_zh_TW.qm");

// Every text of the program is Chinese, so Qt's texts are Chinese whatever the system's language:
// an English button in a Chinese window reads as out of place. A system set to Traditional Chinese
// (Taiwan, Hong Kong, Macao) gets the Traditional catalogue while there is one; every other system,
// Chinese or not, gets the Simplified one, the script of the program's own texts.
QStringList cataloguesFor(const QLocale& locale)
{
    QStringList catalogues;
    if (locale.language() == QLocale::Chinese && locale.script() == QLocale::TraditionalHanScript)
        catalogues << kTraditionalCatalogue;
    catalogues << kSimplifiedCatalogue;
    return catalogues;
}

struct LackingText {
    const char* context;
    const char* source;
    const char* simplified;
    const char* traditional;
};

// Qt 6 moved the file dialog's type column to a context of its own that Debian's catalogues (Qt
// 6.4) do not hold yet, so a folder's type read "Folder" among Chinese.
constexpr LackingText kLackingTexts[] = {
    {"QAbstractFileIconProvider", "Folder", "文件夹", "資料夾"},
    {"QAbstractFileIconProvider", "Drive", "驱动器", "磁碟機"},
    {"QAbstractFileIconProvider", "Unknown", "未知", "未知"},
};

// Answers only for the texts the catalogues lack; installed before the catalogue, which Qt asks
// first, so a catalogue that comes to hold them has the last word.
class LackingTextsTranslator : public QTranslator {
public:
    explicit LackingTextsTranslator(bool traditional)
        : traditional_(traditional)
    {
    }

    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        for (const LackingText& text : kLackingTexts)
            if (qstrcmp(context, text.context) == 0 && qstrcmp(sourceText, text.source) == 0)
                return QString::fromUtf8(traditional_ ? text.traditional : text.simplified);
        return {};
    }

private:
    bool traditional_;
};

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
            auto lacking = std::make_unique<LackingTextsTranslator>(catalogue == kTraditionalCatalogue);
            lacking->setParent(&application);
            QCoreApplication::installTranslator(lacking.release());
            translator->setParent(&application);
            return QCoreApplication::installTranslator(translator.release());
        }
    }
    return false;
}

} // namespace zorvane
