// List boxes and combo boxes: ordered tables of byte-string rows. Hidden lists serve the
// programs as data tables, so every operation here is exact and cheap.
//
// Rows are numbered from 0. Setting ListIndex from code raises Click exactly as the user's
// choice does, and only when it changes. A Sorted list keeps its rows in ascending order
// compared without regard to case (AddItem inserts after the rows that compare equal); a row
// replaced in place through List(i, text) keeps its place.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/control.h"

namespace ui {

enum MultiSelect : int {
    vbMultiSelectNone = 0,
    vbMultiSelectSimple = 1,
    vbMultiSelectExtended = 2
};

// Compares bytes without regard to ASCII case, as unsigned char; <0, 0 or >0.
int compare_no_case(const std::string& a, const std::string& b);

struct ListRow {
    std::string text;
    long item_data = 0;
    bool selected = false;
};

struct ListState {
    std::vector<ListRow> rows;
    int list_index = -1, top_index = 0, new_index = -1;
    bool sorted = false;
    int multi_select = vbMultiSelectNone;
    int style = 0;
    std::string text; // combo boxes: the edit text
    // Stands for these rows' texts: taken anew from one count for every list at each change
    // of them, so that a number met again (a restored design) means the same rows.
    std::uint64_t revision = 0;
};

class ListControl : public StatefulControl<ListState> {
public:
    using StatefulControl::StatefulControl;

    // Adds a row at the end, at index (0..ListCount), or in sorted order when Sorted and no
    // index is given. An index out of range is ignored. Rows at or after ListIndex move the
    // current row along without raising Click.
    void AddItem(std::string text, int index = -1);
    // Removes a row; an index out of range is ignored. Removing the current row leaves no
    // current row (ListIndex -1) without raising Click.
    void RemoveItem(int index);
    // Removes every row; ListIndex becomes -1 without raising Click.
    void Clear();
    // Clear, then AddItem of each text in turn: the same rows, state and notifications, with the
    // rows' storage used again (a hidden table refilled at every step of a search).
    void Assign(const std::vector<std::string>& texts);
    // The same with the rows' texts of another list.
    void Assign(const ListControl& from);
    // The same with `count` texts, text(i) giving the i-th (a string or a string_view).
    template <class Text> void Assign(std::size_t count, Text text);
    int ListCount() const { return static_cast<int>(s_.rows.size()); }
    // The row's text; "" out of range. Indices below 0 are rows a kind keeps above its own
    // rows (a folder list's path); a plain list has none.
    const std::string& List(int index) const;
    // Replaces the row's text in place (also in a sorted list); ignored out of range.
    void List(int index, std::string text);
    long ItemData(int index) const;
    void ItemData(int index, long value);
    int ListIndex() const { return s_.list_index; }
    // -1 clears the current row. Values outside lowest_index()..ListCount-1 are ignored. Raises
    // Click when the value changes.
    void ListIndex(int index);
    bool Selected(int index) const;
    // In a single-select list, selecting a row makes it the current row (with its Click) and
    // unselecting the current row clears it. In a multi-select list the row's mark changes and
    // Click runs when it did.
    void Selected(int index, bool on);
    int SelCount() const;
    int TopIndex() const { return s_.top_index; }
    void TopIndex(int index);
    int NewIndex() const { return s_.new_index; }
    bool Sorted() const { return s_.sorted; }
    // Sorting applies to rows added afterwards, as the design-time property does.
    void Sorted(bool on);
    int MultiSelect() const { return s_.multi_select; }
    void MultiSelect(int mode);
    const std::vector<ListRow>& rows() const { return s_.rows; }
    // The same while no row's text changes, for a reader that keeps what it read from the rows.
    std::uint64_t rows_revision() const { return s_.revision; }

    bool can_focus() const override { return true; }
    // The user chose a row: focus first, then ListIndex.
    void user_choose(int index);
    // The user marked or unmarked a row of a multi-select list (or chose it in a single one).
    void user_select(int index, bool on);

    // The lowest ListIndex: -1, or below for the rows a kind keeps above its own.
    virtual int lowest_index() const { return -1; }

protected:
    // The rows changed as `how` tells: a new revision, and the form told.
    void rows_changed(ItemsChange how, int index);
    // The text of the current row, "" without one.
    const std::string& current_text() const;
    virtual void index_changed() {}
    // The text of a row above the list's own (index below 0); "" when there is none.
    virtual const std::string& upper_text(int index) const;
};

template <class Text> void ListControl::Assign(std::size_t count, Text text) {
    if (s_.sorted) {
        Clear();
        for (std::size_t i = 0; i < count; ++i) AddItem(std::string(text(i)));
        return;
    }
    // The old rows' texts lend their storage to the new ones; every notification sees the rows
    // that Clear and the AddItem so far would have left.
    std::vector<ListRow> spare;
    spare.swap(s_.rows);
    s_.rows.reserve(count);
    Clear();
    for (std::size_t i = 0; i < count; ++i) {
        std::string t = i < spare.size() ? std::move(spare[i].text) : std::string();
        t.assign(text(i));
        AddItem(std::move(t));
    }
}

class ListBox : public ListControl {
public:
    ListBox() : ListControl(ControlKind::ListBox) {}
    // The current row's text.
    const std::string& Text() const { return current_text(); }
    // Style 1 shows check boxes; kept for the backend.
    int Style() const { return s_.style; }
    void Style(int style) { s_.style = style; }
};

enum ComboStyle : int { vbComboDropdown = 0, vbComboSimple = 1, vbComboDropdownList = 2 };

// A combo box has an edit text besides its rows. Choosing a row (ListIndex) sets the text to
// the row and raises Click; setting the text from code raises Change when it changes (for a
// drop-down list, whose text is always a row, it chooses the first row equal to it, compared
// without regard to case, and raises Click).
class ComboBox : public ListControl {
public:
    ComboBox() : ListControl(ControlKind::ComboBox) {}
    const std::string& Text() const { return s_.text; }
    void Text(std::string text);
    int Style() const { return s_.style; }
    void Style(int style);
    // The user typed into the edit part.
    void user_edit(const std::string& text);

protected:
    void index_changed() override;
};

} // namespace ui
