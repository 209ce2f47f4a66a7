/*
 * Names the pictures of a gallery and builds the HTML page that shows them, all as strings in
 * memory. Scheme names arrive in code page 850 and go two ways: Stem reduces them to plain ASCII
 * for file names, while the page converts them to UTF-8 and escapes them. PictureNames has to run
 * first, because IndexPage takes its result and pairs pictures[i] with schemes[i].
 */
#include "gallery_page.h"

#include <cstdio>
#include <set>

#include "scheme_source.h"
#include "text/charset.h"

namespace pmdesk {
namespace {

constexpr std::size_t kLongestStem = 60;

// A run of other characters shrinks to one "-", with none left at either end: "Dark  Blue!" gives
// "dark-blue". Bytes above 0x7F count as other characters, and a name without a single letter or
// digit becomes "scheme".
std::string Stem(const std::string& cp850) {
    std::string stem;
    for (unsigned char c : cp850) {
        if (stem.size() == kLongestStem) break;
        const bool letter = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (letter || (c >= 'A' && c <= 'Z')) stem += static_cast<char>(letter ? c : c + 0x20);
        else if (!stem.empty() && stem.back() != '-') stem += '-';
    }
    while (!stem.empty() && stem.back() == '-') stem.pop_back();
    return stem.empty() ? "scheme" : stem;
}

std::string Hex(LONG rgb) {
    // Room for "#", six digits and the closing null. The mask below keeps it to six digits even
    // for a negative value: -1 gives "#ffffff".
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(rgb) & 0xFFFFFFu);
    return text;
}

const char kStyle[] =
    "body{font-family:sans-serif;margin:2em;background:#f6f6f6;color:#202020}"
    "ul{list-style:none;margin:0;padding:0;display:flex;flex-wrap:wrap;gap:1.5em}"
    "figure{margin:0;width:320px}"
    "img{display:block;width:320px;height:auto;border:1px solid #808080}"
    "figcaption{margin-top:.4em}"
    ".name{font-weight:bold;overflow-wrap:anywhere}"
    ".colours{font-family:monospace;font-size:.85em;line-height:1.6}"
    ".swatch{display:inline-block;width:.9em;height:.9em;border:1px solid #808080;"
    "vertical-align:middle;margin-right:.2em}";

}  // namespace

std::vector<std::string> PictureNames(const std::vector<pm::schemes::Scheme>& schemes) {
    std::set<std::string> taken;
    std::vector<std::string> names;
    for (const pm::schemes::Scheme& scheme : schemes) {
        const std::string stem = Stem(scheme.name);
        std::string name = stem;
        // Candidates are tested against whole names already given out, not against stems: "Blue",
        // "Blue", "Blue 2" give blue, blue-2 and blue-2-2.
        for (int n = 2; taken.count(name); ++n) name = stem + "-" + std::to_string(n);
        taken.insert(name);
        names.push_back(name + ".png");
    }
    return names;
}

std::string HtmlEscaped(const std::string& text) {
    std::string out;
    // One pass over the input, so the "&" of an entity just written is not escaped again.
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            default: out += c;
        }
    }
    return out;
}

std::string IndexPage(const std::string& title, const std::vector<pm::schemes::Scheme>& schemes,
                      const std::vector<std::string>& pictures, PictureSize size) {
    const std::string heading =
        HtmlEscaped(pm::text::FromCp850(pm::text::FromLocale(title).text, "UTF-8").text);
    std::string page = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>" +
                       heading + "</title>\n<style>" + kStyle + "</style>\n</head>\n<body>\n<h1>" + heading +
                       "</h1>\n<ul>\n";
    const std::string dimensions =
        " width=\"" + std::to_string(size.width) + "\" height=\"" + std::to_string(size.height) + "\"";
    for (std::size_t i = 0; i < schemes.size(); ++i) {
        const std::string name = HtmlEscaped(pm::text::FromCp850(schemes[i].name, "UTF-8").text);
        const std::string picture = HtmlEscaped(pictures[i]);
        page += "<li><figure><a href=\"" + picture + "\"><img src=\"" + picture + "\"" + dimensions +
                " alt=\"" + name + "\"></a>\n<figcaption><div class=\"name\">" + name +
                "</div><div class=\"colours\">";
        for (const KeyColour& key : kKeyColours) {
            // The array starts at SYSCLR_BUTTONLIGHT, so subtracting it turns a system colour
            // index into a position in the array.
            const std::string hex = Hex(schemes[i].colours[key.index - SYSCLR_BUTTONLIGHT]);
            page += "<span class=\"swatch\" style=\"background:" + hex + "\" title=\"" + key.label +
                    "\"></span>" + hex + " ";
        }
        // Drops the blank after the last colour; kKeyColours has seven entries, so that blank is
        // there.
        page.pop_back();
        page += "</div></figcaption></figure></li>\n";
    }
    return page + "</ul>\n</body>\n</html>\n";
}

}  // namespace pmdesk
