// List and combo boxes as ordered tables of rows; text-box editing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/list_control.h"
#include "platform/ui/text_box.h"

namespace {

// Checks list boxes and combo boxes as ordered rows with a current row, selection marks and item
// data, and text boxes as text with a selection. Rows are read back through ListCount and List and
// compared whole, so a wrong order shows as well as a wrong text. The handlers count or log
// events, because which changes raise one matters as much as the resulting state.
std::vector<std::string> rows(const ui::ListControl& l) {
    std::vector<std::string> out;
    for (int i = 0; i < l.ListCount(); ++i) out.push_back(l.List(i));
    return out;
}

TEST(ListBox, SortedListsIgnoreCaseAndKeepReplacedRowsInPlace) {
    ui::ListBox l;
    l.Sorted(true);
    // Texts that differ only in case count as equal, and a new one goes behind its equals: Bravo,
    // BRAVO and bravo keep the order in which they were added.
    for (const char* s : {"delta", "Bravo", "alpha", "BRAVO", "Charlie", "bravo"}) l.AddItem(s);
    EXPECT_EQ(rows(l),
              (std::vector<std::string>{"alpha", "Bravo", "BRAVO", "bravo", "Charlie", "delta"}));
    // NewIndex names the row of the latest AddItem: "bravo" landed at row 3.
    EXPECT_EQ(l.NewIndex(), 3);
    l.List(0, "zulu");
    EXPECT_EQ(l.List(0), "zulu") << "a row replaced in place keeps its place";
    // Row 0 is now "zulu" and out of order. An insert that stopped at the first greater row would
    // put "echo" at 0; it has to go behind "delta", at row 6.
    l.AddItem("echo");
    EXPECT_EQ(l.List(6), "echo") << "later rows still go by the order of the sorted rest";
}

// Where char is signed, byte 196 reads as -60 and would sort before the letters, so the comparison
// must work on unsigned values. The tilde, 126, comes after the letters in either case.
TEST(ListBox, SortingComparesBytesAsUnsigned) {
    ui::ListBox l;
    l.Sorted(true);
    l.AddItem("\xC4gypten"); // byte 196 sorts after every ASCII letter
    l.AddItem("Zulu");
    l.AddItem("~tilde");
    EXPECT_EQ(rows(l), (std::vector<std::string>{"Zulu", "~tilde", "\xC4gypten"}));
    EXPECT_LT(ui::compare_no_case("abc", "ABD"), 0);
    EXPECT_EQ(ui::compare_no_case("EGLL", "egll"), 0);
    // When one text begins with the other, the longer one is the greater.
    EXPECT_GT(ui::compare_no_case("ab", "A"), 0);
}

TEST(ListBox, InsertAndRemoveMoveTheCurrentRowWithoutClick) {
    ui::ListBox l;
    int clicks = 0;
    l.on_click = [&] { ++clicks; };
    for (const char* s : {"a", "b", "c", "d"}) l.AddItem(s);
    l.ListIndex(2);
    ASSERT_EQ(clicks, 1);
    // The current row follows its text: "c" moves from 2 to 3 with an insert in front and back to
    // 2 with the removal. Removing "c" itself leaves no current row, -1.
    l.AddItem("front", 0);
    EXPECT_EQ(l.ListIndex(), 3);
    EXPECT_EQ(l.Text(), "c");
    l.RemoveItem(0);
    EXPECT_EQ(l.ListIndex(), 2);
    l.RemoveItem(2);
    EXPECT_EQ(l.ListIndex(), -1);
    // An index past the end is ignored by insert and remove alike; the rows stay as they were.
    l.AddItem("bad index", 9);
    l.RemoveItem(9);
    EXPECT_EQ(rows(l), (std::vector<std::string>{"a", "b", "d"}));
    l.ListIndex(0);
    l.Clear();
    EXPECT_EQ(l.ListCount(), 0);
    EXPECT_EQ(l.ListIndex(), -1);
    // The clicks come from the two ListIndex choices. Inserting, removing and clearing changed the
    // current row without one.
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(l.List(0), "") << "reading past the end gives an empty text";
}

TEST(ListBox, MultiSelectMarksRowsAndCountsThem) {
    ui::ListBox l;
    l.MultiSelect(ui::vbMultiSelectExtended);
    int clicks = 0;
    l.on_click = [&] { ++clicks; };
    for (const char* s : {"r0", "r1", "r2", "r3"}) l.AddItem(s);
    l.Selected(1, true);
    l.Selected(3, true);
    // Marking a row that is already marked changes nothing: the count stays at 2 and no click is
    // raised. Taking a mark away does raise one.
    l.Selected(3, true);
    EXPECT_EQ(l.SelCount(), 2);
    EXPECT_TRUE(l.Selected(1));
    EXPECT_FALSE(l.Selected(2));
    EXPECT_EQ(clicks, 2);
    l.Selected(1, false);
    EXPECT_EQ(l.SelCount(), 1);
    EXPECT_EQ(clicks, 3);
}

TEST(ListBox, ItemDataTravelsWithItsRow) {
    ui::ListBox l;
    l.AddItem("a");
    l.AddItem("b");
    l.ItemData(1, 42);
    // The insert in front pushes "b" from row 1 to row 2 and its 42 goes along. Reading the data
    // of a row that does not exist gives 0.
    l.AddItem("first", 0);
    EXPECT_EQ(l.ItemData(2), 42);
    EXPECT_EQ(l.ItemData(7), 0);
}

// The rows' revision changes with every change of a row's text and with no other change; a
// design restored brings back the revision of its rows, which no other list ever takes.
TEST(ListBox, RowsRevisionFollowsTheRowsTexts) {
    ui::ListBox l, other;
    l.AddItem("alpha");
    // Saves the rows together with their revision, so the later restore can bring back both.
    l.save_design();
    const std::uint64_t designed = l.rows_revision();
    std::vector<std::uint64_t> seen{designed};
    // Compares with all revisions seen so far and not just the last, so a number that came round
    // again would fail too.
    const auto changed = [&](const char* what) {
        EXPECT_EQ(std::count(seen.begin(), seen.end(), l.rows_revision()), 0) << what;
        seen.push_back(l.rows_revision());
    };
    l.AddItem("bravo");
    changed("insert");
    l.List(1, "charlie");
    changed("replace");
    l.RemoveItem(0);
    changed("remove");
    l.Clear();
    changed("clear");
    // Choices, marks and item data are no change of the texts.
    l.AddItem("delta");
    changed("insert");
    l.ListIndex(0);
    l.Selected(0, false);
    l.ItemData(0, 7);
    EXPECT_EQ(l.rows_revision(), seen.back());
    // The same single row "delta" in another list has a different revision, so equal revisions
    // cannot be read off equal texts.
    other.AddItem("delta");
    EXPECT_NE(other.rows_revision(), l.rows_revision());
    l.restore_design();
    EXPECT_EQ(rows(l), std::vector<std::string>{"alpha"});
    EXPECT_EQ(l.rows_revision(), designed);
}

TEST(ComboBox, ChoosingSetsTheTextAndRaisesOnlyClick) {
    ui::ComboBox c;
    std::vector<std::string> log;
    c.on_click = [&] { log.push_back("click " + c.Text()); };
    c.on_change = [&] { log.push_back("change " + c.Text()); };
    c.AddItem("B744");
    c.AddItem("A320");
    // Choosing a row sets the text before the click is raised, since the handler already reads
    // "A320", and raises no change event. Setting Text does the reverse: a change, no click.
    c.ListIndex(1);
    c.Text("typed");
    EXPECT_EQ(c.ListIndex(), 1) << "typing leaves the chosen row";
    EXPECT_EQ(log, (std::vector<std::string>{"click A320", "change typed"}));
}

} // namespace

