/*
 * Shows a picture box as a Qt widget and passes the user's mouse actions to it. A change in the
 * box reaches the view through sync or canvas_changed, which ask Qt for a repaint; Qt later calls
 * paintEvent, which draws the box's stored canvas and calls no handler itself. A box without
 * AutoRedraw first has its paint handler run by exposed, and the widget is repainted from the
 * result. Mouse input and painting by the handler both enter the box through window_.user.
 */
#include "platform/qt/canvas_render.h"
#include "platform/qt/form_window.h"
#include "platform/qt/keys.h"
#include "platform/qt/views.h"
#include "platform/ui/picture_box.h"

#include <QMouseEvent>
#include <QPainter>

namespace qtui {
namespace {

int vb_buttons(Qt::MouseButtons b) {
    int out = 0;
    if (b & Qt::LeftButton) out |= ui::vbLeftButton;
    if (b & Qt::RightButton) out |= ui::vbRightButton;
    if (b & Qt::MiddleButton) out |= ui::vbMiddleButton;
    return out;
}

class CanvasWidget : public QWidget {
public:
    CanvasWidget(ui::PictureBox& box, FormWindow& window, QWidget* parent)
        : QWidget(parent), box_(box), window_(window) {
        // Qt then skips clearing the background before a paint, which avoids flicker but leaves
        // the painting to cover the whole widget.
        setAttribute(Qt::WA_OpaquePaintEvent);
        // Without tracking, Qt reports moves only while a button is held; a move with none held
        // passes a button value of 0.
        setMouseTracking(true);
        setFocusPolicy(Qt::ClickFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!window_.alive(&box_)) return;
        QPainter p(this);
        render_canvas(p, box_.canvas(), Placement{});
        // The frame goes on after the canvas, or the picture would cover it. Dark above and left
        // with light below and right makes the box look sunken.
        if (box_.BorderStyle() == 1) {
            p.setPen(palette().color(QPalette::Dark));
            p.drawLine(0, 0, width() - 1, 0);
            p.drawLine(0, 0, 0, height() - 1);
            p.setPen(palette().color(QPalette::Light));
            p.drawLine(width() - 1, 0, width() - 1, height() - 1);
            p.drawLine(0, height() - 1, width() - 1, height() - 1);
        }
    }
    void mousePressEvent(QMouseEvent* e) override { mouse(e, 0); }
    void mouseMoveEvent(QMouseEvent* e) override { mouse(e, 1); }
    void mouseReleaseEvent(QMouseEvent* e) override {
        // The box gets its mouse-up before the click, and a release outside the widget gives no
        // click.
        mouse(e, 2);
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
            window_.user(box_, [this] { box_.user_click(); });
    }
    void mouseDoubleClickEvent(QMouseEvent*) override {
        window_.user(box_, [this] { box_.user_dbl_click(); });
    }

private:
    void mouse(QMouseEvent* e, int what) {
        const ui::Canvas& c = box_.canvas();
        const double x = c.from_twips_x(e->position().x() * ui::twips_per_pixel);
        const double y = c.from_twips_y(e->position().y() * ui::twips_per_pixel);
        const int shift = vb_shift(e->modifiers());
        // A move reports the buttons held, so left and right together give both bits. A press or
        // release reports the one button that changed, which on release is no longer among those
        // held.
        const int button = what == 1 ? vb_buttons(e->buttons()) : vb_buttons(e->button());
        // The lambda captures locals by reference, so it must run before this method returns.
        window_.user(box_, [&] {
            if (what == 0)
                box_.user_mouse_down(button, shift, x, y);
            else if (what == 1)
                box_.user_mouse_move(button, shift, x, y);
            else
                box_.user_mouse_up(button, shift, x, y);
        });
    }
    ui::PictureBox& box_;
    FormWindow& window_;
};

class PictureView : public ControlView {
public:
    PictureView(ui::Control& c, FormWindow& w, QWidget* parent)
        : ControlView(c, w), box_(static_cast<ui::PictureBox&>(c)),
          q_(new CanvasWidget(box_, w, parent)) {
        set_widget(q_);
    }
    void sync(ui::Property what, int index) override {
        if (what == ui::Property::Invalidated) {
            // Painted once the window code that asked has returned, as a system repaints.
            QMetaObject::invokeMethod(
                q_,
                [this] {
                    // Asked again when the queued call runs, since the box may have been painted
                    // meanwhile. With q_ as context, Qt drops the call if the widget is destroyed
                    // first.
                    if (box_.invalidated()) exposed();
                },
                Qt::QueuedConnection);
            return;
        }
        ControlView::sync(what, index);
        if (what == ui::Property::Geometry || what == ui::Property::Colors ||
            what == ui::Property::Style)
            q_->update();
    }
    void canvas_changed() override {
        // While the paint handler draws, its changes request nothing here; exposed asks for one
        // repaint at the end.
        if (!painting_) q_->update();
    }
    void exposed() override {
        // A box that keeps no image of its own is drawn again by its Paint handler.
        if (box_.AutoRedraw() || !box_.on_paint || painting_ || !box_.Visible()) return;
        // Set before the handler runs, so that an exposure it causes does not start it again.
        painting_ = true;
        window_.user(box_, [this] { box_.user_paint(); });
        painting_ = false;
        q_->update();
    }

private:
    // Declared before q_, because the constructor builds the widget from box_ and members are
    // initialised in this order.
    ui::PictureBox& box_;
    CanvasWidget* q_;
    bool painting_ = false;
};

} // namespace

std::unique_ptr<ControlView> make_picture_view(ui::Control& c, FormWindow& w, QWidget* parent) {
    return std::make_unique<PictureView>(c, w, parent);
}

} // namespace qtui
