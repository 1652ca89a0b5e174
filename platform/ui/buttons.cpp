/*
 * Changes button state and raises Click for three kinds of button. The setters store the new state
 * first, then call changed, then raise Click, so a handler already sees the new value. The
 * user_click methods stop if the control does not accept the user, and take the focus before Click
 * is raised.
 */
#include "platform/ui/buttons.h"

#include "platform/ui/form.h"

namespace ui {

void CommandButton::Caption(std::string text) {
    if (s_.caption == text) return;
    s_.caption = std::move(text);
    changed(Property::Caption);
}

// Nothing is stored: true acts as a press, false does nothing. The focus stays where it is.
void CommandButton::Value(bool pressed) {
    if (pressed) raise(Event::Click, on_click);
}

void CommandButton::user_click() {
    if (!accepts_user()) return;
    SetFocus();
    raise(Event::Click, on_click);
}

void CheckBox::Caption(std::string text) {
    if (s_.caption == text) return;
    s_.caption = std::move(text);
    changed(Property::Caption);
}

void CheckBox::Value(int value) {
    // Out-of-range values are ignored, and an unchanged one raises no Click, so a handler may set
    // the same value again without looping.
    if (value < vbUnchecked || value > vbGrayed || value == s_.value) return;
    s_.value = value;
    changed(Property::Value);
    raise(Event::Click, on_click);
}

void CheckBox::user_click() {
    if (!accepts_user()) return;
    SetFocus();
    // A grayed box becomes checked. Value raises the Click.
    Value(s_.value == vbChecked ? vbUnchecked : vbChecked);
}

void OptionButton::Caption(std::string text) {
    if (s_.caption == text) return;
    s_.caption = std::move(text);
    changed(Property::Caption);
}

void OptionButton::Value(bool on) {
    if (on == s_.value) return;
    s_.value = on;
    changed(Property::Value);
    // Turning a button off raises no Click and turns no other on, so a group can end with none
    // set.
    if (!on) return;
    if (Form* f = form()) {
        for (Control* c : f->controls()) {
            // Option buttons of the same form and container make up one group. The others are
            // switched off before this button's Click, and they raise none themselves.
            if (c == this || c->kind() != ControlKind::OptionButton ||
                c->Container() != Container())
                continue;
            auto* other = static_cast<OptionButton*>(c);
            if (other->s_.value) {
                other->s_.value = false;
                other->changed(Property::Value);
            }
        }
    }
    raise(Event::Click, on_click);
}

void OptionButton::user_click() {
    if (!accepts_user()) return;
    SetFocus();
    // Clicking a button that is already on moves the focus but raises no Click.
    Value(true);
}

} // namespace ui
