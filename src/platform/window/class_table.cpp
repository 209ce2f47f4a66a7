// Looking up the built-in classes' rows by a window's class name.
#include "class_table.h"
#include "core.h"

namespace pm::win {

const BuiltInClass* BuiltInClassNamed(std::string_view className) {
    for (const BuiltInClass& c : BuiltInClasses())
        if (className == c.name) return &c;
    return nullptr;
}

bool HasTrait(const Window& w, ULONG trait) {
    const BuiltInClass* c = BuiltInClassNamed(w.className);
    return c && (c->traits & trait);
}

ULONG DialogCodeOf(HWND hwnd) {
    const Window* w = Find(hwnd);
    const BuiltInClass* c = w ? BuiltInClassNamed(w->className) : nullptr;
    return c ? c->dialogCode : kDialogNone;
}

}  // namespace pm::win
