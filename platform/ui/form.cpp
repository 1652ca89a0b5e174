/*
 * Runs a form's life cycle, focus and keyboard input, and tells its observers about changes. Load
 * snapshots the design once and raises the load event; Show and ShowModal load first, and Unload
 * puts the design back for the next load. Keys pass from menu shortcuts to the form's preview
 * handlers, then to the focused control, then to the default or cancel button. Handlers may unload
 * the form, move the focus or end the program, so the state is checked again after many of the
 * calls that run them.
 */
#include "platform/ui/form.h"

#include <algorithm>

#include "platform/ui/buttons.h"
#include "platform/ui/control_array.h"
#include "platform/ui/host.h"
#include "platform/ui/menu.h"

namespace ui {

namespace {
// Bit positions in running_, not masks; raise shifts 1 by them.
enum FormEvent : unsigned {
    ev_load,
    ev_unload,
    ev_query_unload,
    ev_activate,
    ev_key_down,
    ev_key_press,
    ev_key_up,
};

// The character a key types, 0 for none.
int key_ascii(int key, int shift) {
    // Ctrl is tested before Shift: key 'C' gives 3 with Ctrl, 'C' with Shift and 'c' with neither.
    if (key >= 'A' && key <= 'Z') {
        if (shift & vbCtrlMask) return key - 'A' + 1;
        return (shift & vbShiftMask) ? key : key + ('a' - 'A');
    }
    if (shift & (vbCtrlMask | vbAltMask)) return 0;
    if (key >= '0' && key <= '9' && !(shift & vbShiftMask)) return key;
    switch (key) {
    case vbKeySpace:
    case vbKeyReturn:
    case vbKeyEscape:
    case vbKeyBack:
    case vbKeyTab:
        return key;
    default:
        return 0;
    }
}
} // namespace

Form::Form(Host& host, std::string name) : host_(host), name_(std::move(name)) {}

Form::~Form() = default;

void Form::add(Control& control, std::string name) {
    // The name is copied here and moved only in the last line. The form keeps a plain pointer, so
    // the control has to outlive its registration. Index -1 marks it as no array element.
    control.attach(this, name, -1);
    control.TabIndex(static_cast<int>(controls_.size()));
    controls_.push_back(&control);
    by_name_[std::move(name)] = &control;
}

void Form::add(ControlArrayBase& array, std::string name) {
    arrays_[name] = &array;
    // The array calls back attach_element for each element it already holds.
    array.attach(this, std::move(name));
}

void Form::attach_element(Control& control, const std::string& name, int index) {
    control.attach(this, name, index);
    // An element that is already registered keeps its tab index and is not announced again.
    if (std::find(controls_.begin(), controls_.end(), &control) != controls_.end()) return;
    control.TabIndex(static_cast<int>(controls_.size()));
    controls_.push_back(&control);
    for (Observer* o : std::vector<Observer*>(observers_)) o->control_added(control);
}

void Form::detach_element(Control& control) {
    // Observers hear of the removal while the control still exists; ControlArray::remove destroys
    // it right after this returns. The focus is then dropped without a LostFocus.
    for (Observer* o : std::vector<Observer*>(observers_)) o->control_removed(control);
    if (focus_ == &control) focus_ = nullptr;
    controls_.erase(std::remove(controls_.begin(), controls_.end(), &control), controls_.end());
}

Control* Form::control(std::string_view name, int index) const {
    // A negative index looks up single controls only, any other index arrays only.
    if (index < 0) {
        auto it = by_name_.find(name);
        return it == by_name_.end() ? nullptr : it->second;
    }
    auto it = arrays_.find(name);
    return it == arrays_.end() ? nullptr : it->second->element(index);
}

bool Form::is_array(std::string_view name) const {
    return arrays_.find(name) != arrays_.end();
}

bool Form::raise(unsigned bit, const std::function<void()>& handler) {
    if (!handler || !loaded_ || host_.ended()) return false;
    const unsigned mask = 1u << bit;
    // An event whose handler is still running is not raised again, though other events of the form
    // may nest inside it.
    if (running_ & mask) return false;
    running_ |= mask;
    // The destructor clears the bit even when the handler throws; otherwise the event would stay
    // blocked for good.
    struct Reset {
        unsigned& flags;
        unsigned mask;
        ~Reset() { flags &= ~mask; }
    } reset{running_, mask};
    handler();
    return true;
}

void Form::Load() {
    if (loaded_) return;
    // Taken at the first load only and before on_load runs, so what that handler changes is not
    // part of the design.
    if (!design_saved_) {
        for (Control* c : controls_) c->save_design();
        for (auto& [n, a] : arrays_) a->mark_design();
        design_caption_ = caption_;
        design_left_ = left_;
        design_top_ = top_;
        design_width_ = width_;
        design_height_ = height_;
        design_saved_ = true;
    }
    // Must be set before raising, because raise refuses events of a form that is not loaded.
    loaded_ = true;
    notify_form(FormChange::Loaded);
    raise(ev_load, on_load);
}

void Form::Show() {
    Load();
    // on_load may have unloaded the form, shown it or ended the program, so this is checked after
    // Load.
    if (!loaded_ || host_.ended() || visible_) return;
    visible_ = true;
    notify_form(FormChange::Shown);
    host_.show_form(*this);
    raise(ev_activate, on_activate);
    focus_first();
}

void Form::ShowModal() {
    Load();
    if (!loaded_ || host_.ended()) return;
    visible_ = true;
    modal_ = true;
    notify_form(FormChange::Shown);
    raise(ev_activate, on_activate);
    focus_first();
    // The activate and focus handlers may already have hidden or unloaded the form; the modal loop
    // is then not entered.
    if (visible_ && loaded_ && !host_.ended()) host_.run_modal(*this);
    modal_ = false;
}

void Form::Hide() {
    if (!visible_) return;
    // Cleared before the calls below, so that a nested Hide returns at once.
    visible_ = false;
    notify_form(FormChange::Hidden);
    host_.hide_form(*this);
}

bool Form::Unload(int mode) {
    if (!loaded_ || unloading_) return true;
    int cancel = 0;
    // Either handler can stop the unload by setting cancel to non-zero; a refusal here means
    // on_unload does not run. Up to that point nothing has been changed by the unload itself.
    if (on_query_unload) raise(ev_query_unload, [&] { on_query_unload(cancel, mode); });
    if (cancel) return false;
    if (on_unload) raise(ev_unload, [&] { on_unload(cancel); });
    if (cancel) return false;
    // Makes an Unload called from an observer or the host during the teardown return true without
    // starting a second one.
    unloading_ = true;
    Hide();
    loaded_ = false;
    focus_ = nullptr;
    // Run-time elements go first: they may have no saved design to restore, and removing them
    // changes controls_, which the next loop walks.
    for (auto& [n, a] : arrays_) a->drop_run_time();
    for (Control* c : controls_) c->restore_design();
    caption_ = design_caption_;
    left_ = design_left_;
    top_ = design_top_;
    width_ = design_width_;
    height_ = design_height_;
    unloading_ = false;
    // Sent last, so observers find the form unloaded and its design restored.
    notify_form(FormChange::Unloaded);
    return true;
}

void Form::Caption(std::string text) {
    if (caption_ == text) return;
    caption_ = std::move(text);
    notify_form(FormChange::Caption);
}

void Form::Move(int left, int top, int width, int height) {
    if (left == left_ && top == top_ && width == width_ && height == height_) return;
    // Compares the sizes after clamping: a width of -50 on a form already 0 wide is no resize.
    const bool resized = std::max(width, 0) != width_ || std::max(height, 0) != height_;
    left_ = left;
    top_ = top;
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    notify_form(FormChange::Geometry);
    if (resized && loaded_ && on_resize) on_resize();
}

void Form::center_on_screen() {
    // A form 4000 wide on a screen 12000 wide gets left 4000; one wider than the screen gets a
    // negative left.
    Move((host_.screen_width() - width_) / 2, (host_.screen_height() - height_) / 2, width_,
         height_);
}

void Form::Enabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    notify_form(FormChange::Enabled);
}

