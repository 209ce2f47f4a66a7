// The user profile as text: `[application]` sections of `key=value` lines.
// Every line read is kept, damaged ones too, so that writing one key gives
// back the rest of the file as it was.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace pm::settings {

struct ProfileEntry {
    std::string app;
    std::string key;
    std::string value;
};

class ProfileText {
public:
    // `warnings` receives one text per damaged line ("line 7: ...").
    static ProfileText Parse(std::string_view text, std::vector<std::string>* warnings);

    const std::string* Find(std::string_view app, std::string_view key) const;
    // Replaces the key's value, or adds the key at the end of its section
    // (adding the section at the end of the text when there is none).
    void Set(std::string_view app, std::string_view key, std::string_view value);
    void Remove(std::string_view app, std::string_view key);
    void RemoveApp(std::string_view app);

    std::vector<ProfileEntry> Entries() const;  // in file order
    std::string Text() const;

    // Whether the names and value can be stored in this format.
    static bool ValidApp(std::string_view app);
    static bool ValidKey(std::string_view key);
    static bool ValidValue(std::string_view value);

private:
    enum class Kind { Header, Entry, Other };
    struct Line {
        Kind kind;
        std::string raw;    // as read, without its line end
        std::string eol;    // "\n", "\r\n", or "" for a last line without one
        std::string app;    // Header and Entry: the section
        std::string key;    // Entry
        std::string value;  // Entry
    };
    std::string NewEol() const;

    std::vector<Line> lines_;
};

}  // namespace pm::settings
