// Where varnek.ini is looked for and where a save goes, run as a user would:
// a file in the current folder, in the user's config folder, in a system
// folder (the package's samples), along DPATH, or nowhere, with DPATH set
// or not.  Each file holds one section named after its place, so the list
// says which was read.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "support/desk.h"
#include "support/process.h"
#include "window_support.h"

namespace {

namespace fs = std::filesystem;

const std::string kVarnek = VARNEK_BIN_DIR "/varnek";
const char* const kSaveAs = "key alt+p\nkey a\ntype Neu\nkey enter\nkey f3\n";

std::string Section(const std::string& name) { return "[" + name + "]\r\nBeep: 0\r\n\r\n"; }

// A run's folders: work/ (the current one), the user's config home, two
// system data folders and a DPATH folder.
class Places {
public:
    Places() : root_(support::TheDesk().NewFolder("places")) {
        for (const char* sub : {"work", "home", "session", "share1", "share2", "dpath"})
            fs::create_directories(Path(sub));
    }
    std::string Path(const std::string& relative) const { return root_ + "/" + relative; }
    // The file of a place: "work", "config", "system1", "system2", "dpath".
    std::string File(const std::string& place) const {
        if (place == "work") return Path("work/varnek.ini");
        if (place == "config") return Path("config/varnek/varnek.ini");
        if (place == "system1") return Path("share1/varnek/varnek.ini");
        if (place == "system2") return Path("share2/varnek/varnek.ini");
        return Path("dpath/varnek.ini");
    }
    void Put(const std::string& place) const {
        fs::create_directories(fs::path(File(place)).parent_path());
        support::WriteFile(File(place), Section(place));
    }
    support::Env Env(const std::optional<std::string>& dpath) const {
        return {{"DPATH", dpath},
                {"XDG_CONFIG_HOME", Path("config")},
                {"XDG_DATA_DIRS", Path("share1") + ":" + Path("share2")},
                {"XDG_STATE_HOME", std::nullopt},
                {"HOME", Path("home")},
                {"PM_SESSION", Path("session")},
                {"USER_INI", Path("os2.ini")},
                {"PM_DISPLAY", "headless"}};
    }
    support::Ran Varnek(const std::vector<std::string>& args, const std::optional<std::string>& dpath,
                        const std::string& script = "", bool asNobody = false) const {
        support::RunOptions options;
        options.env = Env(dpath);
        options.dir = Path("work");
        options.ownDesk = true;
        options.asNobody = asNobody;
        if (!script.empty()) {
            support::WriteFile(Path("script"), script);
            options.env["PM_SCRIPT"] = Path("script");
        }
        std::vector<std::string> argv{kVarnek};
        argv.insert(argv.end(), args.begin(), args.end());
        return support::Run(argv, options);
    }

private:
    std::string root_;
};

struct LocationCase {
    const char* name;
    std::set<std::string> files;  // the places that hold a file before
    bool dpathSet;                // DPATH names the dpath folder
    const char* read;             // the place read; "" for none
    const char* saved;            // the place the save goes to
};

const LocationCase kCases[] = {
    {"CurrentFolder", {"work", "config", "system2"}, false, "work", "work"},
    {"ConfigFolder", {"config", "system1"}, false, "config", "config"},
    {"SystemFolderIsOnlyRead", {"system2"}, false, "system2", "config"},
    {"FirstSystemFolderFirst", {"system1", "system2"}, false, "system1", "config"},
    {"NoneGoesToTheConfigFolder", {}, false, "", "config"},
    {"DpathSetCurrentFolder", {"work", "dpath"}, true, "work", "work"},
    {"DpathSetAlongDpath", {"dpath", "config"}, true, "dpath", "dpath"},
    {"DpathSetConfigNotSearched", {"config", "system1"}, true, "", "work"},
    {"DpathSetNoneGoesToTheCurrentFolder", {}, true, "", "work"},
};

class FileLocation : public testing::TestWithParam<LocationCase> {};

TEST_P(FileLocation, ReadsTheFirstFoundAndSavesWhereTheRuleSays) {
    const LocationCase& c = GetParam();
    Places places;
    for (const std::string& place : c.files) places.Put(place);
    const std::optional<std::string> dpath =
        c.dpathSet ? std::optional<std::string>(places.Path("dpath")) : std::nullopt;
    const std::string read = *c.read ? places.File(c.read) : "";
    const std::string saved = places.File(c.saved);

    // --list -v names the file in use and, when it differs, where a save goes.
    const support::Ran listed = places.Varnek({"--list", "-v"}, dpath);
    EXPECT_EQ(listed.exitCode, 0) << listed.err;
    EXPECT_EQ(listed.out, *c.read ? std::string(c.read) + "\n" : "");
    std::string said;
    if (!*c.read && !c.dpathSet) said = "varnek: no preference file found; a save creates " + saved + "\n";
    else if (!*c.read)
        said =
            "varnek: no preference file in the current directory or along DPATH; a save creates varnek.ini "
            "in the current directory\n";
    else if (read != saved)
        said = "varnek: preference file " + read + " (only read); a save writes " + saved + "\n";
    else said = "varnek: preference file " + read + "\n";
    EXPECT_EQ(listed.err, said);
    EXPECT_FALSE(fs::exists(places.Path("config/varnek")) && !c.files.count("config"))
        << "a start made the user's folder";

    // The save: the list read and the new name, in the one file the rule names.
    const support::Ran save = places.Varnek({}, dpath, kSaveAs);
    EXPECT_EQ(save.exitCode, 0) << save.err;
    EXPECT_EQ(save.err, "");
    std::vector<std::string> names{"Neu"};
    if (*c.read) names.insert(names.begin(), c.read);
    EXPECT_EQ(e2e::SectionNames(support::ReadFile(saved)), names);
    for (const std::string& place : c.files) {
        if (places.File(place) != saved) {
            EXPECT_EQ(support::ReadFile(places.File(place)), Section(place)) << place;
        }
    }
    if (!c.files.count(c.saved) && std::string(c.saved) == "config") {
        struct stat folder;
        ASSERT_EQ(stat(places.Path("config/varnek").c_str(), &folder), 0);
        EXPECT_EQ(folder.st_mode & 07777, 0700u);
    }

    // From then on the saved file is the one found first.
    const support::Ran next = places.Varnek({"--list"}, dpath);
    EXPECT_EQ(next.out, (*c.read ? std::string(c.read) + "\n" : "") + "Neu\n");
}

INSTANTIATE_TEST_SUITE_P(Table, FileLocation, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<LocationCase>& info) {
                             return std::string(info.param.name);
                         });

