// The built-in classes: one row per class with its procedure, class style,
// what the window core and the dialog manager treat it as, and the names
// its own messages carry in the trace.  The core registers the rows at
// start and knows no control but through them.
#include "dialog/controls.h"
#include "frame/frame.h"
#include "menu/menu_window.h"
#include "pm_dialog.h"
#include "pm_menu.h"
#include "scrollbar/scroll_bar.h"
#include "window/class_table.h"

namespace pm::win {
namespace {

#define MESSAGE(m, ...) \
    NamedMessage { m, #m __VA_OPT__(, ) __VA_ARGS__ }
constexpr ParamKind kText = ParamKind::kText;
constexpr ParamKind kNumber = ParamKind::kNumber;
constexpr ParamKind kPointer = ParamKind::kPointer;  // shown as ptr/NULL: a buffer still to be filled

constexpr NamedMessage kButtonMessages[] = {
    MESSAGE(BM_CLICK),      MESSAGE(BM_QUERYCHECKINDEX), MESSAGE(BM_QUERYHILITE), MESSAGE(BM_SETHILITE),
    MESSAGE(BM_QUERYCHECK), MESSAGE(BM_SETCHECK),        MESSAGE(BM_SETDEFAULT),
};

constexpr NamedMessage kEntryFieldMessages[] = {
    MESSAGE(EM_QUERYCHANGED), MESSAGE(EM_QUERYSEL), MESSAGE(EM_SETSEL),
    MESSAGE(EM_SETTEXTLIMIT), MESSAGE(EM_CUT),      MESSAGE(EM_COPY),
    MESSAGE(EM_CLEAR),        MESSAGE(EM_PASTE),    MESSAGE(EM_QUERYFIRSTCHAR),
    MESSAGE(EM_SETFIRSTCHAR),
};

// Four names to a line.
// clang-format off
constexpr NamedMessage kListBoxMessages[] = {
    MESSAGE(LM_QUERYITEMCOUNT), MESSAGE(LM_SETTOPINDEX), MESSAGE(LM_DELETEITEM), MESSAGE(LM_SELECTITEM),
    MESSAGE(LM_QUERYSELECTION), MESSAGE(LM_QUERYITEMTEXTLENGTH), MESSAGE(LM_SETITEMHANDLE), MESSAGE(LM_QUERYITEMHANDLE),
    MESSAGE(LM_SETITEMHEIGHT), MESSAGE(LM_QUERYTOPINDEX), MESSAGE(LM_DELETEALL),
    // Parameters shown as text or as a pointer
    MESSAGE(LM_INSERTITEM, kNumber, kText),
    MESSAGE(LM_SETITEMTEXT, kNumber, kText),
    MESSAGE(LM_QUERYITEMTEXT, kNumber, kPointer),
    MESSAGE(LM_SEARCHSTRING, kNumber, kText),
};

constexpr NamedMessage kMenuMessages[] = {
    MESSAGE(MM_DELETEITEM), MESSAGE(MM_QUERYITEMCOUNT), MESSAGE(MM_STARTMENUMODE), MESSAGE(MM_ENDMENUMODE),
    MESSAGE(MM_REMOVEITEM), MESSAGE(MM_SELECTITEM), MESSAGE(MM_QUERYSELITEMID), MESSAGE(MM_QUERYITEMTEXTLENGTH),
    MESSAGE(MM_SETITEMHANDLE), MESSAGE(MM_ITEMPOSITIONFROMID), MESSAGE(MM_ITEMIDFROMPOSITION), MESSAGE(MM_QUERYITEMATTR),
    MESSAGE(MM_SETITEMATTR), MESSAGE(MM_ISITEMVALID),
    // Parameters shown as text or as a pointer
    MESSAGE(MM_INSERTITEM, kPointer, kText),
    MESSAGE(MM_QUERYITEM, kNumber, kPointer),
    MESSAGE(MM_SETITEM, kNumber, kPointer),
    MESSAGE(MM_QUERYITEMTEXT, kNumber, kPointer),
    MESSAGE(MM_SETITEMTEXT, kNumber, kText),
};

// clang-format on

constexpr NamedMessage kScrollBarMessages[] = {
    MESSAGE(SBM_SETSCROLLBAR),
    MESSAGE(SBM_SETPOS),
    MESSAGE(SBM_QUERYPOS),
    MESSAGE(SBM_QUERYRANGE),
};
#undef MESSAGE

}  // namespace

std::span<const BuiltInClass> BuiltInClasses() {
    static const BuiltInClass table[] = {
        {WC_FRAME, frame::FrameProc, CS_FRAME, kFrameWindow},
        {WC_TITLEBAR, frame::TitleBarProc, CS_SIZEREDRAW},
        {WC_MINMAX, frame::MinMaxProc, CS_SIZEREDRAW},
        {frame::kIconClass, frame::IconProc, CS_SIZEREDRAW},
        {WC_MENU, menu::MenuProc, CS_SAVEBITS, kTransientMenu, kDialogNone, kMenuMessages},
        {WC_SCROLLBAR, scrollbar::ScrollBarProc, 0, kWheelTarget, kDialogNone, kScrollBarMessages},
        {WC_STATIC, dialog::StaticWindowProc(), CS_PUBLIC | CS_HITTEST, 0, kDialogStatic},
        {WC_BUTTON, dialog::ButtonWindowProc(), CS_PUBLIC, 0, kDialogButton, kButtonMessages},
        {WC_LISTBOX, dialog::ListBoxWindowProc(), CS_PUBLIC, 0, kDialogNone, kListBoxMessages},
        {WC_ENTRYFIELD, dialog::EntryFieldWindowProc(), CS_PUBLIC, kTextInput, kDialogEntryField,
         kEntryFieldMessages},
    };
    return table;
}

}  // namespace pm::win
