// The scroll bar class every process has: frames, list boxes and programs
// make their bars from it alike.
#include "scroll_bar.h"
#include "window/internal.h"

namespace pm::scrollbar {

void RegisterClasses() { WinRegisterClass(0, WC_SCROLLBAR, ScrollBarProc, 0, 0); }

}  // namespace pm::scrollbar
