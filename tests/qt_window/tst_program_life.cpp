/*
 * Tests the program from start-up to exit, including fatal reports that end the process. The
 * executable plays two parts: main runs the tests, unless an environment variable names a
 * scenario, in which case runChild acts it out. The tests start such children with
 * runChildProcess, which collects the exit code, the error output and the key=value lines printed
 * by say. Inside a child, probes wait for the window or the report box from the event loop, then
 * describe it and press on. Scenario choices reach the probes through globals, which must be set
 * before runProgram is called.
 */
#include "qt_common/toolkit_translations.h"
#include "qt_program/heap_failure_report.h"
#include "qt_program/program.h"
#include "qt_window/fatal_report.h"
#include "qt_window/main_window_wiring.h"
#include "tests/qt_window/box_watcher.h"
#include "tests/qt_window/window_test_support.h"
#include "window_model/event_hold.h"
#include "window_model/fatal_report_text.h"
#include "window_model/program_texts.h"
#include "window_model/window_events.h"
#include "window_model/window_template.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <memory>
#include <new>

using namespace zorvane;
using namespace zorvane::testing;

namespace {

// Set only in the environment of a child; its value is the scenario name that main hands to
// runChild.
constexpr const char* kChildVariable = "ZORVANE_CHILD";
// 2^46 bytes, 64 TiB, which the scenarios count on being refused; a report quotes it as
// 70368744177664.
constexpr std::size_t kHugeAllocation = std::size_t{1} << 46;
// A text of 2^29 characters: Qt asks malloc for its header, the characters and the terminating
// null in one block.
constexpr qsizetype kHugeTextLength = qsizetype{1} << 29;
// With a header of 16 bytes this is 16 + 1073741824 + 2 = 1073741842. The expected report quotes
// the sum to the byte, so it has to follow the layout of Qt's string block.
constexpr std::size_t kHugeTextBytes =
    sizeof(QArrayData) + 2 * std::size_t(kHugeTextLength) + sizeof(char16_t);

// Keeps a value on one line, since the parent splits the child's output at line ends. The tests
// compare against this escaped form, in which a line end is a backslash followed by a letter.
QString escaped(QString text)
{
    return text.replace("\r", "\\r").replace("\n", "\\n");
}

void say(const QString& key, const QString& value)
{
    std::printf("%s=%s\n", qPrintable(key), escaped(value).toUtf8().constData());
    // Standard output is a pipe here and would be buffered. Flushing at once keeps what was said
    // even if the process ends abruptly on the next step, as in the fatal-again scenario.
    std::fflush(stdout);
}

// Returns null until a main window is visible; the probes then queue themselves again.
MainWindow* shownMainWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<MainWindow*>(widget); window && window->isVisible())
            return window;
    return nullptr;
}

// Remembers the caption the main window had when it was first shown.
class FirstShowRecorder : public QObject {
public:
    QStringList captionsAtShow;

protected:
    // Installed on the application, the filter sees the events of every object in it. It adds an
    // entry for each show, not just the first, so a second show would turn the joined text into
    // Zorvane|Zorvane and fail the comparison. Returning false lets the event go on to its
    // receiver.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<MainWindow*>(watched))
            captionsAtShow << static_cast<QWidget*>(watched)->windowTitle();
        return false;
    }
};

// Child: the whole program through runProgram, closed from inside once it runs.
FirstShowRecorder* childShowRecorder = nullptr;
// Set by runChild before the program starts: a pre-routine takes no arguments, so the choice has
// to travel in a global.
bool childClosesByEscape = true;

// Reports the state of the running program once its window is active, then closes it by the chosen
// route. The parent checks the printed values, and the exit code shows whether the close ended the
// program.
void probeRunningProgram()
{
    MainWindow* window = shownMainWindow();
    if (!window || !window->isActiveWindow()) {
        // Queued, so that the event loop can go on showing and activating the window between two
        // looks; a direct call would recurse without letting that happen.
        QMetaObject::invokeMethod(qApp, probeRunningProgram, Qt::QueuedConnection);
        return;
    }
    say("captionsAtShow", childShowRecorder->captionsAtShow.join('|'));
    say("focus", QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : "");
    say("caret", QString::number(logBox(*window)->textCursor().position()));
    say("cwd", QDir::currentPath());
    say("icon", window->windowIcon().pixmap(32).isNull() ? "none" : "shown");
    say("desktopFileName", QGuiApplication::desktopFileName());
    // Looked up in QLineEdit's own context, so the answer shows whether Qt's catalogue is in use
    // in the running program.
    say("toolkitPaste", QLineEdit::tr("&Paste"));
    if (childClosesByEscape)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    else // the close button and Alt+F4: the window system's close request to the native window
        QCoreApplication::postEvent(window->windowHandle(), new QCloseEvent);
}

