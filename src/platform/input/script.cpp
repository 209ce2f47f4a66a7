/*
 * Turns script text into a queue of input events. Script::Load reads the file and hands its text
 * to Parse, which cuts it into lines and dispatches each command to a method of one shared Line
 * object. Those methods check their arguments before they append events, so a rejected line leaves
 * no partial events, and the first failure stops the parse with a message. Next then hands the
 * events out in script order, one per call, until the queue is empty.
 */
#include "script.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

#include "common/echo.h"
#include "common/regular_file.h"
#include "config/config.h"
#include "keys.h"
#include "pm_win.h"

namespace pm::input {
namespace {

constexpr std::string_view kBlanks = " \t";
// Message text only: parsing never consults it, so a command added to Parse or kMouseCommands has
// to be added here by hand. The same holds for kKeyNames and the key table.
constexpr const char* kCommands =
    "key, type, click, rclick, mclick, dblclick, drag, wheelup, wheeldown, wait, screenshot or a "
    "# comment";
constexpr const char* kKeyNames =
    "enter, esc, tab, space, backspace, delete, insert, up, down, left, right, home, end, "
    "pageup, pagedown, f1..f12, ctrl, alt, shift or a single character, with ctrl+, alt+, "
    "shift+ in front";
constexpr int kDragSteps = 8;  // pointer moves between a drag's press and release

// A `key` line's text taken apart: the modifiers in the order written,
// which of them are held, and the name of the key itself.
struct KeySpec {
    // The pointers refer to the static key table, and `key` is a view into the script text, so a
    // KeySpec must not outlive that text.
    std::vector<const NamedKey*> modifiers;
    bool shift = false, ctrl = false, alt = false;
    std::string_view key;

    // Any virtual key other than VK_SHIFT and VK_CTRL falls through to alt, so callers check
    // IsModifier first.
    bool& Held(USHORT vk) { return vk == VK_SHIFT ? shift : vk == VK_CTRL ? ctrl : alt; }
    bool Holds(USHORT vk) const { return vk == VK_SHIFT ? shift : vk == VK_CTRL ? ctrl : alt; }
};

// The mouse commands: what each does with its points, with which button
// (1 left, 2 right, 3 middle) or how many wheel notches (up positive).
enum class Gesture { Click, DoubleClick, Drag, Wheel };
struct MouseCommand {
    std::string_view name;
    Gesture gesture;
    int button = 0;
    int notches = 0;
};
// Wheel entries carry button 0 because their gesture ignores it. The names are matched exactly,
// case included.
constexpr MouseCommand kMouseCommands[] = {
    {"click", Gesture::Click, 1},          {"rclick", Gesture::Click, 2}, {"mclick", Gesture::Click, 3},
    {"dblclick", Gesture::DoubleClick, 1}, {"drag", Gesture::Drag, 1},    {"wheelup", Gesture::Wheel, 0, 1},
    {"wheeldown", Gesture::Wheel, 0, -1},
};

const MouseCommand* FindMouseCommand(std::string_view name) {
    for (const MouseCommand& command : kMouseCommands)
        if (command.name == name) return &command;
    return nullptr;
}

// One line's parse: events are appended to `out`; a failure sets `problem`
// and `expected`.
struct Line {
    // Borrowed from Parse, which owns the queue and keeps it alive while lines are parsed.
    std::deque<Event>* out;
    int width, height;
    std::string problem, expected;

    // The result is false in every case, so a caller can record the error and leave with a single
    // return statement.
    bool Fail(std::string what, std::string wanted) {
        problem = std::move(what);
        expected = std::move(wanted);
        return false;
    }

    // The new event has default fields apart from its kind, and the caller fills in the rest
    // through the reference. Growing a deque at its end doesn't move existing elements, so the
    // reference survives further additions.
    Event& Add(Kind kind) {
        out->emplace_back();
        out->back().kind = kind;
        return out->back();
    }

