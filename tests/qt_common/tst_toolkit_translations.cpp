/*
 * Checks that installToolkitTranslations makes Qt's own dialogs, message boxes and edit menus
 * speak Chinese. The tests run once per data row: they set the default locale, install the
 * translations on the application, and only then build a widget or look a text up. What is shown
 * is mostly compared with the text catalogueText reads straight from Qt's catalogue file, so few
 * translations are written out here. Locale and translators are shared by the whole process, and
 * cleanup() resets both between rows. Where Qt's catalogues are not installed, the rows that need
 * them are skipped.
 */
#include "qt_common/info_box.h"
#include "qt_common/toolkit_translations.h"

#include <QAbstractButton>
#include <QAbstractFileIconProvider>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <functional>
#include <memory>

using namespace zorvane;

namespace {

constexpr const char* kSimplified = "qtbase_zh_CN.qm";
constexpr const char* kTraditional = "qtbase_zh_TW.qm";

// The folder is the one this Qt was built or configured to use, so the expected texts match the Qt
// under test.
QString qtCatalogue(const QString& name)
{
    return QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath)).filePath(name);
}

QString missingCatalogueReason(const QString& name)
{
    return qtCatalogue(name) + " is missing: Qt's translations (qt6-translations-l10n) are not installed";
}

// A text of Qt's as the catalogue gives it on its own; empty when it has none for it.
QString catalogueText(const QString& name, const char* context, const char* source)
{
    // This translator is never installed on the application, so looking up an expected text cannot
    // change what the widgets show.
    QTranslator translator;
    return translator.load(qtCatalogue(name)) ? translator.translate(context, source) : QString();
}

// Finds the label by its object name inside Qt's dialog. A missing label gives an empty text,
// which fails the later comparison instead of crashing.
QString labelText(const QFileDialog& dialog, const char* name)
{
    const auto* label = dialog.findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->text() : QString();
}

QString buttonText(const QFileDialog& dialog, QDialogButtonBox::StandardButton which)
{
    const auto* buttons = dialog.findChild<QDialogButtonBox*>();
    const QPushButton* button = buttons ? buttons->button(which) : nullptr;
    return button ? button->text() : QString();
}

// A text of Qt's save dialog: where the dialog shows it, and Qt's English for it.
struct DialogText {
    // Names the text in failure messages.
    const char* what;
    QString (*shown)(const QFileDialog&);
    // Context and source together are the key of a catalogue entry, so both must match Qt's
    // spelling exactly, including the & of a mnemonic.
    const char* context;
    const char* source;
};

// The cancel button has another context than the rest: its label is the standard one from the
// platform theme, while the file dialog sets the accept button's text itself.
const DialogText kSaveDialogTexts[] = {
    {"accept button", [](const QFileDialog& d) { return buttonText(d, QDialogButtonBox::Save); },
     "QFileDialog", "&Save"},
    {"cancel button", [](const QFileDialog& d) { return buttonText(d, QDialogButtonBox::Cancel); },
     "QPlatformTheme", "Cancel"},
    {"folder label", [](const QFileDialog& d) { return labelText(d, "lookInLabel"); }, "QFileDialog",
     "Look in:"},
    {"file name label", [](const QFileDialog& d) { return labelText(d, "fileNameLabel"); }, "QFileDialog",
     "File &name:"},
    {"file type label", [](const QFileDialog& d) { return labelText(d, "fileTypeLabel"); }, "QFileDialog",
     "Files of type:"},
};

// Qt's English label of a standard button, under which its catalogues hold it.
const char* englishLabel(QMessageBox::StandardButton button)
{
    // Covers the buttons named in the rows of messageBoxButtonsSpeakChinese; a row with a further
    // button needs its label here.
    switch (button) {
    case QMessageBox::Ok: return "OK";
    case QMessageBox::Yes: return "&Yes";
    case QMessageBox::No: return "&No";
    default: return nullptr;
    }
}

enum class BoxOpening { InformationBox, ReplaceQuestion };

// Holds copies of the texts, because the box is closed by the time the test compares them.
struct SeenBox {
    QString title;
    QString text;
    QList<QPair<QMessageBox::StandardButton, QString>> buttons;
};