// The package's samples in a system folder only root may write, started by
// another user: read, never written; the first save makes that user's own
// folder (0700) and file (the user's umask), which later starts find.
TEST(FileLocationAsAnotherUser, SamplesInAReadOnlySystemFolderAreOnlyRead) {
    Places places;
    places.Put("system1");
    const std::string samples = support::ReadFile(VARNEK_SOURCE_DIR "/samples/varnek.ini");
    support::WriteFile(places.File("system1"), samples);
    chmod(places.File("system1").c_str(), 0644);
    chmod(places.Path("share1/varnek").c_str(), 0755);
    // The user's own: a home and a config home it may make folders in.
    for (const char* sub : {"home", "session", "work"})
        ASSERT_EQ(chown(places.Path(sub).c_str(), 65534, 65534), 0);
    fs::create_directories(places.Path("config"));
    ASSERT_EQ(chown(places.Path("config").c_str(), 65534, 65534), 0);

    support::RunOptions options;
    options.env = places.Env(std::nullopt);
    options.dir = places.Path("work");
    options.ownDesk = true;
    options.asNobody = true;
    support::WriteFile(places.Path("script"), kSaveAs);
    options.env["PM_SCRIPT"] = places.Path("script");
    const support::Ran save = support::Run({"/bin/sh", "-c", "umask 027 && exec \"$0\"", kVarnek}, options);
    EXPECT_EQ(save.exitCode, 0) << save.err;
    EXPECT_EQ(save.err, "");

    EXPECT_EQ(support::ReadFile(places.File("system1")), samples);
    const std::string own = support::ReadFile(places.File("config"));
    EXPECT_EQ(own.rfind(samples, 0), 0u) << "the samples first, as read";
    EXPECT_NE(own.find("[Neu]\r\n", samples.size()), std::string::npos);
    struct stat folder, file;
    ASSERT_EQ(stat(places.Path("config/varnek").c_str(), &folder), 0);
    ASSERT_EQ(stat(places.File("config").c_str(), &file), 0);
    EXPECT_EQ(folder.st_mode & 07777, 0700u);
    EXPECT_EQ(file.st_mode & 07777, 0640u);
    EXPECT_EQ(file.st_uid, 65534u);

    const support::Ran listed = places.Varnek({"--list", "-v"}, std::nullopt, "", true);
    EXPECT_EQ(listed.err, "varnek: preference file " + places.File("config") + "\n");
    EXPECT_NE(listed.out.find("Neu\n"), std::string::npos);
}

}  // namespace
