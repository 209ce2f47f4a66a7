// The dialog manager's own workings, shared by WinLoadDlg, WinDefDlgProc
// and the message box.
#pragma once
#include <string>
#include <vector>
#include "dlgtemplate.h"
#include "dlgunits.h"
#include "pm_dialog.h"

namespace pm::dialog {

struct ControlLayout {
    std::string className;
    std::string text;
    ULONG style = 0;
    USHORT id = 0;
    PixelRect rect;  // relative to the dialog's lower-left corner
};

struct DialogLayout {
    std::string text;
    ULONG style = 0;
    ULONG createFlags = 0;
    USHORT id = 0;
    PixelRect rect;  // relative to the parent
    std::vector<ControlLayout> controls;
};

DialogLayout LayoutFromTemplate(const WindowTemplate& dialog);

// Makes the dialog frame and its controls, subclasses the frame with
// `dlgProc`, sends WM_INITDLG and sets the focus.  0 when the frame or a
// control cannot be made.
HWND CreateDialog(HWND parent, HWND owner, PFNWP dlgProc, const DialogLayout& layout, PVOID createParams);

// The top-level window that owns a modal window asked for with `owner`:
// a client (or any window inside a frame) means its frame.
HWND ModalOwner(HWND owner);

// Shown and enabled by its own style (the dialog may be hidden still).
bool Usable(HWND control);
// Usable and a tab stop.
bool Focusable(HWND control);

// Runs a modal loop until `done` is set or no message can be had; false
// in the latter case.
bool RunModal(const bool& done);

}  // namespace pm::dialog
