/*
 * Keeps the tabs in a vector and the selection as a position from 1, so each access subtracts 1
 * after a range check; user_choose() goes through SelectedItem(), which raises Click.
 */
#include "platform/ui/tab_strip.h"

namespace ui {

namespace {
// Lives as long as the program, so tab() can return a reference to it for a bad position.
const Tab no_tab;
}

int TabStrip::add_tab(std::string caption, std::string key) {
    s_.tabs.push_back(Tab{std::move(caption), std::move(key), ""});
    // The first tab becomes selected without a Click.
    if (s_.selected == 0) s_.selected = 1;
    changed(Property::Tabs, TabCount());
    return TabCount();
}

void TabStrip::remove_tab(int position) {
    if (position < 1 || position > TabCount()) return;
    s_.tabs.erase(s_.tabs.begin() + (position - 1));
    // Removing the last of three selected tabs selects 2; removing the only tab gives 0.
    if (s_.selected > TabCount()) s_.selected = TabCount();
    changed(Property::Tabs, position);
}

// The reference points into the vector, so adding or removing tabs can invalidate it.
const Tab& TabStrip::tab(int position) const {
    if (position < 1 || position > TabCount()) return no_tab;
    return s_.tabs[static_cast<std::size_t>(position - 1)];
}

void TabStrip::tab_tooltip(int position, std::string text) {
    if (position < 1 || position > TabCount()) return;
    s_.tabs[static_cast<std::size_t>(position - 1)].tooltip = std::move(text);
}

void TabStrip::SelectedItem(int position) {
    if (position < 1 || position > TabCount() || position == s_.selected) return;
    s_.selected = position;
    changed(Property::ListIndex, position);
    raise(Event::Click, on_click);
}

void TabStrip::user_choose(int position) {
    if (!accepts_user()) return;
    SetFocus();
    SelectedItem(position);
}

} // namespace ui