void Form::Refresh() {
    notify_form(FormChange::Other);
}

void Form::focus(Control* control) {
    if (control == focus_) return;
    Control* old = focus_;
    // Set before LostFocus runs, so that the handler sees the new focus and may call focus itself.
    // Such a nested call wins, and this one then stops without raising GotFocus.
    focus_ = control;
    if (old) {
        old->raise(Event::LostFocus, old->on_lost_focus);
        if (focus_ != control) return; // the handler sent the focus elsewhere
    }
    if (control) {
        control->changed(Property::Focus);
        control->raise(Event::GotFocus, control->on_got_focus);
    }
}

Control* Form::default_button(bool cancel) const {
    for (Control* c : controls_) {
        // The kind check is what makes the cast below valid. Disabled or hidden buttons are passed
        // over, so the first usable match in registration order is returned.
        if (c->kind() != ControlKind::CommandButton || !c->accepts_user()) continue;
        auto* b = static_cast<CommandButton*>(c);
        if (cancel ? b->Cancel() : b->Default()) return c;
    }
    return nullptr;
}

KeyTyped Form::user_key_down(int key_code, int shift) {
    if (!loaded_ || !enabled_ || host_.ended()) return {};
    // What the key types before any handler, so a backend can tell a swallowed character.
    KeyTyped typed{key_ascii(key_code, shift), 0};
    if (typed.in == vbKeyTab) typed.in = 0;
    if (key_code != 0) {
        for (Control* c : controls_) {
            if (c->kind() != ControlKind::Menu) continue;
            auto* m = static_cast<Menu*>(c);
            // A matching shortcut uses up the key: no key handler sees it and the result reports
            // nothing typed.
            if (m->Shortcut() == Shortcut{key_code, shift}) {
                m->user_click();
                return {};
            }
        }
    }
    // Handlers get this copy by reference and may change it; setting it to 0 swallows the key and
    // ends the processing.
    int key = key_code;
    if (key_preview_ && on_key_down) raise(ev_key_down, [&] { on_key_down(key, shift); });
    if (key == 0 || !loaded_) return typed;
    if (focus_ && focus_->accepts_user()) {
        Control* target = focus_;
        target->raise_with(Event::KeyDown, target->on_key_down, key, shift);
        if (key == 0 || !loaded_) return typed;
    }
    // Worked out again from the key as the handlers left it. Key 'A' starts as {97, 0}; if a
    // handler turns it into 'B', 98 is what gets pressed and reported. If it is swallowed, {97, 0}
    // is returned.
    if (int ascii = key_ascii(key, shift)) {
        if (ascii == vbKeyTab) {
            user_tab((shift & vbShiftMask) != 0);
        } else {
            typed = {ascii, user_key_press(ascii)};
        }
    }
    if (!loaded_) return typed;
    if (key_preview_ && on_key_up) raise(ev_key_up, [&] { on_key_up(key, shift); });
    // Goes to whichever control has the focus now, which after a Tab is not the one that got
    // KeyDown.
    if (key != 0 && focus_ && focus_->accepts_user())
        focus_->raise_with(Event::KeyUp, focus_->on_key_up, key, shift);
    return typed;
}

