/*
 * Keeps each state as a pair of its kind and an owning pointer, in the window's record or the
 * desktop's, and finds it by a linear search that compares kinds by address. Callers get plain
 * pointers: they must not free them, and a pointer is dead once its state is replaced or dropped
 * or its window goes.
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
    // Frees the old state, so pointers handed out for it end here.
    it->second = std::move(state);
    return it->second.get();
}

void DropClassState(HWND hwnd, StateKind kind) {
    Window* w = Find(hwnd);
    if (!w) return;
    auto it = Slot(*w, kind);
    if (it != w->classStates.end()) w->classStates.erase(it);
}

ClassState* FindDesktopState(StateKind kind) {
    auto& held = TheDesktop().parts;
    auto it = std::find_if(held.begin(), held.end(), [kind](const auto& h) { return h.first == kind; });
    return it == held.end() ? nullptr : it->second.get();
}

ClassState* KeepDesktopState(StateKind kind, std::unique_ptr<ClassState> state) {
    auto& held = TheDesktop().parts;
    // Adds without looking for the kind first; DesktopState::Get calls it only after a search has
    // failed.
    held.emplace_back(kind, std::move(state));
    return held.back().second.get();
}

}  // namespace pm::win
