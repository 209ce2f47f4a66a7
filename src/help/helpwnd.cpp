/* HELPWNDPROC, the window procedure of the help client "HelpText", and
   its handlers: one for each message it answers itself. */
#include "appstate.h"
#include "help.h"
#include "layout.h"
#include "resource_ids.h"

namespace {

/* Help background, text and highlight colours, in that order. */
VOID QueryHelpColors(LONG *colors) {
    colors[0] = WinQuerySysColor(HWND_DESKTOP, SYSCLR_HELPBACKGROUND, 0);
    colors[1] = WinQuerySysColor(HWND_DESKTOP, SYSCLR_HELPTEXT, 0);
    colors[2] = WinQuerySysColor(HWND_DESKTOP, SYSCLR_HELPHILITE, 0);
}

/* WM_CREATE: font, colours, scroll bar and the version test that decides
   how the slider follows a drag. */

/* Line height and widths are taken once, so the layout asks the font nothing. */
VOID QueryFont(HWND window) {
    FONTMETRICS metrics = {};
    HPS ps = WinGetPS(window);
    GpiQueryFontMetrics(ps, sizeof metrics, &metrics);
    GpiQueryWidthTable(ps, 32, HELP_WIDTH_COUNT, helpLayout.charWidths);
    WinReleasePS(ps);
    helpLayout.lineHeight = static_cast<SHORT>(metrics.lMaxBaselineExt);
    helpLayout.maxDescender = static_cast<SHORT>(metrics.lMaxDescender);
    /* A font that could not be had must still divide the client height. */
    if (helpLayout.lineHeight < 1) helpLayout.lineHeight = 1;
}

/* The slider is set while it is dragged when the minor version is above 10
   (10.20, 10.30), not on 10.10 nor on 20.00, whose minor is 0. */
SHORT SliderFollowsDrag(VOID) {
    USHORT version = 0;
    DosGetVersion(&version);
    UCHAR major = HIUCHAR(version), minor = LOUCHAR(version);
    return (major >= 10 && minor > 10) ? 1 : 0;
}

MRESULT HelpCreate(HWND window) {
    QueryFont(window);
    QueryHelpColors(appState.helpColors);
    appState.helpScrollBar =
        WinWindowFromID(WinQueryWindow(window, QW_PARENT, FALSE), FID_VERTSCROLL);
    appState.liveSliderUpdate = SliderFollowsDrag();
    return 0;
}

/* Tells the scroll bar where the text stands and whether there is more. */
VOID SetHelpScrollBar(VOID) {
    WinSendMsg(appState.helpScrollBar, SBM_SETSCROLLBAR, MPFROMSHORT(helpLayout.topLine),
               MPFROM2SHORT(0, helpLayout.maxTopLine));
    WinEnableWindow(appState.helpScrollBar, helpLayout.maxTopLine > 0);
}

/* WM_LOADTOPIC: a topic's text resource replaces the one on show. */

VOID FreeTopicText(VOID) {
    if (!appState.topicText) return;
    DosFreeSeg(appState.topicSelector);
    appState.topicText = NULL;
    appState.topicSelector = 0;
    appState.topicTextSize = 0;
}

MRESULT HelpLoadTopic(HWND window, USHORT topic) {
    FreeTopicText();
    SEL selector = 0;
    if (DosGetResource(0, RT_HELPTEXT, topic, &selector) != NO_ERROR) {
        /* Closes as if the user had; the window is gone after this. */
        WinSendMsg(appState.helpClientWindow, WM_CLOSE, MPVOID, MPVOID);
        return 0;
    }
    ULONG size = 0;
    DosSizeSeg(selector, &size);
    appState.topicSelector = selector;
    appState.topicText = static_cast<const UCHAR *>(MAKEP(selector, 0));
    appState.topicTextSize = appState.topicText ? size : 0;

    WrapHelpText(appState.topicText, appState.topicTextSize, helpLayout.wrapWidth,
                 helpLayout.charWidths, helpLayout.lines, &helpLayout.lineCount);
    WinInvalidateRect(window, NULL, FALSE);
    helpLayout.maxTopLine = HelpMaxTopLine();
    helpLayout.topLine = 0;
    SetHelpScrollBar();
    return 0;
}

/* WM_SIZE: the text is wrapped again to the new width.  CS_SIZEREDRAW
   repaints the whole client afterwards. */

MRESULT HelpSize(SHORT width, SHORT height) {
    helpLayout.clientWidth = width;
    helpLayout.clientHeight = height;
    SaveHelpGeometry();
    helpLayout.wrapWidth = static_cast<SHORT>(width - 2 * HelpMargin());
    WrapHelpText(appState.topicText, appState.topicTextSize, helpLayout.wrapWidth,
                 helpLayout.charWidths, helpLayout.lines, &helpLayout.lineCount);
    helpLayout.maxTopLine = HelpMaxTopLine();
    /* The top line stays where it can; else the last line sits at the bottom. */
    if (helpLayout.topLine > helpLayout.maxTopLine) helpLayout.topLine = helpLayout.maxTopLine;
    SetHelpScrollBar();
    return 0;
}

/* WM_PAINT: only the lines whose cells meet the update rectangle are
   drawn, in the help colours. */

const LONG kBackgroundIndex = 0;
const LONG kTextIndex = 1;
const LONG kColorCount = 3;

/* The client row (from the top) that a y coordinate falls in. */
SHORT RowAt(LONG y) {
    return static_cast<SHORT>(static_cast<SHORT>(helpLayout.clientHeight - static_cast<SHORT>(y)) /
                              helpLayout.lineHeight);
}

VOID DrawLine(HPS ps, SHORT index) {
    const HelpLine &line = helpLayout.lines[index];
    SHORT row = static_cast<SHORT>(index - helpLayout.topLine + 1);
    POINTL at;
    at.x = HelpMargin();
    at.y = static_cast<SHORT>(helpLayout.clientHeight - row * helpLayout.lineHeight +
                              helpLayout.maxDescender);
    GpiCharStringAt(ps, &at, line.length, reinterpret_cast<PCH>(const_cast<UCHAR *>(line.chars)));
}

MRESULT HelpPaint(HWND window) {
    RECTL update = {0, 0, 0, 0};
    HPS ps = WinBeginPaint(window, 0, &update);
    GpiCreateLogColorTable(ps, 0, LCOLF_CONSECRGB, kBackgroundIndex, kColorCount,
                           appState.helpColors);
    GpiSetColor(ps, kTextIndex);
    GpiErase(ps);
    SHORT first = static_cast<SHORT>(helpLayout.topLine + RowAt(update.yTop));
    if (first < 0) first = 0;
    SHORT last = static_cast<SHORT>(helpLayout.topLine + RowAt(update.yBottom) + 1);
    if (last > helpLayout.lineCount) last = helpLayout.lineCount;
    for (SHORT i = first; i < last; ++i) DrawLine(ps, i);
    WinEndPaint(ps);
    return 0;
}

/* WM_VSCROLL: whole lines at a time, moving the picture and painting only
   the strip that comes into view. */

SHORT PageStep(VOID) {
    SHORT lines = static_cast<SHORT>(helpLayout.clientHeight / helpLayout.lineHeight);
    return lines < 1 ? 1 : lines;
}

SHORT RequestedStep(USHORT command, SHORT sliderPosition) {
    switch (command) {
        case SB_LINEUP:
            return -1;
        case SB_LINEDOWN:
            return 1;
        case SB_PAGEUP:
            return static_cast<SHORT>(-PageStep());
        case SB_PAGEDOWN:
            return PageStep();
        case SB_SLIDERTRACK:
            return static_cast<SHORT>(sliderPosition - helpLayout.topLine);
        default:
            return 0;
    }
}

VOID SetSlider(VOID) {
    WinSendMsg(appState.helpScrollBar, SBM_SETPOS, MPFROMSHORT(helpLayout.topLine), MPVOID);
}

MRESULT HelpScroll(HWND window, USHORT command, SHORT sliderPosition) {
    /* Without live updates the slider is set once, where the drag ended. */
    if (command == SB_SLIDERPOSITION) {
        if (!appState.liveSliderUpdate) SetSlider();
        return 0;
    }
    SHORT step = RequestedStep(command, sliderPosition);
    SHORT room = static_cast<SHORT>(helpLayout.maxTopLine - helpLayout.topLine);
    if (step > room) step = room;
    if (step < -helpLayout.topLine) step = static_cast<SHORT>(-helpLayout.topLine);
    if (step == 0) return 0;

    helpLayout.topLine = static_cast<SHORT>(helpLayout.topLine + step);
    WinScrollWindow(window, 0, static_cast<SHORT>(step * helpLayout.lineHeight), NULL, NULL, 0,
                    NULL, SW_INVALIDATERGN);
    if (appState.liveSliderUpdate || command != SB_SLIDERTRACK) SetSlider();
    WinUpdateWindow(window);
    return 0;
}

MRESULT HelpDestroy(VOID) {
    FreeTopicText();
    return 0;
}

/* Closing the help window never ends the program: no WM_QUIT here. */
MRESULT HelpClose(VOID) {
    appState.helpWindowOpen = FALSE;
    WinDestroyWindow(appState.helpFrameWindow);
    return 0;
}

MRESULT HelpColorChange(VOID) {
    QueryHelpColors(appState.helpColors);
    return 0;
}

/* Whether the frame is maximized after this change.  A change that neither
   moves, sizes, maximizes nor restores (bringing it to the top) leaves it. */
MRESULT HelpAdjustPosition(const SWP *swp) {
    const USHORT placing = SWP_MOVE | SWP_SIZE | SWP_MAXIMIZE | SWP_RESTORE | SWP_MINIMIZE;
    if (swp && (swp->fs & placing)) appState.helpMaximized = (swp->fs & SWP_MAXIMIZE) ? 1 : 0;
    return 0;
}

/* Only the virtual key counts, so a key's release acts like its press. */
MRESULT HelpChar(HWND window, MPARAM mp1, MPARAM mp2) {
    switch (SHORT2FROMMP(mp2)) {
        case VK_UP:
        case VK_DOWN:
        case VK_PAGEUP:
        case VK_PAGEDOWN:
            return WinSendMsg(appState.helpScrollBar, WM_CHAR, mp1, mp2);
        case VK_ESC:
        case VK_F3:
            WinSendMsg(appState.helpClientWindow, WM_CLOSE, MPVOID, MPVOID);
            return MRFROMSHORT(TRUE);
        default:
            return WinDefWindowProc(window, WM_CHAR, mp1, mp2);
    }
}

}  // namespace