int Form::user_key_press(int key_ascii) {
    if (!loaded_ || !enabled_ || host_.ended()) return 0;
    int ascii = key_ascii;
    if (key_preview_ && on_key_press) raise(ev_key_press, [&] { on_key_press(ascii); });
    // Returns the character as the handlers left it, 0 when one swallowed it.
    if (ascii == 0 || !loaded_) return ascii;
    if (focus_ && focus_->accepts_user()) {
        Control* target = focus_;
        target->raise_with(Event::KeyPress, target->on_key_press, ascii);
        if (ascii == 0 || !loaded_) return ascii;
    }
    // Enter and Esc press the button without moving the focus to it.
    Control* b = nullptr;
    // A focused command button takes Enter ahead of the default button. The test uses the
    // character after the handlers, so they can prevent the press or cause it.
    if (ascii == vbKeyReturn)
        b = (focus_ && focus_->kind() == ControlKind::CommandButton) ? focus_
                                                                     : default_button(false);
    else if (ascii == vbKeyEscape)
        b = default_button(true);
    if (b) static_cast<CommandButton*>(b)->Value(true);
    return ascii;
}

void Form::user_close() {
    if (!loaded_ || !control_box_) return;
    Unload(vbFormControlMenu);
}

void Form::user_activate() {
    raise(ev_activate, on_activate);
}

std::vector<Control*> Form::tab_order() const {
    std::vector<Control*> order;
    for (Control* c : controls_)
        if (c->can_focus() && c->TabStop() && c->accepts_user()) order.push_back(c);
    // The stable sort keeps controls with equal tab indices in registration order.
    std::stable_sort(order.begin(), order.end(),
                     [](Control* a, Control* b) { return a->TabIndex() < b->TabIndex(); });
    return order;
}

void Form::focus_first() {
    // A load or activate handler may already have chosen a focus, which is kept.
    if (focus_ || !visible_ || !loaded_) return;
    const std::vector<Control*> order = tab_order();
    if (!order.empty()) focus(order.front());
}

void Form::user_tab(bool backward) {
    const std::vector<Control*> order = tab_order();
    if (order.empty()) return;
    auto it = std::find(order.begin(), order.end(), focus_);
    const auto n = static_cast<long>(order.size());
    // With three controls and none focused, forward starts at -1 and lands on 0, while backward
    // starts at 0 and lands on (0 - 1 + 3) % 3 = 2. Adding n keeps the remainder from going
    // negative.
    long pos = it == order.end() ? (backward ? 0 : -1) : it - order.begin();
    pos = backward ? (pos - 1 + n) % n : (pos + 1) % n;
    focus(order[static_cast<std::size_t>(pos)]);
}

void Form::add_observer(Observer* observer) {
    // Null and repeated registrations are ignored, so an observer is told of each change once.
    if (observer && std::find(observers_.begin(), observers_.end(), observer) == observers_.end())
        observers_.push_back(observer);
}

void Form::remove_observer(Observer* observer) {
    observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
}

void Form::notify_property(Control& control, Property what, int index) {
    for (Observer* o : std::vector<Observer*>(observers_))
        o->property_changed(control, what, index);
}

void Form::notify_items(Control& control, ItemsChange how, int index) {
    for (Observer* o : std::vector<Observer*>(observers_)) o->items_changed(control, how, index);
}

void Form::notify_canvas(Control& control) {
    // Called for every item drawn: no copy of the list when one observer (or none) watches,
    // which is what a real window has; the copy guards an observer that leaves mid-loop.
    if (observers_.size() <= 1) {
        if (!observers_.empty()) observers_.front()->canvas_changed(control);
        return;
    }
    for (Observer* o : std::vector<Observer*>(observers_)) o->canvas_changed(control);
}

void Form::notify_form(FormChange what) {
    // Loops over a copy, so observers may register or leave while being told; one that leaves is
    // still called in this round.
    for (Observer* o : std::vector<Observer*>(observers_)) o->form_changed(*this, what);
}

} // namespace ui