// Records the first message box that comes up while `open` runs and presses its first button.
SeenBox seeBoxOf(const std::function<void()>& open)
{
    SeenBox seen;
    // open() blocks in the box's own event loop, and the timer fires inside that loop. If no box
    // comes up, the result stays empty and the caller's comparisons fail.
    QTimer look;
    look.setInterval(0);
    QObject::connect(&look, &QTimer::timeout, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (!box || !box->isVisible())
                continue;
            // Stopping before the click keeps a later box from overwriting the first one's record.
            look.stop();
            seen.title = box->windowTitle();
            seen.text = box->text();
            for (QAbstractButton* button : box->buttons())
                seen.buttons.append({box->standardButton(button), button->text()});
            // The click ends the box's event loop, which lets open() return.
            box->buttons().first()->click();
            return;
        }
    });
    look.start();
    open();
    return seen;
}

// A file laid in a translations folder: a copy of one of Qt's catalogues, or an empty file, which
// no translator loads, when it copies none.
struct LaidFile {
    // The name in the test's folder may differ from the catalogue copied, so a row can lay
    // Traditional texts under a shorter name.
    QString name;
    QString copyOf;
};

} // namespace

class ToolkitTranslationsTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls a slot of this name after each row, also after one that failed or was skipped.
    void cleanup();

    void saveDialogSpeaksTheSystemsChinese_data();
    void saveDialogSpeaksTheSystemsChinese();
    void choiceTakesTheCataloguesAtHand_data();
    void choiceTakesTheCataloguesAtHand();
    void messageBoxButtonsSpeakChinese_data();
    void messageBoxButtonsSpeakChinese();
    void lineEditMenuSpeaksChinese_data();
    void lineEditMenuSpeaksChinese();
};

void ToolkitTranslationsTest::cleanup()
{
    // Finds translators that are direct children of the application; destroying a QTranslator also
    // removes it from the application, so the next row starts in English.
    qDeleteAll(qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly));
    QLocale::setDefault(QLocale::system());
}

// The function reads the default locale, which Qt takes from LANG (or LC_ALL, LC_MESSAGES) unless
// the program sets one; each row sets it as Qt would from that value of LANG.
void ToolkitTranslationsTest::saveDialogSpeaksTheSystemsChinese_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("catalogue");
    // The folder word is written out in the rows, as a check that does not go through
    // catalogueText.
    QTest::addColumn<QString>("folderType");
    QTest::newRow("Simplified Chinese") << "zh_CN.UTF-8" << kSimplified << "文件夹";
    QTest::newRow("Chinese of Singapore") << "zh_SG.UTF-8" << kSimplified << "文件夹";
    QTest::newRow("Chinese of Taiwan") << "zh_TW.UTF-8" << kTraditional << "資料夾";
    QTest::newRow("Chinese of Hong Kong") << "zh_HK.UTF-8" << kTraditional << "資料夾";
    // Locales that are not Chinese expect Simplified too, even German, for which Qt has its own
    // catalogue.
    QTest::newRow("English") << "en_US.UTF-8" << kSimplified << "文件夹";
    QTest::newRow("German, which Qt also speaks") << "de_DE.UTF-8" << kSimplified << "文件夹";
    QTest::newRow("C") << "C" << kSimplified << "文件夹";
}

void ToolkitTranslationsTest::saveDialogSpeaksTheSystemsChinese()
{
    QFETCH(QString, locale);
    QFETCH(QString, catalogue);
    QFETCH(QString, folderType);
    if (!QFileInfo(qtCatalogue(catalogue)).isFile())
        QSKIP(qPrintable(missingCatalogueReason(catalogue)));
    QLocale::setDefault(QLocale(locale));
    QVERIFY(installToolkitTranslations(*qApp));

    QFileDialog dialog(nullptr, QStringLiteral("保存图表"));
    // A native dialog would show the platform's texts and have no Qt labels or buttons to find.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    for (const DialogText& text : kSaveDialogTexts) {
        const QString english = QString::fromLatin1(text.source);
        const QString expected = catalogueText(catalogue, text.context, text.source);
        const QString shown = text.shown(dialog);
        // Without this check, a missing widget and a missing catalogue entry would both be empty
        // and compare equal.
        QVERIFY2(!expected.isEmpty(), text.what);
        // English is ruled out with and without its mnemonic: for "&Save" neither "&Save" nor
        // "Save" may show.
        QVERIFY2(shown != english && shown != QString(english).remove(u'&'), text.what);
        QVERIFY2(shown == expected,
                 qPrintable(QString("%1 shows %2, not %3").arg(text.what, shown, expected)));
    }
    // The type column of the dialog's file list, as its model asks for it.
    QCOMPARE(QAbstractFileIconProvider().type(QFileInfo(QDir::tempPath())), folderType);
}

