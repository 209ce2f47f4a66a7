#include "x_input_method.h"

#include <X11/Xutil.h>

#include <clocale>
#include <cstdio>

namespace pm::display::x {
namespace {

// The styles asked for, best first: the method draws nothing of its own in
// the window (the entry field shows what is typed).
constexpr XIMStyle kStyles[] = {XIMPreeditNothing | XIMStatusNothing, XIMPreeditNone | XIMStatusNone};

XIMStyle SupportedStyle(XIM method) {
    XIMStyles* styles = nullptr;
    if (XGetIMValues(method, XNQueryInputStyle, &styles, nullptr) || !styles) return 0;
    XIMStyle chosen = 0;
    for (const XIMStyle wanted : kStyles)
        for (unsigned short i = 0; i < styles->count_styles && !chosen; ++i)
            if (styles->supported_styles[i] == wanted) chosen = wanted;
    XFree(styles);
    return chosen;
}

}  // namespace

InputMethod::~InputMethod() {
    if (context_) XDestroyIC(context_);
    if (method_) XCloseIM(method_);
}

void InputMethod::Open(long baseMask) {
    tried_ = true;
    // The method takes the user's locale, which names its Compose table, as
    // it stands when the method opens; the process goes on in its own.
    char kept[256] = "C";  // plain storage: a lost connection may leave this at any call
    if (const char* was = std::setlocale(LC_CTYPE, nullptr)) std::snprintf(kept, sizeof kept, "%s", was);
    if (!std::setlocale(LC_CTYPE, "") || !XSupportsLocale()) std::setlocale(LC_CTYPE, "C.UTF-8");
    XSetLocaleModifiers("");
    method_ = XOpenIM(display_, nullptr, nullptr, nullptr);
    std::setlocale(LC_CTYPE, kept);
    if (!method_) return;
    const XIMStyle style = SupportedStyle(method_);
    if (style)
        context_ =
            XCreateIC(method_, XNInputStyle, style, XNClientWindow, window_, XNFocusWindow, window_, nullptr);
    if (!context_) return;
    long wanted = 0;
    if (!XGetICValues(context_, XNFilterEvents, &wanted, nullptr))
        XSelectInput(display_, window_, baseMask | wanted);
}

void InputMethod::SetOn(bool on, long baseMask) {
    if (on && !tried_) Open(baseMask);
    on_ = on;
    if (!context_) return;
    if (on_ && focused_) XSetICFocus(context_);
    else {
        XUnsetICFocus(context_);
        // A dead key pressed in one field does not carry into the next.
        if (char* left = XmbResetIC(context_)) XFree(left);
    }
}

void InputMethod::SetFocus(bool focused) {
    focused_ = focused;
    if (!On()) return;
    focused ? XSetICFocus(context_) : XUnsetICFocus(context_);
}

bool InputMethod::Filter(XEvent* event) { return On() && XFilterEvent(event, None); }

int InputMethod::Lookup(XKeyEvent* press, char* text, int size, KeySym* typed) {
    Status status = 0;
    const int n = Xutf8LookupString(context_, press, text, size, typed, &status);
    if (status != XLookupKeySym && status != XLookupBoth) *typed = NoSymbol;
    return status == XLookupChars || status == XLookupBoth ? n : 0;
}

}  // namespace pm::display::x
