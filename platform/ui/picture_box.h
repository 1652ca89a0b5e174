// A picture box: a container for other controls and a canvas to draw on.
#pragma once

#include "platform/ui/canvas.h"
#include "platform/ui/control.h"

namespace ui {

struct PictureBoxState {
    bool auto_redraw = false;
    int border_style = 1;
};

class PictureBox : public StatefulControl<PictureBoxState> {
public:
    PictureBox();
    // The drawing surface; its size follows Width and Height.
    Canvas& canvas() { return canvas_; }
    const Canvas& canvas() const { return canvas_; }
    bool AutoRedraw() const { return s_.auto_redraw; }
    void AutoRedraw(bool on) { s_.auto_redraw = on; }
    int BorderStyle() const { return s_.border_style; }
    void BorderStyle(int style) { s_.border_style = style; }
    bool can_focus() const override { return true; }
    void user_click() override;
    // Raised by the backend when it repaints a box without AutoRedraw.
    std::function<void()> on_paint;
    void user_paint();
    // Marks the whole box for repainting: the backend raises Paint when it next draws (the
    // script driver before a dump). A paint clears the mark.
    void Invalidate();
    bool invalidated() const { return invalidated_; }
    void restore_design() override;

protected:
    void moved() override;
    void attached() override;

private:
    Canvas canvas_;
    bool invalidated_ = false;
};

// Raises Paint of every invalidated picture box of the form (a loaded form only).
void paint_invalidated(Form& form);

} // namespace ui
