#include "settings/profile_text.h"

#include <algorithm>

namespace pm::settings {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

bool HasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

}  // namespace

ProfileText ProfileText::Parse(std::string_view text, std::vector<std::string>* warnings) {
    ProfileText p;
    std::string app;
    bool inSection = false;
    std::size_t number = 0;
    while (!text.empty()) {
        ++number;
        const std::size_t nl = text.find('\n');
        std::string_view raw = text.substr(0, nl);
        std::string eol = nl == std::string_view::npos ? "" : "\n";
        text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
        if (!raw.empty() && raw.back() == '\r') {
            raw.remove_suffix(1);
            eol = "\r" + eol;
        }
        Line line{Kind::Other, std::string(raw), eol, {}, {}, {}};
        const std::string_view t = Trim(raw);
        const std::size_t eq = raw.find('=');
        if (t.empty() || t.front() == ';' || t.front() == '#') {
            // blank or comment
        } else if (t.size() >= 2 && t.front() == '[' && t.back() == ']') {
            line.kind = Kind::Header;
            app = std::string(t.substr(1, t.size() - 2));
            inSection = true;
            line.app = app;
        } else if (inSection && eq != std::string_view::npos && !Trim(raw.substr(0, eq)).empty()) {
            line.kind = Kind::Entry;
            line.app = app;
            line.key = std::string(Trim(raw.substr(0, eq)));
            line.value = std::string(raw.substr(eq + 1));
        } else if (warnings) {
            warnings->push_back("line " + std::to_string(number) + " is neither [application] nor key=value" +
                                (inSection ? "" : " under an [application]") + "; skipped");
        }
        p.lines_.push_back(std::move(line));
    }
    return p;
}

const std::string* ProfileText::Find(std::string_view app, std::string_view key) const {
    for (const Line& l : lines_)
        if (l.kind == Kind::Entry && l.app == app && l.key == key) return &l.value;
    return nullptr;
}

// The line end the file uses, taken from its first complete line; a bare
// CR (a last line cut short) is no line end to copy.
std::string ProfileText::NewEol() const {
    for (const Line& l : lines_)
        if (!l.eol.empty() && l.eol.back() == '\n') return l.eol;
    return "\n";
}

void ProfileText::Set(std::string_view app, std::string_view key, std::string_view value) {
    const std::string raw = std::string(key) + "=" + std::string(value);
    for (Line& l : lines_) {
        if (l.kind == Kind::Entry && l.app == app && l.key == key) {
            l.raw = raw;
            l.value = std::string(value);
            return;
        }
    }
    const std::string eol = NewEol();
    // A last line without its end gets a whole one, and one ending in a bare
    // CR gets its LF after that CR, so that the entry added after it stays a
    // line of its own and the line itself reads back as it was.
    if (!lines_.empty() && (lines_.back().eol.empty() || lines_.back().eol.back() != '\n'))
        lines_.back().eol = lines_.back().eol.empty() ? eol : lines_.back().eol + "\n";
    Line entry{Kind::Entry, raw, eol, std::string(app), std::string(key), std::string(value)};
    // After the last entry (or the header) of the last section of that name.
    std::size_t header = lines_.size();
    for (std::size_t i = 0; i < lines_.size(); ++i)
        if (lines_[i].kind == Kind::Header && lines_[i].app == app) header = i;
    if (header < lines_.size()) {
        std::size_t at = header + 1;
        for (std::size_t i = header + 1; i < lines_.size() && lines_[i].kind != Kind::Header; ++i)
            if (lines_[i].kind == Kind::Entry) at = i + 1;
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), std::move(entry));
        return;
    }
    if (!lines_.empty() && !Trim(lines_.back().raw).empty())
        lines_.push_back({Kind::Other, "", eol, {}, {}, {}});
    lines_.push_back({Kind::Header, "[" + std::string(app) + "]", eol, std::string(app), {}, {}});
    lines_.push_back(std::move(entry));
}

void ProfileText::Remove(std::string_view app, std::string_view key) {
    std::erase_if(lines_,
                  [&](const Line& l) { return l.kind == Kind::Entry && l.app == app && l.key == key; });
}

void ProfileText::RemoveApp(std::string_view app) {
    // The section's header and entries go; damaged lines and comments stay.
    std::erase_if(lines_, [&](const Line& l) { return l.kind != Kind::Other && l.app == app; });
}

std::vector<ProfileEntry> ProfileText::Entries() const {
    std::vector<ProfileEntry> out;
    for (const Line& l : lines_)
        if (l.kind == Kind::Entry) out.push_back({l.app, l.key, l.value});
    return out;
}

std::string ProfileText::Text() const {
    std::string out;
    for (const Line& l : lines_) out += l.raw + l.eol;
    return out;
}

bool ProfileText::ValidApp(std::string_view app) {
    return !app.empty() && !HasLineBreak(app) && Trim(app) == app;
}

bool ProfileText::ValidKey(std::string_view key) {
    return !key.empty() && !HasLineBreak(key) && Trim(key) == key &&
           key.find('=') == std::string_view::npos && key.front() != '[' && key.front() != ';' &&
           key.front() != '#';
}

bool ProfileText::ValidValue(std::string_view value) { return !HasLineBreak(value); }

}  // namespace pm::settings
