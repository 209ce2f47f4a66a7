/*
 * Keeps state objects in a window's record, at most one per kind, found by a linear search on the
 * kind pointer. The record owns them, so the pointers handed out are borrowed and end with a
 * replacement, a drop or the window itself.
 */
#include "class_state.h"
#include <algorithm>
#include "state.h"

namespace pm::win {
namespace {

auto Slot(Window& w, StateKind kind) {
    return std::find_if(w.classStates.begin(), w.classStates.end(),
                        [kind](const auto& held) { return held.first == kind; });
}

}  // namespace

ClassState* FindClassState(HWND hwnd, StateKind kind) {
    Window* w = Find(hwnd);
    if (!w) return nullptr;
    auto it = Slot(*w, kind);
    return it == w->classStates.end() ? nullptr : it->second.get();
}

ClassState* KeepClassState(HWND hwnd, StateKind kind, std::unique_ptr<ClassState> state) {
    Window* w = Find(hwnd);
    if (!w) return nullptr;
    auto it = Slot(*w, kind);
    if (it == w->classStates.end()) {
        w->classStates.emplace_back(kind, std::move(state));
        return w->classStates.back().second.get();
    }
    // Frees the old state, so pointers to it from earlier calls are no longer valid.
    it->second = std::move(state);
    return it->second.get();
}

void DropClassState(HWND hwnd, StateKind kind) {
    Window* w = Find(hwnd);
    if (!w) return;
    auto it = Slot(*w, kind);
    if (it != w->classStates.end()) w->classStates.erase(it);
}

}  // namespace pm::win
