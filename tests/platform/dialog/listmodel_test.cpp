// The list box's rules for items, selection, cursor and scrolling.
#include "dialog/listmodel.h"
#include <gtest/gtest.h>
#include "pm_dialog.h"

namespace pm::dialog {
namespace {

// Exercises the list's rules on the bare model, with no window: where items go, what is selected,
// and how the cursor, the top row and the handles follow when items come and go. Most tests build
// a model in a given order, change it and read it back by index. The scrolling tests rest on one
// limit, that the top row need not pass the item count less the visible rows, and never goes below
// 0.
ListModel Filled(bool multiple, std::initializer_list<const char*> names) {
    ListModel m(multiple);
    for (const char* n : names) m.Insert(LIT_END, n);
    return m;
}

std::vector<int> SelectedByIteration(const ListModel& m) {
    std::vector<int> out;
    // Each answer is the starting point of the next query. This suits a multiple-selection list
    // only: a single-selection list answers its item whatever the start, so there the loop would
    // run until the limit below stops it.
    for (int i = m.NextSelected(LIT_FIRST); i != LIT_NONE; i = m.NextSelected(i)) {
        out.push_back(i);
        if (out.size() > 100) break;  // a loop that never ends is a failure, not a hang
    }
    return out;
}

TEST(ListModel, InsertPositions) {
    // A position equal to the count, such as 2 with two items, still inserts and appends. The
    // sorted positions find the place by comparing texts, so "c" lands at 1 between "b" and "d" in
    // either direction.
    struct Case {
        int position;
        std::initializer_list<const char*> before;
        std::vector<std::string> expected;
        int index;
    } cases[] = {
        {LIT_END, {"b", "d"}, {"b", "d", "c"}, 2},
        {0, {"b", "d"}, {"c", "b", "d"}, 0},
        {1, {"b", "d"}, {"b", "c", "d"}, 1},
        {2, {"b", "d"}, {"b", "d", "c"}, 2},
        {LIT_SORTASCENDING, {"b", "d"}, {"b", "c", "d"}, 1},
        {LIT_SORTDESCENDING, {"d", "b"}, {"d", "c", "b"}, 1},
        {LIT_END, {}, {"c"}, 0},
    };
    for (const auto& c : cases) {
        ListModel m = Filled(false, c.before);
        EXPECT_EQ(m.Insert(c.position, "c"), c.index) << c.position;
        std::vector<std::string> got;
        for (int i = 0; i < m.Count(); ++i) got.push_back(m.Text(i));
        EXPECT_EQ(got, c.expected) << c.position;
    }
    ListModel m = Filled(false, {"a"});
    // With one item, 5 lies past the end and -7 is no special position. Both are refused and leave
    // the list as it was.
    EXPECT_EQ(m.Insert(5, "x"), LIT_ERROR);
    EXPECT_EQ(m.Insert(-7, "x"), LIT_ERROR);
    EXPECT_EQ(m.Count(), 1);
}

TEST(ListModel, SortedInsertKeepsEqualNamesInArrivalOrderAndSortsBytesUnsigned) {
    ListModel m;
    // The expected order is a, b, b and then the text starting with 0x81. Compared as a signed
    // byte, 0x81 would be -127 and come first.
    for (const char* n : {"b",
                          "\x81"
                          "x",
                          "a", "b"})
        m.Insert(LIT_SORTASCENDING, n);
    ASSERT_EQ(m.Count(), 4);
    EXPECT_EQ(m.Text(0), "a");
    EXPECT_EQ(m.Text(1), "b");
    EXPECT_EQ(m.Text(3),
              "\x81"
              "x");  // 0x81 sorts after ASCII
}

TEST(ListModel, MultipleSelectionIteratesFromFirstToNone) {
    ListModel m = Filled(true, {"a", "b", "c", "d", "e"});
    // Selected out of order on purpose: the iteration goes by index, not by the order of
    // selection.
    for (int i : {4, 1, 3}) m.Select(i, true);
    EXPECT_EQ(SelectedByIteration(m), (std::vector<int>{1, 3, 4}));
    m.Select(3, false);
    EXPECT_EQ(SelectedByIteration(m), (std::vector<int>{1, 4}));
    // LIT_NONE as the index deselects every item at once.
    m.Select(LIT_NONE, false);
    EXPECT_EQ(m.NextSelected(LIT_FIRST), LIT_NONE);
}

TEST(ListModel, SingleSelectionHasOneItemAndMovesTheCursor) {
    ListModel m = Filled(false, {"a", "b", "c"});
    EXPECT_EQ(m.Cursor(), 0);  // the cursor starts on the first item
    EXPECT_EQ(m.NextSelected(LIT_FIRST), LIT_NONE);
    m.Select(2, true);
    // Selecting item 1 takes the selection away from item 2, with no need to deselect it first.
    m.Select(1, true);
    EXPECT_FALSE(m.Selected(2));
    EXPECT_TRUE(m.Selected(1));
    EXPECT_EQ(m.Cursor(), 1);
    // Whatever index it starts after, a single-selection list answers its item.
    EXPECT_EQ(m.NextSelected(0), 1);
    EXPECT_EQ(m.NextSelected(2), 1);
    EXPECT_FALSE(m.Select(3, true));
}

TEST(ListModel, DeleteKeepsCursorAndTopOnTheirItems) {
    ListModel m = Filled(false, {"a", "b", "c", "d"});
    m.SetCursor(2);
    m.SetTop(2);
    // Delete returns the number of items left. Cursor and top both move from 2 to 1, because their
    // item "c" did.
    EXPECT_EQ(m.Delete(0), 3);
    EXPECT_EQ(m.Text(m.Cursor()), "c");
    EXPECT_EQ(m.Top(), 1);
    EXPECT_EQ(m.Delete(9), LIT_ERROR);
    while (m.Count()) m.Delete(m.Count() - 1);
    // An empty list has no cursor item, shown as -1, while its top stays a valid 0. The first item
    // inserted afterwards gets the cursor again.
    EXPECT_EQ(m.Cursor(), -1);
    EXPECT_EQ(m.Top(), 0);
    m.Insert(LIT_END, "z");
    EXPECT_EQ(m.Cursor(), 0);
}

// A handle belongs to its item: it moves with it when items are inserted
// or deleted before it, and a new item starts without one.
TEST(ListModel, HandlesStayWithTheirItems) {
    // The items are a, c and d with handles 10, 11 and 12. The gap after "a" lets "bb" be sorted
    // in at index 1, where it must show 0 and not take over its neighbour's 11.
    struct Case {
        const char* what;
        void (*change)(ListModel&);
        std::vector<ULONG> handles;  // of the items after the change
    } cases[] = {
        {"nothing changed", [](ListModel&) {}, {10, 11, 12}},
        {"inserted first", [](ListModel& m) { m.Insert(0, "new"); }, {0, 10, 11, 12}},
        {"sorted in between", [](ListModel& m) { m.Insert(LIT_SORTASCENDING, "bb"); }, {10, 0, 11, 12}},
        {"first deleted", [](ListModel& m) { m.Delete(0); }, {11, 12}},
        {"middle replaced", [](ListModel& m) { m.SetHandle(1, 0xFFFFFFFFu); }, {10, 0xFFFFFFFFu, 12}},
        {"text changed", [](ListModel& m) { m.SetText(2, "z"); }, {10, 11, 12}},
    };
    for (const Case& c : cases) {
        ListModel m = Filled(false, {"a", "c", "d"});
        for (int i = 0; i < 3; ++i) ASSERT_TRUE(m.SetHandle(i, static_cast<ULONG>(10 + i)));
        c.change(m);
        std::vector<ULONG> got;
        for (int i = 0; i < m.Count(); ++i) got.push_back(m.Handle(i));
        EXPECT_EQ(got, c.handles) << c.what;
    }
    ListModel m = Filled(false, {"a"});
    EXPECT_FALSE(m.SetHandle(1, 5)) << "no such item";
    EXPECT_FALSE(m.SetHandle(-1, 5));
    // The answer 0 means no such item as well as no handle set, so a caller cannot tell the two
    // apart by it.
    EXPECT_EQ(m.Handle(1), 0u);
    EXPECT_EQ(m.Handle(-1), 0u);
    m.Clear();
    m.Insert(LIT_END, "again");
    EXPECT_EQ(m.Handle(0), 0u) << "a cleared list forgets its handles";
}

TEST(ListModel, ShowCursorScrollsAsLittleAsNeeded) {
    ListModel m;
    for (int i = 0; i < 20; ++i) m.Insert(LIT_END, std::to_string(i));
    // The cases run in order on one model with 7 rows. Cursor 7 needs top 7 - 6 = 1, and 19 needs
    // 13. Cursor 13 is then already in the first row and scrolls nothing, while 12 lies above it
    // and becomes the top.
    struct Case {
        int cursor, top;
    } cases[] = {{0, 0}, {6, 0}, {7, 1}, {19, 13}, {13, 13}, {12, 12}, {0, 0}};
    for (const auto& c : cases) {
        m.SetCursor(c.cursor);
        m.ShowCursor(7);
        EXPECT_EQ(m.Top(), c.top) << "cursor " << c.cursor;
    }
    EXPECT_EQ(m.MaxTop(7), 13);
}

TEST(ListModel, DeletingKeepsTheLastItemInTheLastRow) {
    // Ten items in four rows allow a top of 6 at most; with nine left the limit is 5, wherever the
    // deleted item stood. A top of 2 is below that limit and stays when the last item goes.
    struct Case {
        const char* what;
        int top, deleted, wantTop;
    } cases[] = {
        {"the last item, scrolled to the end", 6, 9, 5},
        {"an item above the top", 6, 0, 5},
        {"an item in view", 6, 7, 5},
        {"with room below to spare", 2, 9, 2},
        {"at the top", 0, 0, 0},
    };
    for (const Case& c : cases) {
        ListModel m;
        for (int i = 0; i < 10; ++i) m.Insert(LIT_END, std::to_string(i));
        m.SetRows(4);
        m.SetTop(c.top);
        m.Delete(c.deleted);
        EXPECT_EQ(m.Top(), c.wantTop) << c.what;
    }
    // Fewer items than rows: all of them from the first.
    ListModel m = Filled(false, {"a", "b", "c", "d", "e"});
    m.SetRows(4);
    m.SetTop(1);
    m.Delete(4);
    EXPECT_EQ(m.Top(), 0);
}

TEST(ListModel, ShowingMoreRowsScrollsBackOnlyAsFarAsNeeded) {
    ListModel m;
    for (int i = 0; i < 10; ++i) m.Insert(LIT_END, std::to_string(i));
    m.SetRows(3);
    m.SetTop(7);
    // From top 7, five rows would run past the tenth item, so the top goes back to 10 - 5 = 5.
    // With 20 rows the difference is negative and the top stops at 0.
    m.SetRows(5);
    EXPECT_EQ(m.Top(), 5);
    m.SetRows(2);  // fewer rows leave the top where it is
    EXPECT_EQ(m.Top(), 5);
    m.SetRows(20);
    EXPECT_EQ(m.Top(), 0);
}

}  // namespace
}  // namespace pm::dialog
