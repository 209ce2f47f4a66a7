// The installed layout and the Debian package, checked as a packager and a
// user meet them: `cmake --install` into a scratch prefix, `cpack -G DEB`
// into a scratch folder, the package unpacked with `dpkg-deb -x` and the
// unpacked programs, manual pages, changelog, desktop entry, AppStream data,
// icons and completion used.  (lintian wants a package configured for /usr,
// which the suite's build is not: .ci/run checks that one.)
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/desk.h"
#include "support/process.h"
#include "support/screenshot.h"

namespace fs = std::filesystem;

namespace {

support::Ran Sh(const std::string& command, const support::Env& env = {}, const std::string& dir = {},
                const char* shell = "/bin/sh") {
    support::RunOptions options;
    options.env = env;
    options.dir = dir;
    return support::Run({shell, "-c", command}, options);
}

// Single quotes keep blanks, dollar signs, backslashes and double quotes from the shell. The
// string must not hold a single quote itself, as that would end the quoting early.
std::string Quote(const std::string& s) { return "'" + s + "'"; }

// Empty lines in between are kept, while a final newline adds none: "a\n\nb\n" gives "a", "" and
// "b".
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The files (not folders) below `root`, as paths relative to it.
std::set<std::string> FilesBelow(const std::string& root) {
    std::set<std::string> files;
    // Folders are left out, as they are from the package listing these names are compared with.
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (!entry.is_directory()) files.insert(fs::relative(entry.path(), root).string());
    return files;
}

// The preference names of the sample file, in file order.
std::vector<std::string> SampleNames() {
    std::vector<std::string> names;
    // For "[Night Work]" the closing bracket is at 11, so 10 characters from position 1 give the
    // name. The length check skips "[]".
    for (const std::string& line : Lines(support::ReadFile(VARNEK_SOURCE_DIR "/samples/varnek.ini")))
        if (line.size() > 2 && line[0] == '[') names.push_back(line.substr(1, line.find(']') - 1));
    return names;
}

// One installation and one package for the whole suite: making them is
// the slow part, and every test reads them only.
class Installed : public testing::Test {
protected:
    static void SetUpTestSuite() {
        scratch_ = new std::string(support::TheDesk().NewFolder("install"));
        const support::Ran install =
            Sh("cmake --install " + Quote(VARNEK_BUILD_TREE) + " --prefix " + Quote(Prefix()));
        ASSERT_EQ(install.exitCode, 0) << install.Output();
        // The suite's build is configured for /usr/local, which cpack
        // refuses unless told.
        const support::Ran pack =
            Sh("cpack -G DEB -D VARNEK_PACKAGE_ANY_PREFIX=ON --config " +
               Quote(VARNEK_BUILD_TREE "/CPackConfig.cmake") + " -B " + Quote(Packages()));
        ASSERT_EQ(pack.exitCode, 0) << pack.Output();
        const support::Ran arch = Sh("dpkg --print-architecture");
        ASSERT_EQ(arch.exitCode, 0);
        *deb_ = Packages() + "/varnek_" VARNEK_VERSION "_" + arch.out.substr(0, arch.out.find('\n')) + ".deb";
        const support::Ran unpack = Sh("dpkg-deb -x " + Quote(*deb_) + " " + Quote(Root()));
        ASSERT_EQ(unpack.exitCode, 0) << unpack.Output();
    }
    static void TearDownTestSuite() { delete scratch_; }

    // These paths are functions because the scratch folder is known only once the suite has been
    // set up.
    static std::string Prefix() { return *scratch_ + "/prefix"; }
    static std::string Packages() { return *scratch_ + "/packages"; }
    static std::string Root() { return *scratch_ + "/root"; }
    // The unpacked package's prefix, where its programs are.
    static std::string Unpacked(const std::string& relative) {
        // The install prefix is an absolute path. With /usr, bin/varnek becomes usr/bin/varnek
        // below the unpacked root.
        return Root() + VARNEK_INSTALL_PREFIX "/" + relative;
    }
    static std::string Deb() { return *deb_; }

