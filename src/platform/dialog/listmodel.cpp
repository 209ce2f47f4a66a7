/*
 * Keeps a list's items in one vector, with the cursor and the first visible row as plain indexes
 * into it. Inserting or deleting therefore has to shift both indexes, so that they stay with their
 * items. The cursor is -1 exactly while the list is empty.
 */
#include "listmodel.h"
#include <algorithm>
#include "pm_dialog.h"

namespace pm::dialog {

int ListModel::Insert(int position, std::string text) {
    int at;
    if (position == LIT_END) {
        at = Count();
    } else if (position == LIT_SORTASCENDING || position == LIT_SORTDESCENDING) {
        // After the equal ones, so that equal names keep insertion order.
        bool ascending = position == LIT_SORTASCENDING;
        // Stops at the first item that sorts strictly past the text. The comparison goes by byte,
        // so in ascending order "Zoo" comes before "apple".
        auto it = std::find_if(items_.begin(), items_.end(), [&](const Item& item) {
            return ascending ? text < item.text : item.text < text;
        });
        at = static_cast<int>(it - items_.begin());
    } else if (position >= 0 && position <= Count()) {
        at = position;
    } else {
        return LIT_ERROR;
    }
    items_.insert(items_.begin() + at, Item{std::move(text), false, 0});
    if (cursor_ < 0) cursor_ = 0;  // the cursor starts on the first item
    else if (at <= cursor_ && Count() > 1) ++cursor_;
    if (at < top_) ++top_;
    return at;
}

bool ListModel::SetText(int i, std::string text) {
    if (!Valid(i)) return false;
    items_[i].text = std::move(text);
    return true;
}

bool ListModel::SetHandle(int i, ULONG handle) {
    if (!Valid(i)) return false;
    items_[i].handle = handle;
    return true;
}

int ListModel::Delete(int i) {
    if (!Valid(i)) return LIT_ERROR;
    items_.erase(items_.begin() + i);
    // At most one step back: with four items and the cursor on 3, deleting 1 keeps it on its item,
    // and deleting 3 puts it on the new last item, 2.
    if (cursor_ > i || cursor_ >= Count()) --cursor_;
    if (Count() == 0) cursor_ = -1;
    if (top_ > i) --top_;
    top_ = std::clamp(top_, 0, MaxTop(rows_));
    return Count();
}

void ListModel::Clear() {
    items_.clear();
    cursor_ = -1;
    top_ = 0;
}

bool ListModel::Select(int i, bool on) {
    if (i == LIT_NONE && !on) {
        for (auto& item : items_) item.selected = false;
        return true;
    }
    if (!Valid(i)) return false;
    // Clearing the others first keeps at most one item selected. A multiple-selection list leaves
    // the cursor where it is.
    if (!multiple_ && on) {
        for (auto& item : items_) item.selected = false;
        cursor_ = i;
    }
    items_[i].selected = on;
    return true;
}

int ListModel::NextSelected(int after) const {
    int from = (multiple_ && after != LIT_FIRST) ? after + 1 : 0;
    for (int i = std::max(from, 0); i < Count(); ++i)
        if (items_[i].selected) return i;
    return LIT_NONE;
}

void ListModel::SetCursor(int i) {
    if (Count() > 0) cursor_ = std::clamp(i, 0, Count() - 1);
}

void ListModel::SetTop(int i) { top_ = std::clamp(i, 0, std::max(0, Count() - 1)); }

void ListModel::SetRows(int rows) {
    rows_ = std::max(1, rows);
    top_ = std::min(top_, MaxTop(rows_));
}

// With top 2, four rows and the cursor on 7, the top becomes 4, so that items 4 to 7 show.
void ListModel::ShowCursor(int rows) {
    if (cursor_ < 0 || rows <= 0) return;
    if (cursor_ < top_) top_ = cursor_;
    else if (cursor_ >= top_ + rows) top_ = cursor_ - rows + 1;
}

}  // namespace pm::dialog
