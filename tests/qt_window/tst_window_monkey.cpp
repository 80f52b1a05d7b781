// A stream of random user actions on the real window, each delivered as the window system
// delivers it (to the native window, routed by the toolkit), with what must hold checked after
// every one. The stream comes from a seed: ZORVANE_MONKEY_SEED runs that seed alone, otherwise a
// fixed list runs. ZORVANE_MONKEY_SECONDS bounds the whole run (60 s unless set), and
// ZORVANE_MONKEY_ACTIONS caps the actions per seed, to replay a failure up to its last action.

#include "qt_window/main_window_wiring.h"
#include "tests/qt_window/box_watcher.h"
#include "tests/qt_window/window_test_support.h"
#include "window_model/window_template.h"

#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QMimeData>
#include <QRegularExpression>
#include <QTest>
#include <QWindow>

#include <cstdint>
#include <deque>
#include <memory>
#include <random>
#include <vector>

using namespace zorvane;
using namespace zorvane::testing;

namespace {

// With the default 60 seconds, each of these four seeds gets 15 seconds.
constexpr std::uint32_t kSeeds[] = {1, 2, 3, 20261216};
// Counts notes, not actions. A single purchase can leave three notes (inputs made small, N and M,
// the click), so the list may reach back fewer than 25 actions.
constexpr int kRememberedActions = 25;
// Inputs beyond these are put back to small values before a batch, so that runs stay short; the
// huge inputs have cases of their own.
constexpr std::int32_t kLargestInputForABatch = 100000;
// Largest N / M, in whole numbers, that is left alone before an automatic run. With M = 100, N =
// 20099 gives 200 and stays, while N = 20100 gives 201 and is replaced.
constexpr std::int32_t kLongestExpectedRun = 200;

// Gives the fallback when the variable is unset or is not a whole number. Negative numbers pass
// through as they are.
int environmentNumber(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

// Adds modulo 2^32, so 2147483647 + 1 gives -2147483648. The detour through unsigned is needed
// because signed overflow is undefined in C++.
std::int32_t wrappingAdd(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

// The product wraps in the same way: 100000 * 100000 gives 1410065408.
std::int32_t wrappingTimes(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

// The exact line expected for one batch, with its line break. checkBatches() compares the log with
// these character by character.
QString logLine(std::int32_t batch)
{
    return "正在第" + QString::number(batch) + "购买……\n";
}

// What the user can see and what the model expects of it.
struct Screen {
    QString title;
    QString spent;
    QString log;
    QString totalPersonTimes;
    QString personTimesPerBatch;

    // Compares all five texts. Focus, selection and cursor positions are not part of it, so an
    // action may change those unnoticed.
    bool operator==(const Screen&) const = default;
};

// Drives one window and keeps a small model of it beside it: the total spent and the number of the
// last batch. act() performs one action, then compares the texts on the window with the model. The
// model starts at zero, so each Monkey needs a freshly built window, and the wiring must outlive
// it because only a reference is held.
class Monkey {
public:
    Monkey(MainWindowWiring& wiring, std::uint32_t seed)
        : wiring_(wiring)
        , random_(seed)
    {
    }

    // Returns an empty text, or what went wrong.
    QString act();
    QString lastActions() const;
    QString tally() const
    {
        return QString("%1 batches, %2 automatic runs, %3 boxes").arg(batches_).arg(runs_).arg(boxes_);
    }

private:
    MainWindow& window() { return wiring_.window(); }
    // Null until the window has a native handle, so the window must be shown before the first
    // action.
    QWindow* native() { return window().windowHandle(); }
    Screen screen();
    // Gives 0 to count - 1; count must be at least 1. Every call moves the random stream on, so
    // adding, removing or reordering calls changes what a given seed does from that point.
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
    void note(const QString& action);

    QString randomText();
    void clickControl(ControlRole role);
    void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {}, const QString& text = {});
    void typeText(const QString& text);
    void fillClipboard();
    void keepInputsSmall(bool forAutomaticRun);
    QString checkBatches(const Screen& before, const Screen& after, std::int32_t n, std::int32_t m,
                         bool automatic);
    QString checkForms(const Screen& now) const;
    void pokeUnderTheBox(QMessageBox& box);

    MainWindowWiring& wiring_;
    std::mt19937 random_;
    std::deque<QString> actions_;
    int actionCount_ = 0;
    // Expected total and last batch number, in 32-bit arithmetic that wraps. checkBatches() alone
    // updates them.
    std::int32_t totalSpent_ = 0;
    std::int32_t batchCount_ = 0;
    // False until the first batch. Before that, the spent text is checked only for its form, not
    // for an amount.
    bool spentShown_ = false;
    // Carries a failure out of the box callback, which has no way to return one. act() reports it
    // after the press.
    QString underTheBox_;
    int batches_ = 0;
    int runs_ = 0;
    int boxes_ = 0;
};

// The number in front is that of the current action, so several notes of one action share it and
// match the action number in the failure message.
void Monkey::note(const QString& action)
{
    actions_.push_back(QString::number(actionCount_) + ": " + action);
    if (actions_.size() > kRememberedActions)
        actions_.pop_front();
}

QString Monkey::lastActions() const
{
    QStringList list(actions_.begin(), actions_.end());
    return list.join('\n');
}

Screen Monkey::screen()
{
    return {window().windowTitle(), label(window(), ControlRole::SpentLabel)->text(),
            logBox(window())->toPlainText(), numberBox(window(), ControlRole::TotalPersonTimesBox)->text(),
            numberBox(window(), ControlRole::PersonTimesPerBatchBox)->text()};
}

// One time in ten the text is empty and one time in ten it is 1000 to 20999 copies of one digit.
// Otherwise it joins one to four pieces, which can give mixtures such as "-1e3" or "100abc".
QString Monkey::randomText()
{
    static const QString pieces[] = {
        "7088",       "100",        "-",     "+",    "-5",     "1e3",        "1d3",    "E-2",
        ".",          "0x10",       " ",     "　",   "１２３", "１．５ｅ２", "－７",   "＋",
        "中奖了",     "正在第",     "abc",   "\t",   "\n",     "\r\n",       "\u2028", "4294967297",
        "3000000000", "2147483648", "1e400", "🙂", "ｅ",     "☆",          "～"};
    const int kind = pick(10);
    if (kind == 0)
        return {};
    if (kind == 1) // a long run of digits
        return QString(1000 + pick(20000), QChar(u'0' + pick(10)));
    QString text;
    for (int count = 1 + pick(4); count > 0; --count)
        text += pieces[pick(static_cast<int>(std::size(pieces)))];
    return text;
}

// Picks any point of the control, edges included, and maps it to window coordinates. For a button
// 72 wide at x 344 that is x 344 to 415. The click goes to the native window, so the toolkit
// decides which widget gets it and whether a box blocks it.
void Monkey::clickControl(ControlRole role)
{
    QWidget* control = window().control(role);
    const QPoint inside(pick(control->width()), pick(control->height()));
    QTest::mouseClick(native(), Qt::LeftButton, {}, control->mapTo(&window(), inside));
}

// Sends the release as well, because a push button acts on Space only when the key is released.
void Monkey::pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    QTest::sendKeyEvent(QTest::Press, native(), key, text, modifiers);
    QTest::sendKeyEvent(QTest::Release, native(), key, text, modifiers);
}

// ASCII comes as the keys that make it; other characters as text-only keys, as a keyboard
// layout or compose sequence delivers them. Control characters only come by paste.
void Monkey::typeText(const QString& text)
{
    // Goes by UTF-16 units, so a character outside the basic plane arrives as two key events, one
    // per surrogate.
    for (const QChar character : text) {
        if (character.unicode() < 0x20)
            continue;
        if (character.unicode() < 0x80)
            QTest::keyClick(native(), character.toLatin1());
        else
            pressKey(Qt::Key_unknown, {}, QString(character));
    }
}

void Monkey::fillClipboard()
{
    QClipboard* clipboard = QApplication::clipboard();
    // Cases 0 to 2 come up once in six each; the other three values all mean plain text, so half
    // of the pastes are text.
    switch (pick(6)) {
    case 0:
        clipboard->clear(); // nobody owns the clipboard
        note("clipboard: none");
        return;
    case 1:
        // The clipboard takes ownership of the QMimeData, so it is not deleted here.
        clipboard->setMimeData(new QMimeData); // owned, but with no format
        note("clipboard: no formats");
        return;
    case 2: {
        auto* data = new QMimeData;
        data->setHtml("<b>" + randomText().toHtmlEscaped() + "</b>");
        note("clipboard: rich text");
        clipboard->setMimeData(data);
        return;
    }
    default: {
        const QString text = randomText();
        // Long texts are noted by their length, to keep the failure message readable.
        note("clipboard: " + (text.size() > 40 ? QString("%1 characters").arg(text.size()) : text));
        clipboard->setText(text);
        return;
    }
    }
}

// Called before N and M are read for the model, since it may replace both. Values of zero or below
// are left in place, so that refused runs are tried too.
void Monkey::keepInputsSmall(bool forAutomaticRun)
{
    MainWindowView& view = wiring_.view();
    const std::int32_t n = view.readTotalPersonTimes();
    const std::int32_t m = view.readPersonTimesPerBatch();
    const bool tooLarge = n > kLargestInputForABatch || m > kLargestInputForABatch;
    // The test for m >= 1 comes before the division, which keeps a zero M from dividing.
    const bool tooLong = forAutomaticRun && n >= 1 && m >= 1 && n / m > kLongestExpectedRun;
    if (!tooLarge && !tooLong)
        return;
    static const char* const small[] = {"40", "7", "１５", "3e1", "-2", "0", "", "12abc"};
    numberBox(window(), ControlRole::TotalPersonTimesBox)->setText(small[pick(std::size(small))]);
    numberBox(window(), ControlRole::PersonTimesPerBatchBox)->setText(small[pick(std::size(small))]);
    note("inputs made small: " + screen().totalPersonTimes + ", " + screen().personTimesPerBatch);
}

QString Monkey::checkForms(const Screen& now) const
{
    // The title is either the bare name or the name with a winning number. The number may be
    // negative here; checkBatches() tests its range when N is at least 1.
    static const QRegularExpression title("^Zorvane(    本次中奖号：-?[0-9]+)?$");
    static const QRegularExpression spent("^(标签|0|共花-?[0-9]+元)$");
    if (!title.match(now.title).hasMatch())
        return "title: " + now.title;
    if (!spent.match(now.spent).hasMatch())
        return "spent: " + now.spent;
    // Uses the model's total, so act() must call checkBatches() first after a batch. Between
    // batches this shows that the amount has not drifted.
    if (spentShown_ && now.spent != "共花" + QString::number(totalSpent_) + "元")
        return "spent " + now.spent + ", expected the total " + QString::number(totalSpent_);
    return {};
}

// After a batch or a run: the log grew by exactly one numbered line per batch, at its end, and
// the total is the sum of the M values bought since the last automatic run.
QString Monkey::checkBatches(const Screen& before, const Screen& after, std::int32_t n, std::int32_t m,
                             bool automatic)
{
    // An automatic run clears the log and numbers from 1 again, so nothing of the old log is
    // expected. A single purchase adds to the old log and goes on from the last number.
    QString expectedLog = automatic ? QString() : before.log;
    std::int32_t batch = automatic ? 0 : batchCount_;
    const qsizetype start = expectedLog.size();
    if (!after.log.startsWith(expectedLog))
        return "the log lost text before the new lines";
    // The new lines end the log; count them as they are expected.
    while (expectedLog.size() < after.log.size()) {
        // Builds the expected log one line at a time until it is as long as the real one. The
        // length of an automatic run is random, so the number of batches is learned here and not
        // known beforehand.
        batch = wrappingAdd(batch, 1);
        expectedLog += logLine(batch);
        if (!after.log.startsWith(expectedLog))
            return "log line " + QString::number(batch) + " is wrong: " + after.log.mid(start).right(200);
    }
    if (expectedLog != after.log)
        return "the log does not end with a whole line";
    const std::int32_t batches = automatic ? batch : wrappingAdd(batch, -batchCount_);
    if (batches < 1 || (!automatic && batches != 1))
        return QString::number(batches) + " lines for the batches of this action";
    batchCount_ = batch;
    batches_ += batches;
    runs_ += automatic ? 1 : 0;
    // A run starts the total afresh, a single purchase adds to it. With M = 100, a run of 7
    // batches gives 700 and a purchase after it gives 800.
    totalSpent_ = automatic ? wrappingTimes(batches, m) : wrappingAdd(totalSpent_, m);
    spentShown_ = true;
    // With N below 1 there is no range to test, so the number is left to checkForms().
    if (n >= 1) {
        const qsizetype mark = after.title.indexOf("：");
        // toLongLong() gives 0 for anything that is not a number, and the check for winning < 1
        // then reports it.
        const long long winning = after.title.mid(mark + 1).toLongLong();
        if (mark < 0 || winning < 1 || winning > n)
            return "winning number outside 1 to " + QString::number(n) + ": " + after.title;
    }
    return {};
}

// Called with a box up: clicks and keys on the main window must change nothing.
void Monkey::pokeUnderTheBox(QMessageBox& box)
{
    ++boxes_;
    const Screen before = screen();
    // One to three rounds. A 5 would change a number box that has the focus, and Space would press
    // a focused button, so either would show if the box let input through.
    for (int poke = 1 + pick(3); poke > 0; --poke) {
        static constexpr ControlRole controls[] = {
            ControlRole::BuyOnceButton,       ControlRole::AutoBuyButton,
            ControlRole::AboutButton,         ControlRole::Log,
            ControlRole::TotalPersonTimesBox, ControlRole::PersonTimesPerBatchBox};
        clickControl(controls[pick(std::size(controls))]);
        pressKey(Qt::Key_5, {}, "5");
        pressKey(Qt::Key_Space, {}, " ");
    }
    if (screen() != before)
        underTheBox_ = "the main window changed under the box \"" + box.text() + "\"";
}

// Performs one action and returns the first thing found wrong. The action number sets the odds in
// percent: 0 to 3 automatic run, 4 to 11 single purchase, 12 to 14 about box, and so on down the
// chain. Space on a focused button is sent to that button's branch, so it is checked just like a
// click.
QString Monkey::act()
{
    ++actionCount_;
    const Screen before = screen();
    const int action = pick(100);
    bool batchAction = false;
    bool automatic = false;
    std::int32_t n = 0;
    std::int32_t m = 0;
    // Declared outside the branches because seen() is read after the press, when the branch has
    // ended.
    std::unique_ptr<BoxWatcher> boxes;

    // A push button with the focus is pressed by Space as by a click.
    // Keys sent to the native window go to its focus widget, also while it is not active.
    const QWidget* focus = window().focusWidget();
    const bool spaceOnAButton = action >= 95 && qobject_cast<const QPushButton*>(focus);
    // False for every button unless this action is Space on a button. Otherwise a button that
    // merely has the focus would turn a Tab or a paste into a purchase.
    const auto isButton = [&](ControlRole name) {
        return spaceOnAButton ? focus == window().control(name) : false;
    };
    const auto press = [&](ControlRole name) {
        if (spaceOnAButton) {
            note("Space on " + qtext(templateName(name)));
            pressKey(Qt::Key_Space, {}, " ");
        } else {
            note("click " + qtext(templateName(name)));
            clickControl(name);
        }
    };

    if (action < 12 || isButton(ControlRole::BuyOnceButton) || isButton(ControlRole::AutoBuyButton)) {
        const bool run = spaceOnAButton ? isButton(ControlRole::AutoBuyButton) : action < 4;
        // The order matters: make the inputs small, read N and M as the program reads them, then
        // press. Setting the texts does not move the focus, so Space still reaches the button.
        keepInputsSmall(run);
        n = wiring_.view().readTotalPersonTimes();
        m = wiring_.view().readPersonTimesPerBatch();
        automatic = run;
        batchAction = !(run && (n < 1 || m < 1)); // a refused run buys nothing
        note(QString("N=%1, M=%2").arg(n).arg(m));
        // The watcher has to exist before the press, because the box can come up while the press
        // is being handled.
        boxes = std::make_unique<BoxWatcher>([this](QMessageBox& box) { pokeUnderTheBox(box); });
        press(run ? ControlRole::AutoBuyButton : ControlRole::BuyOnceButton);
    } else if (action < 15 || isButton(ControlRole::AboutButton)) {
        boxes = std::make_unique<BoxWatcher>([this](QMessageBox& box) { pokeUnderTheBox(box); });
        press(ControlRole::AboutButton);
    } else if (action < 30) {
        static constexpr ControlRole others[] = {ControlRole::Log,
                                                 ControlRole::TotalPersonTimesBox,
                                                 ControlRole::PersonTimesPerBatchBox,
                                                 ControlRole::TotalPersonTimesLabel,
                                                 ControlRole::PersonTimesPerBatchLabel,
                                                 ControlRole::SpentLabel};
        // Controls that buy nothing when clicked. Clicking an edit box also moves the focus, which
        // decides where later keys go.
        const ControlRole name = others[pick(std::size(others))];
        note("click " + qtext(templateName(name)));
        clickControl(name);
    } else if (action < 45) {
        const bool back = pick(2) == 0;
        note(back ? "Shift+Tab" : "Tab");
        pressKey(back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
    } else if (action < 52) {
        // Enter must not buy anything, even with a button focused. As no batch is expected, a
        // changed title or spent text is reported below.
        note("Enter");
        pressKey(Qt::Key_Return, {}, "\r");
    } else if (action < 70) {
        // Cut to 30 characters because each one is sent as a key of its own; the long digit runs
        // reach the boxes by paste.
        QString text = randomText().left(30);
        if (qobject_cast<const QPushButton*>(focus))
            text.remove(u' '); // on a button that is the Space action
        note("type " + text);
        typeText(text);
    } else if (action < 85) {
        // Filled before every paste, so what is pasted comes from the seed and not from whatever
        // the clipboard held before.
        fillClipboard();
        note("Ctrl+V");
        pressKey(Qt::Key_V, Qt::ControlModifier);
    } else if (action < 90) {
        note("Ctrl+A");
        pressKey(Qt::Key_A, Qt::ControlModifier);
    } else if (action < 93) {
        note("Backspace");
        pressKey(Qt::Key_Backspace);
    } else if (action < 95) {
        note("Ctrl+Z");
        pressKey(Qt::Key_Z, Qt::ControlModifier);
    } else {
        // Reached only when no push button has the focus, so here Space is ordinary input.
        note("Space");
        pressKey(Qt::Key_Space, {}, " ");
    }
    // Lets posted events take effect before the window is read.
    QCoreApplication::processEvents();

    // Reported first, since a change made under a box would also upset the checks below and hide
    // the cause.
    if (!underTheBox_.isEmpty())
        return underTheBox_;
    if (!window().isVisible())
        return "the window closed";
    const Screen after = screen();
    // A refused run takes the other path: like an action that buys nothing, it must leave the
    // title and the spent text alone.
    if (batchAction) {
        if (const QString problem = checkBatches(before, after, n, m, automatic); !problem.isEmpty())
            return problem;
    } else if (after.title != before.title || after.spent != before.spent) {
        return "title or spent text changed without a batch";
    }
    // Only a run that was carried out must end with one win box. For a single purchase the number
    // of boxes is not checked, as it may win or not.
    if (boxes && automatic && batchAction
        && (boxes->seen().size() != 1 || boxes->seen().front().text != "中奖了"))
        return "an automatic run ended without exactly one win box";
    return checkForms(after);
}

} // namespace

class WindowMonkeyTest : public QObject {
    Q_OBJECT
private slots:
    void randomActionsKeepTheWindowSound();
};

void WindowMonkeyTest::randomActionsKeepTheWindowSound()
{
    std::vector<std::uint32_t> seeds(std::begin(kSeeds), std::end(kSeeds));
    // Any negative number means the fixed list. A failure reported as seed 3, action 812 is
    // replayed with 3 as the seed and 812 as the action cap.
    if (const int seed = environmentNumber("ZORVANE_MONKEY_SEED", -1); seed >= 0)
        seeds = {static_cast<std::uint32_t>(seed)};
    const int seconds = environmentNumber("ZORVANE_MONKEY_SECONDS", 60);
    // The count of actions starts at 0 and only rises, so the default of -1 never stops the loop.
    const int actionCap = environmentNumber("ZORVANE_MONKEY_ACTIONS", -1);

    for (std::size_t i = 0; i < seeds.size(); ++i) {
        // Each seed gets an equal share of the time.
        const QDeadlineTimer share(qint64(seconds) * 1000 / qint64(seeds.size()));
        // A new window for each seed, to match the new Monkey, whose total and batch number start
        // at zero.
        MainWindowWiring wiring(mainWindowTemplate());
        // Sees to it that the native window exists and is active before the first event is sent to
        // it.
        QVERIFY(QTest::qWaitForWindowActive(&wiring.window()));
        Monkey monkey(wiring, seeds[i]);
        int actions = 0;
        // The time is looked at only between actions, so a run that has started is finished and
        // checked. How many actions fit depends on the machine; the cap makes the number exact.
        while (!share.hasExpired() && actions != actionCap) {
            ++actions;
            const QString problem = monkey.act();
            if (!problem.isEmpty())
                QFAIL(qPrintable(QString("seed %1, action %2: %3\nlast actions:\n%4")
                                     .arg(seeds[i])
                                     .arg(actions)
                                     .arg(problem, monkey.lastActions())));
        }
        // The tally shows how many purchases, runs and boxes the seed really reached, which a
        // passing result alone does not tell.
        qInfo("seed %u: %d actions, %s", seeds[i], actions, qPrintable(monkey.tally()));
    }
}

QTEST_MAIN(WindowMonkeyTest)
#include "tst_window_monkey.moc"