    bool Key(std::string_view spec);
    // The text of a key line into its parts, checking the modifiers.
    bool ParseKey(std::string_view spec, KeySpec* parsed);
    // The key's name into the key press it stands for.
    bool ResolveKey(std::string_view spec, const KeySpec& parsed, Event* press);
    // The press and release with the modifiers around them.
    void AddKeyStroke(const KeySpec& parsed, Event press);
    bool Type(std::string_view text);
    // A mouse command: its points checked, then the events of its gesture.
    bool Mouse(const MouseCommand& command, std::string_view args);
    bool MousePoints(const MouseCommand& command, std::string_view args, int* v);
    void Move(int x, int y);
    void Button(Kind kind, int x, int y, int which);
    void Click(int x, int y, int which, int times);
    void Drag(const int* v, int which);  // v: from x, y to x, y
    void Wheel(int x, int y, int notches);
    bool Wait(std::string_view args);
    bool Screenshot(std::string_view file);
};

std::string_view Trim(std::string_view s) {
    const auto first = s.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string_view> Words(std::string_view s) {
    std::vector<std::string_view> words;
    for (std::size_t at = s.find_first_not_of(kBlanks); at != std::string_view::npos;) {
        // When no blank follows the last word, find_first_of gives npos and the clamp makes the
        // word end at the end of the text. The search from there finds nothing, which ends the
        // loop.
        const std::size_t end = std::min(s.find_first_of(kBlanks, at), s.size());
        words.push_back(s.substr(at, end - at));
        at = s.find_first_not_of(kBlanks, end);
    }
    return words;
}

std::string Quoted(std::string_view s) { return "\"" + Echo(s) + "\""; }

// Splits only the text and checks the modifiers; whether the key itself exists is left to
// ResolveKey. The views stored in `parsed` point into `spec`.
bool Line::ParseKey(std::string_view spec, KeySpec* parsed) {
    const std::string usage = "key K: " + std::string(kKeyNames);
    if (spec.empty()) return Fail("no key given", usage);
    // The last "+" separates the key from its modifiers, unless the key is "+" itself.
    std::string_view modifierList;
    parsed->key = spec;
    // Here "ctrl++" gives the key "+" and the modifier list "ctrl". A lone "+" is too short for
    // either branch and stays the whole key.
    if (spec.size() >= 2 && spec.ends_with("++")) {
        parsed->key = spec.substr(spec.size() - 1);
        modifierList = spec.substr(0, spec.size() - 2);
    } else if (const auto plus = spec.rfind('+'); plus != std::string_view::npos && spec.size() > 1) {
        parsed->key = spec.substr(plus + 1);
        modifierList = spec.substr(0, plus);
        if (parsed->key.empty()) return Fail("no key after the modifiers in " + Quoted(spec), usage);
    }
    // The condition uses <= so that an empty name after a trailing plus is still examined. In
    // "ctrl++a" the list is "ctrl+", of size 5: after "ctrl", `at` is 5, the name is empty, and
    // the line is rejected as an unknown modifier.
    for (std::size_t at = 0; !modifierList.empty() && at <= modifierList.size();) {
        const std::size_t end = std::min(modifierList.find('+', at), modifierList.size());
        const std::string_view name = modifierList.substr(at, end - at);
        const NamedKey* key = FindNamedKey(name);
        if (!key || !IsModifier(key->vk))
            return Fail("unknown modifier " + Quoted(name) + " in " + Quoted(spec),
                        "ctrl, alt or shift joined with +, such as ctrl+r");
        // The exchange marks the modifier as held and returns its earlier state, so a true result
        // means a duplicate.
        if (std::exchange(parsed->Held(key->vk), true))
            return Fail("modifier " + Quoted(name) + " given twice in " + Quoted(spec),
                        "each of ctrl, alt and shift at most once");
        parsed->modifiers.push_back(key);
        at = end + 1;
    }
    return true;
}

// Names are tried before single characters. Only shift is set here, because the character and
// virtual key depend on it; AddKeyStroke fills in ctrl and alt.
bool Line::ResolveKey(std::string_view spec, const KeySpec& parsed, Event* press) {
    press->kind = Kind::KeyDown;
    press->shift = parsed.shift;
    if (const NamedKey* named = FindNamedKey(parsed.key)) {
        // A modifier may be the key itself, as in "ctrl+alt", but not one already held in front,
        // as in "ctrl+ctrl".
        if (IsModifier(named->vk) && parsed.Holds(named->vk))
            return Fail("modifier " + Quoted(parsed.key) + " given twice in " + Quoted(spec),
                        "each of ctrl, alt and shift at most once");
        press->vk = named->vk;
        press->ch = named->ch;
        press->scan = named->scan;
        // Shift+Tab is reported under its own virtual key and without a character; the scan code
        // remains that of Tab.
        if (named->vk == VK_TAB && parsed.shift) {
            press->vk = VK_BACKTAB;
            press->ch = 0;
        }
    } else if (parsed.key.size() == 1) {
        const UCHAR plain = static_cast<UCHAR>(parsed.key[0]);
        const CharKey where = KeyOfChar(plain);
        // With "shift+a" the character becomes 'A' while the scan code is still that of 'a'. A
        // lone "A" is already the shifted character and keeps its value.
        press->ch = parsed.shift ? ShiftedChar(plain) : plain;
        press->scan = where.scan;
        if (plain == ' ') press->vk = VK_SPACE;
        // A capital or symbol needs Shift on the keyboard even when the script leaves it out.
        if (where.shifted) press->shift = true;
    } else {
        return Fail("unknown key " + Quoted(parsed.key), "key K: " + std::string(kKeyNames));
    }
    return true;
}

// For "ctrl+r" this adds four events: Ctrl down, r down and r up, all with ctrl set, then Ctrl up
// with ctrl clear. `press` is taken by value since its modifier flags are completed here.
void Line::AddKeyStroke(const KeySpec& parsed, Event press) {
    // Modifiers go down in the order written and come up in reverse; each
    // event carries the modifier state in force while it happens.
    KeySpec down;
    auto state = [&](Event& e) {
        e.shift = down.shift;
        e.ctrl = down.ctrl;
        e.alt = down.alt;
    };
    for (const NamedKey* m : parsed.modifiers) {
        down.Held(m->vk) = true;
        Event& e = Add(Kind::KeyDown);
        e.vk = m->vk;
        e.scan = m->scan;
        state(e);
    }
    // A modifier used as the key counts as held during its own press, just as the ones in front of
    // it do.
    if (IsModifier(press.vk)) down.Held(press.vk) = true;
    // The OR keeps the Shift that ResolveKey found necessary for a character such as "A" or "!".
    // No separate VK_SHIFT event is added for it, so only the flag shows it.
    press.shift = down.shift || press.shift;
    press.ctrl = down.ctrl;
    press.alt = down.alt;
    out->push_back(press);
    Event release = press;
    release.kind = Kind::KeyUp;
    // A modifier's own release carries the state after it has come up, so its flag is cleared
    // before the state is copied. Other keys keep the state of their press.
    if (IsModifier(press.vk)) {
        down.Held(press.vk) = false;
        state(release);
    }
    out->push_back(release);
    for (auto m = parsed.modifiers.rbegin(); m != parsed.modifiers.rend(); ++m) {
        // Cleared before the event is filled in, so each release shows its modifier as already up
        // while those written earlier are still held.
        down.Held((*m)->vk) = false;
        Event& e = Add(Kind::KeyUp);
        e.vk = (*m)->vk;
        e.scan = (*m)->scan;
        state(e);
    }
}

bool Line::Key(std::string_view spec) {
    KeySpec parsed;
    Event press;
    // Both checks come before any event is added, so a bad key line leaves the queue as it was.
    if (!ParseKey(spec, &parsed) || !ResolveKey(spec, parsed, &press)) return false;
    AddKeyStroke(parsed, press);
    return true;
}

// Gives -1 for anything that isn't a hex digit, which Type uses as its test for a bad escape.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Works in two passes: the whole text is decoded into bytes first, and only then are events added,
// so a bad escape late in the line adds none.
bool Line::Type(std::string_view text) {
    if (text.empty()) return Fail("nothing to type", "type TEXT");
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            bytes += text[i];
            continue;
        }
        const std::string_view rest = text.substr(i);
        if (rest.size() >= 2 && rest[1] == '\\') {
            bytes += '\\';
            ++i;
        } else if (rest.size() >= 4 && rest[1] == 'x' && HexDigit(rest[2]) >= 0 && HexDigit(rest[3]) >= 0) {
            // "\x41" gives 4 * 16 + 1 = 65, the byte for 'A'. The index moves on by 3 here and by
            // 1 in the loop header, which covers the four characters of the escape.
            bytes += static_cast<char>(HexDigit(rest[2]) * 16 + HexDigit(rest[3]));
            i += 3;
        } else {
            return Fail("bad escape " + Quoted(rest.substr(0, std::min<std::size_t>(rest.size(), 4))),
                        "\\xHH with two hex digits, or \\\\ for a backslash");
        }
    }
    // Each byte becomes one press and one release. 'A' gets scan code 0x1E and the shift flag,
    // without Shift key events around it. A byte that no keyboard row holds is still sent, with
    // scan code 0.
    for (char c : bytes) {
        const UCHAR ch = static_cast<UCHAR>(c);
        const CharKey where = KeyOfChar(ch);
        Event& down = Add(Kind::KeyDown);
        down.ch = ch;
        down.scan = where.scan;
        down.shift = where.shifted;
        if (ch == ' ') down.vk = VK_SPACE;
        Event up = down;
        up.kind = Kind::KeyUp;
        out->push_back(up);
    }
    return true;
}

// `v` needs room for four numbers, though only a drag fills them all. On failure it may be partly
// written, so the caller must not use it.
bool Line::MousePoints(const MouseCommand& command, std::string_view args, int* v) {
    const bool drag = command.gesture == Gesture::Drag;
    const std::string name(command.name);
    const std::string usage = name + (drag ? " X1 Y1 X2 Y2" : " X Y") + ", whole numbers on the " +
                              std::to_string(width) + " x " + std::to_string(height) +
                              " screen, origin at the lower-left corner";
    const std::vector<std::string_view> words = Words(args);
    const std::size_t wanted = drag ? 4 : 2;
    if (words.size() != wanted)
        return Fail(
            name + " takes " + std::to_string(wanted) + " numbers, got " + std::to_string(words.size()),
            usage);
    for (std::size_t i = 0; i < wanted; ++i) {
        const std::string_view w = words[i];
        // The end check rejects trailing text such as "12px", and a number too large for int sets
        // `ec`. A minus sign does parse, so "-1" reaches the range check and is reported as off
        // the screen.
        const auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), v[i]);
        if (ec != std::errc() || end != w.data() + w.size()) return Fail("bad number " + Quoted(w), usage);
        // Even positions are x and odd ones y. On a screen 640 wide, x runs from 0 to 639.
        if (v[i] < 0 || v[i] >= (i % 2 == 0 ? width : height))
            return Fail("position " + Quoted(w) + " is off the screen", usage);
    }
    return true;
}

