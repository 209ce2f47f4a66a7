// How the trace shows messages, rectangles and presentation spaces.
#include <map>
#include "core.h"
#include "trace/trace.h"

namespace pm::win {
namespace {

// The name shown is the constant's own spelling. The parameter kinds are not given, so they keep
// the defaults of NamedMessage.
#define NAME(m) \
    NamedMessage { m, #m }
// The core's own messages; each built-in class names its own in its row.
const std::map<USHORT, NamedMessage>& Names() {
    // Built at the first lookup and kept for the rest of the run, so the references handed out
    // stay valid.
    static const std::map<USHORT, NamedMessage> names = [] {
        std::map<USHORT, NamedMessage> all;
        for (const NamedMessage& m : std::initializer_list<NamedMessage>{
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
             })
            all.emplace(m.msg, m);
        // emplace leaves an existing entry alone. A class message whose number is already taken
        // therefore does not replace the core's name, and among classes sharing a number the first
        // one in the list gives the name and parameter kinds.
        for (const BuiltInClass& c : BuiltInClasses())
            for (const NamedMessage& m : c.messages) all.emplace(m.msg, m);
        return all;
    }();
    return names;
}
#undef NAME

}  // namespace

// Both ends of the range count: 0x01AF, the scroll bar's wheel message, is traced, while 0x01B0 is
// not unless it reaches WM_USER. A message may pass here and still have no name.
bool TracedMessage(USHORT msg) { return (msg >= 0x0120 && msg <= 0x01AF) || msg >= WM_USER; }

// A number without an entry is shown in decimal, so 0x01AF reads 431 if no class names it.
std::string MessageName(USHORT msg) {
    auto it = Names().find(msg);
    return it != Names().end() ? it->second.name : std::to_string(msg);
}

// Left, bottom, right, top: a window of 640 by 480 reads "[0 0 640 480]".
std::string RectText(const RECTL* r) {
    if (!r) return "NULL";
    return "[" + std::to_string(r->xLeft) + " " + std::to_string(r->yBottom) + " " +
           std::to_string(r->xRight) + " " + std::to_string(r->yTop) + "]";
}

std::string HpsText(HPS hps) { return "hps:" + std::to_string(hps); }

// The parameter is shown as one number, so two packed shorts appear joined: MPFROM2SHORT(1, 2)
// reads 131073, which is 2 * 65536 + 1.
std::string UnsignedText(MPARAM mp) { return std::to_string(LONGFROMMP(mp)); }

// `which` is 1 for mp1; any other value selects mp2. The kinds come from the same entry as the
// name, so a message without one has its parameters shown as numbers.
std::string ParamText(USHORT msg, int which, MPARAM mp) {
    auto it = Names().find(msg);
    const ParamKind kind = it == Names().end() ? ParamKind::kNumber
                           : which == 1        ? it->second.mp1
                                               : it->second.mp2;
    switch (kind) {
        // Here the characters themselves are read, so a message must be given this kind only where
        // the parameter really points to a string.
        case ParamKind::kText: return pm::trace::Str(static_cast<const char*>(PVOIDFROMMP(mp)));
        // The address stays out of the trace; what shows is whether there was a pointer.
        case ParamKind::kPointer: return mp ? "ptr" : "NULL";
        case ParamKind::kNumber: break;
    }
    return UnsignedText(mp);
}

}  // namespace pm::win
