// X resources for programs of the X toolkits (Xt, Motif, Tk), for
// xrdb -merge: `*resource: #rrggbb`, one a line.  Written only.
#include <cstdio>

#include "schemes/reading.h"
#include "text/charset.h"

namespace pm::schemes {
namespace {

// Widgets take the dialog's colours, text widgets and lists the window's.
constexpr KeyMap kResources[] = {
    {"*background", SYSCLR_DIALOGBACKGROUND},
    {"*foreground", SYSCLR_WINDOWSTATICTEXT},
    {"*selectBackground", SYSCLR_HILITEBACKGROUND},
    {"*selectForeground", SYSCLR_HILITEFOREGROUND},
    {"*highlightColor", SYSCLR_ACTIVEBORDER},
    {"*troughColor", SYSCLR_SCROLLBAR},
    {"*activeBackground", SYSCLR_BUTTONLIGHT},
    {"*activeForeground", kButtonText},
    {"*disabledForeground", SYSCLR_BUTTONDARK},
    {"*topShadowColor", SYSCLR_BUTTONLIGHT},
    {"*bottomShadowColor", SYSCLR_BUTTONDARK},
    {"*borderColor", SYSCLR_WINDOWFRAME},
    {"*XmText.background", SYSCLR_WINDOW},
    {"*XmText.foreground", SYSCLR_WINDOWTEXT},
    {"*XmTextField.background", SYSCLR_WINDOW},
    {"*XmTextField.foreground", SYSCLR_WINDOWTEXT},
    {"*XmList.background", SYSCLR_WINDOW},
    {"*XmList.foreground", SYSCLR_WINDOWTEXT},
    {"*Text.background", SYSCLR_WINDOW},
    {"*Text.foreground", SYSCLR_WINDOWTEXT},
    {"*insertBackground", SYSCLR_WINDOWTEXT},
};

}  // namespace

std::string WriteXResources(std::string_view name, const std::array<LONG, kColours>& colours) {
    std::string text = "! " + text::FromCp850(name, "UTF-8").text + ": colours from Varnek\n";
    for (const KeyMap& r : kResources) {
        char line[80];
        std::snprintf(line, sizeof line, "%s: #%06x\n", std::string(r.key).c_str(),
                      static_cast<unsigned>(ExportColour(r, colours)));
        text += line;
    }
    return text;
}

}  // namespace pm::schemes
