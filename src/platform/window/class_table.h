// What the window core asks of the built-in classes.  The table itself is
// kept with the controls (controls/builtin_classes.cpp); the core registers
// its rows at start, names their messages in the trace and reads the
// properties below, so it knows no particular control.
#pragma once
#include <span>
#include <string_view>
#include "pm_win.h"

namespace pm::win {

// How the trace shows a message parameter.
enum class ParamKind { kNumber, kText, kPointer };

struct NamedMessage {
    USHORT msg;
    const char* name;
    ParamKind mp1 = ParamKind::kNumber;
    ParamKind mp2 = ParamKind::kNumber;
};

// What the core treats a class's windows as.
enum ClassTrait : ULONG {
    kFrameWindow = 1 << 0,    // a frame: its moves reach the client, broadcasts to frames reach it
    kWheelTarget = 1 << 1,    // the mouse wheel turns it
    kTransientMenu = 1 << 2,  // takes the focus without the activation, F1 is not help on it
    kTextInput = 1 << 3,      // the host's text input is on while it has the focus
};

// What the dialog manager asks of a control.
enum DialogCode : ULONG {
    kDialogNone = 0,
    kDialogButton = 1 << 0,      // a button, of any style
    kDialogEntryField = 1 << 1,  // its text is selected when the keyboard brings the focus
    kDialogStatic = 1 << 2,      // a label; with DT_MNEMONIC its mnemonic moves the focus on
};

struct BuiltInClass {
    const char* name;
    PFNWP proc;
    ULONG style;  // CS_ class style
    ULONG traits = 0;
    ULONG dialogCode = kDialogNone;
    std::span<const NamedMessage> messages = {};
};

// Every built-in class, in the order it is registered (the controls define it).
std::span<const BuiltInClass> BuiltInClasses();

// The built-in row of that class name, nullptr for a program's own class.
const BuiltInClass* BuiltInClassNamed(std::string_view className);

// The dialog code of the window's class; kDialogNone for no such window or a
// program's class.
ULONG DialogCodeOf(HWND hwnd);

}  // namespace pm::win
