// The window module's one entry point, shared by the module and the loader
// that finds it.  The module is built with the program and loaded only
// when the desktop's window first opens, so a run that shows nothing never
// maps an X library.
#pragma once
#include <string>
#include "backend.h"

namespace pm::display {

// The module's file name, and the symbol the loader asks it for.  The
// number changes whenever Backend or WindowRequest do.
inline constexpr const char* kWindowModuleFile = "pm-window.so";
inline constexpr const char* kWindowModuleEntry = "pm_display_open_window_3";

// Opens the window; null with `error` (one line, naming DISPLAY where it
// was the display that failed) when none can be had.
using OpenWindowFn = Backend* (*)(const WindowRequest& request, std::string* error);

}  // namespace pm::display
