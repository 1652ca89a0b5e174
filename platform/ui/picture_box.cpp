/*
 * Keeps the canvas in step with the control: the size and the host's font metrics go in, and
 * canvas changes come back as notifications. Invalidate only sets a mark; the handler runs later,
 * through user_paint.
 */
#include "platform/ui/picture_box.h"

#include "platform/ui/form.h"
#include "platform/ui/host.h"

namespace ui {

PictureBox::PictureBox() : StatefulControl(ControlKind::PictureBox) {
    canvas_.on_changed = [this] { notify_canvas(); };
}

void PictureBox::moved() {
    canvas_.set_size(Width(), Height());
}

void PictureBox::attached() {
    if (Host* h = host()) canvas_.set_metrics(&h->font_metrics());
}

void PictureBox::user_click() {
    if (!accepts_user()) return;
    raise(Event::Click, on_click);
}

void PictureBox::user_paint() {
    // Cleared before the handler runs, so an Invalidate made while painting marks the box again
    // instead of being lost.
    invalidated_ = false;
    raise(Event::Paint, on_paint);
}

void PictureBox::Invalidate() {
    if (invalidated_) return;
    invalidated_ = true;
    changed(Property::Invalidated);
}

void paint_invalidated(Form& form) {
    if (!form.Loaded()) return;
    for (Control* c : form.controls())
        if (c->kind() == ControlKind::PictureBox) {
            auto* box = static_cast<PictureBox*>(c);
            if (box->invalidated()) box->user_paint();
        }
}

void PictureBox::restore_design() {
    StatefulControl::restore_design();
    canvas_.set_size(Width(), Height());
    canvas_.Scale();
    canvas_.Cls();
    invalidated_ = false;
}

} // namespace ui