MRESULT EXPENTRY HELPWNDPROC(HWND window, USHORT message, MPARAM mp1, MPARAM mp2) {
    switch (message) {
        case WM_CREATE:
            return HelpCreate(window);
        case WM_DESTROY:
            return HelpDestroy();
        case WM_MOVE:
            SaveHelpGeometry();
            return 0;
        case WM_SIZE:
            return HelpSize(static_cast<SHORT>(SHORT1FROMMP(mp2)),
                            static_cast<SHORT>(SHORT2FROMMP(mp2)));
        case WM_PAINT:
            return HelpPaint(window);
        case WM_VSCROLL:
            return HelpScroll(window, SHORT2FROMMP(mp2), static_cast<SHORT>(SHORT1FROMMP(mp2)));
        case WM_CLOSE:
            return HelpClose();
        case WM_SYSCOLORCHANGE:
            return HelpColorChange();
        case WM_ADJUSTWINDOWPOS:
            return HelpAdjustPosition(static_cast<const SWP *>(PVOIDFROMMP(mp1)));
        case WM_CHAR:
            return HelpChar(window, mp1, mp2);
        case WM_LOADTOPIC:
            return HelpLoadTopic(window, SHORT1FROMMP(mp1));
        default:
            return WinDefWindowProc(window, message, mp1, mp2);
    }
}