void ToolkitTranslationsTest::choiceTakesTheCataloguesAtHand_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QList<LaidFile>>("files");
    QTest::addColumn<QString>("shown"); // the catalogue whose texts Qt shows; none: its English
    // A Traditional system falls back to Simplified when its own catalogue is absent or, in the
    // next row, cannot be loaded.
    QTest::newRow("Traditional missing")
        << "zh_TW.UTF-8" << QList<LaidFile>{{kSimplified, kSimplified}} << kSimplified;
    QTest::newRow("Traditional unreadable")
        << "zh_TW.UTF-8" << QList<LaidFile>{{kTraditional, {}}, {kSimplified, kSimplified}} << kSimplified;
    // The fallback does not run the other way: a Simplified system stays English rather than show
    // Traditional.
    QTest::newRow("only Traditional, on a Simplified system")
        << "zh_CN.UTF-8" << QList<LaidFile>{{kTraditional, kTraditional}} << QString();
    QTest::newRow("Simplified unreadable")
        << "zh_CN.UTF-8" << QList<LaidFile>{{kSimplified, {}}} << QString();
    // QTranslator::load by itself also tries shortened names, from qtbase_zh_CN to qtbase_zh and
    // qtbase. With copies laid under those names, a load that accepted them would show Traditional
    // instead of English.
    QTest::newRow("only shorter names")
        << "zh_CN.UTF-8" << QList<LaidFile>{{"qtbase_zh.qm", kTraditional}, {"qtbase.qm", kTraditional}}
        << QString();
    QTest::newRow("none, on an English system") << "en_US.UTF-8" << QList<LaidFile>{} << QString();
}

// Whatever the folder holds, the program goes on without a word, in English at worst.
void ToolkitTranslationsTest::choiceTakesTheCataloguesAtHand()
{
    QFETCH(QString, locale);
    QFETCH(QList<LaidFile>, files);
    QFETCH(QString, shown);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    for (const LaidFile& file : files) {
        const QString path = folder.filePath(file.name);
        if (file.copyOf.isEmpty()) {
            QFile empty(path);
            // Opening for writing creates the file with no content.
            QVERIFY(empty.open(QIODevice::WriteOnly));
        } else if (!QFile::copy(qtCatalogue(file.copyOf), path)) {
            QSKIP(qPrintable(missingCatalogueReason(file.copyOf)));
        }
    }
    QLocale::setDefault(QLocale(locale));
    // From here on a warning of any wording fails the row, so a catalogue that cannot be used must
    // be passed over silently.
    QTest::failOnWarning(QRegularExpression(".*"));

    // The return value tells whether a catalogue was installed, so it must be false in the rows
    // that expect English.
    QCOMPARE(installToolkitTranslations(*qApp, folder.path()), !shown.isEmpty());
    // Without a translation, translate() hands back its source text, mnemonic included.
    const QString expected = shown.isEmpty() ? "&Save" : catalogueText(shown, "QFileDialog", "&Save");
    QCOMPARE(QCoreApplication::translate("QFileDialog", "&Save"), expected);
    // Without a catalogue the dialog is English throughout, its type column too.
    if (shown.isEmpty())
        QCOMPARE(QAbstractFileIconProvider().type(QFileInfo(QDir::tempPath())), QString("Folder"));
}

