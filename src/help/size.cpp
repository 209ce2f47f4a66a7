/* WM_SIZE of the help client: the text is wrapped again to the new width.
   CS_SIZEREDRAW repaints the whole client afterwards. */
#include "appstate.h"
#include "handlers.h"
#include "help.h"
#include "layout.h"

VOID SetHelpScrollBar(VOID) {
    WinSendMsg(appState.helpScrollBar, SBM_SETSCROLLBAR, MPFROMSHORT(helpLayout.topLine),
               MPFROM2SHORT(0, helpLayout.maxTopLine));
    WinEnableWindow(appState.helpScrollBar, helpLayout.maxTopLine > 0);
}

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
