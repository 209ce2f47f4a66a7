/* The help client's message handlers, one for each message HELPWNDPROC
   answers itself. */
#ifndef VARNEK_HELP_HANDLERS_H
#define VARNEK_HELP_HANDLERS_H

#include "pm.h"

MRESULT HelpCreate(HWND window);
MRESULT HelpLoadTopic(HWND window, USHORT topic);
VOID FreeTopicText(VOID);
MRESULT HelpSize(SHORT width, SHORT height);
MRESULT HelpPaint(HWND window);
MRESULT HelpScroll(HWND window, USHORT command, SHORT sliderPosition);

/* Tells the scroll bar where the text stands and whether there is more. */
VOID SetHelpScrollBar(VOID);

#endif
