// State the stand-in's own classes keep for each of their windows.  It
// lives in the window's record in the core: made when the class asks for
// it, gone when the class drops it or, at the latest, with the window.  So
// no class keeps a table of its own that can outlive a window, and the
// window words (QWL_USER and the class bytes) stay free for programs.
#pragma once
#include <memory>
#include "pm_types.h"

namespace pm::win {

class ClassState {
public:
    virtual ~ClassState() = default;
};

// Which kind of state: one window may hold several (a dialog is a frame).
using StateKind = const void*;

// The window's state of that kind; nullptr for none or no such window.
ClassState* FindClassState(HWND hwnd, StateKind kind);
// Keeps `state` for the window in place of any of its kind; nullptr (and
// `state` freed) when there is no such window.
ClassState* KeepClassState(HWND hwnd, StateKind kind, std::unique_ptr<ClassState> state);
void DropClassState(HWND hwnd, StateKind kind);

// State a part above the window core (menus, frames) keeps for the whole
// desktop: it lives in the desktop's record, made at its first use and gone
// with the desktop at WinTerminate, so one reset clears every part.
ClassState* FindDesktopState(StateKind kind);
ClassState* KeepDesktopState(StateKind kind, std::unique_ptr<ClassState> state);

// A T held as a ClassState, and the kind that names it.
template <typename T>
struct HeldState final : ClassState {
    T value = T();
    static StateKind Kind() {
        static const char tag = 0;
        return &tag;
    }
    static T* ValueOf(ClassState* held) { return held ? &static_cast<HeldState*>(held)->value : nullptr; }
};

// The state of type T of windows: WindowState<ListState>::Make(hwnd) on
// WM_CREATE, ::Find(hwnd) afterwards.
template <typename T>
class WindowState {
    using Held = HeldState<T>;

public:
    // A fresh T for the window, replacing its old one; nullptr when there is no such window.
    static T* Make(HWND hwnd) {
        return Held::ValueOf(KeepClassState(hwnd, Held::Kind(), std::make_unique<Held>()));
    }
    static T* Find(HWND hwnd) { return Held::ValueOf(FindClassState(hwnd, Held::Kind())); }
    static void Drop(HWND hwnd) { DropClassState(hwnd, Held::Kind()); }
};

// The desktop's one T: DesktopState<Registry>::Get().
template <typename T>
class DesktopState {
    using Held = HeldState<T>;

public:
    static T& Get() {
        ClassState* found = FindDesktopState(Held::Kind());
        if (!found) found = KeepDesktopState(Held::Kind(), std::make_unique<Held>());
        return *Held::ValueOf(found);
    }
};

}  // namespace pm::win
