// How the trace shows messages, rectangles and presentation spaces.
#include <map>
#include "core.h"
#include "pm_dialog.h"
#include "pm_menu.h"
#include "trace/trace.h"

namespace pm::win {
namespace {

#define NAME(m) \
    { m, #m }
const std::map<USHORT, const char*>& Names() {
    static const std::map<USHORT, const char*> names = {
        NAME(WM_NULL),
        NAME(WM_CREATE),
        NAME(WM_DESTROY),
        NAME(WM_ENABLE),
        NAME(WM_SHOW),
        NAME(WM_MOVE),
        NAME(WM_SIZE),
        NAME(WM_ADJUSTWINDOWPOS),
        NAME(WM_CALCVALIDRECTS),
        NAME(WM_SETWINDOWPARAMS),
        NAME(WM_QUERYWINDOWPARAMS),
        NAME(WM_HITTEST),
        NAME(WM_ACTIVATE),
        NAME(WM_SETFOCUS),
        NAME(WM_SETSELECTION),
        NAME(WM_COMMAND),
        NAME(WM_SYSCOMMAND),
        NAME(WM_HELP),
        NAME(WM_PAINT),
        NAME(WM_TIMER),
        NAME(WM_CLOSE),
        NAME(WM_QUIT),
        NAME(WM_SYSCOLORCHANGE),
        NAME(WM_SYSVALUECHANGED),
        NAME(WM_CONTROL),
        NAME(WM_VSCROLL),
        NAME(WM_HSCROLL),
        NAME(WM_INITMENU),
        NAME(WM_MENUSELECT),
        NAME(WM_MENUEND),
        NAME(WM_DRAWITEM),
        NAME(WM_MEASUREITEM),
        NAME(WM_INITDLG),
        NAME(WM_CONTROLPOINTER),
        NAME(WM_MOUSEMOVE),
        NAME(WM_BUTTON1DOWN),
        NAME(WM_BUTTON1UP),
        NAME(WM_BUTTON1DBLCLK),
        NAME(WM_BUTTON2DOWN),
        NAME(WM_BUTTON2UP),
        NAME(WM_BUTTON2DBLCLK),
        NAME(WM_BUTTON3DOWN),
        NAME(WM_BUTTON3UP),
        NAME(WM_BUTTON3DBLCLK),
        NAME(WM_CHAR),
        NAME(WM_TRANSLATEACCEL),
        NAME(WM_QUERYTRACKINFO),
        NAME(WM_MINMAXFRAME),
        NAME(WM_USER),
        NAME(BM_CLICK),
        NAME(BM_QUERYCHECKINDEX),
        NAME(BM_QUERYHILITE),
        NAME(BM_SETHILITE),
        NAME(BM_QUERYCHECK),
        NAME(BM_SETCHECK),
        NAME(BM_SETDEFAULT),
        NAME(EM_QUERYCHANGED),
        NAME(EM_QUERYSEL),
        NAME(EM_SETSEL),
        NAME(EM_SETTEXTLIMIT),
        NAME(EM_CUT),
        NAME(EM_COPY),
        NAME(EM_CLEAR),
        NAME(EM_PASTE),
        NAME(EM_QUERYFIRSTCHAR),
        NAME(EM_SETFIRSTCHAR),
        NAME(LM_QUERYITEMCOUNT),
        NAME(LM_INSERTITEM),
        NAME(LM_SETTOPINDEX),
        NAME(LM_DELETEITEM),
        NAME(LM_SELECTITEM),
        NAME(LM_QUERYSELECTION),
        NAME(LM_SETITEMTEXT),
        NAME(LM_QUERYITEMTEXTLENGTH),
        NAME(LM_QUERYITEMTEXT),
        NAME(LM_SETITEMHANDLE),
        NAME(LM_QUERYITEMHANDLE),
        NAME(LM_SEARCHSTRING),
        NAME(LM_SETITEMHEIGHT),
        NAME(LM_QUERYTOPINDEX),
        NAME(LM_DELETEALL),
        NAME(MM_INSERTITEM),
        NAME(MM_DELETEITEM),
        NAME(MM_QUERYITEM),
        NAME(MM_SETITEM),
        NAME(MM_QUERYITEMCOUNT),
        NAME(MM_STARTMENUMODE),
        NAME(MM_ENDMENUMODE),
        NAME(MM_REMOVEITEM),
        NAME(MM_SELECTITEM),
        NAME(MM_QUERYSELITEMID),
        NAME(MM_QUERYITEMTEXT),
        NAME(MM_QUERYITEMTEXTLENGTH),
        NAME(MM_SETITEMHANDLE),
        NAME(MM_SETITEMTEXT),
        NAME(MM_ITEMPOSITIONFROMID),
        NAME(MM_ITEMIDFROMPOSITION),
        NAME(MM_QUERYITEMATTR),
        NAME(MM_SETITEMATTR),
        NAME(MM_ISITEMVALID),
        NAME(SBM_SETSCROLLBAR),
        NAME(SBM_SETPOS),
        NAME(SBM_QUERYPOS),
        NAME(SBM_QUERYRANGE),
    };
    return names;
}
#undef NAME

}  // namespace

bool TracedMessage(USHORT msg) { return (msg >= 0x0120 && msg <= 0x01AF) || msg >= WM_USER; }

std::string MessageName(USHORT msg) {
    auto it = Names().find(msg);
    return it != Names().end() ? it->second : std::to_string(msg);
}

std::string RectText(const RECTL* r) {
    if (!r) return "NULL";
    return "[" + std::to_string(r->xLeft) + " " + std::to_string(r->yBottom) + " " +
           std::to_string(r->xRight) + " " + std::to_string(r->yTop) + "]";
}

std::string HpsText(HPS hps) { return "hps:" + std::to_string(hps); }

std::string UnsignedText(MPARAM mp) { return std::to_string(LONGFROMMP(mp)); }

std::string ParamText(USHORT msg, int which, MPARAM mp) {
    enum Kind { kNumber, kText, kPointer };
    Kind kind = kNumber;
    switch (msg) {
        case LM_INSERTITEM:
        case LM_SETITEMTEXT:
        case LM_SEARCHSTRING:
        case MM_SETITEMTEXT:
            if (which == 2) kind = kText;
            break;
        case MM_INSERTITEM: kind = which == 1 ? kPointer : kText; break;
        case LM_QUERYITEMTEXT:  // buffers still to be filled
        case MM_QUERYITEMTEXT:
        case MM_QUERYITEM:
        case MM_SETITEM:
            if (which == 2) kind = kPointer;
            break;
        default: break;
    }
    switch (kind) {
        case kText: return pm::trace::Str(static_cast<const char*>(PVOIDFROMMP(mp)));
        case kPointer: return mp ? "ptr" : "NULL";
        case kNumber: break;
    }
    return UnsignedText(mp);
}

}  // namespace pm::win
