/*
 * Keeps one DialogState per window handle in a map made on first use; AddDialog makes or returns
 * the entry, FindDialog looks without making one.
 */
#include "dlgstate.h"
#include <unordered_map>

namespace pm::dialog {
namespace {

std::unordered_map<HWND, DialogState>& Dialogs() {
    static std::unordered_map<HWND, DialogState> dialogs;
    return dialogs;
}

}  // namespace

DialogState* FindDialog(HWND dialog) {
    auto it = Dialogs().find(dialog);
    return it == Dialogs().end() ? nullptr : &it->second;
}

DialogState& AddDialog(HWND dialog) { return Dialogs()[dialog]; }

void RemoveDialog(HWND dialog) { Dialogs().erase(dialog); }

}  // namespace pm::dialog
