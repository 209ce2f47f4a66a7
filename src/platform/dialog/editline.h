// The text, selection and cursor of an entry field, apart from any window
// so that its editing rules can be tested directly.  Text is 8-bit (code
// page 850): any byte from 0x20 up is a character.
#pragma once
#include <cstddef>
#include <string>

namespace pm::dialog {

class EditLine {
public:
    static constexpr std::size_t kDefaultLimit = 32;

    const std::string& Text() const { return text_; }
    std::size_t Limit() const { return limit_; }
    std::size_t Cursor() const { return cursor_; }
    std::size_t SelFirst() const { return anchor_ < cursor_ ? anchor_ : cursor_; }
    std::size_t SelLast() const { return anchor_ < cursor_ ? cursor_ : anchor_; }  // exclusive
    bool HasSelection() const { return anchor_ != cursor_; }

    // Text beyond the limit is cut; the cursor goes to the end.
    void SetText(std::string text);
    void SetLimit(std::size_t limit);
    // first..last (exclusive), clamped to the text; the cursor at last.
    void SetSel(std::size_t first, std::size_t last);

    // Replaces the selection with `ch`; false (nothing changed) when the
    // text is at its limit and nothing is selected to make room.
    bool Type(unsigned char ch);
    // Editing keys; false when they changed nothing.
    bool Backspace();
    bool Delete();
    // Cursor keys; `extend` keeps the anchor (Shift), otherwise the
    // selection collapses.
    void Left(bool extend);
    void Right(bool extend);
    void Home(bool extend);
    void End(bool extend);

    // Whether the text changed since the last call.
    bool TakeChanged();

private:
    void MoveTo(std::size_t at, bool extend);
    void EraseSelection();

    std::string text_;
    std::size_t limit_ = kDefaultLimit;
    std::size_t anchor_ = 0, cursor_ = 0;
    bool changed_ = false;
};

}  // namespace pm::dialog
