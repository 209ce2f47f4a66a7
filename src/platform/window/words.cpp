// Window words: the id, the style, QWL_USER and the class's own bytes.
#include <cstring>
#include "core.h"
#include "errors/errors.h"
#include "pm_sys.h"

namespace pm::win {
namespace {

// The class bytes at `index`, `size` long; nullptr (error set) when out of range.
unsigned char* Bytes(HWND hwnd, SHORT index, std::size_t size) {
    Window* w = Checked(hwnd);
    if (!w) return nullptr;
    // The sign is tested first, since a negative index cast to size_t would become huge. With 6
    // class bytes, a 4-byte value fits at index 2 (2 + 4 = 6) but not at 3.
    if (index < 0 || static_cast<std::size_t>(index) + size > w->words.size()) {
        pm::errors::Set(PMERR_PARAMETER_OUT_OF_RANGE);
        return nullptr;
    }
    return w->words.data() + index;
}

template <typename T>
T Read(HWND hwnd, SHORT index) {
    // A failed read returns this zero, so the result alone does not tell a stored 0 from an error.
    // The copy goes through memcpy because index need not be aligned for T.
    T value{};
    if (unsigned char* p = Bytes(hwnd, index, sizeof(T))) std::memcpy(&value, p, sizeof(T));
    return value;
}

template <typename T>
BOOL Write(HWND hwnd, SHORT index, T value) {
    unsigned char* p = Bytes(hwnd, index, sizeof(T));
    if (!p) return FALSE;
    std::memcpy(p, &value, sizeof(T));
    return TRUE;
}

}  // namespace
}  // namespace pm::win

using namespace pm::win;

USHORT APIENTRY WinQueryWindowUShort(HWND hwnd, SHORT index) {
    // The named index is matched before the range check, so it reaches the id field and not the
    // class's bytes.
    if (index == QWS_ID) {
        Window* w = Checked(hwnd);
        return w ? w->id : 0;
    }
    return Read<USHORT>(hwnd, index);
}

BOOL APIENTRY WinSetWindowUShort(HWND hwnd, SHORT index, USHORT value) {
    if (index == QWS_ID) {
        Window* w = Checked(hwnd);
        if (w) w->id = value;
        return w != nullptr;
    }
    return Write<USHORT>(hwnd, index, value);
}

ULONG APIENTRY WinQueryWindowULong(HWND hwnd, SHORT index) {
    if (index == QWL_STYLE) {
        Window* w = Checked(hwnd);
        return w ? w->style : 0;
    }
    return Read<ULONG>(hwnd, index);
}

BOOL APIENTRY WinSetWindowULong(HWND hwnd, SHORT index, ULONG value) {
    if (index == QWL_STYLE) {
        Window* w = Checked(hwnd);
        if (!w) return FALSE;
        // The whole style word is replaced, not merged: class bits added at creation are lost
        // unless value includes them.
        w->style = value;
        MarkWindowArea(*w);
        return TRUE;
    }
    return Write<ULONG>(hwnd, index, value);
}

// QWL_USER is a pointer slot of its own, beside the class's bytes.
PVOID APIENTRY WinQueryWindowPtr(HWND hwnd, SHORT index) {
    if (index == QWL_USER) {
        Window* w = Checked(hwnd);
        return w ? w->user : nullptr;
    }
    return Read<PVOID>(hwnd, index);
}

BOOL APIENTRY WinSetWindowPtr(HWND hwnd, SHORT index, PVOID p) {
    if (index == QWL_USER) {
        Window* w = Checked(hwnd);
        if (w) w->user = p;
        return w != nullptr;
    }
    // Takes sizeof(PVOID) bytes from index on, so the class must have reserved that many, 8 where
    // pointers are 64-bit.
    return Write<PVOID>(hwnd, index, p);
}
