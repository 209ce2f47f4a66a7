// What the X window tests share: an X server of their own (Xvfb with a
// display number it picks itself, optionally with openbox managing it),
// build/varnek started on it in a scratch desk, and X tools run against it.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/process.h"

namespace xtest {

// Skips the test when Xvfb or one of `tools` is not installed.
bool Missing(const std::vector<std::string>& tools, std::string* which);

class XServer {
public:
    // `screen`: Xvfb's screen, WIDTHxHEIGHTxDEPTH; `options`: more of
    // Xvfb's own ("-extension", "MIT-SHM" to run without shared memory).
    explicit XServer(bool windowManager, const std::string& screen = "1280x1024x24",
                     const std::vector<std::string>& options = {});
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    bool Started() const { return !display_.empty(); }
    bool Managed() const { return managed_; }
    const std::string& Display() const { return display_; }  // ":N"
    // Runs a shell command on this display; its standard output, trimmed.
    std::string Shell(const std::string& command) const;
    // The width and height of X window `window` (an id as xdotool writes it).
    std::pair<int, int> WindowSize(const std::string& window) const;
    void Kill();  // the server ends, as when a session is logged out

private:
    std::unique_ptr<support::Started> server_, manager_;
    std::string display_;
    bool managed_ = false;
};

// A scratch desk (work/ with the sample preference file, profile, session)
// and build/varnek run in it on `server`, with a trace.
class Program {
public:
    Program(const XServer& server, const std::vector<std::string>& args,
            const std::map<std::string, std::string>& env = {});
    // The same on any DISPLAY.
    Program(const std::string& display, const std::vector<std::string>& args,
            const std::map<std::string, std::string>& env = {});
    // Another program of the build (pmcontrol...) on the display and in the
    // desk of `beside`: the same session, profile and preference folder,
    // with a trace and output of its own.  `beside` must outlive it.
    Program(const Program& beside, const std::string& program, const std::vector<std::string>& args,
            const std::map<std::string, std::string>& env = {});
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    bool Running();
    // The exit code once it ended within `ms`; -1 if it still runs.
    int Wait(int ms);
    std::string Err() const;
    std::vector<std::string> Trace() const;
    int Count(const std::string& prefix) const;     // trace lines starting with it
    int Containing(const std::string& text) const;  // trace lines holding it anywhere
    std::string Path(const std::string& relative) const { return dir_ + "/" + relative; }

private:
    void Start(const std::string& program, const std::vector<std::string>& args,
               const std::map<std::string, std::string>& env);

    std::string dir_, display_;
    std::string files_;  // its trace is files_ + "trace": dir_ + "/" or dir_ + "/pmcontrol-"
    bool ownsDesk_ = true;
    std::unique_ptr<support::Started> run_;
};

// Asks `done` every 20 ms until it holds or `ms` ran out.
bool Eventually(const std::function<bool()>& done, int ms = 10000);

// The id of the X window whose WM_CLASS class is "Varnek", once it is mapped; empty if none came.
std::string VarnekWindow(const XServer& server, int ms = 10000);
// The same for the program whose WM_CLASS instance is `program` ("pmcontrol").
std::string ProgramWindow(const XServer& server, const std::string& program, int ms = 10000);

// The fixture of the X window tests: a test is skipped when Xvfb or one of
// the tools it drives the server with is missing, and otherwise gets an X
// server of its own, managed by openbox when it asks for a window manager.
class XTest : public ::testing::Test {
protected:
    XTest(std::vector<std::string> tools, bool windowManager, std::string screen = "1280x1024x24");
    void SetUp() override;
    XServer& server() { return *server_; }
    // F3, the main window's Exit, and the program ends with 0.
    void ExitWithF3(Program& run);

private:
    std::vector<std::string> tools_;
    bool windowManager_;
    std::string screen_;
    std::unique_ptr<XServer> server_;
};

}  // namespace xtest
