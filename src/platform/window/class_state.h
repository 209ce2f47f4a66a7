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

// The state of type T of windows: WindowState<ListState>::Make(hwnd) on
// WM_CREATE, ::Find(hwnd) afterwards.
template <typename T>
class WindowState {
public:
    // A fresh T for the window, replacing its old one; nullptr when there is no such window.
    static T* Make(HWND hwnd) {
        ClassState* kept = KeepClassState(hwnd, Kind(), std::make_unique<Held>());
        return kept ? &static_cast<Held*>(kept)->value : nullptr;
    }
    static T* Find(HWND hwnd) {
        ClassState* found = FindClassState(hwnd, Kind());
        return found ? &static_cast<Held*>(found)->value : nullptr;
    }
    static void Drop(HWND hwnd) { DropClassState(hwnd, Kind()); }

private:
    struct Held final : ClassState {
        T value = T();
    };
    static StateKind Kind() {
        static const char tag = 0;
        return &tag;
    }
};

}  // namespace pm::win
