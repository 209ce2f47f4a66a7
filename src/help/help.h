/* Varnek's help: the hook, the help window and its text. */
#ifndef VARNEK_HELP_H
#define VARNEK_HELP_H

#include "pm.h"

#define WM_LOADTOPIC WM_USER

VOID InstallHelp(HAB anchorBlock, HMQ messageQueue);
VOID RemoveHelp(HAB anchorBlock, HMQ messageQueue);
BOOL EXPENTRY HELPHOOK(HAB anchorBlock, SHORT mode, SHORT topic, SHORT subtopic, PRECTL position);
VOID ShowHelp(USHORT topic);
MRESULT EXPENTRY HELPWNDPROC(HWND window, USHORT message, MPARAM mp1, MPARAM mp2);

/* Remembers the help frame's place and size unless it is maximized. */
VOID SaveHelpGeometry(VOID);
#endif
