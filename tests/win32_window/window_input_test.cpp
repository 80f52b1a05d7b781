/*
 * Posts key, character and paste messages to the shown window and checks where the focus goes,
 * which text ends up in the boxes and when the window closes. A test starts from the fixture's
 * fresh window with the focus in the log; type() posts to whatever has the focus, so a test that
 * types elsewhere first moves there with Tab. The paste tests fill the clipboard with
 * setClipboardText and then send WM_PASTE straight to the box, which needs no focus. The clipboard
 * is shared with the rest of the desktop, so its earlier contents are lost.
 */
#include "tests/win32_window/window_fixture.h"

#include <string>
#include <vector>

namespace zorvane::testing {
namespace {

using WindowKeys = WindowFixture;
using NumberBoxInput = WindowFixture;

// The tests count Tab presses as indexes into this list: three from the log reach index 3,
// PersonTimesPerBatchBox. A stop added or moved in the window shifts those counts too.
const std::vector<ControlRole> kFocusOrder = {ControlRole::Log,           ControlRole::TotalPersonTimesBox,
                                              ControlRole::BuyOnceButton, ControlRole::PersonTimesPerBatchBox,
                                              ControlRole::AutoBuyButton, ControlRole::AboutButton};

std::string nameOf(ControlRole role)
{
    return std::string(templateName(role));
}

// Turns a focus handle into the template name of its control, so that a failed comparison prints
// names instead of addresses. The handles are looked up at each call, and only while the window is
// open, since a closed one gives null for its roles.
class FocusNames {
public:
    explicit FocusNames(win32_simulator::MainWindow& window)
        : window_(window)
    {
    }
    std::string operator()(HWND focus) const
    {
        for (const ControlTemplate& control : mainWindowTemplate().controls)
            if (window_.control(control.role) == focus)
                return nameOf(control.role);
        return focus ? "another window" : "nothing";
    }

private:
    win32_simulator::MainWindow& window_;
};

// Another program may hold the clipboard for a moment: a clipboard manager, or under Wine the one
// that mirrors it to the X selection.
bool openClipboardWithin(DWORD milliseconds)
{
    // The first try comes before any waiting, so a limit of 0 still gives one. A limit of 2000
    // allows 201 tries with 200 sleeps between them.
    for (DWORD waited = 0; !OpenClipboard(nullptr); waited += 10) {
        if (waited >= milliseconds)
            return false;
        Sleep(10);
    }
    return true;
}

// Leaves the clipboard holding the given text, or nothing at all when the pointer is null. The
// ASSERT macros inside need a function that returns void.
void setClipboardText(const std::wstring* text)
{
    ASSERT_TRUE(openClipboardWithin(2000));
    EmptyClipboard();
    if (text) {
        // CF_UNICODETEXT ends at a terminating null, so that is copied too: "42" takes 3 * 2 = 6
        // bytes.
        const std::size_t bytes = (text->size() + 1) * sizeof(wchar_t);
        HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
        ASSERT_NE(memory, nullptr);
        std::copy_n(text->c_str(), text->size() + 1, static_cast<wchar_t*>(GlobalLock(memory)));
        GlobalUnlock(memory);
        // The clipboard takes over the memory here, which is why nothing below frees it.
        SetClipboardData(CF_UNICODETEXT, memory);
    }
    CloseClipboard();
}

TEST_F(WindowKeys, FocusStartsInTheLogAndTabWalksTheSixStopsBothWays)
{
    const FocusNames focused(window());
    EXPECT_EQ(focused(GetFocus()), nameOf(ControlRole::Log));
    for (std::size_t step = 1; step <= kFocusOrder.size(); ++step) {
        pressKey(VK_TAB);
        EXPECT_EQ(focused(GetFocus()), nameOf(kFocusOrder[step % kFocusOrder.size()]))
            << "after Tab " << step;
    }
    // Backwards, step 1 gives (12 - 1) % 6 = 5, the last stop, and step 6 gives 6 % 6 = 0, the log
    // again.
    for (std::size_t step = 1; step <= kFocusOrder.size(); ++step) {
        pressKey(VK_TAB, {VK_SHIFT});
        EXPECT_EQ(focused(GetFocus()),
                  nameOf(kFocusOrder[(kFocusOrder.size() * 2 - step) % kFocusOrder.size()]))
            << "after Shift+Tab " << step;
    }
    // A multi-line edit control can take a Tab as text, so moving the focus must not also have
    // written one.
    EXPECT_EQ(textOf(control(ControlRole::Log)).find(L'\t'), std::wstring::npos);
}

// The box holds 7088 with the caret in front, so a typed 5 gives 57088. Had Tab selected the text,
// as dialog keyboard handling does, the 5 would have replaced it.
TEST_F(WindowKeys, TabKeepsTheCaretOfTheBoxItEnters)
{
    pressKey(VK_TAB);
    type(L"5");
    EXPECT_EQ(textOf(control(ControlRole::TotalPersonTimesBox)), L"57088");
}

TEST_F(WindowKeys, FocusComesBackToTheControlThatHadItWhenTheWindowIsActivatedAgain)
{
    const FocusNames focused(window());
    pressKey(VK_TAB);
    pressKey(VK_TAB);
    ASSERT_EQ(focused(GetFocus()), nameOf(ControlRole::BuyOnceButton));
    SendMessageW(frame(), WM_ACTIVATE, WA_INACTIVE, 0);
    // With the focus dropped by hand, it can come back only through what the window does on
    // WA_ACTIVE.
    SetFocus(nullptr);
    SendMessageW(frame(), WM_ACTIVATE, WA_ACTIVE, 0);
    EXPECT_EQ(focused(GetFocus()), nameOf(ControlRole::BuyOnceButton));
}

TEST_F(WindowKeys, EnterBreaksALineOnlyInTheLog)
{
    pressKey(VK_RETURN);
    // The caret starts at the front of the log, so the break becomes its first two characters.
    EXPECT_EQ(textOf(control(ControlRole::Log)).substr(0, 2), L"\r\n");
    pressKey(VK_TAB);
    pressKey(VK_TAB);
    pressKey(VK_TAB);
    pressKey(VK_RETURN);
    EXPECT_EQ(textOf(control(ControlRole::PersonTimesPerBatchBox)), L"100");
    EXPECT_EQ(textOf(frame()), L"Zorvane"); // Enter clicked no button
}

TEST_F(WindowKeys, SpacePressesTheFocusedButton)
{
    pressKey(VK_TAB);
    pressKey(VK_TAB);
    pressKey(VK_SPACE);
    // rfind from position 0 can match only at the start, so this tests the prefix and leaves open
    // what follows it.
    EXPECT_EQ(textOf(frame()).rfind(L"Zorvane    本次中奖号：", 0), 0u)
        << win32::utf8FromWide(textOf(frame()));
}

// Esc destroys the window, so each round builds a new one through TearDown and SetUp. The Tab
// counts lead to the log, a number box, the first button and the last stop.
TEST_F(WindowKeys, EscClosesTheWindowFromAnyControl)
{
    for (std::size_t tabs : {0, 1, 2, 5}) {
        SCOPED_TRACE(tabs);
        TearDown();
        SetUp();
        for (std::size_t i = 0; i < tabs; ++i)
            pressKey(VK_TAB);
        HWND window = frame();
        pressKey(VK_ESCAPE);
        EXPECT_FALSE(IsWindow(window));
        // The closed window keeps no handle of itself or its controls, which Windows may hand out again.
        EXPECT_EQ(frame(), nullptr);
        for (const ControlRoleNames& names : kControlRoles)
            EXPECT_EQ(control(names.role), nullptr) << names.templateName;
        MSG quit{};
        // pressKey has already run the message loop, so the quit message must have outlived it in
        // the queue.
        EXPECT_TRUE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
        EXPECT_EQ(quit.wParam, 0u);
    }
}

// The Windows key is the system's: held down, either one blocks neither Tab nor Esc.
TEST_F(WindowKeys, TheWindowsKeyLeavesTabAndEscAsTheyAre)
{
    const FocusNames focused(window());
    pressKey(VK_TAB, {VK_LWIN});
    EXPECT_EQ(focused(GetFocus()), nameOf(kFocusOrder[1]));
    pressKey(VK_TAB, {VK_RWIN});
    EXPECT_EQ(focused(GetFocus()), nameOf(kFocusOrder[2]));
    pressKey(VK_TAB, {VK_LWIN, VK_SHIFT});
    EXPECT_EQ(focused(GetFocus()), nameOf(kFocusOrder[1]));
    HWND window = frame();
    pressKey(VK_ESCAPE, {VK_RWIN});
    EXPECT_FALSE(IsWindow(window));
}

TEST_F(NumberBoxInput, TypedCharactersAreFilteredPastedTextIsNot)
{
    struct Case {
        std::wstring typed;
        std::wstring kept;
    };
    // Digits and minus signs pass one by one, whether or not they form a number: --5 stays whole,
    // while 1.5e3 loses the point and the e and becomes 153. Full-width digits are dropped.
    const std::vector<Case> cases{
        {L"12a3", L"123"},  {L"1-2", L"1-2"}, {L"--5", L"--5"}, {L"７０８８", L""},
        {L"1.5e3", L"153"}, {L" +9", L"9"},   {L"中奖", L""},
    };
    pressKey(VK_TAB);
    for (const Case& c : cases) {
        SCOPED_TRACE(win32::utf8FromWide(c.typed));
        SetWindowTextW(control(ControlRole::TotalPersonTimesBox), L"");
        type(c.typed);
        EXPECT_EQ(textOf(control(ControlRole::TotalPersonTimesBox)), c.kept);
    }
    // Text from an input method arrives as WM_IME_CHAR and is filtered alike.
    SetWindowTextW(control(ControlRole::TotalPersonTimesBox), L"");
    for (wchar_t character : std::wstring(L"4x２")) {
        PostMessageW(control(ControlRole::TotalPersonTimesBox), WM_IME_CHAR, character, 1);
        handleMessages();
    }
    EXPECT_EQ(textOf(control(ControlRole::TotalPersonTimesBox)), L"4");

    // Backspace still edits.
    SetWindowTextW(control(ControlRole::TotalPersonTimesBox), L"12");
    // Setting the text leaves the caret in front, where Backspace would have nothing to delete.
    SendMessageW(control(ControlRole::TotalPersonTimesBox), EM_SETSEL, 2, 2);
    type(L"\b");
    EXPECT_EQ(textOf(control(ControlRole::TotalPersonTimesBox)), L"1");

    const std::wstring pasted = L"abc７";
    setClipboardText(&pasted);
    SetWindowTextW(control(ControlRole::PersonTimesPerBatchBox), L"");
    SendMessageW(control(ControlRole::PersonTimesPerBatchBox), WM_PASTE, 0, 0);
    EXPECT_EQ(textOf(control(ControlRole::PersonTimesPerBatchBox)), pasted);
}

TEST_F(NumberBoxInput, TheLogTakesAnyTypedCharacterInRed)
{
    SetWindowTextW(control(ControlRole::Log), L"");
    type(L"ab７中");
    EXPECT_EQ(textOf(control(ControlRole::Log)), L"ab７中");
}

TEST_F(NumberBoxInput, APasteFromAnEmptyClipboardChangesNothing)
{
    setClipboardText(nullptr);
    for (ControlRole box :
         {ControlRole::Log, ControlRole::TotalPersonTimesBox, ControlRole::PersonTimesPerBatchBox}) {
        const std::wstring before = textOf(control(box));
        SendMessageW(control(box), WM_PASTE, 0, 0);
        handleMessages();
        EXPECT_EQ(textOf(control(box)), before) << std::string(templateName(box));
    }
}

TEST_F(NumberBoxInput, AVeryLongPasteIsTakenWholeAndRead)
{
    std::wstring pasted = L"42";
    // Beyond the edit control's default limit of 32767 characters also under Wine.
    pasted.resize(longTextLength(std::size_t{16} << 20, 40'000), L'9');
    setClipboardText(&pasted);
    SetWindowTextW(control(ControlRole::PersonTimesPerBatchBox), L"");
    SendMessageW(control(ControlRole::PersonTimesPerBatchBox), WM_PASTE, 0, 0);
    EXPECT_EQ(GetWindowTextLengthW(control(ControlRole::PersonTimesPerBatchBox)),
              static_cast<int>(pasted.size()));
    // The digits wrap modulo 2^32 as the reader says; the box only has to hand them all over.
    const std::int32_t expected = [&] {
        // Unsigned arithmetic wraps by definition, where signed overflow would be undefined. For
        // example, 42 followed by eight 9s is 4299999999, which wraps to 5032703.
        std::uint32_t value = 0;
        for (wchar_t digit : pasted)
            value = value * 10u + static_cast<std::uint32_t>(digit - L'0');
        return static_cast<std::int32_t>(value);
    }();
    EXPECT_EQ(wiring_->view().readPersonTimesPerBatch(), expected);
}

} // namespace
} // namespace zorvane::testing
