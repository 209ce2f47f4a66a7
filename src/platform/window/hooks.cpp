// The help hook of the queue.
#include <algorithm>
#include "core.h"
#include "errors/errors.h"
#include "internal.h"
#include "pm_sys.h"
#include "trace/trace.h"

namespace pm::win {

// Keeps the queue's help hooks in a list, newest in front, and calls them in that order until one
// answers TRUE. WinSetHook and WinReleaseHook share one check of the queue, hook type and
// procedure before they edit the list. CallHelpHook walks a copy, so a hook may set or release
// hooks while it runs; such changes count from the next call on. FALSE also covers an empty list.
BOOL CallHelpHook(SHORT mode, SHORT topic, SHORT subtopic) {
    // The latest hook first; a hook that answers TRUE ends the chain.
    std::vector<PFNHELPHOOK> hooks = TheDesktop().queue.helpHooks;
    for (PFNHELPHOOK hook : hooks) {
        RECTL position{0, 0, 0, 0};
        pm::trace::Program side;
        if (hook(kHab, mode, topic, subtopic, &position)) return TRUE;
    }
    return FALSE;
}

}  // namespace pm::win

using namespace pm::win;

namespace {

bool Acceptable(HMQ hmq, SHORT hookType, PFN hook) {
    if (hmq != kHmq || !TheDesktop().queue.created) {
        pm::errors::Set(PMERR_INVALID_HMQ);
        return false;
    }
    if (hookType != HK_HELP || !hook) {
        pm::errors::Set(PMERR_INVALID_PARAMETER);
        return false;
    }
    return true;
}

}  // namespace

BOOL APIENTRY WinSetHook(HAB /*hab*/, HMQ hmq, SHORT hookType, PFN hook, HMODULE /*hmod*/) {
    if (!Acceptable(hmq, hookType, hook)) return FALSE;
    auto& hooks = TheDesktop().queue.helpHooks;
    hooks.insert(hooks.begin(), reinterpret_cast<PFNHELPHOOK>(hook));
    return TRUE;
}

BOOL APIENTRY WinReleaseHook(HAB /*hab*/, HMQ hmq, SHORT hookType, PFN hook, HMODULE /*hmod*/) {
    if (!Acceptable(hmq, hookType, hook)) return FALSE;
    auto& hooks = TheDesktop().queue.helpHooks;
    // A hook set twice is listed twice; this finds the newer entry, so each release undoes one
    // set.
    auto it = std::find(hooks.begin(), hooks.end(), reinterpret_cast<PFNHELPHOOK>(hook));
    if (it == hooks.end()) {
        pm::errors::Set(PMERR_INVALID_PARAMETER);
        return FALSE;
    }
    hooks.erase(it);
    return TRUE;
}
