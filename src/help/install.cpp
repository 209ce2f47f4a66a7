/* Start-up and shutdown of help: the window class and the queue's help hook. */
#include "help.h"

namespace {
const ULONG kHelpClassStyle = CS_MOVENOTIFY | CS_SIZEREDRAW;
}

VOID InstallHelp(HAB anchorBlock, HMQ messageQueue) {
    WinRegisterClass(anchorBlock, "HelpText", HELPWNDPROC, kHelpClassStyle, 0);
    WinSetHook(anchorBlock, messageQueue, HK_HELP, reinterpret_cast<PFN>(HELPHOOK), 0);
}

VOID RemoveHelp(HAB anchorBlock, HMQ messageQueue) {
    WinReleaseHook(anchorBlock, messageQueue, HK_HELP, reinterpret_cast<PFN>(HELPHOOK), 0);
}
