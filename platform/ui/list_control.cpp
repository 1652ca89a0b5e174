/*
 * Keeps the rows of list and combo boxes together with the current row, the marks and the
 * notifications that follow a change. Edits to the rows' texts finish in rows_changed, which
 * renews the revision before the form is told. Changes of the current row pass through
 * index_changed, where a combo box brings its edit text into line. The user actions check that the
 * control accepts them, take the focus and then use the same setters as code does.
 */
#include "platform/ui/list_control.h"

#include <atomic>
#include <cctype>

namespace ui {

namespace {
const std::string empty_text;
// Shared by all lists, so two changes never draw the same number; atomic, so this holds across
// threads too. The first number drawn is 1, which leaves 0 to a list whose rows never changed.
std::atomic<std::uint64_t> last_revision{0};

int lower(unsigned char c) {
    return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c;
}
} // namespace

int compare_no_case(const std::string& a, const std::string& b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const int x = lower(static_cast<unsigned char>(a[i]));
        const int y = lower(static_cast<unsigned char>(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    // With a common beginning the shorter text sorts first: "ab" before "ABC".
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

// Any negative index means that none was given. In a sorted list holding "a", "B", "c", adding "b"
// tries row 1 (equal, so lo becomes 2), then row 2 (greater, so hi becomes 2), and inserts at 2,
// behind its equal.
void ListControl::AddItem(std::string text, int index) {
    const int count = ListCount();
    int pos = index;
    if (index < 0) {
        pos = count;
        if (s_.sorted) {
            // binary search, after the rows that compare equal
            int lo = 0, hi = count;
            while (lo < hi) {
                const int mid = lo + (hi - lo) / 2;
                if (compare_no_case(s_.rows[static_cast<std::size_t>(mid)].text, text) <= 0)
                    lo = mid + 1;
                else
                    hi = mid;
            }
            pos = lo;
        }
    } else if (index > count) {
        return;
    }
    s_.rows.insert(s_.rows.begin() + pos, ListRow{std::move(text), 0, false});
    // Keeps the same row current: with ListIndex 2, an insertion at 2 makes it 3. Without a
    // current row, -1 is below any pos and stays.
    if (s_.list_index >= pos) ++s_.list_index;
    s_.new_index = pos;
    rows_changed(ItemsChange::Inserted, pos);
}

void ListControl::RemoveItem(int index) {
    if (index < 0 || index >= ListCount()) return;
    s_.rows.erase(s_.rows.begin() + index);
    if (s_.list_index == index) {
        s_.list_index = -1;
        // Called directly rather than through ListIndex, so a combo box can adjust its text while
        // no Click is raised.
        index_changed();
    } else if (s_.list_index > index) {
        --s_.list_index;
    }
    // Keeps the top row inside the list: removing one of five rows while the top is 4 moves it to
    // 3; an emptied list gets 0.
    if (s_.top_index >= ListCount()) s_.top_index = ListCount() > 0 ? ListCount() - 1 : 0;
    rows_changed(ItemsChange::Removed, index);
}

void ListControl::Clear() {
    s_.rows.clear();
    s_.list_index = -1;
    s_.top_index = 0;
    s_.new_index = -1;
    index_changed();
    rows_changed(ItemsChange::Cleared, -1);
}

void ListControl::rows_changed(ItemsChange how, int index) {
    // The new number is set before the notification, so an observer that compares revisions
    // already sees the change.
    s_.revision = last_revision.fetch_add(1, std::memory_order_relaxed) + 1;
    items(how, index);
}

void ListControl::Assign(const std::vector<std::string>& texts) {
    Assign(texts.size(), [&texts](std::size_t i) -> const std::string& { return texts[i]; });
}

void ListControl::Assign(const ListControl& from) {
    if (&from == this) {
        // The general Assign empties this list before it reads the first text, so a list assigned
        // to itself must be read from a copy.
        const std::vector<std::string> texts = [this] {
            std::vector<std::string> r;
            for (const ListRow& row : s_.rows) r.push_back(row.text);
            return r;
        }();
        Assign(texts);
        return;
    }
    Assign(from.rows().size(),
           [&from](std::size_t i) -> const std::string& { return from.rows()[i].text; });
}

// The shared empty string outlives every call, so returning a reference to it is valid.
const std::string& ListControl::upper_text(int) const {
    return empty_text;
}

const std::string& ListControl::List(int index) const {
    if (index < 0) return upper_text(index);
    if (index >= ListCount()) return empty_text;
    return s_.rows[static_cast<std::size_t>(index)].text;
}

void ListControl::List(int index, std::string text) {
    if (index < 0 || index >= ListCount()) return;
    s_.rows[static_cast<std::size_t>(index)].text = std::move(text);
    rows_changed(ItemsChange::Replaced, index);
}

long ListControl::ItemData(int index) const {
    if (index < 0 || index >= ListCount()) return 0;
    return s_.rows[static_cast<std::size_t>(index)].item_data;
}

// Takes no new revision and notifies nobody: the revision stands for the rows' texts alone.
void ListControl::ItemData(int index, long value) {
    if (index < 0 || index >= ListCount()) return;
    s_.rows[static_cast<std::size_t>(index)].item_data = value;
}

// The marks and a combo box's text are updated before Click, so the handler finds them matching
// the new row. With -1 no row equals the index, so a single-select list loses its mark.
void ListControl::ListIndex(int index) {
    if (index < lowest_index() || index >= ListCount() || index == s_.list_index) return;
    s_.list_index = index;
    if (s_.multi_select == vbMultiSelectNone)
        for (int i = 0; i < ListCount(); ++i)
            s_.rows[static_cast<std::size_t>(i)].selected = i == index;
    index_changed();
    changed(Property::ListIndex, index);
    raise(Event::Click, on_click);
}

bool ListControl::Selected(int index) const {
    if (index < 0 || index >= ListCount()) return false;
    return s_.rows[static_cast<std::size_t>(index)].selected;
}

// The single-select case goes through ListIndex, which sets the marks; unselecting a row that is
// not current does nothing. In a multi-select list the row becomes current even when its mark is
// taken away, and index_changed is not called.
void ListControl::Selected(int index, bool on) {
    if (index < 0 || index >= ListCount()) return;
    if (s_.multi_select == vbMultiSelectNone) {
        if (on)
            ListIndex(index);
        else if (index == s_.list_index)
            ListIndex(-1);
        return;
    }
    ListRow& row = s_.rows[static_cast<std::size_t>(index)];
    if (row.selected == on) return;
    row.selected = on;
    s_.list_index = index;
    changed(Property::Selection, index);
    raise(Event::Click, on_click);
}

int ListControl::SelCount() const {
    int n = 0;
    for (const ListRow& r : s_.rows) n += r.selected ? 1 : 0;
    return n;
}

void ListControl::TopIndex(int index) {
    if (index < 0 || index >= ListCount() || index == s_.top_index) return;
    s_.top_index = index;
    changed(Property::TopIndex, index);
}

void ListControl::Sorted(bool on) {
    if (s_.sorted == on) return;
    s_.sorted = on;
    changed(Property::Style);
}

void ListControl::MultiSelect(int mode) {
    if (s_.multi_select == mode) return;
    s_.multi_select = mode;
    changed(Property::Style);
}

void ListControl::user_choose(int index) {
    if (!accepts_user()) return;
    // Focus handlers may run here and change the rows; ListIndex checks the index afterwards,
    // against the rows as they then are.
    SetFocus();
    ListIndex(index);
}

void ListControl::user_select(int index, bool on) {
    if (!accepts_user()) return;
    SetFocus();
    Selected(index, on);
}

// With ListIndex -1 this reaches upper_text, so a kind that keeps rows above its own can answer
// for them.
const std::string& ListControl::current_text() const {
    return List(s_.list_index);
}

// A drop-down list looks for an exact match first and ignores case only if there is none: with
// rows "ab" and "AB", the text "AB" chooses row 1. Without a match nothing changes. The other
// styles store the text and leave ListIndex as it is.
void ComboBox::Text(std::string text) {
    if (s_.style == vbComboDropdownList) {
        int found = -1;
        for (int i = 0; i < ListCount() && found < 0; ++i)
            if (List(i) == text) found = i;
        for (int i = 0; i < ListCount() && found < 0; ++i)
            if (compare_no_case(List(i), text) == 0) found = i;
        if (found >= 0) ListIndex(found);
        return;
    }
    if (s_.text == text) return;
    s_.text = std::move(text);
    changed(Property::Text);
    raise(Event::Change, on_change);
}

void ComboBox::Style(int style) {
    if (s_.style == style) return;
    s_.style = style;
    changed(Property::Style);
}

void ComboBox::user_edit(const std::string& text) {
    if (!accepts_user()) return;
    SetFocus();
    Text(text);
}

// Writes the text directly instead of calling Text, so no Change is raised. When the current row
// goes, only a drop-down list is emptied, since its text must be a row; the other styles keep what
// the edit part holds.
void ComboBox::index_changed() {
    if (s_.list_index >= 0) {
        s_.text = List(s_.list_index);
        changed(Property::Text);
    } else if (s_.style == vbComboDropdownList && !s_.text.empty()) {
        s_.text.clear();
        changed(Property::Text);
    }
}

} // namespace ui
