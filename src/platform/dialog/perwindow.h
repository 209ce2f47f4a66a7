// State that a control class keeps for each of its windows, made on
// WM_CREATE and dropped on WM_DESTROY.
#pragma once
#include <memory>
#include <unordered_map>
#include "pm_types.h"

namespace pm::dialog {

template <typename State>
class PerWindow {
public:
    State& Make(HWND hwnd) {
        auto& slot = states_[hwnd];
        slot = std::make_unique<State>();
        return *slot;
    }
    State* Find(HWND hwnd) {
        auto it = states_.find(hwnd);
        return it == states_.end() ? nullptr : it->second.get();
    }
    void Drop(HWND hwnd) { states_.erase(hwnd); }

private:
    std::unordered_map<HWND, std::unique_ptr<State>> states_;
};

}  // namespace pm::dialog
