/*
 * Registers the frame, title bar, min/max and icon window procedures under their class names in
 * one call.
 */
#include "frame.h"
#include "window/internal.h"

namespace pm::frame {

void RegisterClasses() {
    WinRegisterClass(0, WC_FRAME, FrameProc, CS_FRAME, 0);
    WinRegisterClass(0, WC_TITLEBAR, TitleBarProc, CS_SIZEREDRAW, 0);
    WinRegisterClass(0, WC_MINMAX, MinMaxProc, CS_SIZEREDRAW, 0);
    WinRegisterClass(0, kIconClass, IconProc, CS_SIZEREDRAW, 0);
}

}  // namespace pm::frame
