// The base of every control: the common properties, focus, the event handlers and the guard
// that keeps a handler from running again while it runs for the same control.
#pragma once

#include <functional>
#include <string>

#include "platform/ui/observer.h"
#include "platform/ui/types.h"

namespace ui {

class Form;
class Host;

enum class ControlKind {
    Label,
    TextBox,
    CommandButton,
    CheckBox,
    OptionButton,
    Frame,
    ListBox,
    ComboBox,
    PictureBox,
    Timer,
    Menu,
    ToolBar,
    ProgressBar,
    TabStrip,
    FileListBox,
    DirListBox,
    CommonDialog,
};
const char* kind_name(ControlKind kind);

// The events a control can raise; each has its own re-entrancy guard.
enum class Event {
    Click,
    DblClick,
    Change,
    GotFocus,
    LostFocus,
    KeyDown,
    KeyPress,
    KeyUp,
    MouseDown,
    MouseMove,
    MouseUp,
    Timer,
    ButtonClick,
    PathChange,
    PatternChange,
    Paint,
};

class Control {
public:
    explicit Control(ControlKind kind);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    ControlKind kind() const { return kind_; }
    // The name it was registered under on its form, and its index in a control array (-1 when
    // it is not an element of one).
    const std::string& Name() const { return name_; }
    int Index() const { return index_; }
    Form* form() const { return form_; }
    // The frame, picture box or tab strip it sits in; nullptr for the form itself. Option
    // buttons are exclusive among those of one container.
    Control* Container() const { return container_; }
    void Container(Control* container) { container_ = container; }

    bool Enabled() const { return c_.enabled; }
    void Enabled(bool on);
    bool Visible() const { return c_.visible; }
    void Visible(bool on);
    int Left() const { return c_.left; }
    int Top() const { return c_.top; }
    int Width() const { return c_.width; }
    int Height() const { return c_.height; }
    void Left(int v) { Move(v, c_.top, c_.width, c_.height); }
    void Top(int v) { Move(c_.left, v, c_.width, c_.height); }
    void Width(int v) { Move(c_.left, c_.top, v, c_.height); }
    void Height(int v) { Move(c_.left, c_.top, c_.width, v); }
    void Move(int left, int top, int width, int height);
    const std::string& Tag() const { return c_.tag; }
    void Tag(std::string tag) { c_.tag = std::move(tag); }
    const std::string& ToolTipText() const { return c_.tooltip; }
    void ToolTipText(std::string text);
    int TabIndex() const { return c_.tab_index; }
    void TabIndex(int index) { c_.tab_index = index; }
    bool TabStop() const { return c_.tab_stop; }
    void TabStop(bool on) { c_.tab_stop = on; }
    const ui::Font& Font() const { return c_.font; }
    void Font(const ui::Font& font);
    void FontName(const std::string& name);
    void FontSize(double points);
    void FontBold(bool on);
    void FontItalic(bool on);
    Color ForeColor() const { return c_.fore_color; }
    void ForeColor(Color c);
    Color BackColor() const { return c_.back_color; }
    void BackColor(Color c);
    int MousePointer() const { return c_.mouse_pointer; }
    void MousePointer(int pointer) { c_.mouse_pointer = pointer; }

    // Moves the focus here (LostFocus of the control that had it runs first, then GotFocus).
    // Ignored for a control that cannot take the focus or is disabled or hidden.
    void SetFocus();
    bool has_focus() const;
    virtual bool can_focus() const { return false; }
    // 0 brings the control to the front of its container, 1 sends it to the back.
    void ZOrder(int position = 0);
    // Front-to-back order among siblings: higher is nearer the front.
    int z_order() const { return c_.z_order; }
    // Asks the backend for an immediate repaint (the window code's Refresh).
    void Refresh();

    // Event handlers. A kind raises only the events that belong to it.
    std::function<void()> on_click, on_dbl_click, on_change, on_got_focus, on_lost_focus;
    std::function<void(int&key_code, int shift)> on_key_down, on_key_up;
    std::function<void(int& key_ascii)> on_key_press;
    std::function<void(int button, int shift, double x, double y)> on_mouse_down, on_mouse_move,
        on_mouse_up;

    // User actions, for backends and the script driver. A disabled or hidden control ignores
    // them. user_click takes the focus first when the control can, so that LostFocus of the
    // previous control runs before this control's Click.
    virtual void user_click();
    virtual void user_dbl_click();
    void user_mouse_down(int button, int shift, double x, double y);
    void user_mouse_move(int button, int shift, double x, double y);
    void user_mouse_up(int button, int shift, double x, double y);
    bool accepts_user() const;

    // Registration, done by Form::add and ControlArray.
    void attach(Form* form, std::string name, int index);

    // The state as designed is kept at the first load of the form and put back when the form
    // unloads, so that the next load starts afresh.
    virtual void save_design() = 0;
    virtual void restore_design() = 0;

    // The host of the form this control sits on; nullptr when it is on none.
    Host* host() const;

protected:
    friend class Form;
    // Runs the handler unless the form is not loaded, the program has ended or the same event
    // already runs for this control. Returns whether it ran.
    bool raise(Event event, const std::function<void()>& handler);
    template <class F, class... A> bool raise_with(Event event, const F& handler, A&... args) {
        if (!handler) return false;
        return raise(event, [&] { handler(args...); });
    }
    // Tells the observers of the form.
    void changed(Property what, int index = -1);
    void items(ItemsChange how, int index);
    void notify_canvas();
    bool events_live() const;
    // Hooks for kinds that follow their geometry or their form's host.
    virtual void moved() {}
    virtual void attached() {}

    // Common state, copied by save_design/restore_design of each kind.
    struct Common {
        bool enabled = true, visible = true, tab_stop = true;
        int left = 0, top = 0, width = 0, height = 0, tab_index = 0, z_order = 0;
        int mouse_pointer = 0;
        std::string tag, tooltip;
        ui::Font font;
        Color fore_color = 0x000000, back_color = 0xC0C0C0;
    };
    Common save_common() const;
    void restore_common(const Common& c);

private:
    ControlKind kind_;
    std::string name_;
    int index_ = -1;
    Form* form_ = nullptr;
    Control* container_ = nullptr;
    Common c_;
    unsigned running_ = 0; // one bit per Event while its handler runs
};

// A control whose own state is one copyable struct: save_design/restore_design copy it.
template <class State> class StatefulControl : public Control {
public:
    using Control::Control;
    void save_design() override {
        design_common_ = save_common();
        design_ = s_;
    }
    void restore_design() override {
        restore_common(design_common_);
        s_ = design_;
        after_restore();
    }

protected:
    virtual void after_restore() {}
    State s_{};

private:
    Common design_common_{};
    State design_{};
};

} // namespace ui