// Runs as a pre-routine, while the application object is being constructed. The filter is
// therefore in place before the first window can be shown, and the queued probe waits for the
// event loop. The application owns the recorder.
void armRunningProgramProbe()
{
    childShowRecorder = new FirstShowRecorder;
    childShowRecorder->setParent(qApp);
    qApp->installEventFilter(childShowRecorder);
    QMetaObject::invokeMethod(qApp, probeRunningProgram, Qt::QueuedConnection);
}

// Child: an automatic run on a running window, with input queued by the window system while
// the run holds the window: a click on 按钮3, the key 9 for 编辑框2 and a close request (the
// close button's or Esc). The run goes to its win box; once that is dismissed the window must
// close, and nothing else may have reached a control.
bool childClosesDuringRunByEscape = false;

// Feeds a press and a release in at the window system's level, so they take the same way as real
// input and can be held back by the run. The position is needed twice, relative to the native
// window and to the screen.
void queueMouseClick(QWindow* window, QWidget* target)
{
    const QPointF local = target->mapTo(target->window(), target->rect().center());
    const QPointF global = target->mapToGlobal(target->rect().center());
    // The first button argument is what is held down after the event, the second is what changed:
    // left and left for the press, none and left for the release.
    QWindowSystemInterface::handleMouseEvent(window, local, global, Qt::LeftButton, Qt::LeftButton,
                                             QEvent::MouseButtonPress);
    QWindowSystemInterface::handleMouseEvent(window, local, global, Qt::NoButton, Qt::LeftButton,
                                             QEvent::MouseButtonRelease);
}

void queueKey(QWindow* window, int key, const QString& text)
{
    QWindowSystemInterface::handleKeyEvent(window, QEvent::KeyPress, key, Qt::NoModifier, text);
    QWindowSystemInterface::handleKeyEvent(window, QEvent::KeyRelease, key, Qt::NoModifier, text);
}

void closeDuringAutomaticRun()
{
    MainWindow* window = shownMainWindow();
    if (!window || !window->isActiveWindow()) {
        QMetaObject::invokeMethod(qApp, closeDuringAutomaticRun, Qt::QueuedConnection);
        return;
    }
    // Short runs: a batch wins with a chance of one in 40.
    numberBox(*window, ControlRole::TotalPersonTimesBox)->setText("40");
    numberBox(*window, ControlRole::PersonTimesPerBatchBox)->setText("1");
    // Key events go to the widget with focus, so a 9 that got through would change this box's 40,
    // which the parent checks as n.
    numberBox(*window, ControlRole::TotalPersonTimesBox)->setFocus(Qt::OtherFocusReason);
    // The window system hands its queued input over as soon as the box's loop runs, before the
    // user can dismiss the box.
    auto* boxes = new BoxWatcher([](QMessageBox&) { QWindowSystemInterface::flushWindowSystemEvents(); });
    boxes->setParent(qApp);
    // Read only when the application is about to quit, so the values include whatever reached the
    // controls up to then. The window must still exist at that moment.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [window, boxes] {
        QStringList texts;
        for (const SeenBox& box : boxes->seen())
            texts << box.text;
        say("boxes", texts.join('|'));
        say("log", logBox(*window)->toPlainText());
        say("spent", label(*window, ControlRole::SpentLabel)->text());
        say("n", numberBox(*window, ControlRole::TotalPersonTimesBox)->text());
    });

    QWindow* native = window->windowHandle();
    // All input is queued before the run is started, so it is already waiting when the run takes
    // hold of the window.
    queueMouseClick(native, button(*window, ControlRole::AboutButton));
    queueKey(native, Qt::Key_9, "9");
    if (childClosesDuringRunByEscape)
        queueKey(native, Qt::Key_Escape, QString());
    else
        QWindowSystemInterface::handleCloseEvent(native);
    button(*window, ControlRole::AutoBuyButton)->click(); // the queued input waits until the run lets it in
}

