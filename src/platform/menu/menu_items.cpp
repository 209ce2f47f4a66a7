/*
 * Splits item texts at the first tab and searches item lists by position, mnemonic or id. The two
 * Next functions share one wrapping walk and differ only in the test they hand it.
 */
#include "menu_items.h"
#include "gfx/mnemonic.h"

namespace pm::menu {

namespace {

// The key text after a tab holds no mnemonic.
std::string_view BeforeTab(const std::string& text) {
    // Without a tab, find gives npos and the whole text is taken. The view points into text and
    // must not outlive it.
    return std::string_view(text).substr(0, text.find('\t'));
}

}  // namespace

unsigned char Mnemonic(const std::string& text) { return gfx::MnemonicOf(BeforeTab(text)); }

std::string LeftText(const std::string& text) { return std::string(BeforeTab(text)); }

std::string KeyText(const std::string& text) {
    std::size_t tab = text.find('\t');
    return tab == std::string::npos ? std::string() : text.substr(tab + 1);
}

namespace {

int NextWhere(const Items& items, int from, int step, bool (Item::*wanted)() const) {
    int n = static_cast<int>(items.size());
    if (n == 0) return -1;
    int start = from;
    // Out of range starts just outside the list, so that the first step lands on item 0 going
    // forward or n - 1 going back.
    if (start < 0 || start >= n) start = step > 0 ? -1 : n;
    for (int k = 1; k <= n; ++k) {
        // The second modulo mends negative remainders: from 0 going back among 5 items, -1 becomes
        // 4. At k = n the walk is back at its start, so a lone match finds itself.
        int i = ((start + step * k) % n + n) % n;
        if ((items[i].*wanted)()) return i;
    }
    return -1;
}

}  // namespace

int NextSelectable(const Items& items, int from, int step) {
    return NextWhere(items, from, step, &Item::Selectable);
}

int NextChoosable(const Items& items, int from, int step) {
    return NextWhere(items, from, step, &Item::Choosable);
}

int FindMnemonic(const Items& items, unsigned char key) {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].Selectable() && gfx::MnemonicMatches(BeforeTab(items[i].text), key))
            return static_cast<int>(i);
    return -1;
}

int FindId(const Items& items, USHORT id) {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].id == id) return static_cast<int>(i);
    return -1;
}

}  // namespace pm::menu
