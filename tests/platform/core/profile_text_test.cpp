/*
 * The tests parse INI text into a ProfileText, change it and compare the whole text or its entries
 * afterwards, so a change that disturbs neighbouring lines shows up. Lines that cannot be read as
 * entries must still come back byte for byte. The last test checks the name and value rules that
 * keep written text readable again.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "settings/profile_text.h"

namespace {

using pm::settings::ProfileText;

TEST(ProfileText, DamagedLinesAreReportedAndKept) {
    const std::string text =
        "; written by hand\r\n"
        "stray=before any section\r\n"
        "[PM_Colors]\r\n"
        "Background=0 0 128\r\n"
        "this line is damaged\r\n"
        "\r\n"
        "[PM_ControlPanel]\r\n"
        "Beep=0";
    std::vector<std::string> warnings;
    ProfileText p = ProfileText::Parse(text, &warnings);
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("line 2"), std::string::npos);
    EXPECT_NE(warnings[1].find("line 5"), std::string::npos);
    EXPECT_EQ(p.Text(), text) << "read and written back unchanged";
    ASSERT_NE(p.Find("PM_Colors", "Background"), nullptr);
    EXPECT_EQ(*p.Find("PM_Colors", "Background"), "0 0 128");
    EXPECT_EQ(p.Find("PM_Colors", "stray"), nullptr);
    EXPECT_EQ(p.Find("pm_colors", "Background"), nullptr) << "names compare exactly";

    // A new key goes after the last readable entry of its section, here before the damaged line.
    // Beep is replaced where it stands and gains its missing line end once a section follows it.
    // The added lines use CRLF like the rest.
    p.Set("PM_Colors", "Menu", "255 255 255");
    p.Set("PM_ControlPanel", "Beep", "1");
    p.Set("Other", "k", "v");
    EXPECT_EQ(p.Text(),
              "; written by hand\r\n"
              "stray=before any section\r\n"
              "[PM_Colors]\r\n"
              "Background=0 0 128\r\n"
              "Menu=255 255 255\r\n"
              "this line is damaged\r\n"
              "\r\n"
              "[PM_ControlPanel]\r\n"
              "Beep=1\r\n"
              "\r\n"
              "[Other]\r\n"
              "k=v\r\n");
}

// Writing a key after a last line that ends oddly leaves that line reading
// back as it did: its value, and what kind of line it is.
TEST(ProfileText, AnOddLastLineReadsBackAsItWas) {
    // The last case has no PM_Colors section, so Set must also create one after the odd line.
    for (const char* text : {"[PM_Colors]\nMenu=1 2 3", "[PM_Colors]\nMenu=1 2 3\r",
                             "[PM_Colors]\nMenu=1 2 3\r\r", "[PM_Colors]\r\n[x]=y]\r\r", "[Other]\nk=v\r"}) {
        SCOPED_TRACE(testing::PrintToString(std::string(text)));
        ProfileText p = ProfileText::Parse(text, nullptr);
        const auto before = p.Entries();
        p.Set("PM_Colors", "Added", "4 5 6");
        const auto after = ProfileText::Parse(p.Text(), nullptr).Entries();
        ASSERT_EQ(after.size(), before.size() + 1);
        // Entries are matched by content, since the added key may land between old ones.
        for (const auto& e : before) {
            const auto same = std::find_if(after.begin(), after.end(), [&](const auto& a) {
                return a.app == e.app && a.key == e.key && a.value == e.value;
            });
            EXPECT_NE(same, after.end()) << e.app << " " << e.key << "=" << e.value;
        }
        EXPECT_EQ(*ProfileText::Parse(p.Text(), nullptr).Find("PM_Colors", "Added"), "4 5 6");
    }
}

TEST(ProfileText, RemovingKeysAndApplications) {
    ProfileText p = ProfileText::Parse("[A]\nx=1\ny=2\n[B]\nz=3\n", nullptr);
    p.Remove("A", "x");
    EXPECT_EQ(p.Text(), "[A]\ny=2\n[B]\nz=3\n");
    // Removing an application takes its header line as well as its remaining keys.
    p.RemoveApp("A");
    EXPECT_EQ(p.Text(), "[B]\nz=3\n");
    const auto entries = p.Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].app + " " + entries[0].key + " " + entries[0].value, "B z 3");
}

TEST(ProfileText, NamesThatTheFormatCannotHold) {
    EXPECT_TRUE(ProfileText::ValidApp("PM_Colors"));
    EXPECT_TRUE(ProfileText::ValidKey("ButtonLight"));
    EXPECT_TRUE(ProfileText::ValidValue("255 255 255"));
    EXPECT_TRUE(ProfileText::ValidValue(""));
    for (const char* app : {"", "a\nb", " lead", "trail "}) EXPECT_FALSE(ProfileText::ValidApp(app)) << app;
    // Each of these would break the key=value line or start it with a character that makes it
    // another kind of line.
    for (const char* key : {"", "a=b", "[x", ";c", "#c", "a\rb", " k"})
        EXPECT_FALSE(ProfileText::ValidKey(key)) << key;
    EXPECT_FALSE(ProfileText::ValidValue("two\nlines"));
}

}  // namespace
