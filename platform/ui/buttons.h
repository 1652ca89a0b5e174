// Command buttons, check boxes and option buttons.
#pragma once

#include <string>

#include "platform/ui/control.h"

namespace ui {

struct CommandButtonState {
    std::string caption;
    bool is_default = false, is_cancel = false;
};

// Enter clicks a form's Default button and Esc its Cancel button (Form::user_key_down).
class CommandButton : public StatefulControl<CommandButtonState> {
public:
    CommandButton() : StatefulControl(ControlKind::CommandButton) {}
    const std::string& Caption() const { return s_.caption; }
    void Caption(std::string text);
    bool Default() const { return s_.is_default; }
    void Default(bool on) { s_.is_default = on; }
    bool Cancel() const { return s_.is_cancel; }
    void Cancel(bool on) { s_.is_cancel = on; }
    // Value(true) from code raises Click, as pressing the button does.
    void Value(bool pressed);
    bool can_focus() const override { return true; }
    void user_click() override;
};

enum CheckValue : int { vbUnchecked = 0, vbChecked = 1, vbGrayed = 2 };

struct CheckBoxState {
    std::string caption;
    int value = vbUnchecked;
};

// Setting Value from code raises Click when the value changes; the user's click toggles it.
class CheckBox : public StatefulControl<CheckBoxState> {
public:
    CheckBox() : StatefulControl(ControlKind::CheckBox) {}
    const std::string& Caption() const { return s_.caption; }
    void Caption(std::string text);
    int Value() const { return s_.value; }
    void Value(int value);
    bool can_focus() const override { return true; }
    void user_click() override;
};

struct OptionButtonState {
    std::string caption;
    bool value = false;
};

// Option buttons of one container (the form, a frame, a picture box) are exclusive. Setting
// one on, from code or by a click, turns the others of its group off and raises its own Click
// (when it was off); turning one off from code raises nothing.
class OptionButton : public StatefulControl<OptionButtonState> {
public:
    OptionButton() : StatefulControl(ControlKind::OptionButton) {}
    const std::string& Caption() const { return s_.caption; }
    void Caption(std::string text);
    bool Value() const { return s_.value; }
    void Value(bool on);
    bool can_focus() const override { return true; }
    void user_click() override;
};

} // namespace ui