void ToolkitTranslationsTest::messageBoxButtonsSpeakChinese_data()
{
    QTest::addColumn<BoxOpening>("opening");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<QMessageBox::StandardButton>>("buttons");
    // The program's own words stay as they are.
    QTest::newRow("information box") << BoxOpening::InformationBox << "信息："
                                     << "无法保存到 /图表.png"
                                     << QList<QMessageBox::StandardButton>{QMessageBox::Ok};
    // The question's text is Qt's own with the file name put in for %1. If the catalogue is
    // missing this text is useless, but the test skips before comparing it.
    QTest::newRow("save dialog's replace question")
        << BoxOpening::ReplaceQuestion << "保存图表"
        << catalogueText(kSimplified, "QFileDialog", "%1 already exists.\nDo you want to replace it?")
               .arg("图表.png")
        << QList<QMessageBox::StandardButton>{QMessageBox::Yes, QMessageBox::No};
}

void ToolkitTranslationsTest::messageBoxButtonsSpeakChinese()
{
    QFETCH(BoxOpening, opening);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(QList<QMessageBox::StandardButton>, buttons);
    if (!QFileInfo(qtCatalogue(kSimplified)).isFile())
        QSKIP(qPrintable(missingCatalogueReason(kSimplified)));
    QLocale::setDefault(QLocale("zh_CN.UTF-8"));
    QVERIFY(installToolkitTranslations(*qApp));

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The dialog asks about replacing only when the chosen file already exists, so an empty one is
    // created.
    QFile existing(folder.filePath("图表.png"));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.close();
    const SeenBox seen = seeBoxOf([&] {
        switch (opening) {
        case BoxOpening::InformationBox: showInfoBox(text); return;
        case BoxOpening::ReplaceQuestion: {
            QFileDialog dialog(nullptr, title, folder.path());
            dialog.setOption(QFileDialog::DontUseNativeDialog);
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            dialog.selectFile(existing.fileName());
            // Clicking Save makes the dialog accept, which opens the question and waits for its
            // answer within click(); the dialog itself need not be shown.
            dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save)->click();
            return;
        }
        }
    });

    QCOMPARE(seen.title, title);
    QCOMPARE(seen.text, text);
    // With equal sizes and each seen button among the expected ones, the order is left open, since
    // it varies between platforms.
    QCOMPARE(seen.buttons.size(), buttons.size());
    for (const auto& [button, label] : seen.buttons) {
        QVERIFY(buttons.contains(button));
        // Standard button labels are kept under the platform theme's context with their mnemonic,
        // such as "&Yes".
        const QString expected = catalogueText(kSimplified, "QPlatformTheme", englishLabel(button));
        QVERIFY(!expected.isEmpty());
        QCOMPARE(label, expected);
    }
}

void ToolkitTranslationsTest::lineEditMenuSpeaksChinese_data()
{
    QTest::addColumn<QString>("english");
    // The entries are catalogue keys, so the & stays where Qt has it, as in "Cu&t".
    for (const char* entry : {"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"})
        QTest::newRow(entry) << QString::fromLatin1(entry);
}

void ToolkitTranslationsTest::lineEditMenuSpeaksChinese()
{
    QFETCH(QString, english);
    if (!QFileInfo(qtCatalogue(kSimplified)).isFile())
        QSKIP(qPrintable(missingCatalogueReason(kSimplified)));
    QLocale::setDefault(QLocale("zh_CN.UTF-8"));
    QVERIFY(installToolkitTranslations(*qApp));

    QLineEdit box(QStringLiteral("7088"));
    // The caller owns the menu that createStandardContextMenu returns.
    const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    QStringList labels;
    // Disabled entries are in the list too, so nothing has to be selected or undone first. An
    // action text "&Copy", a tab and "Ctrl+C" gives "&Copy"; separators give empty labels.
    for (const QAction* action : menu->actions())
        labels << action->text().section(u'\t', 0, 0); // the shortcut follows a tab
    const QString expected = catalogueText(kSimplified, "QLineEdit", english.toLatin1().constData());
    QVERIFY(!expected.isEmpty());
    QVERIFY2(labels.contains(expected), qPrintable(labels.join(", ")));
    // The English label must be gone as well, so an entry left untranslated beside the Chinese one
    // fails.
    QVERIFY(!labels.contains(english));
}

// Provides the QApplication that widgets and qApp need.
QTEST_MAIN(ToolkitTranslationsTest)
#include "tst_toolkit_translations.moc"
