// What the dialog tests share: a stand-in started once per process,
// dialog templates built in memory, message recording, posted keys, and
// scenarios that run in a child process under an input script.
#pragma once
#include <functional>
#include <string>
#include <vector>
#include "pm.h"

namespace dialog_test {

// The anchor block of this process's stand-in, started on first use.
HAB Hab();

// A window of an RT_DIALOG template, and its encoding.
struct Win {
    std::string className;
    std::string text;
    ULONG style = 0;
    SHORT id = 0;
    SHORT x = 0, y = 0, cx = 0, cy = 0;
    ULONG createFlags = 0;
    std::vector<Win> children;
};
std::vector<unsigned char> Encode(const Win& w);
// Registers the template as RT_DIALOG `id` (kept for the whole run).
void RegisterDialog(USHORT id, const Win& dialog);
// The style of the project's dialog frames.
constexpr ULONG kDialogStyle = 0x14000090;

// Messages a window procedure received, in order.
struct Received {
    HWND hwnd;
    USHORT msg;
    ULONG mp1;
    ULONG mp2;
};
class Recorder {
public:
    void Add(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
        log_.push_back({hwnd, msg, LONGFROMMP(mp1), LONGFROMMP(mp2)});
    }
    std::vector<Received> Of(USHORT msg) const;
    std::vector<USHORT> Messages() const;
    void Clear() { log_.clear(); }

private:
    std::vector<Received> log_;
};

// WM_CHAR for a press (and optionally the release) of a key, posted to `hwnd`.
void PostVirtualKey(HWND hwnd, USHORT vk, USHORT ch = 0, USHORT extraFlags = 0);
void PostChar(HWND hwnd, unsigned char ch, USHORT extraFlags = 0);
void PostRelease(HWND hwnd, USHORT vk, USHORT ch = 0);
// Sends (not posts) the same press straight to the window procedure.
MRESULT SendVirtualKey(HWND hwnd, USHORT vk, USHORT ch = 0, USHORT extraFlags = 0);
MRESULT SendChar(HWND hwnd, unsigned char ch, USHORT extraFlags = 0);
// Processes posted and paint messages until none is left.
void Pump();

// A top-level window of a recording class, to own dialogs.
HWND MakeOwner(Recorder* recorder);

// A scenario is a function that runs in a child process started by
// RunScenario; it prints what the parent checks and returns the exit code.
using Scenario = std::function<int()>;
struct ScenarioRegistration {
    ScenarioRegistration(const char* name, Scenario scenario);
};
struct ScenarioRun {
    int exitCode = -1;
    std::string out;
    std::string err;
    std::vector<std::string> trace;
};
ScenarioRun RunScenario(const std::string& name, const std::string& script,
                        const std::vector<std::pair<std::string, std::string>>& env = {});
// A scratch folder of this test run.
std::string Scratch(const std::string& name);

// Pixels of a PNG screenshot written by a scenario.
struct Image {
    int width = 0, height = 0;
    std::vector<unsigned> pixels;  // 0xRRGGBB, top row first
    unsigned At(int x, int yFromBottom) const { return pixels[(height - 1 - yFromBottom) * width + x]; }
};
bool ReadPng(const std::string& path, Image* image);

}  // namespace dialog_test