void Line::Move(int x, int y) {
    Event& e = Add(Kind::MouseMove);
    e.x = x;
    e.y = y;
}

void Line::Button(Kind kind, int x, int y, int which) {
    Event& e = Add(kind);
    e.x = x;
    e.y = y;
    e.button = which;
}

// A double click is two full press and release pairs at the same point, with no Wait event between
// them.
void Line::Click(int x, int y, int which, int times) {
    for (int i = 0; i < times; ++i) {
        Button(Kind::ButtonDown, x, y, which);
        Button(Kind::ButtonUp, x, y, which);
    }
}

// Expects the pointer to be at the start point already, which Mouse has seen to.
void Line::Drag(const int* v, int which) {
    Button(Kind::ButtonDown, v[0], v[1], which);
    int lastX = v[0], lastY = v[1];
    for (int step = 1; step <= kDragSteps; ++step) {
        // Multiplying before dividing spreads the rounding over the path: from 0 to 100 the steps
        // are 12, 25, 37, 50, 62, 75, 87 and 100. The last step lands exactly on the end point.
        const int x = v[0] + (v[2] - v[0]) * step / kDragSteps;
        const int y = v[1] + (v[3] - v[1]) * step / kDragSteps;
        // Short drags round several steps to the same pixel. A drag of 3 pixels along one axis
        // gives three moves instead of eight, and one that ends where it began gives none.
        if (x == lastX && y == lastY) continue;
        Move(x, y);
        lastX = x;
        lastY = y;
    }
    Button(Kind::ButtonUp, v[2], v[3], which);
}