void armCloseDuringAutomaticRun()
{
    QMetaObject::invokeMethod(qApp, closeDuringAutomaticRun, Qt::QueuedConnection);
}

// Child: a fatal report over a running window. Describes the box, tries the window under it,
// then presses OK; the report must then end the process.
void probeFatalReport(MainWindow& window, bool failAgainUnderTheBox)
{
    auto* timer = new QTimer(qApp);
    // An interval of 0 fires on every turn of the event loop, so looking goes on until a box is
    // visible.
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, [timer, &window, failAgainUnderTheBox] {
        QMessageBox* box = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* candidate = qobject_cast<QMessageBox*>(widget); candidate && candidate->isVisible())
                box = candidate;
        if (!box)
            return;
        // Stopped before anything else, since processEvents below would otherwise let the timer
        // enter this function again.
        timer->stop();
        say("title", box->windowTitle());
        if (failAgainUnderTheBox)
            reportFatalError("second failure"); // must end the process at once
        say("text", box->text());
        say("icon", box->icon() == QMessageBox::Critical ? "error" : "other");
        say("buttons", QString::number(box->buttons().size()));
        say("owned", box->parentWidget() ? "yes" : "no");
        say("mainWindowEnabled", window.isEnabled() ? "yes" : "no");
        // A purchase writes its result into the caption, so this marker survives only if the click
        // on the window under the box has no effect.
        window.setWindowTitle("untouched");
        button(window, ControlRole::BuyOnceButton)->click();
        window.close(); // closing the window must not change the outcome
        QCoreApplication::processEvents();
        say("captionAfterClick", window.windowTitle());
        // Dismisses the box; the parent then expects exit code 255.
        box->buttons().first()->click();
    });
    timer->start();
}

// Leaves the process 256 MiB of address space beyond what it uses now, so that a request of
// 1 GiB fails whatever the system's overcommit policy, and the report still has room.
void limitAddressSpace()
{
    // The first number in statm is the size of the process's address space in pages. With 50000
    // pages of 4096 bytes the limit becomes 204800000 + 268435456 = 473235456 bytes.
    std::size_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    rlimit limit{};
    getrlimit(RLIMIT_AS, &limit);
    // Only the soft limit is lowered; the hard limit keeps the value just read.
    limit.rlim_cur = pages * std::size_t(sysconf(_SC_PAGESIZE)) + (std::size_t{256} << 20);
    // A count of 0 means that statm could not be read. No limit is set then, as one of 256 MiB in
    // all could be below what is already in use.
    if (pages == 0 || setrlimit(RLIMIT_AS, &limit) != 0)
        say("limit", "failed");
}

// Child: an allocation failure inside the running program, reported while its window is up.
QByteArray childFailure;

// Raises the failure named by childFailure from within the event loop of the real program, once
// its window is active.
void failInRunningProgram()
{
    MainWindow* window = shownMainWindow();
    if (!window || !window->isActiveWindow()) {
        QMetaObject::invokeMethod(qApp, failInRunningProgram, Qt::QueuedConnection);
        return;
    }
    numberBox(*window, ControlRole::PersonTimesPerBatchBox)
        ->setText("0"); // a batch that cannot win opens no box
    // Armed first, because the lines below are not expected to return normally.
    probeFatalReport(*window, false);
    if (childFailure == "fatal-text-allocation") {
        // Lowered only now, with the window already up, so that the memory it took counts as in
        // use and not against the 256 MiB.
        limitAddressSpace();
        // Uninitialized skips filling the text, so the scenario turns on the one request for its
        // block.
        const QString text(kHugeTextLength, Qt::Uninitialized);
        // Reached only if the allocation succeeded; it also makes use of the text.
        say("allocated", QString::number(text.size()));
    }
    if (childFailure == "fatal-refused-allocation")
        throw std::bad_alloc(); // as the toolkit throws for a size it will not ask for
}

void armFailureInRunningProgram()
{
    QMetaObject::invokeMethod(qApp, failInRunningProgram, Qt::QueuedConnection);
}

