#include "state.h"
#include <map>
#include <memory>

namespace pm::frame {
namespace {

std::map<HWND, std::unique_ptr<FrameState>>& Frames() {
    static std::map<HWND, std::unique_ptr<FrameState>> frames;
    return frames;
}

}  // namespace

FrameState& AddFrame(HWND frame) {
    auto& slot = Frames()[frame];
    slot = std::make_unique<FrameState>();
    return *slot;
}

void RemoveFrame(HWND frame) { Frames().erase(frame); }

FrameState* FindFrame(HWND frame) {
    auto it = Frames().find(frame);
    return it == Frames().end() ? nullptr : it->second.get();
}

FrameState* FrameOfControl(HWND control, HWND* frame) {
    HWND parent = WinQueryWindow(control, QW_PARENT, FALSE);
    if (frame) *frame = parent;
    return FindFrame(parent);
}

std::vector<HWND> IconWindows() {
    std::vector<HWND> icons;
    for (const auto& [hwnd, state] : Frames())
        if (state->iconWindow) icons.push_back(state->iconWindow);
    return icons;
}

Geometry PositionOf(HWND hwnd) {
    SWP swp{};
    WinQueryWindowPos(hwnd, &swp);
    return {swp.x, swp.y, swp.cx, swp.cy};
}

}  // namespace pm::frame
