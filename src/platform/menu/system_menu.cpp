// The system menu of a frame: the title-bar button and its pull-down.
#include "menu_build.h"
#include "window/internal.h"

namespace pm::menu {

namespace {

// In the text "~" marks the mnemonic letter, and a tab parts the label from the key name.
ItemSpec Command(USHORT id, const char* text) {
    ItemSpec spec;
    spec.item.style = MIS_TEXT | MIS_SYSCOMMAND;
    spec.item.id = id;
    spec.item.text = text;
    return spec;
}

ItemSpec Separator() {
    ItemSpec spec;
    spec.item.style = MIS_SEPARATOR;
    // The id becomes 0xFFFF, which keeps separators apart from the SC_ commands in searches by id.
    spec.item.id = static_cast<USHORT>(-1);
    return spec;
}

}  // namespace

// The root holds a single item, SC_SYSMENU, and the commands are its submenu. The frame is passed
// to BuildMenu twice.
HWND CreateSystemMenu(HWND frame) {
    ItemSpec button;
    button.item.style = MIS_TEXT | MIS_SUBMENU;
    button.item.id = SC_SYSMENU;
    button.children = {Command(SC_RESTORE, "~Restore"),    Command(SC_MOVE, "~Move"),
                       Command(SC_SIZE, "~Size"),          Command(SC_MINIMIZE, "Mi~nimize"),
                       Command(SC_MAXIMIZE, "Ma~ximize"),  Separator(),
                       Command(SC_CLOSE, "~Close\tAlt+F4")};
    return BuildMenu(frame, frame, WS_VISIBLE | MS_TITLEBUTTON, FID_SYSMENU, {button});
}

}  // namespace pm::menu
