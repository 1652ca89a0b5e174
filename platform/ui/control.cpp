/*
 * Holds the behaviour controls share: property setters, focus, stacking order and event delivery.
 * A setter stores the new value and reports it through changed to the owning form, which is
 * skipped while the control has none. User input arrives in the user_ methods, which first ask
 * accepts_user and then go through raise, where a handler runs only if events are live and the
 * same event is not already running on this control.
 */
#include "platform/ui/control.h"

#include <algorithm>
#include <array>

#include "platform/ui/form.h"
#include "platform/ui/host.h"

namespace ui {

const char* kind_name(ControlKind kind) {
    // Indexed by the numeric value of kind without a range check, so the order must follow
    // ControlKind and a new kind needs an entry here.
    static constexpr std::array<const char*, 17> names = {
        "Label",       "TextBox",  "CommandButton", "CheckBox",   "OptionButton", "Frame",
        "ListBox",     "ComboBox", "PictureBox",    "Timer",      "Menu",         "ToolBar",
        "ProgressBar", "TabStrip", "FileListBox",   "DirListBox", "CommonDialog"};
    return names[static_cast<std::size_t>(kind)];
}

Control::Control(ControlKind kind) : kind_(kind) {}

Control::~Control() = default;

void Control::attach(Form* form, std::string name, int index) {
    form_ = form;
    name_ = std::move(name);
    index_ = index;
    // Called last, so that an override finds the form, name and index already set.
    attached();
}

Host* Control::host() const {
    return form_ ? &form_->host() : nullptr;
}

bool Control::events_live() const {
    // A control without a form can still raise events; one on a form does so only while the form
    // is loaded and the host has not ended.
    return form_ == nullptr || (form_->Loaded() && !form_->host().ended());
}

bool Control::raise(Event event, const std::function<void()>& handler) {
    if (!handler || !events_live()) return false;
    // One bit per event: a Click handler that causes another Click on the same control does not
    // run again inside itself, while a different event may still nest.
    const unsigned bit = 1u << static_cast<unsigned>(event);
    if (running_ & bit) return false;
    running_ |= bit;
    // Clears the bit in a destructor, so an exception from the handler does not leave the event
    // blocked. The control must outlive its handler, since the flag lives in it.
    struct Reset {
        unsigned& flags;
        unsigned bit;
        ~Reset() { flags &= ~bit; }
    } reset{running_, bit};
    handler();
    return true;
}

void Control::changed(Property what, int index) {
    if (form_) form_->notify_property(*this, what, index);
}

void Control::items(ItemsChange how, int index) {
    if (form_) form_->notify_items(*this, how, index);
}

void Control::notify_canvas() {
    if (form_) form_->notify_canvas(*this);
}

void Control::Enabled(bool on) {
    // Setting the same value again is silent; the other setters that compare first work this way
    // too.
    if (c_.enabled == on) return;
    c_.enabled = on;
    changed(Property::Enabled);
}

void Control::Visible(bool on) {
    if (c_.visible == on) return;
    c_.visible = on;
    changed(Property::Visible);
}

void Control::Move(int left, int top, int width, int height) {
    if (left == c_.left && top == c_.top && width == c_.width && height == c_.height) return;
    c_.left = left;
    c_.top = top;
    c_.width = width < 0 ? 0 : width;
    c_.height = height < 0 ? 0 : height;
    // Runs once the new geometry is stored and before the form hears of it.
    moved();
    changed(Property::Geometry);
}

void Control::ToolTipText(std::string text) {
    if (c_.tooltip == text) return;
    c_.tooltip = std::move(text);
    changed(Property::ToolTip);
}

void Control::Font(const ui::Font& font) {
    if (c_.font == font) return;
    c_.font = font;
    changed(Property::Font);
}

void Control::FontName(const std::string& name) {
    // Edits a copy and passes it to Font, which does the comparison and the notification for all
    // the font setters.
    ui::Font f = c_.font;
    f.name = name;
    Font(f);
}

void Control::FontSize(double points) {
    ui::Font f = c_.font;
    f.size = points;
    Font(f);
}

void Control::FontBold(bool on) {
    ui::Font f = c_.font;
    f.bold = on;
    Font(f);
}

void Control::FontItalic(bool on) {
    ui::Font f = c_.font;
    f.italic = on;
    Font(f);
}

void Control::ForeColor(Color c) {
    if (c_.fore_color == c) return;
    c_.fore_color = c;
    changed(Property::Colors);
}

void Control::BackColor(Color c) {
    if (c_.back_color == c) return;
    c_.back_color = c;
    changed(Property::Colors);
}

void Control::SetFocus() {
    if (!form_ || !can_focus() || !accepts_user()) return;
    form_->focus(this);
}

bool Control::has_focus() const {
    return form_ && form_->ActiveControl() == this;
}

void Control::ZOrder(int position) {
    int top = 0, bottom = 0;
    if (form_) {
        for (Control* c : form_->controls()) {
            // Only siblings in the same container count, and the control's own old position does
            // not.
            if (c == this || c->Container() != container_) continue;
            top = std::max(top, c->z_order());
            bottom = std::min(bottom, c->z_order());
        }
    }
    // Position 0 goes above the highest sibling, any other value below the lowest. Both limits
    // start at 0, so siblings at 3 and 5 give 6 for the front and -1 for the back.
    c_.z_order = position == 0 ? top + 1 : bottom - 1;
    changed(Property::ZOrder);
}

void Control::Refresh() {
    changed(Property::Refresh);
}

bool Control::accepts_user() const {
    if (form_ && (!form_->Loaded() || !form_->Enabled())) return false;
    // Walks up through the containers, so a disabled or hidden frame also blocks the controls
    // inside it.
    for (const Control* c = this; c; c = c->container_)
        if (!c->c_.enabled || !c->c_.visible) return false;
    return true;
}

void Control::user_click() {
    if (!accepts_user()) return;
    // Focus moves before Click is raised, so the handler runs after the focus change.
    if (can_focus()) SetFocus();
    raise(Event::Click, on_click);
}

void Control::user_dbl_click() {
    if (!accepts_user()) return;
    raise(Event::DblClick, on_dbl_click);
}

void Control::user_mouse_down(int button, int shift, double x, double y) {
    if (!accepts_user()) return;
    if (can_focus()) SetFocus();
    raise_with(Event::MouseDown, on_mouse_down, button, shift, x, y);
}

void Control::user_mouse_move(int button, int shift, double x, double y) {
    if (!accepts_user()) return;
    raise_with(Event::MouseMove, on_mouse_move, button, shift, x, y);
}

void Control::user_mouse_up(int button, int shift, double x, double y) {
    if (!accepts_user()) return;
    raise_with(Event::MouseUp, on_mouse_up, button, shift, x, y);
}

Control::Common Control::save_common() const {
    return c_;
}

void Control::restore_common(const Common& c) {
    c_ = c;
    // One notification covers the whole replaced state, instead of one for each property.
    changed(Property::Other);
}

} // namespace ui
