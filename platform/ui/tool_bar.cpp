/*
 * Keeps the gadgets in a vector and translates positions counted from 1 into indexes. Reading a
 * position out of range yields a shared blank button, and writing to one does nothing. Setters
 * called from code report Property::Button only for a real change and run no callback. The user_
 * methods first check that the bar and the gadget take input, then update the state and report
 * changes, and call the callback last, so a handler sees the new state.
 */
#include "platform/ui/tool_bar.h"

namespace ui {

namespace {
// Lives as long as the program, so Button can return a reference to it. Its defaults apply: a
// position out of range reads as visible and enabled.
const ToolButton no_button;
}

int ToolBar::add_button(std::string key, std::string tooltip, int style, int image) {
    ToolButton b;
    b.key = std::move(key);
    b.tooltip = std::move(tooltip);
    b.style = style;
    b.image = image;
    s_.buttons.push_back(std::move(b));
    // After the push the count equals the new gadget's position; the first one gets 1.
    changed(Property::Button, ButtonCount());
    return ButtonCount();
}

int ToolBar::add_edit_box(std::string key, int width_px, bool multi_line) {
    ToolButton b;
    b.key = std::move(key);
    b.style = tbrEditBox;
    b.width_px = width_px;
    b.multi_line = multi_line;
    s_.buttons.push_back(std::move(b));
    changed(Property::Button, ButtonCount());
    return ButtonCount();
}

const ToolButton& ToolBar::Button(int position) const {
    if (position < 1 || position > ButtonCount()) return no_button;
    return s_.buttons[static_cast<std::size_t>(position - 1)];
}

// The pointer leads into the vector, so adding a gadget may invalidate it.
ToolButton* ToolBar::at(int position) {
    if (position < 1 || position > ButtonCount()) return nullptr;
    return &s_.buttons[static_cast<std::size_t>(position - 1)];
}

int ToolBar::position_of(const std::string& key) const {
    // Gadgets without a key must not be found by an empty one. When keys repeat, the lowest
    // position wins.
    if (key.empty()) return 0;
    for (int i = 1; i <= ButtonCount(); ++i)
        if (Button(i).key == key) return i;
    return 0;
}

// The comparison before the assignment keeps an unchanged value from being reported.
#define TOOLBAR_SETTER(NAME, TYPE, FIELD)                                                          \
    void ToolBar::NAME(int position, TYPE v) {                                                     \
        ToolButton* b = at(position);                                                              \
        if (!b || b->FIELD == v) return;                                                           \
        b->FIELD = std::move(v);                                                                   \
        changed(Property::Button, position);                                                       \
    }
TOOLBAR_SETTER(ButtonVisible, bool, visible)
TOOLBAR_SETTER(ButtonEnabled, bool, enabled)
TOOLBAR_SETTER(ButtonValue, bool, pressed)
TOOLBAR_SETTER(ButtonImage, int, image)
TOOLBAR_SETTER(ButtonToolTip, std::string, tooltip)
TOOLBAR_SETTER(ButtonCaption, std::string, caption)
#undef TOOLBAR_SETTER

void ToolBar::ButtonText(int position, std::string text) {
    ToolButton* b = at(position);
    if (!b || b->style != tbrEditBox || b->text == text) return;
    b->text = std::move(text);
    changed(Property::Button, position);
}

void ToolBar::user_edit_text(int position, std::string text) {
    if (!accepts_user()) return;
    ToolButton* b = at(position);
    if (!b || !b->visible || !b->enabled || b->style != tbrEditBox) return;
    // An edit that leaves the text as it was does not reach on_text_change.
    if (b->text == text) return;
    b->text = std::move(text);
    changed(Property::Button, position);
    if (on_text_change && events_live()) on_text_change(position);
}

void ToolBar::user_button_click(int position) {
    if (!accepts_user()) return;
    ToolButton* b = at(position);
    if (!b || !b->visible || !b->enabled || b->style == tbrSeparator ||
        b->style == tbrPlaceholder || b->style == tbrEditBox)
        return;
    // A group button that is already pressed matches neither branch: it stays pressed, yet its
    // click is still delivered below.
    if (b->style == tbrCheck) {
        b->pressed = !b->pressed;
        changed(Property::Button, position);
    } else if (b->style == tbrButtonGroup && !b->pressed) {
        // the neighbours of the same style form the group
        for (int i = position - 1; i >= 1 && at(i)->style == tbrButtonGroup; --i)
            ButtonValue(i, false);
        // Each walk stops at the first gadget of another style. In a group at 3 to 5, a click on 5
        // releases 4 and 3.
        for (int i = position + 1; i <= ButtonCount() && at(i)->style == tbrButtonGroup; ++i)
            ButtonValue(i, false);
        // Pressed only after the neighbours are released, so the group never shows two pressed
        // buttons.
        ButtonValue(position, true);
    }
    // A click that arrives while an earlier click's long task lets events run (DoEvents) is
    // delivered too: a button that starts a long task also stops it.
    if (on_button_click && events_live()) on_button_click(position);
}

} // namespace ui
