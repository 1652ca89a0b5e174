/*
 * Checks on a real rendering that disabled controls look different from enabled ones. The form
 * holds twins that differ in place and in Enabled, the test saves it to a PNG and reads the file
 * back, and the darkest pixel in each control's area stands for the colour of its text. The two
 * greys of each pair are then compared.
 */
#include "platform/qt/qt_host.h"
#include "platform/qt/screenshot.h"
#include "platform/ui/ui.h"

#include "test_app.h"

#include <QColor>
#include <QImage>
#include <gtest/gtest.h>

namespace {

// Two buttons, a check box and a label of the same colours, each pair once enabled and once not.
class TwinForm : public ui::Form {
public:
    ui::CommandButton Cmd_On, Cmd_Off;
    ui::CheckBox Chk_On, Chk_Off;
    ui::Label Lbl_On, Lbl_Off;

    explicit TwinForm(ui::Host& host) : Form(host, "frmTwin") {
        add(Cmd_On, "Cmd_On");
        add(Cmd_Off, "Cmd_Off");
        add(Chk_On, "Chk_On");
        add(Chk_Off, "Chk_Off");
        add(Lbl_On, "Lbl_On");
        add(Lbl_Off, "Lbl_Off");
        Caption("TWINS");
        Move(0, 0, 6000, 3000);
        Cmd_On.Move(120, 120, 2400, 480);
        Cmd_Off.Move(3000, 120, 2400, 480);
        Chk_On.Move(120, 840, 2400, 255);
        Chk_Off.Move(3000, 840, 2400, 255);
        Lbl_On.Move(120, 1320, 2400, 255);
        Lbl_Off.Move(3000, 1320, 2400, 255);
        for (ui::CommandButton* b : {&Cmd_On, &Cmd_Off}) b->Caption("NEW FILE");
        for (ui::CheckBox* c : {&Chk_On, &Chk_Off}) c->Caption("Form Feed");
        for (ui::Label* l : {&Lbl_On, &Lbl_Off}) l->Caption("ACTIVATE");
        Cmd_Off.Enabled(false);
        Chk_Off.Enabled(false);
        Lbl_Off.Enabled(false);
    }
};

// The darkest pixel of a window area, which is the text's colour on a light face.
QRgb darkest(const QImage& image, const QRect& area) {
    // White is the start value, so an area without pixels, such as one wholly off the image, comes
    // back as white and fails the check of the enabled twin.
    QRgb best = qRgb(255, 255, 255);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qGray(p) < qGray(best)) best = p;
        }
    }
    return best;
}

TEST(DisabledLook, DisabledControlsAreDrawnUnlikeEnabledOnesOfTheSameColours) {
    qtui_test::app();
    qtui::QtHost host;
    TwinForm form(host);
    // Declared after the host and the form, so it is destroyed before both.
    qtui_test::WindowsClosed closed{host};
    form.Show();
    const auto dir = qtui_test::out_dir("disabled_look");
    const QString png = QString::fromStdString((dir / "twins.png").string());
    ASSERT_TRUE(qtui::save_form_png(host, form, png));
    const QImage image(png);
    ASSERT_FALSE(image.isNull());

    // Each pair: the enabled one's text is dark, the disabled one's clearly lighter.
    struct Pair {
        const char* what;
        ui::Control& on;
        ui::Control& off;
    };
    for (const Pair& p :
         {Pair{"button", form.Cmd_On, form.Cmd_Off}, Pair{"check box", form.Chk_On, form.Chk_Off},
          Pair{"label", form.Lbl_On, form.Lbl_Off}}) {
        // Positions are in twips, 15 to a pixel, and the area is drawn in by 2 pixels on each side
        // so that a border does not count as text. Cmd_Off at 3000, 120 and 2400 by 480 gives x
        // 202, y 10, 156 wide and 28 high.
        const auto area = [&](ui::Control& c) {
            return QRect(c.Left() / 15 + 2, c.Top() / 15 + 2, c.Width() / 15 - 4,
                         c.Height() / 15 - 4)
                .intersected(image.rect());
        };
        const QRgb on = darkest(image, area(p.on));
        const QRgb off = darkest(image, area(p.off));
        EXPECT_LT(qGray(on), 80) << p.what;
        // The margin of 40 grey levels demands a visible difference, not just another shade.
        EXPECT_GT(qGray(off), qGray(on) + 40) << p.what << ": the disabled text is as dark";
    }
}

} // namespace
