/*
 * Turns a message box style and its strings into a complete dialog layout, without creating a
 * window. Text is wrapped and measured first, then the button row, and the larger of the two sets
 * the inner width; frame, title bar and padding are added around that. Positions count up from the
 * bottom left corner, so the buttons stand at the bottom and the text is placed down from the
 * title bar. ButtonsOf and DefaultButtonOf are also used by the box's procedure, which keeps its
 * focus and accepted answers in step with what is drawn here.
 */
#include "msgboxlayout.h"
#include <algorithm>
#include <cstring>
#include "gfx/canvas.h"
#include "pm_sys.h"
#include "sysicons.h"
#include "wrap.h"

namespace pm::dialog {
namespace {

constexpr int kPad = 12;  // inside the border, around everything
constexpr int kGap = 12;  // icon to text, text to buttons
constexpr int kButtonGap = 8;
constexpr int kButtonHeight = 24;
constexpr int kButtonMinWidth = 64;
constexpr int kButtonTextPad = 20;
constexpr int kMaxTextWidth = 400;

}  // namespace

// The order is both the left-to-right order on screen and the index DefaultButtonOf counts in. An
// unknown set gives an empty list, which WinMessageBox reports as MBID_ERROR.
std::vector<MessageButton> ButtonsOf(USHORT style) {
    static const MessageButton ok{MBID_OK, "OK"}, cancel{MBID_CANCEL, "Cancel"}, yes{MBID_YES, "~Yes"},
        no{MBID_NO, "~No"}, retry{MBID_RETRY, "~Retry"}, abort{MBID_ABORT, "~Abort"},
        ignore{MBID_IGNORE, "~Ignore"}, enter{MBID_ENTER, "Enter"};
    switch (style & 0x000F) {
        case MB_OK: return {ok};
        case MB_OKCANCEL: return {ok, cancel};
        case MB_RETRYCANCEL: return {retry, cancel};
        case MB_ABORTRETRYIGNORE: return {abort, retry, ignore};
        case MB_YESNO: return {yes, no};
        case MB_YESNOCANCEL: return {yes, no, cancel};
        case MB_CANCEL: return {cancel};
        case MB_ENTER: return {enter};
        case MB_ENTERCANCEL: return {enter, cancel};
        default: return {};
    }
}

std::size_t DefaultButtonOf(USHORT style, std::size_t count) {
    // The third-button bit is tested first, so it wins if both are set. A default beyond the row
    // falls back to the first button: MB_DEFBUTTON3 with two buttons gives 2, then 0.
    std::size_t at = (style & MB_DEFBUTTON3) ? 2 : (style & MB_DEFBUTTON2) ? 1 : 0;
    return at < count ? at : 0;
}

DialogLayout MessageBoxLayout(const std::string& text, const std::string& caption, USHORT style,
                              int screenWidth, int screenHeight) {
    const USHORT icon = style & 0x00F0;
    const bool hasIcon = icon == MB_ICONQUESTION || icon == MB_ICONEXCLAMATION || icon == MB_ICONASTERISK ||
                         icon == MB_ICONHAND;
    const int lineHeight = gfx::Font::Desktop().BaselineExt();
    const int iconWidth = hasIcon ? kSysIconSize + kGap : 0;
    // Without an icon, a 640 wide screen leaves 640 - 24 - 40 = 576, cut to 400; a 320 wide one
    // leaves 256. The floor of 80 keeps the wrapping width positive on very narrow screens.
    const int textRoom = std::max(80, std::min(kMaxTextWidth, screenWidth - 2 * kPad - iconWidth - 40));

    std::vector<std::string> lines = WrapText(text, textRoom);
    int textWidth = 0;
    for (const auto& l : lines) textWidth = std::max(textWidth, gfx::Canvas::TextWidth(l.data(), l.size()));
    const int textHeight = lineHeight * static_cast<int>(lines.size());

    auto buttons = ButtonsOf(style);
    std::vector<int> widths;
    int row = 0;
    for (const auto& b : buttons) {
        int w = std::max(kButtonMinWidth,
                         gfx::Canvas::MnemonicTextWidth(b.text, std::strlen(b.text)) + kButtonTextPad);
        widths.push_back(w);
        // The gap is added only once the row has a button, so two of 64 make 64 + 8 + 64 = 136.
        row += w + (row ? kButtonGap : 0);
    }

    const int bodyHeight = std::max(textHeight, hasIcon ? kSysIconSize : 0);
    const int innerWidth = std::max(iconWidth + textWidth, row);
    const int borderX = static_cast<int>(WinQuerySysValue(HWND_DESKTOP, SV_CXDLGFRAME));
    const int borderY = static_cast<int>(WinQuerySysValue(HWND_DESKTOP, SV_CYDLGFRAME));
    const int title = static_cast<int>(WinQuerySysValue(HWND_DESKTOP, SV_CYTITLEBAR));

    DialogLayout box;
    box.text = caption;
    box.style = FS_DLGBORDER | WS_CLIPSIBLINGS | WS_SAVEBITS;
    box.createFlags = FCF_TITLEBAR | FCF_DLGBORDER;
    box.rect.cx = innerWidth + 2 * kPad + 2 * borderX;
    // The same parts are taken off again below, from the bottom for the buttons and from the top
    // for the body; a change to one sum needs the other changed too.
    box.rect.cy = bodyHeight + kButtonHeight + kGap + 2 * kPad + 2 * borderY + title;
    // A box larger than the screen is held at 0 instead of getting a negative origin.
    box.rect.x = std::max(0, (screenWidth - box.rect.cx) / 2);
    box.rect.y = std::max(0, (screenHeight - box.rect.cy) / 2);

    const int left = borderX + kPad;
    const int bodyTop = box.rect.cy - borderY - title - kPad;
    // The icon is named by its style bits in decimal, so 0x0020 becomes "#32".
    if (hasIcon)
        box.controls.push_back({"#5",
                                "#" + std::to_string(icon),
                                WS_VISIBLE | SS_SYSICON,
                                0xFFFF,
                                {left, bodyTop - kSysIconSize, kSysIconSize, kSysIconSize}});
    // A text shorter than the icon sits level with its middle.
    const int textTop = bodyTop - std::max(0, (bodyHeight - textHeight) / 2);
    // As wide as its longest line, which the static's own wrapping keeps.
    box.controls.push_back({"#5",
                            text,
                            WS_VISIBLE | WS_GROUP | SS_TEXT | DT_WORDBREAK,
                            0xFFFF,
                            {left + iconWidth, textTop - textHeight, innerWidth - iconWidth, textHeight}});

    const std::size_t def = DefaultButtonOf(style, buttons.size());
    // Centres the row: an inner width of 300 and a row of 136 leave 82 on each side.
    int x = borderX + kPad + (innerWidth - row) / 2;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // WS_GROUP on the first button alone ends the text's group and puts all the buttons in
        // one, so GroupOf finds them together.
        ULONG s =
            WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON | (i == 0 ? WS_GROUP : 0) | (i == def ? BS_DEFAULT : 0);
        box.controls.push_back(
            {"#3", buttons[i].text, s, buttons[i].id, {x, borderY + kPad, widths[i], kButtonHeight}});
        x += widths[i] + kButtonGap;
    }
    return box;
}

}  // namespace pm::dialog