// Acts out one scenario and returns the exit code for the process. Scenarios that need the whole
// program register a pre-routine and call runProgram, which leaves no other place to step in; the
// last group builds its own application and window. Names must match those in the tests' data
// rows.
int runChild(const QByteArray& scenario)
{
    if (scenario == "run-esc" || scenario == "run-close") {
        childClosesByEscape = scenario == "run-esc";
        // Registered before runProgram, so that it is called when the application object comes
        // into being.
        qAddPreRoutine(armRunningProgramProbe);
        return runProgram();
    }
    if (scenario == "auto-run-esc" || scenario == "auto-run-close") {
        childClosesDuringRunByEscape = scenario == "auto-run-esc";
        qAddPreRoutine(armCloseDuringAutomaticRun);
        return runProgram();
    }
    if (scenario == "fatal-text-allocation" || scenario == "fatal-refused-allocation") {
        childFailure = scenario;
        qAddPreRoutine(armFailureInRunningProgram);
        return runProgram();
    }
    // No application object exists yet, so this report has to do without a window.
    if (scenario == "fatal-before-window")
        reportFatalError(kTemplateLoadFailedMessage);
    if (scenario == "mismatched-delete") {
        // Called through a pointer the compiler cannot follow, so that only the heap sees the pair.
        void (*volatile release)(int*) = [](int* numbers) { delete numbers; };
        // An array from new[] goes to plain delete on purpose: this is the pair the sanitizer must
        // notice.
        release(new int[4]);
        return 0;
    }
    if (scenario == "nothrow-allocation") {
        // Reporting is turned on first, so that the nulls below show that nothrow requests fail
        // quietly even then.
        reportHeapFailuresFromThisThread();
        // Volatile keeps the compiler from knowing the size, and so from judging the request in
        // advance.
        volatile std::size_t bytes = kHugeAllocation;
        char* plain = new (std::nothrow) char[bytes];
        auto* aligned = new (std::align_val_t{64}, std::nothrow) char[bytes];
        // The size an overflowing array length asks for; rounded up to the alignment it wraps.
        volatile std::size_t largest = SIZE_MAX;
        // The next multiple of 64 after 2^64 - 1 is 2^64, which is 0 in 64 bits. Null shows that
        // the request was not mistaken for such a tiny one.
        void* alignedLargest = ::operator new (largest, std::align_val_t{64}, std::nothrow);
        say("plain", plain ? "memory" : "null");
        say("aligned", aligned ? "memory" : "null");
        say("aligned-largest", alignedLargest ? "memory" : "null");
        return 0;
    }

    // QApplication keeps referring to the count and the array, so both must live as long as it
    // does. The child's real arguments are not passed on.
    static char name[] = "child";
    static char* arguments[] = {name, nullptr};
    int count = 1;
    QApplication application(count, arguments);
    MainWindowWiring wiring(mainWindowTemplate());
    numberBox(wiring.window(), ControlRole::PersonTimesPerBatchBox)
        ->setText("0"); // a batch that cannot win opens no box
    probeFatalReport(wiring.window(), scenario == "fatal-again");
    // Runs from the event loop, so that the failure strikes a running program with the probe's
    // timer already active. The reference to scenario holds because exec runs inside this
    // function.
    QTimer::singleShot(0, [&scenario] {
        if (scenario == "fatal-message" || scenario == "fatal-again")
            reportFatalError("分配 40000000 字节内存失败!");
        if (scenario == "fatal-empty")
            reportFatalError("");
        if (scenario == "fatal-allocation") {
            volatile std::size_t bytes = kHugeAllocation;
            char* memory = new char[bytes];
            // Using the pointer keeps the allocation from being dropped as unused.
            std::printf("allocated %p\n", static_cast<void*>(memory));
        }
    });
    QApplication::exec();
    // An exit code of 0 would fail the tests of these scenarios, which expect 255.
    return 0; // the scenarios never get here
}

// What a child left behind. The exit code is -1 if it did not finish in time and -1000 if it
// crashed, so neither can pass for the expected 0 or 255. If a key was said twice, the later value
// stands.
struct ChildResult {
    int exitCode = -1;
    QMap<QString, QString> said;
    QString errors;
};

