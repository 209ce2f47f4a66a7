// The items, selection, cursor and scroll position of a list box, apart
// from any window so that its rules can be tested directly.
#pragma once
#include <string>
#include <vector>
#include "pm_types.h"

namespace pm::dialog {

class ListModel {
public:
    explicit ListModel(bool multiple = false) : multiple_(multiple) {}

    bool Multiple() const { return multiple_; }
    int Count() const { return static_cast<int>(items_.size()); }
    bool Valid(int i) const { return i >= 0 && i < Count(); }
    const std::string& Text(int i) const { return items_[i].text; }
    bool Selected(int i) const { return Valid(i) && items_[i].selected; }
    // The value a program keeps with an item (0 until set); it stays with
    // the item as others are inserted or deleted around it.
    ULONG Handle(int i) const { return Valid(i) ? items_[i].handle : 0; }
    bool SetHandle(int i, ULONG handle);

    // At an index, LIT_END, or sorted (LIT_SORTASCENDING / DESCENDING);
    // the index it got, or LIT_ERROR for a position out of range.
    int Insert(int position, std::string text);
    bool SetText(int i, std::string text);
    // The count left, or LIT_ERROR for no such item.
    int Delete(int i);
    void Clear();

    // Selects or deselects an item; in a single-selection list selecting
    // one deselects the others and moves the cursor to it.  LIT_NONE with
    // `on` false deselects everything.  False for no such item.
    bool Select(int i, bool on);
    // The first selected item after `after` (LIT_FIRST: from the start);
    // LIT_NONE when there is none.  A single-selection list answers its
    // selected item whatever `after` is.
    int NextSelected(int after) const;

    int Cursor() const { return cursor_; }  // -1 when the list is empty
    void SetCursor(int i);
    int Top() const { return top_; }
    void SetTop(int i);
    // Scrolls as little as needed to show the cursor in `rows` rows.
    void ShowCursor(int rows);
    int MaxTop(int rows) const { return Count() > rows ? Count() - rows : 0; }
    // The whole rows the list shows (1 until told).  Deleting items or
    // showing more rows moves the top up so that no row stays empty while
    // items above it are hidden.
    void SetRows(int rows);

private:
    struct Item {
        std::string text;
        bool selected = false;
        ULONG handle = 0;
    };
    bool multiple_;
    std::vector<Item> items_;
    int cursor_ = -1;
    int top_ = 0;
    int rows_ = 1;
};

}  // namespace pm::dialog
