// A tab strip: tabs by position (from 1); choosing a tab raises Click.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/control.h"

namespace ui {

struct Tab {
    std::string caption, key, tooltip;
};

struct TabStripState {
    std::vector<Tab> tabs;
    int selected = 0; // position, 0 without tabs
};

class TabStrip : public StatefulControl<TabStripState> {
public:
    TabStrip() : StatefulControl(ControlKind::TabStrip) {}
    int add_tab(std::string caption, std::string key = "");
    void remove_tab(int position);
    int TabCount() const { return static_cast<int>(s_.tabs.size()); }
    const Tab& tab(int position) const;
    void tab_tooltip(int position, std::string text);
    int SelectedItem() const { return s_.selected; }
    // Choosing another tab from code raises Click, as the user's choice does.
    void SelectedItem(int position);
    bool can_focus() const override { return true; }
    void user_choose(int position);
};

} // namespace ui