namespace {

TEST(TextBox, UserTypingKeepsMaxLengthAndSelectionEditsRaiseChange) {
    ui::TextBox t;
    int changes = 0;
    t.on_change = [&] { ++changes; };
    t.MaxLength(4);
    // Typing is cut to four characters, EGLLX to EGLL, and still raises one change.
    t.user_edit("EGLLX");
    EXPECT_EQ(t.Text(), "EGLL");
    t.Text("LONGER FROM CODE");
    EXPECT_EQ(t.Text(), "LONGER FROM CODE") << "MaxLength limits the user only";
    // Offsets count from 0: "FROM" starts at 7. Replacing it with "BY" leaves the caret behind the
    // new text, at 7 + 2 = 9, with nothing selected.
    t.SelStart(7);
    t.SelLength(4);
    EXPECT_EQ(t.SelText(), "FROM");
    t.SelText("BY");
    EXPECT_EQ(t.Text(), "LONGER BY CODE");
    EXPECT_EQ(t.SelStart(), 9);
    EXPECT_EQ(t.SelLength(), 0);
    // A start past the end is pulled back to the length of the text, which is 14.
    t.SelStart(99);
    EXPECT_EQ(t.SelStart(), 14);
    // One change each for the typing, the text set from code and the replaced selection; moving
    // the selection raises none.
    EXPECT_EQ(changes, 3);
}

} // namespace
