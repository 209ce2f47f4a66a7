// The desktop in an SDL2 window titled "PM desktop", at the largest integer
// zoom that fits the display (PM_ZOOM forces one).
#pragma once
#include <SDL.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "backend.h"
#include "sdl_input.h"

namespace pm::display {

class SdlWindow final : public Backend {
public:
    // Null with `error` set when no window can be had.
    static std::unique_ptr<SdlWindow> Open(int width, int height, std::string* error);
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    void Present(const gfx::Surface& surface) override;
    bool NextEvent(input::Event* event, int timeoutMs) override;
    bool Interactive() const override { return true; }
    void SetPointer(int systemPointerId) override;
    void Beep() override {}

    int Zoom() const { return zoom_; }
    SDL_Window* Window() const { return window_; }

private:
    SdlWindow(int width, int height, int zoom);
    void Show();  // the texture to the window

    int width_, height_, zoom_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    std::vector<gfx::Rgb> shown_;  // what the texture holds
    SdlInput input_;
    std::deque<input::Event> pending_;
    SDL_Cursor* cursors_[SDL_NUM_SYSTEM_CURSORS] = {};
};

// The zoom PM_ZOOM asks for: 0 when unset; false with `error` for a bad value.
bool ZoomFromEnvironment(const char* value, int* zoom, std::string* error);

}  // namespace pm::display
