// The desktop kept in memory only: no window, no host input, and no X
// library is ever loaded.  Waiting only lets time pass (or the watched descriptor
// become readable).
#pragma once
#include "backend.h"

namespace pm::display {

class Headless final : public Backend {
public:
    void Present(const gfx::Surface&, const std::vector<gfx::Rect>&) override {}
    bool NextEvent(input::Event* event, int timeoutMs, int watchFd) override;
    bool Interactive() const override { return false; }
    void SetPointer(int) override {}
    void Beep() override {}
    void SetTitle(const std::string&) override {}
    void SetIcon(const Icon&) override {}
    void Raise() override {}
    void SetTextInput(bool) override {}
    bool WindowSize(int*, int*) const override { return false; }
};

}  // namespace pm::display
