/*
 * Compares the window that Windows reports with the template it was built from: places, styles,
 * fonts, colours and stacking. Expected values come mostly from mainWindowTemplate() and actual
 * ones from the live handles, so a changed template record is followed without edits here, while
 * styles written out in the tests are not. No input is sent before the checks, because they
 * describe the state right after start-up; the caret and the caption, for instance, change with
 * use.
 */
#include "tests/win32_window/window_fixture.h"
#include "win32_common/font_metrics.h"
#include "win32_window/command_ids.h"
#include "win32_window/painted_label.h"
#include "window_model/program_texts.h"

#include <algorithm>
#include <string>

namespace zorvane::testing {
namespace {

using WindowLayout = WindowFixture;

// The zeroed buffer makes a failed call return an empty string. Names beyond 63 characters would
// be cut.
std::wstring classOf(HWND window)
{
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

const wchar_t* nativeClassFor(ControlKind kind)
{
    switch (kind) {
    case ControlKind::EditBox: return L"Edit";
    case ControlKind::Label: return win32_simulator::kPaintedLabelClass;
    case ControlKind::PushButton: return L"Button";
    }
    // Reached only by a kind without a case above; the empty name then fails the comparison with a
    // real class.
    return L"";
}

// Template positions count from the frame's client area, but GetWindowRect answers in screen
// coordinates. The mapping treats the rectangle as two points, hence the count of 2: with the
// client area starting at (300, 200), a control at (310, 220) comes out at (10, 20).
RECT rectInClient(HWND control)
{
    RECT rect{};
    GetWindowRect(control, &rect);
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// A control that was never given a font answers WM_GETFONT with null. GetObjectW then fills in
// nothing, and the empty face name shows up in the comparison.
LOGFONTW fontOf(HWND control)
{
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof font, &font);
    return font;
}

// True only if all the given bits are set. A false result for several bits would mean just that
// one is missing, so the negative checks below pass a single bit at a time.
bool hasStyle(HWND window, LONG_PTR style)
{
    return (GetWindowLongPtrW(window, GWL_STYLE) & style) == style;
}

TEST_F(WindowLayout, EveryControlIsMadeFromItsTemplateRecord)
{
    for (const ControlTemplate& expected : mainWindowTemplate().controls) {
        SCOPED_TRACE(std::string(templateName(expected.role)));
        HWND made = control(expected.role);
        ASSERT_NE(made, nullptr);
        // Window class names are not case-sensitive, so Edit and EDIT count as the same.
        EXPECT_EQ(_wcsicmp(classOf(made).c_str(), nativeClassFor(expected.kind)), 0) << classOf(made).c_str();
        const RECT rect = rectInClient(made);
        EXPECT_EQ(rect.left, expected.left);
        EXPECT_EQ(rect.top, expected.top);
        EXPECT_EQ(rect.right - rect.left, expected.width);
        // A single-line box may only grow to hold a line of its font.
        if (expected.kind == ControlKind::EditBox && !expected.multiLine)
            EXPECT_GE(rect.bottom - rect.top, expected.height);
        else
            EXPECT_EQ(rect.bottom - rect.top, expected.height);
        EXPECT_EQ(GetDlgCtrlID(made), win32_simulator::commandIdOf(expected.role));
        EXPECT_EQ(textOf(made), wide(expected.initialText));
        EXPECT_EQ(hasStyle(made, WS_TABSTOP), expected.tabStop);
        EXPECT_EQ(IsWindowVisible(made) != FALSE, expected.visible);
        EXPECT_EQ(IsWindowEnabled(made) != FALSE, expected.enabled);
        EXPECT_EQ((GetWindowLongPtrW(made, GWL_EXSTYLE) & WS_EX_CLIENTEDGE) != 0, expected.sunkenBorder);

        const LOGFONTW font = fontOf(made);
        if (expected.font) {
            EXPECT_EQ(std::wstring(font.lfFaceName), wide(expected.font->face));
            // A negative lfHeight asks for the character height, a positive one for the taller
            // cell including internal leading. A template height of 16 must therefore appear as
            // -16.
            EXPECT_EQ(font.lfHeight, -expected.font->pixelHeight);
            EXPECT_EQ(font.lfWeight, expected.font->weight);
            EXPECT_EQ(font.lfQuality, PROOF_QUALITY);
            EXPECT_EQ(font.lfCharSet, DEFAULT_CHARSET);
        } else {
            // A record without a font stands for the system's message font, which depends on the
            // user's settings and so is asked for here. Windows needs cbSize set before the call.
            NONCLIENTMETRICSW metrics{};
            metrics.cbSize = sizeof metrics;
            SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
            EXPECT_EQ(std::wstring(font.lfFaceName), std::wstring(metrics.lfMessageFont.lfFaceName));
        }
    }
}

TEST_F(WindowLayout, EditBoxesHaveTheirLinesScrollingLimitAndCaret)
{
    struct EditCase {
        ControlRole role;
        bool multiLine;
        bool verticalScrollBar;
        bool wraps;
    };
    for (const EditCase& c : {EditCase{ControlRole::Log, true, true, true},
                              EditCase{ControlRole::TotalPersonTimesBox, false, false, false},
                              EditCase{ControlRole::PersonTimesPerBatchBox, false, false, false}}) {
        SCOPED_TRACE(std::string(templateName(c.role)));
        HWND edit = control(c.role);
        EXPECT_EQ(hasStyle(edit, ES_MULTILINE), c.multiLine);
        EXPECT_EQ(hasStyle(edit, WS_VSCROLL), c.verticalScrollBar);
        EXPECT_EQ(hasStyle(edit, WS_HSCROLL), false);
        EXPECT_EQ(hasStyle(edit, ES_AUTOHSCROLL), !c.wraps);
        EXPECT_FALSE(hasStyle(edit, ES_READONLY));
        EXPECT_FALSE(hasStyle(edit, ES_NOHIDESEL));
        EXPECT_FALSE(hasStyle(edit, ES_PASSWORD));
        // The limit must be at least 2147483646 characters; the default would cut off a long
        // paste.
        EXPECT_GE(SendMessageW(edit, EM_GETLIMITTEXT, 0, 0), 0x7FFFFFFE);
        // Starting from 1 makes the check fail if the message writes nothing, since the expected
        // caret position is 0.
        DWORD start = 1;
        DWORD end = 1;
        SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        EXPECT_EQ(start, 0u);
        EXPECT_EQ(end, 0u);
    }
    EXPECT_EQ(SendMessageW(control(ControlRole::Log), EM_GETFIRSTVISIBLELINE, 0, 0), 0);
}

// The line sits in the middle of what the border leaves, the room above and below it in white,
// outside the area whose clicks place the caret.
TEST_F(WindowLayout, NumberBoxLinesAreCentredInsideTheBorder)
{
    for (ControlRole role : {ControlRole::TotalPersonTimesBox, ControlRole::PersonTimesPerBatchBox}) {
        SCOPED_TRACE(static_cast<int>(role));
        HWND box = control(role);
        RECT outer{};
        GetWindowRect(box, &outer);
        RECT client{};
        GetClientRect(box, &client);
        // Brings the client area into screen coordinates, so that it can be compared with the
        // outer rectangle.
        MapWindowPoints(box, nullptr, reinterpret_cast<POINT*>(&client), 2);
        const int edge = GetSystemMetrics(SM_CYEDGE);
        // In a box 24 pixels high with a 2-pixel edge, 20 remain. A line of 15 then gets (20 - 15)
        // / 2 = 2 pixels above it and the odd one goes below, making 3.
        const int inner = outer.bottom - outer.top - 2 * edge;
        const int line = win32::lineHeight(box, reinterpret_cast<HFONT>(SendMessageW(box, WM_GETFONT, 0, 0)));
        ASSERT_GT(inner, line);
        EXPECT_EQ(client.top - (outer.top + edge), (inner - line) / 2);
        EXPECT_EQ(client.bottom - client.top, line);

        // The white strips belong to the non-client area, so RDW_FRAME is needed to repaint them,
        // and RDW_UPDATENOW finishes that before the pixels are read from the screen.
        RedrawWindow(box, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
        HDC screen = GetDC(nullptr);
        EXPECT_EQ(GetPixel(screen, client.left + 1, outer.top + edge), RGB(255, 255, 255));
        // The bottom of a rectangle is exclusive. With a bottom of 124 and an edge of 2, the last
        // row inside the border is 121.
        EXPECT_EQ(GetPixel(screen, client.left + 1, outer.bottom - edge - 1), RGB(255, 255, 255));
        ReleaseDC(nullptr, screen);
    }
}

TEST_F(WindowLayout, ControlsAreColouredAsTheTemplateSays)
{
    // Serves only to receive the colours: the frame is sent the message an edit control sends
    // before painting, and its answer is read back from this context.
    HDC dc = CreateCompatibleDC(nullptr);
    for (const ControlTemplate& expected : mainWindowTemplate().controls) {
        if (expected.kind != ControlKind::EditBox)
            continue;
        SCOPED_TRACE(std::string(templateName(expected.role)));
        const auto brush =
            reinterpret_cast<HBRUSH>(SendMessageW(frame(), WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc),
                                                  reinterpret_cast<LPARAM>(control(expected.role))));
        const COLORREF text = GetTextColor(dc);
        // COLORREF keeps red in the lowest byte, the template in the highest of three. Red,
        // 0xFF0000 in the template, is 0x0000FF as a COLORREF, so the parts are put together
        // again.
        EXPECT_EQ(GetRValue(text) << 16 | GetGValue(text) << 8 | GetBValue(text), expected.textColour);
        const COLORREF background = GetBkColor(dc);
        EXPECT_EQ(GetRValue(background) << 16 | GetGValue(background) << 8 | GetBValue(background),
                  expected.backgroundColour);
        LOGBRUSH brushColour{};
        GetObjectW(brush, sizeof brushColour, &brushColour);
        // The brush fills the area around the text and the background colour lies behind the
        // letters; a difference would show as patches.
        EXPECT_EQ(brushColour.lbColor, background);
    }
    DeleteDC(dc);
}

TEST_F(WindowLayout, ButtonsAreOrdinaryPushButtonsAndNoneIsTheDefault)
{
    for (ControlRole button :
         {ControlRole::BuyOnceButton, ControlRole::AutoBuyButton, ControlRole::AboutButton}) {
        SCOPED_TRACE(std::string(templateName(button)));
        // BS_PUSHBUTTON is 0, so hasStyle would accept any button for it. Masking out the type
        // bits tells it from BS_DEFPUSHBUTTON, which is 1.
        const LONG_PTR type = GetWindowLongPtrW(control(button), GWL_STYLE) & BS_TYPEMASK;
        EXPECT_EQ(type, BS_PUSHBUTTON);
        EXPECT_TRUE(hasStyle(control(button), BS_MULTILINE));
    }
}

TEST_F(WindowLayout, TheWindowIsFixedCentredAndCaptioned)
{
    const WindowRecord& record = mainWindowTemplate().window;
    RECT outer{};
    GetWindowRect(frame(), &outer);
    EXPECT_EQ(outer.right - outer.left, record.outerWidth);
    EXPECT_EQ(outer.bottom - outer.top, record.outerHeight);
    // Centring uses the whole primary screen, taskbar included, and integer division drops half a
    // pixel: 1365 spare pixels give 682 on the left.
    EXPECT_EQ(outer.left, (GetSystemMetrics(SM_CXSCREEN) - record.outerWidth) / 2);
    EXPECT_EQ(outer.top, (GetSystemMetrics(SM_CYSCREEN) - record.outerHeight) / 2);

    RECT client{};
    GetClientRect(frame(), &client);
    // The outer size is fixed while caption and border sizes depend on the system, so the client
    // area only has a lower bound.
    EXPECT_GE(client.right, record.minimumClientWidth);
    EXPECT_GE(client.bottom, record.minimumClientHeight);

    EXPECT_TRUE(hasStyle(frame(), WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX));
    EXPECT_FALSE(hasStyle(frame(), WS_MAXIMIZEBOX));
    EXPECT_FALSE(hasStyle(frame(), WS_THICKFRAME));
    EXPECT_FALSE(GetWindowLongPtrW(frame(), GWL_EXSTYLE) & WS_EX_TOPMOST);
    EXPECT_EQ(GetWindow(frame(), GW_OWNER), nullptr);
    EXPECT_EQ(GetMenu(frame()), nullptr);
    EXPECT_EQ(textOf(frame()), wide(kProgramTitle));
    EXPECT_TRUE(IsWindowVisible(frame()));
}

// Stacking: the last created control lies on top, the first at the bottom.
TEST_F(WindowLayout, ControlsStackInReverseCreationOrder)
{
    const auto& controls = mainWindowTemplate().controls;
    // GW_CHILD gives the topmost child and GW_HWNDNEXT the one below. For controls created as A,
    // B, C the walk must meet C, B, A, which the reversed loop expects.
    HWND stacked = GetWindow(frame(), GW_CHILD);
    for (auto expected = controls.rbegin(); expected != controls.rend(); ++expected) {
        ASSERT_NE(stacked, nullptr);
        EXPECT_EQ(stacked, control(expected->role)) << std::string(templateName(expected->role));
        stacked = GetWindow(stacked, GW_HWNDNEXT);
    }
}

} // namespace
} // namespace zorvane::testing