    static std::string* scratch_;
    static std::string* deb_;
};
std::string* Installed::scratch_ = nullptr;
std::string* Installed::deb_ = new std::string;

TEST_F(Installed, PackageHoldsExactlyTheInstalledFiles) {
    const std::set<std::string> installed = FilesBelow(Prefix());
    for (const char* expected :
         {"bin/varnek", "bin/pmdesk", "bin/pmcontrol", "share/varnek/varnek.ini",
          "share/man/man1/varnek.1.gz", "share/man/man1/pmdesk.1.gz", "share/man/man1/pmcontrol.1.gz",
          "share/applications/varnek.desktop", "share/applications/pmcontrol.desktop",
          "share/icons/hicolor/32x32/apps/varnek.png", "share/icons/hicolor/128x128/apps/varnek.png",
          "share/icons/hicolor/32x32/apps/pmcontrol.png", "share/icons/hicolor/128x128/apps/pmcontrol.png",
          "share/bash-completion/completions/varnek", "share/bash-completion/completions/pmdesk",
          "share/bash-completion/completions/pmcontrol", "share/doc/varnek/copyright",
          "share/doc/varnek/changelog.gz", "share/metainfo/" VARNEK_APPSTREAM_ID ".metainfo.xml"})
        EXPECT_TRUE(installed.count(expected)) << expected;

    const support::Ran listing = Sh("dpkg-deb -c " + Quote(Deb()));
    ASSERT_EQ(listing.exitCode, 0) << listing.Output();
    std::set<std::string> packaged;
    const std::string prefix = "." VARNEK_INSTALL_PREFIX "/";
    for (const std::string& line : Lines(listing.out)) {
        if (line.empty() || line[0] == 'd') continue;  // folders
        const std::string path = line.substr(line.find(" ./") + 1);
        ASSERT_EQ(path.rfind(prefix, 0), 0u) << path;
        packaged.insert(path.substr(prefix.size()));
    }
    EXPECT_EQ(packaged, installed);
}

// A Debian package never puts files under /usr/local: cpack stops and says
// how to configure the build instead.
TEST_F(Installed, CpackRefusesAPackageForUsrLocal) {
    const struct {
        const char* prefix;
        bool made;
    } cases[] = {{"/usr/local", false}, {"/usr/local/stow/varnek", false}, {"/opt/varnek", true}};
    for (const auto& c : cases) {
        const std::string out = support::TheDesk().NewFolder("refused");
        const support::Ran pack =
            Sh("cpack -G DEB -D CPACK_PACKAGING_INSTALL_PREFIX=" + std::string(c.prefix) + " --config " +
               Quote(VARNEK_BUILD_TREE "/CPackConfig.cmake") + " -B " + Quote(out));
        EXPECT_EQ(pack.exitCode == 0, c.made) << c.prefix << "\n" << pack.Output();
        bool deb = false;
        for (const auto& entry : fs::directory_iterator(out)) deb = deb || entry.path().extension() == ".deb";
        EXPECT_EQ(deb, c.made) << c.prefix;
        if (c.made) continue;
        // CMake wraps the message: its words, each on one line.
        for (const char* word : {"-DCMAKE_INSTALL_PREFIX=/usr", "VARNEK_PACKAGE_ANY_PREFIX=ON"})
            EXPECT_NE(pack.Output().find(word), std::string::npos) << pack.Output();
    }
}

TEST_F(Installed, PackageNamesItsMaintainerDependenciesAndCopyright) {
    const support::Ran info = Sh("dpkg-deb -f " + Quote(Deb()));
    ASSERT_EQ(info.exitCode, 0) << info.Output();
    for (const char* field :
         {"Package: varnek\n", "Version: " VARNEK_VERSION "\n", "Maintainer: ", "Description: "})
        EXPECT_NE(info.out.find(field), std::string::npos) << field << "\n" << info.out;
    // Found by dpkg-shlibdeps in the programs and the window module; the
    // programs write their PNG screenshots themselves, without libpng, and
    // the window is drawn with Xlib alone.
    for (const char* library : {"libc6", "libx11-6", "libxext6", "libxrandr2"})
        EXPECT_NE(info.out.find(library), std::string::npos) << library << "\n" << info.out;
    for (const char* library : {"libpng", "libsdl2"})
        EXPECT_EQ(info.out.find(library), std::string::npos) << library << "\n" << info.out;
#if VARNEK_STATIC_CXX_RUNTIME
    // The programs and the window module both carry the C++ runtime in them.
    EXPECT_EQ(info.out.find("libstdc++"), std::string::npos) << info.out;
#endif
    const std::string copyright = support::ReadFile(Unpacked("share/doc/varnek/copyright"));
    EXPECT_NE(copyright.find("Copyright: "), std::string::npos) << copyright;
}

TEST_F(Installed, UnpackedProgramsRunOnTheInstalledSamples) {
    const support::Ran version = Sh(Quote(Unpacked("bin/varnek")) + " --version");
    EXPECT_EQ(version.exitCode, 0) << version.err;
    // Only the start is compared, so varnek may print more lines after its version; the two
    // programs below must print this one line and nothing else.
    EXPECT_EQ(version.out.rfind("varnek " VARNEK_VERSION "\n", 0), 0u) << version.out;

    // A new folder to run in, with DPATH leading to the samples, so the names listed come from the
    // unpacked package and not from a file that happens to lie in the current folder.
    const std::string work = support::TheDesk().NewFolder("user");
    const support::Ran list =
        Sh(Quote(Unpacked("bin/varnek")) + " --list", {{"DPATH", Unpacked("share/varnek")}}, work);
    EXPECT_EQ(list.exitCode, 0) << list.err;
    EXPECT_EQ(Lines(list.out), SampleNames());
    // Without this, an empty sample file and an empty listing would agree and pass.
    EXPECT_GE(SampleNames().size(), 2u);

    for (const char* program : {"pmdesk", "pmcontrol"}) {
        const support::Ran version = Sh(Quote(Unpacked("bin/") + program) + " --version");
        EXPECT_EQ(version.exitCode, 0) << program << ": " << version.err;
        EXPECT_EQ(version.out, std::string(program) + " " VARNEK_VERSION "\n");
    }
}

// A new user's first start from the menu: no DPATH, a HOME of their own and
// $HOME as the working folder (the desktop entry names none).  The
// package's samples are there to restore; the first save makes the user's
// own file, found from every folder, and leaves the samples as installed.
TEST_F(Installed, ANewUserStartsFromTheSamplesAndFindsTheirSaveFromAnyFolder) {
    const std::string home = support::TheDesk().NewFolder("new-user");
    const std::string elsewhere = support::TheDesk().NewFolder("elsewhere");
    const std::string script = support::TheDesk().NewFolder("first-start") + "/save.pmscript";
    support::WriteFile(script, "key ctrl+a\ntype My First\nkey enter\nkey f3\n");
    support::Env env{{"HOME", home},
                     {"DPATH", std::nullopt},
                     {"XDG_CONFIG_HOME", std::nullopt},
                     {"XDG_STATE_HOME", std::nullopt},
                     {"XDG_DATA_DIRS", Unpacked("share")},
                     {"PM_SESSION", home + "/session"},
                     {"USER_INI", std::nullopt},
                     {"PM_DISPLAY", "headless"}};
    const std::string varnek = Quote(Unpacked("bin/varnek"));

    EXPECT_EQ(Lines(Sh(varnek + " --list", env, home).out), SampleNames());
    env["PM_SCRIPT"] = script;
    const support::Ran start = Sh(varnek, env, home);
    EXPECT_EQ(start.exitCode, 0) << start.Output();
    env.erase("PM_SCRIPT");

    std::vector<std::string> expected = SampleNames();
    expected.push_back("My First");
    for (const std::string& folder : {home, elsewhere, std::string("/")}) {
        const support::Ran list = Sh(varnek + " --list --verbose", env, folder);
        EXPECT_EQ(Lines(list.out), expected) << folder;
        EXPECT_NE(list.err.find(home + "/.config/varnek/varnek.ini"), std::string::npos) << list.err;
    }
    EXPECT_EQ(fs::status(home + "/.config/varnek").permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_FALSE(fs::exists(home + "/varnek.ini")) << "nothing saved in the working folder";
    EXPECT_EQ(support::ReadFile(Unpacked("share/varnek/varnek.ini")),
              support::ReadFile(VARNEK_SOURCE_DIR "/samples/varnek.ini"));
}

// The text of a gzip file, read with zcat.
std::string Unzipped(const std::string& path) {
    const support::Ran zcat = Sh("zcat " + Quote(path));
    EXPECT_EQ(zcat.exitCode, 0) << path << ": " << zcat.err;
    return zcat.out;
}

// Compressed as `gzip -n -9` does, so that two builds give the same bytes:
// no file name (flag 0x08) or time in the header, best compression (2).
void ExpectReproducibleGzip(const std::string& path) {
    const std::string bytes = support::ReadFile(path);
    ASSERT_GE(bytes.size(), 10u) << path;
    EXPECT_EQ(bytes.substr(0, 3), std::string("\x1f\x8b\x08", 3)) << path;
    EXPECT_EQ(bytes[3] & 0x08, 0) << path << ": holds a file name";
    EXPECT_EQ(bytes.substr(4, 4), std::string(4, '\0')) << path << ": holds a time";
    EXPECT_EQ(bytes[8], 2) << path << ": not compressed with -9";
}

TEST_F(Installed, ManualPagesAreCompressedRenderAndReferToEachOther) {
    const std::vector<std::string> pages = {"varnek", "pmdesk", "pmcontrol"};
    for (const std::string& page : pages) {
        const std::string file = Unpacked("share/man/man1/") + page + ".1.gz";
        ExpectReproducibleGzip(file);
        const support::Ran man = Sh("man --warnings -l " + Quote(file),
                                    {{"MANWIDTH", "80"}, {"MANPAGER", "cat"}, {"PAGER", "cat"}});
        EXPECT_EQ(man.exitCode, 0) << page;
        EXPECT_EQ(man.err, "") << page;
        EXPECT_NE(man.out.find("EXIT STATUS"), std::string::npos) << page;
        const std::string source = Unzipped(file);
        const std::string seeAlso = source.substr(std::min(source.find(".SH SEE ALSO"), source.size()));
        for (const std::string& other : pages) {
            if (other == page) continue;
            EXPECT_NE(seeAlso.find(".BR " + other + " (1)"), std::string::npos) << page << " -> " << other;
        }
        // Installed pages are the made ones, with nothing left to put in.
        EXPECT_EQ(source.find('@'), std::string::npos) << page;
    }
    EXPECT_NE(Unzipped(Unpacked("share/man/man1/varnek.1.gz"))
                  .find(VARNEK_INSTALL_PREFIX "/share/varnek/varnek.ini"),
              std::string::npos)
        << "the page names where the samples are installed";
}

TEST_F(Installed, ChangelogIsDebianSyntaxWithTheVersionOnTop) {
    const std::string file = Unpacked("share/doc/varnek/changelog.gz");
    ExpectReproducibleGzip(file);
    const support::Ran parsed = Sh("zcat " + Quote(file) + " | dpkg-parsechangelog -l - -S Version");
    EXPECT_EQ(parsed.exitCode, 0) << parsed.Output();
    EXPECT_EQ(parsed.Output(), VARNEK_VERSION "\n");
    // Every entry is well formed: dpkg-parsechangelog warns of any that is not.
    const support::Ran all = Sh("zcat " + Quote(file) + " | dpkg-parsechangelog -l - --all");
    EXPECT_EQ(all.exitCode, 0) << all.Output();
    EXPECT_EQ(all.err, "");
}

TEST_F(Installed, AppStreamDataValidatesAndNamesTheLaunchers) {
    const std::string file = Unpacked("share/metainfo/" VARNEK_APPSTREAM_ID ".metainfo.xml");
    const support::Ran validate = Sh("appstreamcli validate --no-net --pedantic " + Quote(file));
    EXPECT_EQ(validate.exitCode, 0) << validate.Output();
    EXPECT_NE(validate.Output().find("Validation was successful"), std::string::npos) << validate.Output();
    const std::string text = support::ReadFile(file);
    EXPECT_NE(text.find("<id>" VARNEK_APPSTREAM_ID "</id>"), std::string::npos) << text;
    // Each launcher it names is an installed desktop entry.
    for (const char* entry : {"varnek.desktop", "pmcontrol.desktop"}) {
        EXPECT_NE(text.find(std::string("<launchable type=\"desktop-id\">") + entry + "</launchable>"),
                  std::string::npos)
            << entry;
        EXPECT_TRUE(fs::exists(Unpacked("share/applications/") + entry)) << entry;
    }
}

// The version is written once, in project(VERSION): every place a user or
// a packager meets it says the same.
TEST_F(Installed, EveryPlaceNamesTheProjectVersion) {
    const std::string cmake = support::ReadFile(VARNEK_SOURCE_DIR "/CMakeLists.txt");
    EXPECT_NE(cmake.find("project(Varnek VERSION " VARNEK_VERSION " "), std::string::npos);

    const std::string version = VARNEK_VERSION;
    for (const char* program : {"varnek", "pmdesk", "pmcontrol"}) {
        const support::Ran run = Sh(Quote(Unpacked("bin/") + program) + " --version");
        EXPECT_EQ(run.out.substr(0, run.out.find('\n')), std::string(program) + " " + version) << program;
        const std::string page = Unzipped(Unpacked("share/man/man1/") + program + ".1.gz");
        EXPECT_NE(page.substr(0, page.find('\n')).find("\"Varnek " + version + "\""), std::string::npos)
            << page;
    }
    // The help text and the About box, as compiled into the program: the
    // box's text is stored after its length.
    const std::string binary = support::ReadFile(Unpacked("bin/varnek"));
    const std::string about = "Varnek " + version;
    EXPECT_NE(binary.find(about + " saves and restores"), std::string::npos);
    EXPECT_NE(binary.find(about + " works with OS/2"), std::string::npos);
    EXPECT_NE(binary.find(std::string{static_cast<char>(about.size()), '\0'} + about), std::string::npos);

    const std::string metainfo =
        support::ReadFile(Unpacked("share/metainfo/" VARNEK_APPSTREAM_ID ".metainfo.xml"));
    EXPECT_NE(metainfo.find("<release version=\"" + version + "\""), std::string::npos) << metainfo;
    EXPECT_EQ(Unzipped(Unpacked("share/doc/varnek/changelog.gz")).rfind("varnek (" + version + ") ", 0), 0u);
    EXPECT_EQ(Deb().find("/varnek_" + version + "_"), Packages().size());
}

// Nothing the build uses writes the version by hand beside project():
// every file that names it gets it from VARNEK_VERSION.
TEST(Version, NoSourceWritesItByHand) {
    const std::string version = VARNEK_VERSION;
    std::vector<std::string> found;
    for (const char* folder : {"src", "res", "packaging", "cmake", "tools"}) {
        for (const auto& entry :
             fs::recursive_directory_iterator(VARNEK_SOURCE_DIR "/" + std::string(folder))) {
            if (!entry.is_regular_file()) continue;
            std::string text = support::ReadFile(entry.path());
            std::transform(text.begin(), text.end(), text.begin(),
                           [](unsigned char c) { return std::tolower(c); });
            for (const char* name : {"varnek ", "pmdesk ", "pmcontrol ", "varnek (", "version=\""})
                if (text.find(name + version) != std::string::npos)
                    found.push_back(entry.path().string() + ": " + name);
        }
    }
    EXPECT_EQ(found, std::vector<std::string>{});
}

TEST_F(Installed, DesktopEntryAndIconsAreValid) {
    // The class is the one the program's X window carries, so a desktop
    // matches the window to its entry.
    const struct {
        const char* program;
        const char* windowClass;
    } entries[] = {{"varnek", "Varnek"}, {"pmcontrol", "Pmcontrol"}};
    for (const auto& e : entries) {
        const std::string p = e.program;
        const std::string entry = Unpacked("share/applications/" + p + ".desktop");
        const support::Ran validate = Sh("desktop-file-validate " + Quote(entry));
        EXPECT_EQ(validate.exitCode, 0) << validate.Output();
        EXPECT_EQ(validate.Output(), "") << p;
        const std::string text = support::ReadFile(entry);
        EXPECT_NE(text.find("\nExec=" + p + "\n"), std::string::npos) << p;
        EXPECT_NE(text.find("\nIcon=" + p + "\n"), std::string::npos) << p;
        EXPECT_NE(text.find("\nStartupWMClass=" + std::string(e.windowClass) + "\n"), std::string::npos) << p;
        for (int size : {32, 64, 128}) {
            const std::string s = std::to_string(size);
            const auto png =
                support::ReadPng(Unpacked("share/icons/hicolor/" + s + "x" + s + "/apps/" + p + ".png"));
            ASSERT_TRUE(png) << p << " " << size;
            EXPECT_EQ(png->width, size);
            EXPECT_EQ(png->height, size);
        }
    }
    // Each program's own icon, not one picture twice.
    EXPECT_NE(support::ReadFile(Unpacked("share/icons/hicolor/32x32/apps/varnek.png")),
              support::ReadFile(Unpacked("share/icons/hicolor/32x32/apps/pmcontrol.png")));
}

// bash's completion as it runs at a prompt: COMP_WORDS and COMP_CWORD set,
// the function called, COMPREPLY printed one a line.
std::vector<std::string> Complete(const std::string& script, const std::string& function,
                                  const std::vector<std::string>& words, const support::Env& env = {},
                                  const std::string& dir = {}) {
    // For the words varnek and nig this builds COMP_WORDS=('varnek' 'nig' ) and COMP_CWORD=1. The
    // last word is the one being completed, so the list must not be empty, and an empty last word
    // stands for a cursor after a blank.
    std::string command = "source " + Quote(script) + "; COMP_WORDS=(";
    for (const std::string& w : words) command += Quote(w) + " ";
    command += "); COMP_CWORD=" + std::to_string(words.size() - 1) + "; " + function +
               "; printf '%s\\n' \"${COMPREPLY[@]}\"";
    const support::Ran run = Sh(command, env, dir, "/bin/bash");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    std::vector<std::string> lines = Lines(run.out);
    // With no candidates printf still prints its format once, as an empty line. Dropping empty
    // lines turns that into an empty result.
    lines.erase(std::remove(lines.begin(), lines.end(), ""), lines.end());
    return lines;
}

TEST_F(Installed, VarnekCompletesTheListedNamesQuoted) {
    const std::string script = Unpacked("share/bash-completion/completions/varnek");
    const std::string varnek = Unpacked("bin/varnek");
    const support::Env env{{"DPATH", Unpacked("share/varnek")}};
    const std::string work = support::TheDesk().NewFolder("completion");
    std::vector<std::string> all;
    for (const std::string& name : SampleNames()) {
        std::string quoted;
        for (char c : name) quoted += c == ' ' ? std::string("\\ ") : std::string(1, c);
        all.push_back(quoted);
    }
    EXPECT_EQ(Complete(script, "_varnek", {varnek, ""}, env, work), all);
    const struct {
        std::vector<std::string> words;
        std::vector<std::string> expected;
    } cases[] = {
        {{varnek, "nig"}, {"Night\\ Work"}},
        // After an opening quote the rest of the name goes inside it as it is.
        {{varnek, "\"Night W"}, {"Night Work"}},
        {{varnek, "Night\\ "}, {"Night\\ Work"}},
        {{varnek, "--", "HIGH"}, {"High\\ Contrast"}},
        {{varnek, "--l"}, {"--list"}},
        {{varnek, "--list", ""}, {"--verbose", "--swatches"}},
        {{varnek, "-l", "--s"}, {"--swatches"}},
        {{varnek, "--sw"}, {"--swatches"}},
        {{varnek, "Night Work", ""}, {}},
        {{varnek, "--help", ""}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Complete(script, "_varnek", c.words, env, work), c.expected) << c.words[1];
}

TEST_F(Installed, PmcontrolCompletesItsOptionsAndNothingAfterThem) {
    const std::string script = Unpacked("share/bash-completion/completions/pmcontrol");
    const struct {
        std::vector<std::string> words;
        std::vector<std::string> expected;
    } cases[] = {
        {{"pmcontrol", "-"}, {"--help", "--version"}},
        {{"pmcontrol", "--v"}, {"--version"}},
        {{"pmcontrol", "-x"}, {}},
        {{"pmcontrol", "--help", ""}, {}},
        {{"pmcontrol", "--version", "--"}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Complete(script, "_pmcontrol", c.words), c.expected) << c.words.back();
    // The options it offers are the ones it takes.
    for (const std::string& option : Complete(script, "_pmcontrol", {"pmcontrol", "-"})) {
        const support::Ran run = Sh(Quote(Unpacked("bin/pmcontrol")) + " " + option);
        EXPECT_EQ(run.exitCode, 0) << option << ": " << run.err;
    }
}

TEST_F(Installed, PmdeskCompletesCommandsAndTheKeysItTakes) {
    const std::string script = Unpacked("share/bash-completion/completions/pmdesk");
    // The keys come from the pmdesk being completed.
    const std::string pmdesk = Unpacked("bin/pmdesk");
    EXPECT_EQ(Complete(script, "_pmdesk", {"pmdesk", "s"}), (std::vector<std::string>{"show", "set"}));
    EXPECT_EQ(Complete(script, "_pmdesk", {"pmdesk", "show", ""}),
              (std::vector<std::string>{"--ini", "--keys"}));
    EXPECT_EQ(Complete(script, "_pmdesk", {"pmdesk", "p"}), (std::vector<std::string>{"profile", "preview"}));
    EXPECT_EQ(Complete(script, "_pmdesk", {"pmdesk", "preview", "--s"}), std::vector<std::string>{"--size"});
    EXPECT_EQ(Complete(script, "_pmdesk", {"pmdesk", "preview", "--size", ""}), std::vector<std::string>{});
    EXPECT_EQ(Complete(script, "_pmdesk", {pmdesk, "set", "back"}), std::vector<std::string>{"Background"});
    EXPECT_EQ(Complete(script, "_pmdesk", {pmdesk, "set", "Background", ""}), std::vector<std::string>{});
    EXPECT_EQ(Complete(script, "_pmdesk", {pmdesk, "set", "Beep", "1", "border"}),
              std::vector<std::string>{"BorderWidth"});

    // Every key that pmdesk shows is completed, and nothing else but the
    // two index forms.
    const std::string session = support::TheDesk().NewFolder("session");
    const support::Ran show = Sh(Quote(Unpacked("bin/pmdesk")) + " show --ini",
                                 {{"PM_SESSION", session}, {"USER_INI", session + "/os2.ini"}});
    ASSERT_EQ(show.exitCode, 0) << show.err;
    std::vector<std::string> keys;
    for (const std::string& line : Lines(show.out))
        if (line.find(':') != std::string::npos) keys.push_back(line.substr(0, line.find(':')));
    keys.push_back("SYSCLR");
    keys.push_back("SV");
    EXPECT_EQ(keys.size(), 40u);
    EXPECT_EQ(Complete(script, "_pmdesk", {pmdesk, "set", ""}), keys);
}

// pmcontrol FILE SCHEME: a file, then its schemes' names quoted, as the
// pmdesk beside it lists them.
TEST_F(Installed, PmcontrolCompletesASchemeFileAndItsSchemes) {
    const std::string script = Unpacked("share/bash-completion/completions/pmcontrol");
    const std::string pmcontrol = Unpacked("bin/pmcontrol");
    const std::string work = support::TheDesk().NewFolder("scheme-completion");
    {
        std::ofstream out(work + "/control.ini", std::ios::binary);
        out << "[color schemes]\r\nLate Tram=0,0,0,0,0,0,0,0,0,0,0,0,0\r\n"
               "Moss=0,0,0,0,0,0,0,0,0,0,0,0,0\r\n";
    }
    EXPECT_EQ(Complete(script, "_pmcontrol", {pmcontrol, "cont"}, {}, work),
              std::vector<std::string>{"control.ini"});
    EXPECT_EQ(Complete(script, "_pmcontrol", {pmcontrol, "control.ini", ""}, {}, work),
              (std::vector<std::string>{"Late\\ Tram", "Moss"}));
    EXPECT_EQ(Complete(script, "_pmcontrol", {pmcontrol, "control.ini", "\"l"}, {}, work),
              std::vector<std::string>{"Late Tram"});  // inside the quote
    EXPECT_EQ(Complete(script, "_pmcontrol", {pmcontrol, "control.ini", "Moss", ""}, {}, work),
              std::vector<std::string>{});
}

TEST_F(Installed, PmdeskCompletesTheSchemeFormatsEachCommandTakes) {
    const std::string script = Unpacked("share/bash-completion/completions/pmdesk");
    const struct {
        std::vector<std::string> words;
        std::vector<std::string> expected;
    } cases[] = {
        {{"pmdesk", "im"}, {"import"}},
        {{"pmdesk", "ex"}, {"export"}},
        {{"pmdesk", "import", "--"}, {"--format", "--ini", "--list"}},
        {{"pmdesk", "import", "--format", ""}, {"win3", "wincolors", "kde", "varnek"}},
        {{"pmdesk", "export", "--"}, {"--format", "--name"}},
        {{"pmdesk", "export", "--format", "win"}, {"win3", "wincolors"}},
        {{"pmdesk", "export", "--format", "kde", "--name", ""}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(Complete(script, "_pmdesk", c.words), c.expected) << c.words.back();
    // The formats offered for export are the ones it writes.
    const std::string session = support::TheDesk().NewFolder("export-session");
    for (const std::string& format : Complete(script, "_pmdesk", {"pmdesk", "export", "--format", ""})) {
        const support::Ran run = Sh(Quote(Unpacked("bin/pmdesk")) + " export --format " + format,
                                    {{"PM_SESSION", session}, {"USER_INI", session + "/os2.ini"}});
        EXPECT_EQ(run.exitCode, 0) << format << ": " << run.err;
    }
}

}  // namespace
