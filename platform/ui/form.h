// A window: its life cycle (Load, Show, ShowModal, Hide, Unload), its own properties and
// events, the registry of its controls by name, focus and tab order, and the observers that
// backends attach.
//
// A window class derives from Form, holds its controls as members, registers each in its
// constructor (add(Lst_Calc, "Lst_Calc")), sets their design properties and wires handlers:
//
//     Cmd_Calc.on_click = [this] { Cmd_Calc_Click(); };
//
// Controls raise no events while their form is not loaded (the constructor is design time).
// Touching a control of an unloaded form does not load it: window code loads the forms it
// uses. The state as designed is taken at the first Load and put back by Unload, so that the
// next Load starts afresh.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/control.h"
#include "platform/ui/observer.h"
#include "platform/ui/types.h"

namespace ui {

class Host;
class ControlArrayBase;

// Why a form is asked to unload (the mode of QueryUnload).
enum UnloadMode : int { vbFormControlMenu = 0, vbFormCode = 1, vbAppWindows = 2 };

// The character a key types, before and after the KeyPress handlers; 0 for none.
struct KeyTyped {
    int in = 0;
    int out = 0;
};

class Form {
public:
    Form(Host& host, std::string name);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& Name() const { return name_; }
    Host& host() const { return host_; }

    // Registration of controls and control arrays under their names. The tab order is the
    // order of registration unless TabIndex is set afterwards.
    void add(Control& control, std::string name);
    void add(ControlArrayBase& array, std::string name);
    // A control by name (and index for an element of a control array); nullptr when unknown.
    Control* control(std::string_view name, int index = -1) const;
    // Whether the name is a control array.
    bool is_array(std::string_view name) const;
    // Every control in the order added (array elements where they were added).
    const std::vector<Control*>& controls() const { return controls_; }

    // Life cycle.
    void Load(); // runs the load handler once until the next Unload
    // Loads if needed, shows without modality, raises Activate; the first control in tab
    // order takes the focus when none has it.
    void Show();
    void ShowModal(); // loads, shows, and returns when the form is hidden or unloaded
    void Hide();
    // Runs QueryUnload and Unload (either may cancel), hides, and puts the design back.
    // Returns false when cancelled. mode tells QueryUnload why.
    bool Unload(int mode = vbFormCode);
    bool Loaded() const { return loaded_; }
    bool Visible() const { return visible_; }
    bool is_modal() const { return modal_; }

    // Properties.
    const std::string& Caption() const { return caption_; }
    void Caption(std::string text);
    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void Left(int v) { Move(v, top_, width_, height_); }
    void Top(int v) { Move(left_, v, width_, height_); }
    void Width(int v) { Move(left_, top_, v, height_); }
    void Height(int v) { Move(left_, top_, width_, v); }
    void Move(int left, int top, int width, int height);
    // Puts the form in the middle of the screen (the host's screen size).
    void center_on_screen();
    bool KeyPreview() const { return key_preview_; }
    void KeyPreview(bool on) { key_preview_ = on; }
    bool ControlBox() const { return control_box_; }
    void ControlBox(bool on) { control_box_ = on; }
    bool MaxButton() const { return max_button_; }
    void MaxButton(bool on) { max_button_ = on; }
    bool MinButton() const { return min_button_; }
    void MinButton(bool on) { min_button_ = on; }
    int BorderStyle() const { return border_style_; }
    void BorderStyle(int style) { border_style_ = style; }
    int WindowState() const { return window_state_; }
    void WindowState(int state) { window_state_ = state; }
    bool Enabled() const { return enabled_; }
    void Enabled(bool on);
    const std::string& Tag() const { return tag_; }
    void Tag(std::string tag) { tag_ = std::move(tag); }
    Color BackColor() const { return back_color_; }
    void BackColor(Color c) { back_color_ = c; }
    int MousePointer() const { return mouse_pointer_; }
    void MousePointer(int pointer) { mouse_pointer_ = pointer; }
    // Asks the backend for an immediate repaint.
    void Refresh();

    // Focus.
    Control* ActiveControl() const { return focus_; }
    // Moves the focus (LostFocus of the old control, then GotFocus of the new). Used by
    // Control::SetFocus and the user actions.
    void focus(Control* control);

    // Form events.
    std::function<void()> on_load, on_activate;
    // Raised when the size changes while the form is loaded (the user or the code resized it).
    std::function<void()> on_resize;
    std::function<void(int& cancel)> on_unload;
    std::function<void(int& cancel, int mode)> on_query_unload;
    // With KeyPreview on, these run before the focused control's own key handlers; setting the
    // code to 0 swallows the key.
    std::function<void(int&key_code, int shift)> on_key_down, on_key_up;
    std::function<void(int& key_ascii)> on_key_press;

    // User actions, for backends and the script driver.
    // A key pressed: menu shortcuts first, then KeyDown (form with KeyPreview, then the
    // focused control), KeyPress for keys that type a character (Enter clicks the Default
    // button, Esc the Cancel button, Tab moves the focus), then KeyUp.
    // Both tell what the key typed: the character before the handlers and after them (0 when a
    // handler swallowed it), so a backend can keep its widget in step.
    KeyTyped user_key_down(int key_code, int shift = 0);
    int user_key_press(int key_ascii);
    // The close box: QueryUnload with vbFormControlMenu, then Unload.
    void user_close();
    void user_activate();
    // Tab or Shift+Tab: the next control in tab order takes the focus.
    void user_tab(bool backward = false);

    // Observers (backends, recorders). Not owned.
    void add_observer(Observer* observer);
    void remove_observer(Observer* observer);
    void notify_property(Control& control, Property what, int index);
    void notify_items(Control& control, ItemsChange how, int index);
    void notify_canvas(Control& control);
    void notify_form(FormChange what);

    // Used by ControlArray when elements are loaded or unloaded at run time.
    void attach_element(Control& control, const std::string& name, int index);
    void detach_element(Control& control);

private:
    bool raise(unsigned bit, const std::function<void()>& handler);
    std::vector<Control*> tab_order() const;
    void focus_first();
    Control* default_button(bool cancel) const;

    Host& host_;
    std::string name_;
    std::vector<Control*> controls_;
    std::map<std::string, Control*, std::less<>> by_name_;
    std::map<std::string, ControlArrayBase*, std::less<>> arrays_;
    std::vector<Observer*> observers_;
    Control* focus_ = nullptr;
    bool loaded_ = false, visible_ = false, modal_ = false, design_saved_ = false;
    bool unloading_ = false;
    std::string caption_, tag_;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool key_preview_ = false, control_box_ = true, max_button_ = true, min_button_ = true;
    bool enabled_ = true;
    int border_style_ = 2, window_state_ = 0, mouse_pointer_ = 0;
    Color back_color_ = 0xC0C0C0;
    unsigned running_ = 0;
    // the state as designed
    std::string design_caption_;
    int design_left_ = 0, design_top_ = 0, design_width_ = 0, design_height_ = 0;
};

} // namespace ui
