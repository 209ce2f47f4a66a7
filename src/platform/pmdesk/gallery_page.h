// pmdesk gallery's pages: the pictures' file names and the index.html
// that shows them, self-contained (no script, nothing fetched).
#pragma once
#include <string>
#include <vector>

#include "picture.h"
#include "schemes/schemes.h"

namespace pmdesk {

// One file name a scheme, in file order: the name's letters and digits in
// small letters, other characters as "-", and "-2", "-3"... after a name
// an earlier scheme took, so no two schemes share a picture.  ".png" follows.
std::vector<std::string> PictureNames(const std::vector<pm::schemes::Scheme>& schemes);

// The page: a title from `title` (in the locale's character set), then each
// scheme's picture with its name (UTF-8, HTML-escaped) and its key colours
// as #rrggbb under it, in file order.
std::string IndexPage(const std::string& title, const std::vector<pm::schemes::Scheme>& schemes,
                      const std::vector<std::string>& pictures, PictureSize size);

// `text` with &, <, >, " and ' as HTML writes them.
std::string HtmlEscaped(const std::string& text);

}  // namespace pmdesk
