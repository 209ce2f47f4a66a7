/*
 * Turns Win trees into the bytes of a dialog template and registers them, so that tests can load
 * dialogs by id without a resource file. The rest builds WM_CHAR messages for key presses and
 * releases, creates and destroys the owner and dialog windows around each test, and runs scenarios
 * in a child process. Posted keys take effect only when the test pumps the queue, while sent ones
 * are handled before the call returns.
 */
#include "harness.h"
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include "resources/resources.h"
#include "support/trace.h"

namespace dialog_test {
namespace {

// Writes the low bytes of v, lowest first: 0x1234 in 2 bytes becomes 34 12. Higher bytes are
// dropped.
void Put(std::vector<unsigned char>& out, ULONG v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}

// A 2-byte length and then the characters, with no terminating zero, so an empty string is just
// two zero bytes.
void PutString(std::vector<unsigned char>& out, const std::string& s) {
    Put(out, static_cast<ULONG>(s.size()), 2);
    out.insert(out.end(), s.begin(), s.end());
}

// Writes a window depth first: its own fields, the number of its children, then each child in the
// same layout. The order of the fields is the format, so it must match what the template loader
// reads.
void EncodeInto(std::vector<unsigned char>& out, const Win& w) {
    PutString(out, w.className);
    PutString(out, w.text);
    Put(out, w.style, 4);
    for (SHORT v : {w.id, w.x, w.y, w.cx, w.cy}) Put(out, static_cast<USHORT>(v), 2);
    Put(out, w.createFlags, 4);
    Put(out, 850, 2);
    Put(out, static_cast<ULONG>(w.children.size()), 2);
    for (const auto& c : w.children) EncodeInto(out, c);
}

// The owner paints its background, so that screenshots show no garbage.
std::optional<MRESULT> PaintOwner(HWND hwnd, USHORT msg, MPARAM, MPARAM) {
    // An empty result leaves the message unhandled here; only painting is answered.
    if (msg != WM_PAINT) return std::nullopt;
    HPS hps = WinBeginPaint(hwnd, 0, nullptr);
    GpiErase(hps);
    WinEndPaint(hps);
    return nullptr;
}

// The first parameter of WM_CHAR: the flags, a repeat count of 1 and a scan code of 0.
MPARAM KeyMp1(USHORT flags) { return MPFROMSH2CH(flags, 1, 0); }

}  // namespace

std::vector<unsigned char> Encode(const Win& w) {
    std::vector<unsigned char> out;
    EncodeInto(out, w);
    return out;
}

void RegisterDialog(USHORT id, const Win& dialog) {
    // The resource table keeps pointers: both live for the whole run.
    static std::deque<std::vector<unsigned char>> bytes;
    // A deque does not move its elements when it grows at the end, so pointers handed out by
    // earlier registrations stay valid; a vector could reallocate and break them.
    static std::deque<pm::resources::Entry> entries;
    const auto& b = bytes.emplace_back(Encode(dialog));
    pm::resources::Register(&entries.emplace_back(pm::resources::Entry{RT_DIALOG, id, b.data(), b.size()}),
                            1);
}

void PostVirtualKey(HWND hwnd, USHORT vk, USHORT ch, USHORT extraFlags) {
    // KC_CHAR is set only when a character comes with the key: VK_ESC alone has none, while
    // VK_SPACE with ' ' and KC_ALT carries all three flags.
    USHORT flags = KC_VIRTUALKEY | (ch ? KC_CHAR : 0) | extraFlags;
    WinPostMsg(hwnd, WM_CHAR, KeyMp1(flags), MPFROM2SHORT(ch, vk));
}

void PostChar(HWND hwnd, unsigned char ch, USHORT extraFlags) {
    WinPostMsg(hwnd, WM_CHAR, KeyMp1(KC_CHAR | extraFlags), MPFROM2SHORT(ch, 0));
}

void PostRelease(HWND hwnd, USHORT vk, USHORT ch) {
    // Either code may be zero, and its flag is then left out, so a plain character key can be
    // released with vk 0.
    USHORT flags = KC_KEYUP | (vk ? KC_VIRTUALKEY : 0) | (ch ? KC_CHAR : 0);
    WinPostMsg(hwnd, WM_CHAR, KeyMp1(flags), MPFROM2SHORT(ch, vk));
}

MRESULT SendVirtualKey(HWND hwnd, USHORT vk, USHORT ch, USHORT extraFlags) {
    USHORT flags = KC_VIRTUALKEY | (ch ? KC_CHAR : 0) | extraFlags;
    return WinSendMsg(hwnd, WM_CHAR, KeyMp1(flags), MPFROM2SHORT(ch, vk));
}

MRESULT SendChar(HWND hwnd, unsigned char ch, USHORT extraFlags) {
    return WinSendMsg(hwnd, WM_CHAR, KeyMp1(KC_CHAR | extraFlags), MPFROM2SHORT(ch, 0));
}

HWND MakeOwner() {
    // The static initialiser registers the class on the first call only; later calls just create
    // another window.
    static const bool registered =
        (support::RegisterRecordingClass("DialogTestOwner"), support::React(PaintOwner), true);
    (void)registered;
    return WinCreateWindow(HWND_DESKTOP, "DialogTestOwner", "owner", WS_VISIBLE, 10, 10, 300, 200, 0,
                           HWND_TOP, 1, nullptr, nullptr);
}

void OwnerTest::SetUp() {
    support::TheDesk().Hab();
    owner = MakeOwner();
}

void OwnerTest::TearDown() {
    WinDestroyWindow(owner);
    // Takes the messages still queued, so that the next test does not meet them.
    support::Pump();
}

void LoadedDialogTest::Open(USHORT templateId, PFNWP proc) {
    support::TheDesk().Hab();
    owner = MakeOwner();
    dialog = WinLoadDlg(HWND_DESKTOP, owner, proc, 0, templateId, nullptr);
    // A failed assertion returns from Open only; the calling SetUp carries on unless it checks for
    // the failure itself.
    ASSERT_NE(dialog, 0u);
    WinShowWindow(dialog, TRUE);
    support::Pump();
}

void LoadedDialogTest::TearDown() {
    WinDestroyWindow(dialog);
    WinDestroyWindow(owner);
    support::Pump();
}

ScenarioRun RunScenario(const std::string& name, const std::string& script, const support::Env& env) {
    const std::string dir = support::TheDesk().NewFolder("scenario");
    support::WriteFile(dir + "/script", script);
    support::Env e{{"PM_SCRIPT", dir + "/script"}, {"PM_TRACE", dir + "/trace"}, {"SCENARIO_DIR", dir}};
    // Applied after the defaults, so a caller's entry replaces one of the same name.
    for (const auto& [k, v] : env) e[k] = v;
    const support::Ran ran = support::RunChild(name, e);
    // The trace is read once the child has ended, from the folder made for this run.
    return {ran.exitCode, ran.out, ran.err, support::Trace(dir + "/trace").Since()};
}

}  // namespace dialog_test
