/*
 * These setters leave equal values alone, so observers hear of a change only when there is one,
 * and a user's click reaches the handler only after the item and its whole chain of parents pass
 * the checks.
 */
#include "platform/ui/menu.h"

namespace ui {

std::string shortcut_text(const Shortcut& s) {
    if (s.key == 0) return "";
    std::string out;
    if (s.shift & vbCtrlMask) out += "Ctrl+";
    if (s.shift & vbAltMask) out += "Alt+";
    if (s.shift & vbShiftMask) out += "Shift+";
    // The offset from F1 plus one is the number: a code two past vbKeyF1 gives "F3".
    if (s.key >= vbKeyF1 && s.key <= vbKeyF12)
        out += "F" + std::to_string(s.key - vbKeyF1 + 1);
    else if (s.key == vbKeyDelete)
        out += "Del";
    else if (s.key == vbKeyInsert)
        out += "Ins";
    else
        out += static_cast<char>(s.key);
    return out;
}

void Menu::Caption(std::string text) {
    if (s_.caption == text) return;
    s_.caption = std::move(text);
    changed(Property::Caption);
}

void Menu::Checked(bool on) {
    if (s_.checked == on) return;
    s_.checked = on;
    changed(Property::Checked);
}

void Menu::Shortcut(ui::Shortcut s) {
    if (s_.shortcut == s) return;
    s_.shortcut = s;
    changed(Property::Shortcut);
}

void Menu::user_click() {
    if (!accepts_user() || is_separator()) return;
    for (Menu* p = parent_; p; p = p->parent_)
        if (!p->Enabled() || !p->Visible()) return;
    raise(Event::Click, on_click);
}

} // namespace ui