void Line::Wheel(int x, int y, int notches) {
    Event& e = Add(Kind::Wheel);
    e.x = x;
    e.y = y;
    e.notches = notches;
}

bool Line::Mouse(const MouseCommand& command, std::string_view args) {
    // Zeroed because gestures other than a drag leave the last two entries unset.
    int v[4] = {};
    if (!MousePoints(command, args, v)) return false;
    // Every gesture starts with the pointer moved to where it happens.
    Move(v[0], v[1]);
    switch (command.gesture) {
        case Gesture::Click: Click(v[0], v[1], command.button, 1); break;
        case Gesture::DoubleClick: Click(v[0], v[1], command.button, 2); break;
        case Gesture::Drag: Drag(v, command.button); break;
        case Gesture::Wheel: Wheel(v[0], v[1], command.notches); break;
    }
    return true;
}

// Zero is accepted. A minus sign isn't, since from_chars doesn't take one for an unsigned type,
// and a value too large for ULONG fails as a bad number.
bool Line::Wait(std::string_view args) {
    const std::string usage = "wait MS, a whole number of milliseconds from 0 to 4294967295";
    const std::vector<std::string_view> words = Words(args);
    if (words.size() != 1) return Fail("wait takes 1 number, got " + std::to_string(words.size()), usage);
    ULONG ms = 0;
    const std::string_view w = words[0];
    const auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), ms);
    if (ec != std::errc() || end != w.data() + w.size()) return Fail("bad number " + Quoted(w), usage);
    Add(Kind::Wait).waitMs = ms;
    return true;
}

