/* WM_CREATE of the help client: font, colours, scroll bar and the version
   test that decides how the slider follows a drag. */
#include "appstate.h"
#include "handlers.h"
#include "help.h"
#include "layout.h"

namespace {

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

}  // namespace

MRESULT HelpCreate(HWND window) {
    QueryFont(window);
    QueryHelpColors(appState.helpColors);
    appState.helpScrollBar = WinWindowFromID(WinQueryWindow(window, QW_PARENT, FALSE), FID_VERTSCROLL);
    appState.liveSliderUpdate = SliderFollowsDrag();
    return 0;
}
