// What the dialog tests share on the shared desk: dialog templates built in
// memory, a recording owner, posted keys, and scenarios that run in a child
// process under an input script.
#pragma once
#include <functional>
#include <string>
#include <vector>
#include "pm.h"
#include "support/desk.h"
#include "support/process.h"
#include "support/recorder.h"
#include "support/screenshot.h"

namespace dialog_test {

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

// WM_CHAR for a press (and optionally the release) of a key, posted to `hwnd`.
void PostVirtualKey(HWND hwnd, USHORT vk, USHORT ch = 0, USHORT extraFlags = 0);
void PostChar(HWND hwnd, unsigned char ch, USHORT extraFlags = 0);
void PostRelease(HWND hwnd, USHORT vk, USHORT ch = 0);
// Sends (not posts) the same press straight to the window procedure.
MRESULT SendVirtualKey(HWND hwnd, USHORT vk, USHORT ch = 0, USHORT extraFlags = 0);
MRESULT SendChar(HWND hwnd, unsigned char ch, USHORT extraFlags = 0);

// A top-level window of a recording class, to own dialogs.
HWND MakeOwner();

// A test with such an owner, made on the desk's anchor block and destroyed
// (its posted messages taken) after the test.
class OwnerTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    HWND owner = 0;
};

// A test on a dialog of a registered template, loaded with `proc` under
// such an owner and shown; both destroyed (their posted messages taken)
// after the test.
class LoadedDialogTest : public ::testing::Test {
protected:
    void Open(USHORT templateId, PFNWP proc);  // in SetUp: a fatal failure when it cannot
    void TearDown() override;
    HWND Item(USHORT id) const { return WinWindowFromID(dialog, id); }
    static HWND Focus() { return WinQueryFocus(HWND_DESKTOP, FALSE); }
    HWND owner = 0, dialog = 0;
};

// A scenario (a CHILD_MAIN of this program) run in a child process under
// `script`, with its output and trace.
struct ScenarioRun {
    int exitCode = -1;
    std::string out;
    std::string err;
    std::vector<std::string> trace;
};
ScenarioRun RunScenario(const std::string& name, const std::string& script, const support::Env& env = {});

}  // namespace dialog_test