// Starts this same executable again with the scenario in its environment, so each one gets a fresh
// process that it may end or crash without taking the tests along.
ChildResult runChildProcess(const QString& scenario)
{
    QProcess child;
    child.setProgram(QCoreApplication::applicationFilePath());
    // Arguments the program must ignore.
    child.setArguments({"-style", "nonsense", "--reverse", "-platform", "nonexistent"});
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kChildVariable, scenario);
    child.setProcessEnvironment(environment);
    // The root directory differs from the program's own folder, so the cwd check can tell whether
    // the program moved there.
    child.setWorkingDirectory(QDir::rootPath());
    child.start();
    ChildResult result;
    // Allows 60 seconds. After the kill the second wait lets the process end before its QProcess
    // object is destroyed.
    if (!child.waitForFinished(60000)) {
        child.kill();
        child.waitForFinished();
        result.errors = "child did not finish";
        return result;
    }
    result.exitCode = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1000;
    for (const QString& line : QString::fromUtf8(child.readAllStandardOutput()).split('\n')) {
        const qsizetype equals = line.indexOf('=');
        // Splits at the first equals sign only, so a value may contain more of them. Lines with no
        // key before the sign, such as other output, are passed over.
        if (equals > 0)
            result.said.insert(line.left(equals), line.mid(equals + 1));
    }
    result.errors = QString::fromUtf8(child.readAllStandardError());
    return result;
}

} // namespace

// The test runner finds the cases through the slots' meta-information; a slot ending in _data
// supplies the rows for the case of the same name. What can be seen without ending a program is
// tested in this process, the rest in children.
class ProgramLifeTest : public QObject {
    Q_OBJECT
private slots:
    void startUpSetsTheCaptionBeforeTheFirstShow();
    void eventHoldKeepsHandlersIdle();
    void programEndsWithZeroWhenClosed_data();
    void programEndsWithZeroWhenClosed();
    void programGivesQtsTextsInChinese();
    void closeRequestDuringAutomaticRunIsCarriedOut_data();
    void closeRequestDuringAutomaticRunIsCarriedOut();
    void fatalReport_data();
    void fatalReport();
    void fatalReportWithoutWindowSystem();
    void failureUnderTheReportEndsAtOnce();
    void nothrowAllocationFailsWithNull();
    void sanitizerSeesTheHeapPairs();
};

void ProgramLifeTest::startUpSetsTheCaptionBeforeTheFirstShow()
{
    FirstShowRecorder recorder;
    qApp->installEventFilter(&recorder);
    // The filter must already be installed here, since the window is shown during construction.
    MainWindowWiring wiring(mainWindowTemplate());
    qApp->removeEventFilter(&recorder);

    // Exactly one entry: the window was shown once, and its caption was already set.
    QCOMPARE(recorder.captionsAtShow, QStringList({"Zorvane"}));
    QVERIFY(QTest::qWaitForWindowActive(&wiring.window()));
    QCOMPARE(QApplication::focusWidget(), logBox(wiring.window()));
    QCOMPARE(logBox(wiring.window())->textCursor().position(), 0);
    QCOMPARE(eventHold(), 0);
}

// While the hold is raised, neither a click nor an event raised directly may run a handler. The
// caption and the log serve as witnesses, and the same actions are repeated after the hold is
// lowered to show that they do have an effect then.
void ProgramLifeTest::eventHoldKeepsHandlersIdle()
{
    MainWindowWiring wiring(mainWindowTemplate());
    MainWindow& window = wiring.window();
    numberBox(window, ControlRole::PersonTimesPerBatchBox)->setText("0");

    raiseEventHold();
    window.setWindowTitle("held");
    button(window, ControlRole::BuyOnceButton)->click();
    // Without the hold this would set the caption back to Zorvane, as it does further down.
    wiring.events().raiseEvent(kMainWindowSource, WindowEvent::Created);
    QCOMPARE(window.windowTitle(), QString("held"));
    QCOMPARE(logBox(window)->toPlainText(), qtext(kAboutText));
    lowerEventHold();
    lowerEventHold(); // never below 0
    QCOMPARE(eventHold(), 0);

    wiring.events().raiseEvent(ControlRole::SpentLabel, WindowEvent::Clicked); // no entry: nothing runs
    QCOMPARE(window.windowTitle(), QString("held"));
    wiring.events().raiseEvent(kMainWindowSource, WindowEvent::Created);
    QCOMPARE(window.windowTitle(), QString("Zorvane"));
    button(window, ControlRole::BuyOnceButton)->click();
    QVERIFY(window.windowTitle().startsWith("Zorvane    本次中奖号："));
}

