/*
 * Carries the behaviour that the views of single controls share, the choice of a view for each
 * kind of control, and the conversion of captions and line ends between the model and Qt. A view
 * hands its widget to set_widget; from then on sync copies one changed property from the model to
 * the widget, and sync_all copies the lasting ones. Both end in sync_common, which reaches colours
 * through the virtual apply_colors so that a view can colour its widget differently. The widget is
 * held by a QPointer and may vanish with its Qt parent, so it is tested before use.
 */
#include "platform/qt/control_view.h"

#include "platform/qt/colors.h"
#include "platform/qt/cp1252.h"
#include "platform/qt/fonts.h"
#include "platform/qt/form_window.h"

namespace qtui {

// Control and window are kept as references and must outlive the view. Until set_widget is called
// the widget is null and sync_common does nothing.
ControlView::ControlView(ui::Control& control, FormWindow& window)
    : window_(window), control_(control), kind_(control.kind()) {}

ControlView::~ControlView() {
    if (widget_) {
        widget_->hide();
        // Deletion waits for the event loop, so a view may be destroyed while its widget is still
        // handling an event; hide takes the widget off the screen at once.
        widget_->deleteLater();
    }
}

void ControlView::set_widget(QWidget* widget) {
    widget_ = widget;
    // hidden_captions reports a control under this name and skips widgets that have none.
    if (widget) widget->setObjectName(QString::fromStdString(control_.Name()));
}

void ControlView::sync(ui::Property what, int) {
    sync_common(what);
}

void ControlView::sync_all() {
    // Focus and Refresh are left out because they are requests, not state: replaying Focus here
    // would move the focus to each view in turn.
    for (ui::Property p : {ui::Property::Geometry, ui::Property::Enabled, ui::Property::Visible,
                           ui::Property::ToolTip, ui::Property::Font, ui::Property::Colors}) {
        sync_common(p);
    }
}

void ControlView::sync_common(ui::Property what) {
    QWidget* w = widget_;
    if (!w) return;
    const int tpp = ui::twips_per_pixel;
    switch (what) {
    case ui::Property::Geometry:
        // Integer division drops part pixels: at 15 twips a pixel, a width of 1000 becomes 66.
        w->setGeometry(control_.Left() / tpp, control_.Top() / tpp, control_.Width() / tpp,
                       control_.Height() / tpp);
        break;
    case ui::Property::Enabled:
        w->setEnabled(control_.Enabled());
        break;
    case ui::Property::Visible:
        w->setVisible(control_.Visible());
        break;
    case ui::Property::ToolTip:
        w->setToolTip(from_cp1252(control_.ToolTipText()));
        break;
    case ui::Property::Font: {
        const ui::Font& f = control_.Font();
        w->setFont(make_font({f.name, f.size, f.bold, f.italic, f.underline, false}));
        break;
    }
    case ui::Property::Colors:
        apply_colors();
        break;
    case ui::Property::Focus:
        if (!w->hasFocus()) w->setFocus(Qt::OtherFocusReason);
        break;
    case ui::Property::Refresh:
        // repaint draws before it returns, while update would wait for the event loop, so the new
        // picture appears even if the caller keeps running.
        w->repaint();
        break;
    default:
        break;
    }
}

void ControlView::apply_colors() {
    apply_palette(false);
}

void ControlView::apply_palette(bool input_control) {
    if (!widget_) return;
    // Works on a copy of the widget's present palette, so roles not set below keep their colours.
    QPalette pal = widget_->palette();
    const ui::Color back = control_.BackColor();
    // Text colours go to the active and inactive groups only; a disabled control shows the
    // system's grey text instead, as on the original platform (the style's own disabled grey
    // hardly shows on the windows' grey face). Backgrounds stay the same in every state.
    const auto set = [&pal](QPalette::ColorRole role, ui::Color c) {
        for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
            pal.setColor(g, role, to_qcolor(c));
        pal.setColor(QPalette::Disabled, role, QColor(128, 128, 128));
    };
    if (input_control) {
        // The face colour stands for the system's white of an input field.
        if (back != kFaceColor) pal.setColor(QPalette::Base, to_qcolor(back));
        set(QPalette::Text, control_.ForeColor());
    } else {
        // Without a group argument setColor fills the active, inactive and disabled groups alike.
        pal.setColor(QPalette::Window, to_qcolor(back));
        pal.setColor(QPalette::Button, to_qcolor(back));
        set(QPalette::WindowText, control_.ForeColor());
        set(QPalette::ButtonText, control_.ForeColor());
    }
    widget_->setPalette(pal);
}

QString strip_mnemonic(const QString& caption) {
    QString out;
    out.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&')) {
            // A doubled mark yields one "&" and both characters are consumed; a single one is
            // dropped, even at the very end. "A && &B&" becomes "A & B".
            if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&')) {
                out += QLatin1Char('&');
                ++i;
            }
            continue;
        }
        out += caption[i];
    }
    return out;
}

QString lines_to_qt(const std::string& text) {
    std::string t;
    t.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            t.push_back('\n');
            // Swallows the LF of a CR LF pair, so that it counts as one line end: "a\r\nb\rc"
            // becomes "a\nb\nc", while "\r\r\n" gives two.
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            t.push_back(text[i]);
        }
    }
    return from_cp1252(t);
}

std::string lines_from_qt(const QString& text) {
    // Expects lone "\n" line ends, as lines_to_qt makes them. Text that came in with bare LF or CR
    // therefore goes back with CR LF and may be longer than it was.
    const std::string t = to_cp1252(text);
    std::string out;
    // The extra sixteenth is only a guess at the CRs to be added; the string still grows if there
    // are more.
    out.reserve(t.size() + t.size() / 16);
    for (char c : t) {
        if (c == '\n')
            out += "\r\n";
        else
            out.push_back(c);
    }
    return out;
}

} // namespace qtui

#include "platform/qt/views.h"

namespace qtui {

// The caller owns the returned view and must be ready for null, which stands for a kind that has
// no widget of its own.
std::unique_ptr<ControlView> make_view(ui::Control& control, FormWindow& window, QWidget* parent) {
    using K = ui::ControlKind;
    // There is no default case, so a compiler can warn when a new kind is added without a view; a
    // value matching no case falls through to the final null.
    switch (control.kind()) {
    case K::Label:
        return make_label_view(control, window, parent);
    case K::TextBox:
        return make_text_view(control, window, parent);
    case K::CommandButton:
    case K::CheckBox:
    case K::OptionButton:
        return make_button_view(control, window, parent);
    case K::Frame:
        return make_frame_view(control, window, parent);
    case K::ProgressBar:
        return make_progress_view(control, window, parent);
    case K::ListBox:
    case K::FileListBox:
    case K::DirListBox:
        return make_list_view(control, window, parent);
    case K::ComboBox:
        return make_combo_view(control, window, parent);
    case K::PictureBox:
        return make_picture_view(control, window, parent);
    case K::ToolBar:
        return make_tool_bar_view(control, window, parent);
    case K::TabStrip:
        return make_tab_strip_view(control, window, parent);
    case K::Timer:
    case K::Menu:
    case K::CommonDialog:
        return nullptr;
    }
    return nullptr;
}

} // namespace qtui
