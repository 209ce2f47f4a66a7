#include "harness.h"
#include <gtest/gtest.h>
#include <png.h>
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
#include "process.h"
#include "resources/resources.h"

namespace core_test {
namespace {
std::string scratch;
}
const std::string& Scratch() { return scratch; }
}  // namespace core_test

namespace dialog_test {
namespace {

std::map<std::string, Scenario>& Scenarios() {
    static std::map<std::string, Scenario> scenarios;
    return scenarios;
}

void Put(std::vector<unsigned char>& out, ULONG v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}

void PutString(std::vector<unsigned char>& out, const std::string& s) {
    Put(out, static_cast<ULONG>(s.size()), 2);
    out.insert(out.end(), s.begin(), s.end());
}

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

MRESULT EXPENTRY OwnerProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
    auto* r = static_cast<Recorder*>(WinQueryWindowPtr(hwnd, QWL_USER));
    if (r) r->Add(hwnd, msg, mp1, mp2);
    if (msg == WM_PAINT) {
        HPS hps = WinBeginPaint(hwnd, 0, nullptr);
        GpiErase(hps);
        WinEndPaint(hps);
        return 0;
    }
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

MPARAM KeyMp1(USHORT flags) { return MPFROMSH2CH(flags, 1, 0); }

}  // namespace

HAB Hab() {
    static HAB hab = [] {
        HAB h = WinInitialize(0);
        WinCreateMsgQueue(h, 0);
        return h;
    }();
    return hab;
}

std::vector<unsigned char> Encode(const Win& w) {
    std::vector<unsigned char> out;
    EncodeInto(out, w);
    return out;
}

void RegisterDialog(USHORT id, const Win& dialog) {
    // The resource table keeps pointers: both live for the whole run.
    static std::deque<std::vector<unsigned char>> bytes;
    static std::deque<pm::resources::Entry> entries;
    const auto& b = bytes.emplace_back(Encode(dialog));
    pm::resources::Register(&entries.emplace_back(pm::resources::Entry{RT_DIALOG, id, b.data(), b.size()}), 1);
}

std::vector<Received> Recorder::Of(USHORT msg) const {
    std::vector<Received> out;
    for (const auto& r : log_)
        if (r.msg == msg) out.push_back(r);
    return out;
}

std::vector<USHORT> Recorder::Messages() const {
    std::vector<USHORT> out;
    for (const auto& r : log_) out.push_back(r.msg);
    return out;
}

void PostVirtualKey(HWND hwnd, USHORT vk, USHORT ch, USHORT extraFlags) {
    USHORT flags = KC_VIRTUALKEY | (ch ? KC_CHAR : 0) | extraFlags;
    WinPostMsg(hwnd, WM_CHAR, KeyMp1(flags), MPFROM2SHORT(ch, vk));
}

void PostChar(HWND hwnd, unsigned char ch, USHORT extraFlags) {
    WinPostMsg(hwnd, WM_CHAR, KeyMp1(KC_CHAR | extraFlags), MPFROM2SHORT(ch, 0));
}

void PostRelease(HWND hwnd, USHORT vk, USHORT ch) {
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

void Pump() {
    QMSG q;
    while (WinPeekMsg(Hab(), &q, 0, 0, 0, PM_REMOVE)) WinDispatchMsg(Hab(), &q);
}

HWND MakeOwner(Recorder* recorder) {
    static bool registered = WinRegisterClass(Hab(), "DialogTestOwner", OwnerProc, 0, 0);
    (void)registered;
    HWND w = WinCreateWindow(HWND_DESKTOP, "DialogTestOwner", "owner", WS_VISIBLE, 10, 10, 300, 200,
                             0, HWND_TOP, 1, nullptr, nullptr);
    WinSetWindowPtr(w, QWL_USER, recorder);
    return w;
}

ScenarioRegistration::ScenarioRegistration(const char* name, Scenario scenario) {
    Scenarios()[name] = std::move(scenario);
}

std::string Scratch(const std::string& name) { return core_test::NewDir(name); }

ScenarioRun RunScenario(const std::string& name, const std::string& script,
                        const std::vector<std::pair<std::string, std::string>>& env) {
    std::string dir = core_test::NewDir("scenario");
    core_test::WriteText(dir + "/script", script);
    core_test::Env e{{"DIALOG_SCENARIO", name},
                     {"PM_SCRIPT", dir + "/script"},
                     {"PM_TRACE", dir + "/trace"},
                     {"PM_SESSION", dir + "/session"},
                     {"SCENARIO_DIR", dir}};
    for (const auto& [k, v] : env) e[k] = v;
    core_test::Ran ran = core_test::Run({"/proc/self/exe"}, e);
    ScenarioRun out{ran.exitCode, ran.out, ran.err, {}};
    std::istringstream lines(core_test::ReadText(dir + "/trace"));
    for (std::string line; std::getline(lines, line);) out.trace.push_back(line);
    return out;
}

bool ReadPng(const std::string& path, Image* image) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str())) return false;
    png.format = PNG_FORMAT_RGB;
    std::vector<unsigned char> rgb(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, rgb.data(), 0, nullptr)) return false;
    image->width = static_cast<int>(png.width);
    image->height = static_cast<int>(png.height);
    image->pixels.resize(static_cast<std::size_t>(image->width) * image->height);
    for (std::size_t i = 0; i < image->pixels.size(); ++i)
        image->pixels[i] = rgb[3 * i] << 16 | rgb[3 * i + 1] << 8 | rgb[3 * i + 2];
    return true;
}

}  // namespace dialog_test

int main(int argc, char** argv) {
    if (const char* name = std::getenv("DIALOG_SCENARIO")) {
        auto it = dialog_test::Scenarios().find(name);
        if (it == dialog_test::Scenarios().end()) {
            std::fprintf(stderr, "no scenario %s\n", name);
            return 100;
        }
        return it->second();
    }
    char dir[] = "/tmp/pm-dialog-test-XXXXXX";
    if (!mkdtemp(dir)) return 1;
    core_test::scratch = dir;
    const std::string script = core_test::scratch + "/empty-script";
    std::ofstream(script).close();
    setenv("PM_SESSION", (core_test::scratch + "/session").c_str(), 1);
    setenv("USER_INI", (core_test::scratch + "/os2.ini").c_str(), 1);
    setenv("PM_SCRIPT", script.c_str(), 1);
    for (const char* v : {"PM_FAIL", "PM_VERSION", "PM_SCREEN", "PM_TRACE", "DPATH"}) unsetenv(v);
    setenv("PM_DISPLAY", "headless", 1);
    testing::InitGoogleTest(&argc, argv);
    const int rc = RUN_ALL_TESTS();
    std::filesystem::remove_all(core_test::scratch);
    return rc;
}
