#include "../window/internal.h"
#include "frame.h"

namespace pm::frame {

void RegisterClasses() {
    // CS_FRAME marks the class for BMSG_FRAMEONLY broadcasts; CS_MOVENOTIFY
    // tells a frame when it moves.
    WinRegisterClass(0, WC_FRAME, FrameProc, CS_FRAME | CS_MOVENOTIFY, 0);
    WinRegisterClass(0, WC_TITLEBAR, TitleBarProc, CS_SIZEREDRAW, 0);
    WinRegisterClass(0, WC_MINMAX, MinMaxProc, CS_SIZEREDRAW, 0);
    WinRegisterClass(0, kIconClass, IconProc, CS_SIZEREDRAW, 0);
}

}  // namespace pm::frame