// The rest of the line is one file name, so blanks inside it are kept. The name is only stored,
// not opened or checked here.
bool Line::Screenshot(std::string_view file) {
    if (file.empty()) return Fail("no file given", "screenshot FILE");
    Add(Kind::Screenshot).path = std::string(file);
    return true;
}

}  // namespace

// Both `events` and `error` may be null, which allows a check of the text alone. On failure
// `events` is left untouched.
bool Script::Parse(const std::string& text, std::deque<Event>* events, std::string* error, int screenWidth,
                   int screenHeight) {
    std::deque<Event> parsed;
    Line line{&parsed, screenWidth, screenHeight, {}, {}};
    std::size_t start = 0;
    // Blank and comment lines are counted too, so the number in a message matches the line in the
    // file. A newline at the very end doesn't start another line.
    for (int number = 1; start < text.size(); ++number) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string_view raw(text.data() + start, end - start);
        start = end + 1;
        // Accepts files with CR LF line ends; otherwise `type` would type the carriage return.
        if (raw.ends_with('\r')) raw.remove_suffix(1);

        const std::string_view body = Trim(raw);
        if (body.empty() || body.front() == '#') continue;
        const std::size_t gap = std::min(body.find_first_of(kBlanks), body.size());
        const std::string_view command = body.substr(0, gap);
        // `type` takes the rest of the line as it stands, after one separating blank.
        const std::string_view rawRest =
            raw.substr(std::min(raw.find(command) + command.size() + 1, raw.size()));
        // Commands other than `type` get their arguments trimmed. In "type  hi", with two blanks,
        // rawRest is " hi" and the second blank is typed, while `rest` would be "hi".
        const std::string_view rest = Trim(body.substr(gap));

        bool ok = false;
        // An unknown command only records its message; `ok` keeps its initial false and leads into
        // the shared error path.
        if (command == "key") ok = line.Key(rest);
        else if (command == "type") ok = line.Type(rawRest);
        else if (const MouseCommand* mouse = FindMouseCommand(command)) ok = line.Mouse(*mouse, rest);
        else if (command == "wait") ok = line.Wait(rest);
        else if (command == "screenshot") ok = line.Screenshot(rest);
        else line.Fail("unknown command " + Quoted(command), kCommands);
        if (!ok) {
            if (error)
                *error =
                    "line " + std::to_string(number) + ": " + line.problem + "; expected " + line.expected;
            return false;
        }
    }
    if (events) *events = std::move(parsed);
    return true;
}

std::unique_ptr<Script> Script::Load(const std::string& path) {
    // No script is ever this long; a device or FIFO would never end or hang.
    constexpr std::size_t kLimit = 16 << 20;
    std::string text, why;
    // A file that can't be read and a script that doesn't parse both end the process, so a caller
    // that gets a return value has a complete script.
    if (ReadRegularFile(path, kLimit, &text, &why) != ReadOutcome::Read) {
        std::fprintf(stderr, "PM_SCRIPT: cannot read \"%s\": %s\n", Echo(path).c_str(), why.c_str());
        std::exit(2);
    }

    const config::Config& cfg = config::Get();
    auto script = std::make_unique<Script>();
    std::string error;
    // The configured screen size replaces the default limits of Parse, so a point outside the
    // desktop is reported before any event is played.
    if (!Parse(text, &script->events_, &error, cfg.screenWidth, cfg.screenHeight)) {
        std::fprintf(stderr, "PM_SCRIPT: %s\n", error.c_str());
        std::exit(2);
    }
    return script;
}

// Moves the oldest event out and drops it from the queue, so a script can be played only once.
// When the queue is empty, `*event` is not changed.
bool Script::Next(Event* event) {
    if (events_.empty()) return false;
    *event = std::move(events_.front());
    events_.pop_front();
    return true;
}

}  // namespace pm::input
