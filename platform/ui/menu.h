// A menu title or item. Items name their parent menu; the order of a form's menus is the
// order in which the form added them. A caption "-" is a separator line.
#pragma once

#include <string>

#include "platform/ui/control.h"

namespace ui {

// A keyboard shortcut: key code (types.h) and shift-state bits; key 0 is none.
struct Shortcut {
    int key = 0;
    int shift = 0;
    static Shortcut ctrl(char letter) { return {static_cast<unsigned char>(letter), vbCtrlMask}; }
    static Shortcut key_only(int key) { return {key, 0}; }
    bool operator==(const Shortcut&) const = default;
};
// "Ctrl+N", "F12", "Shift+F3"; "" for none.
std::string shortcut_text(const Shortcut& s);

struct MenuState {
    std::string caption;
    bool checked = false;
    Shortcut shortcut;
};

class Menu : public StatefulControl<MenuState> {
public:
    Menu() : StatefulControl(ControlKind::Menu) {}
    const std::string& Caption() const { return s_.caption; }
    void Caption(std::string text);
    bool Checked() const { return s_.checked; }
    void Checked(bool on);
    const ui::Shortcut& Shortcut() const { return s_.shortcut; }
    void Shortcut(ui::Shortcut s);
    // The menu this item opens from; nullptr for a title of the menu bar.
    Menu* Parent() const { return parent_; }
    void Parent(Menu* parent) { parent_ = parent; }
    bool is_separator() const { return s_.caption == "-"; }
    // The user picked the item: Click runs when it and every menu above it are enabled and
    // visible.
    void user_click() override;

private:
    Menu* parent_ = nullptr;
};

} // namespace ui