void ProgramLifeTest::programEndsWithZeroWhenClosed_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::newRow("Esc") << "run-esc";
    QTest::newRow("close button") << "run-close";
}

void ProgramLifeTest::programEndsWithZeroWhenClosed()
{
    QFETCH(QString, scenario);
    const ChildResult result = runChildProcess(scenario);
    // Checked first, so that a program that hangs is reported as such and not as a wrong exit
    // code.
    QVERIFY2(result.errors != "child did not finish", "the program did not end");
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.said.value("captionsAtShow"), QString("Zorvane"));
    QCOMPARE(result.said.value("focus"), qtext(templateName(ControlRole::Log)));
    QCOMPARE(result.said.value("caret"), QString("0"));
    QCOMPARE(result.said.value("icon"), QString("shown"));
    QCOMPARE(result.said.value("desktopFileName"), QString(ZORVANE_APPLICATION_ID));
    // The child was started in the root directory, so the program itself must have changed to its
    // folder.
    QCOMPARE(result.said.value("cwd"), QFileInfo(QCoreApplication::applicationFilePath()).absolutePath());
}

// The running program's menus and dialogs read as Qt's catalogue for this system has them.
void ProgramLifeTest::programGivesQtsTextsInChinese()
{
    // The catalogue is loaded in this process only to learn the expected text.
    const bool found = installToolkitTranslations(*qApp);
    const QString paste = QLineEdit::tr("&Paste");
    // Deleting a translator also removes it from the application, so later cases see Qt's texts
    // untranslated again. This comes before the skip so that it happens either way.
    qDeleteAll(qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly));
    if (!found)
        QSKIP("Qt's Chinese catalogue is missing (qt6-translations-l10n is not installed)");
    // An untranslated text here would let the comparison below pass without proving anything.
    QVERIFY(paste != "&Paste");

    const ChildResult result = runChildProcess("run-esc");
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.said.value("toolkitPaste"), paste);
}

void ProgramLifeTest::closeRequestDuringAutomaticRunIsCarriedOut_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::newRow("Esc") << "auto-run-esc";
    QTest::newRow("close button") << "auto-run-close";
}

void ProgramLifeTest::closeRequestDuringAutomaticRunIsCarriedOut()
{
    QFETCH(QString, scenario);
    const ChildResult result = runChildProcess(scenario);
    QVERIFY2(result.errors != "child did not finish", "the close request was lost");
    QCOMPARE(result.exitCode, 0);
    // The texts are joined with a bar, so a second box, for instance from the queued click, would
    // show up here.
    QCOMPARE(result.said.value("boxes"), QString("中奖了"));
    QCOMPARE(result.said.value("n"), QString("40"));
    // Every line is the run's, numbered from 1, and the spent total counts exactly those.
    const QStringList lines = result.said.value("log").split("\\n", Qt::SkipEmptyParts);
    QVERIFY(!lines.isEmpty());
    for (qsizetype i = 0; i < lines.size(); ++i)
        QCOMPARE(lines[i], "正在第" + QString::number(i + 1) + "购买……");
    // Each batch is a single person-time here: a win in the third batch leaves three lines and a
    // total of 共花3元.
    QCOMPARE(result.said.value("spent"), "共花" + QString::number(lines.size()) + "元");
}

// Each row pairs a scenario with the full text of its box. An empty or unknown message leaves out
// the whole 错误信息 line, not just its content.
void ProgramLifeTest::fatalReport_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<QString>("text");
    QTest::newRow("message") << "fatal-message"
                             << "运行时出错!\r\n\r\n错误信息：分配 40000000 字节内存失败!\r\n";
    QTest::newRow("empty message") << "fatal-empty"
                                   << "运行时出错!\r\n\r\n";
    QTest::newRow("failing allocation")
        << "fatal-allocation"
        << "运行时出错!\r\n\r\n错误信息：分配 " + QString::number(quint64(kHugeAllocation))
               + " 字节内存失败!\r\n";
    QTest::newRow("failing toolkit allocation")
        << "fatal-text-allocation"
        << "运行时出错!\r\n\r\n错误信息：分配 " + QString::number(quint64(kHugeTextBytes))
               + " 字节内存失败!\r\n";
    // The size is unknown there, so the report has no message.
    QTest::newRow("allocation refused by the toolkit") << "fatal-refused-allocation"
                                                       << "运行时出错!\r\n\r\n";
}

