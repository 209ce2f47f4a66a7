/*
 * Edits a line of bytes through two positions, anchor_ and cursor_, with the selection lying
 * between them in either order. Both are kept within the text by clamping or by setting them anew
 * after an edit. Edits raise changed_, which stays up until TakeChanged reads and clears it.
 */
#include "editline.h"
#include <algorithm>

namespace pm::dialog {

void EditLine::SetText(std::string text) {
    if (text.size() > limit_) text.resize(limit_);
    // Compared after the cut, so a text that differs only beyond the limit is no change.
    if (text != text_) changed_ = true;
    text_ = std::move(text);
    anchor_ = cursor_ = text_.size();
}

void EditLine::SetLimit(std::size_t limit) {
    limit_ = limit;
    if (text_.size() > limit_) {
        text_.resize(limit_);
        changed_ = true;
    }
    anchor_ = std::min(anchor_, text_.size());
    cursor_ = std::min(cursor_, text_.size());
}

void EditLine::SetSel(std::size_t first, std::size_t last) {
    anchor_ = std::min(first, text_.size());
    cursor_ = std::min(last, text_.size());
}

void EditLine::EraseSelection() {
    std::size_t first = SelFirst();
    text_.erase(first, SelLast() - first);
    anchor_ = cursor_ = first;
    changed_ = true;
}

bool EditLine::Type(unsigned char ch) {
    if (ch < 0x20) return false;
    if (!HasSelection() && text_.size() >= limit_) return false;
    if (HasSelection()) EraseSelection();
    text_.insert(text_.begin() + static_cast<std::ptrdiff_t>(cursor_), static_cast<char>(ch));
    anchor_ = ++cursor_;
    changed_ = true;
    return true;
}

bool EditLine::Backspace() {
    if (HasSelection()) {
        EraseSelection();
        return true;
    }
    if (cursor_ == 0) return false;
    // The cursor steps back first: from cursor 3 the byte at index 2 goes.
    text_.erase(--cursor_, 1);
    anchor_ = cursor_;
    changed_ = true;
    return true;
}

bool EditLine::Delete() {
    if (HasSelection()) {
        EraseSelection();
        return true;
    }
    if (cursor_ >= text_.size()) return false;
    text_.erase(cursor_, 1);
    changed_ = true;
    return true;
}

void EditLine::MoveTo(std::size_t at, bool extend) {
    cursor_ = std::min(at, text_.size());
    if (!extend) anchor_ = cursor_;
}

void EditLine::Left(bool extend) {
    // Without Shift a selection collapses to its edge and no step is taken: with 2..5 selected,
    // Left goes to 2 and Right to 5.
    if (!extend && HasSelection()) return MoveTo(SelFirst(), false);
    MoveTo(cursor_ ? cursor_ - 1 : 0, extend);
}

void EditLine::Right(bool extend) {
    if (!extend && HasSelection()) return MoveTo(SelLast(), false);
    // May ask for one past the end; MoveTo clamps it.
    MoveTo(cursor_ + 1, extend);
}

void EditLine::Home(bool extend) { MoveTo(0, extend); }
void EditLine::End(bool extend) { MoveTo(text_.size(), extend); }

bool EditLine::TakeChanged() {
    bool was = changed_;
    changed_ = false;
    return was;
}

}  // namespace pm::dialog
