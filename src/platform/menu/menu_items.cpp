#include "menu_items.h"

namespace pm::menu {

namespace {

unsigned char Fold(unsigned char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

}  // namespace

unsigned char Mnemonic(const std::string& text) {
    for (std::size_t i = 0; i + 1 < text.size() && text[i] != '\t'; ++i) {
        if (text[i] != '~') continue;
        if (text[i + 1] == '~') {  // "~~" is a literal tilde
            ++i;
            continue;
        }
        return text[i + 1] == '\t' ? 0 : Fold(static_cast<unsigned char>(text[i + 1]));
    }
    return 0;
}

std::string LeftText(const std::string& text) { return text.substr(0, text.find('\t')); }

std::string KeyText(const std::string& text) {
    std::size_t tab = text.find('\t');
    return tab == std::string::npos ? std::string() : text.substr(tab + 1);
}

int NextSelectable(const Items& items, int from, int step) {
    int n = static_cast<int>(items.size());
    if (n == 0) return -1;
    int start = from;
    if (start < 0 || start >= n) start = step > 0 ? -1 : n;
    for (int k = 1; k <= n; ++k) {
        int i = ((start + step * k) % n + n) % n;
        if (items[i].Selectable()) return i;
    }
    return -1;
}

int FindMnemonic(const Items& items, unsigned char key) {
    if (key == 0) return -1;
    key = Fold(key);
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].Selectable() && Mnemonic(items[i].text) == key) return static_cast<int>(i);
    return -1;
}

int FindId(const Items& items, USHORT id) {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].id == id) return static_cast<int>(i);
    return -1;
}

}  // namespace pm::menu