void ProgramLifeTest::fatalReport()
{
    QFETCH(QString, scenario);
    QFETCH(QString, text);
    // Each scenario depends on a different replacement, the heap or operator new, so each has its
    // own condition for being skipped.
    if (scenario == "fatal-text-allocation" && !kHeapFailuresReported)
        QSKIP("this build keeps the sanitizer's heap, which does not report");
    if (scenario == "fatal-allocation" && !kOperatorNewFailuresReported)
        QSKIP("this build keeps the sanitizer's operator new, which does not report");
    const ChildResult result = runChildProcess(scenario);
    QVERIFY2(result.errors != "child did not finish", "the report never ended the process");
    QCOMPARE(result.exitCode, 255);
    QCOMPARE(result.said.value("title"), QString("错误"));
    // The child printed the text in escaped form, so the expected text is escaped the same way.
    QCOMPARE(result.said.value("text"), escaped(text));
    QCOMPARE(result.said.value("icon"), QString("error"));
    QCOMPARE(result.said.value("buttons"), QString("1"));
    QCOMPARE(result.said.value("owned"), QString("no"));
    // The window is neither the box's parent nor disabled, yet the next check requires that
    // clicking in it changed nothing.
    QCOMPARE(result.said.value("mainWindowEnabled"), QString("yes"));
    QCOMPARE(result.said.value("captionAfterClick"), QString("untouched"));
}

void ProgramLifeTest::fatalReportWithoutWindowSystem()
{
    const ChildResult result = runChildProcess("fatal-before-window");
    QCOMPARE(result.exitCode, 255);
    // With no application to show a box, the report is looked for in the error output.
    QVERIFY(result.errors.contains("运行时出错!"));
    QVERIFY(result.errors.contains("错误信息：载入窗口模板数据段出错!"));
}

void ProgramLifeTest::failureUnderTheReportEndsAtOnce()
{
    const ChildResult result = runChildProcess("fatal-again");
    QCOMPARE(result.exitCode, 255);
    // The title was said and flushed just before the second failure, which proves that the first
    // report was up.
    QCOMPARE(result.said.value("title"), QString("错误"));
    QVERIFY(!result.said.contains("text")); // nothing ran after the second failure
    // The second message must not be written out either.
    QVERIFY(!result.errors.contains("second failure"));
}

void ProgramLifeTest::sanitizerSeesTheHeapPairs()
{
    // Where the program has its own operator new and delete, the sanitizer cannot match the pairs,
    // so there is nothing to test.
    if (kOperatorNewFailuresReported)
        QSKIP("only the sanitized build leaves operator new and delete to the sanitizer");
    const ChildResult result = runChildProcess("mismatched-delete");
    QVERIFY(result.exitCode != 0);
    QVERIFY2(result.errors.contains("alloc-dealloc-mismatch"), qPrintable(result.errors.left(2000)));
}

void ProgramLifeTest::nothrowAllocationFailsWithNull()
{
    const ChildResult result = runChildProcess("nothrow-allocation");
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.said.value("plain"), QString("null"));
    QCOMPARE(result.said.value("aligned"), QString("null"));
    QCOMPARE(result.said.value("aligned-largest"), QString("null"));
    // A nothrow failure belongs to the caller, so it must not set off the report as well.
    QVERIFY(!result.errors.contains("运行时出错!"));
}

// The scenario is looked up before any application object is made, because some children build
// their own through runProgram and others must run without one.
int main(int argc, char** argv)
{
    const QByteArray scenario = qgetenv(kChildVariable);
    if (!scenario.isEmpty())
        return runChild(scenario);
    QApplication application(argc, argv);
    ProgramLifeTest test;
    // Returns the number of failed checks, so the exit code is 0 only if none failed.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_program_life.moc"
