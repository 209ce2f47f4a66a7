// The desktop kept in memory only: no window, no host input, and SDL is
// never initialised.
#pragma once
#include "backend.h"

namespace pm::display {

class Headless final : public Backend {
public:
    void Present(const gfx::Surface&) override {}
    bool NextEvent(input::Event*, int) override { return false; }
    bool Interactive() const override { return false; }
    void SetPointer(int) override {}
    void Beep() override {}
};

}  // namespace pm::display
