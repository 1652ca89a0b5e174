/*
 * Drives the Qt widgets of a form's window and its ui model against each other: a change in the
 * model must show in the widget, and a user's action on the widget must reach the model and its
 * handlers. The forms' handlers write what they receive into lists, which the tests compare at the
 * end. Widgets are looked up by the names the controls were added with, after Show has built the
 * window. A further test prints a canvas that holds another canvas, and checks the page by drawing
 * it on an image.
 */
#include "platform/qt/canvas_render.h"
#include "platform/qt/fonts.h"
#include "platform/qt/form_window.h"
#include "platform/qt/page_output.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/screenshot.h"
#include "platform/ui/ui.h"

#include "test_app.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QTabBar>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

// The rest of the common controls: tool bar, tab strip, progress bar, a frame of option
// buttons, a check box, a combo box and a label.
class PanelForm : public ui::Form {
public:
    ui::ToolBar Toolbar1;
    ui::TabStrip Tab_View;
    ui::ProgressBar Prg_Load;
    ui::Frame Frame_FUEL;
    ui::OptionButton Opt_Min, Opt_Eco;
    ui::CheckBox Chk_FF;
    ui::ComboBox Cbo_ACFT;
    ui::Label Lbl_Zoom;
    // One entry for each handler call, in order, so a missing, doubled or unexpected call shows
    // when the whole list is compared.
    std::vector<std::string> events;

    explicit PanelForm(ui::Host& host) : Form(host, "frmPanel") {
        add(Toolbar1, "Toolbar1");
        add(Tab_View, "Tab_View");
        add(Prg_Load, "Prg_Load");
        add(Frame_FUEL, "Frame_FUEL");
        add(Opt_Min, "Opt_Min");
        add(Opt_Eco, "Opt_Eco");
        add(Chk_FF, "Chk_FF");
        add(Cbo_ACFT, "Cbo_ACFT");
        add(Lbl_Zoom, "Lbl_Zoom");
        Caption("PANEL");
        // Sizes are in twips, 15 to a pixel, so the form is 480 by 320 pixels.
        Move(0, 0, 7200, 4800);
        Toolbar1.Move(0, 0, 7080, 480);
        Toolbar1.add_button("OPEN", "Open Sequence File ...", ui::tbrDefault, 1);
        // The separator takes a position of its own, which makes GRID button 3. Positions count
        // from 1.
        Toolbar1.add_button("", "", ui::tbrSeparator);
        Toolbar1.add_button("GRID", "Grid", ui::tbrCheck, 9);
        Toolbar1.on_button_click = [this](int pos) {
            events.push_back("button " + std::to_string(pos));
        };
        Tab_View.Move(120, 600, 3600, 1800);
        Tab_View.add_tab("TEXT");
        Tab_View.add_tab("MAP");
        Tab_View.on_click = [this] {
            events.push_back("tab " + std::to_string(Tab_View.SelectedItem()));
        };
        Prg_Load.Move(120, 2520, 3600, 255);
        Frame_FUEL.Caption("FUEL CALCULATION ");
        Frame_FUEL.Move(3840, 600, 3120, 1200);
        // Inside a container Move counts from the frame's corner, so (120, 300) lies within the
        // frame and not near the top of the form.
        Opt_Min.Container(&Frame_FUEL);
        Opt_Min.Caption("Minimum Required Fuel");
        Opt_Min.Move(120, 300, 2880, 255);
        Opt_Eco.Container(&Frame_FUEL);
        Opt_Eco.Caption("Economic Fueling");
        Opt_Eco.Move(120, 660, 2880, 255);
        Opt_Eco.on_click = [this] { events.push_back("eco"); };
        Chk_FF.Caption("Form Feed");
        Chk_FF.Move(3840, 1920, 1800, 255);
        Cbo_ACFT.Style(ui::vbComboDropdownList);
        Cbo_ACFT.Move(3840, 2280, 3120, 315);
        Cbo_ACFT.on_click = [this] { events.push_back("acft " + Cbo_ACFT.Text()); };
        Lbl_Zoom.Move(120, 2880, 3600, 255);
        Lbl_Zoom.Caption("< 480 NM >");
    }
};

class ControlsTest : public ::testing::Test {
protected:
    // Qt needs its application object before a widget can be built, so this runs ahead of each
    // test body.
    void SetUp() override { qtui_test::app(); }
};

TEST_F(ControlsTest, CommonControlsFollowTheModelAndReportTheUser) {
    qtui::QtHost host;
    PanelForm form(host);
    // Declared after the form and the host, this is destroyed before both of them.
    qtui_test::WindowsClosed closed{host};
    form.Cbo_ACFT.AddItem("A320-DEM");
    form.Cbo_ACFT.AddItem("B744-DEM");
    form.Show();
    qtui::FormWindow& w = host.window(form);

    // Tool bar: our own pictures, check buttons toggle in the model.
    auto* bar = w.findChild<QToolBar*>(QStringLiteral("Toolbar1"));
    ASSERT_NE(bar, nullptr);
    const QList<QAction*> actions = bar->actions();
    ASSERT_EQ(actions.size(), 3);
    EXPECT_TRUE(actions[1]->isSeparator());
    EXPECT_FALSE(actions[0]->icon().isNull());
    EXPECT_EQ(actions[0]->toolTip(), QStringLiteral("Open Sequence File ..."));
    // Triggering the action stands for the user's click. Action index 2 is button position 3 in
    // the model, as Qt counts from 0.
    actions[2]->trigger();
    EXPECT_TRUE(form.Toolbar1.ButtonValue(3));
    EXPECT_TRUE(actions[2]->isChecked());
    form.Toolbar1.ButtonVisible(1, false);
    EXPECT_FALSE(actions[0]->isVisible());

    // Tab strip, option buttons inside their frame, check box, combo box, progress, label.
    auto* tabs = w.findChild<QTabBar*>();
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), 2);
    // Qt's tab 1 is the model's tab 2, since SelectedItem counts from 1.
    tabs->setCurrentIndex(1);
    EXPECT_EQ(form.Tab_View.SelectedItem(), 2);

    auto* eco = w.findChild<QRadioButton*>(QStringLiteral("Opt_Eco"));
    auto* min = w.findChild<QRadioButton*>(QStringLiteral("Opt_Min"));
    ASSERT_TRUE(eco && min);
    EXPECT_EQ(eco->parentWidget(), w.findChild<QGroupBox*>(QStringLiteral("Frame_FUEL")));
    // Setting one option from code and then clicking the other shows both directions: the click
    // must clear Opt_Min in the model as well as on its widget.
    form.Opt_Min.Value(true);
    EXPECT_TRUE(min->isChecked());
    eco->click();
    EXPECT_TRUE(form.Opt_Eco.Value());
    EXPECT_FALSE(form.Opt_Min.Value());
    EXPECT_FALSE(min->isChecked());

    auto* ff = w.findChild<QCheckBox*>(QStringLiteral("Chk_FF"));
    ASSERT_NE(ff, nullptr);
    ff->click();
    EXPECT_EQ(form.Chk_FF.Value(), ui::vbChecked);

    auto* combo = w.findChild<QComboBox*>(QStringLiteral("Cbo_ACFT"));
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(combo->count(), 2);
    // Qt sends activated for a user's choice and not for a change made by code, so the test emits
    // it. The signal alone does not move the combo box, so the text checked below must have come
    // back from the model.
    emit combo->activated(1);
    EXPECT_EQ(form.Cbo_ACFT.Text(), "B744-DEM");
    EXPECT_EQ(combo->currentText(), QStringLiteral("B744-DEM"));

    form.Prg_Load.Value(25);
    // The widget counts in tenths of the model's unit, so 25 becomes 250.
    EXPECT_EQ(w.findChild<QProgressBar*>(QStringLiteral("Prg_Load"))->value(), 250);
    form.Lbl_Zoom.Caption("< 960 NM >");
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("Lbl_Zoom"))->text(),
              QStringLiteral("< 960 NM >"));
    // An "&" marks the access key unless the label shows a text of the data.
    form.Lbl_Zoom.Caption("&ZOOM W&&B");
    // A single "&" is dropped and a doubled one shows as one.
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("Lbl_Zoom"))->text(), QStringLiteral("ZOOM W&B"));
    form.Lbl_Zoom.Caption("W&B UNIT");
    // Here the "&" before the B is taken for an access key mark and vanishes from the data.
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("Lbl_Zoom"))->text(), QStringLiteral("WB UNIT"));
    // The caption is not set again: switching the property must itself redraw the label.
    form.Lbl_Zoom.UseMnemonic(false);
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("Lbl_Zoom"))->text(), QStringLiteral("W&B UNIT"));

    EXPECT_EQ(form.events, (std::vector<std::string>{"button 3", "tab 2", "eco", "acft B744-DEM"}));

    const auto dir = qtui_test::out_dir("panel_png");
    const QString png = QString::fromStdString((dir / "panel.png").string());
    ASSERT_TRUE(qtui::save_form_png(host, form, png));
    const QImage image(png);
    // The picture is 472 by 290 pixels, the form's 480 by 320 less 8 in width and 30 in height.
    EXPECT_EQ(image.size(), QSize(7200 / 15 - 8, 4800 / 15 - 30));
    EXPECT_GT(qtui_test::pixels_unlike_corner(image), 3000);
}

TEST_F(ControlsTest, MapPictureIsPrintedOnThePageAtItsPlace) {
    qtui::QtHost host;
    const auto dir = qtui_test::out_dir("map_print");
    host.set_pdf_folder(QString::fromStdString(dir.string()));
    host.set_print_target({QString(), QString(), true});
    ui::Canvas map(6000, 4500);
    // The map is 400 by 300 units on 6000 by 4500 twips, 15 twips to a unit, so the line at y =
    // 150 lies 2250 twips down, at half the height.
    map.Scale(0, 0, 400, 300);
    map.DrawWidth(2);
    map.Line(20, 150, 380, 150, ui::vbRed);
    map.DrawWidth(1);
    map.Circle(200, 150, 5, ui::vbBlue);

    const ui::PageSetup setup = host.printer_page();
    ui::Canvas page(setup.width_twips, setup.height_twips, setup.twips_per_pixel);
    page.FontName("Courier New");
    page.FontSize(10);
    page.FontBold(true);
    page.Print("              C A L C U L A T E D  R O U T E :");
    // From here coordinates count printer pixels, so the 350 below is a distance in those and not
    // in twips.
    page.ScaleMode(ui::vbPixels);
    page.PaintPicture(map, 350, 350);
    ASSERT_TRUE(host.print_document("MAP", {page}));
    EXPECT_EQ(qtui::count_pdf_pages(host.last_pdf()), 1);

    // The same page on an image at a tenth of the printer's resolution: the red route line
    // lies 350 printer pixels plus half the map's height down.
    const double k = 1.0 / (setup.twips_per_pixel * 10);
    // k is image pixels per twip. At 2.4 twips to a printer pixel, for example, it would be 1/24,
    // so ten printer pixels make one image pixel.
    QImage image(static_cast<int>(setup.width_twips * k), static_cast<int>(setup.height_twips * k),
                 QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it is filled before anything is drawn on it.
    image.fill(Qt::white);
    QPainter painter(&image);
    qtui::render_canvas(painter, page, qtui::Placement{0, 0, k});
    painter.end();
    image.save(QString::fromStdString((dir / "map_page.png").string()));
    const int y = static_cast<int>((350 * setup.twips_per_pixel + 2250) * k);
    const int x = static_cast<int>((350 * setup.twips_per_pixel + 3000) * k);
    bool red = false;
    // Two rows either way allow for rounding, and 20 pixels left of the centre keeps clear of the
    // blue circle drawn there.
    for (int dy = -2; dy <= 2 && !red; ++dy)
        red = QColor(image.pixel(x - 20, y + dy)).red() == 255 &&
              QColor(image.pixel(x - 20, y + dy)).green() == 0;
    EXPECT_TRUE(red);
    // The strip stops 30 rows above the route line, so the line cannot stand in for the printed
    // heading.
    EXPECT_GT(qtui_test::pixels_unlike_corner(image.copy(0, 0, image.width(), y - 30)), 50);
}

} // namespace

namespace {

// A frame with a tool bar of two edit boxes and a map window painted by its handler.
class EditBarForm : public ui::Form {
public:
    ui::ToolBar Bar;
    ui::PictureBox Map;
    int paints = 0;
    // The handler reads the text back from the model, so each entry also shows that the model was
    // updated before the handler ran.
    std::vector<std::string> edits;

    explicit EditBarForm(ui::Host& host) : Form(host, "FrameWin") {
        add(Bar, "ControlBar");
        add(Map, "MainWin");
        Caption("ORTELIA");
        Move(0, 0, 9000, 6000);
        Bar.Move(0, 0, 8880, 480);
        Bar.Font(ui::Font{"QuickType Mono", 8.25});
        Bar.add_button("51682", "Redraw", ui::tbrDefault, 8);
        // The edit boxes take positions 2 and 3 after the button. Their widths are in pixels,
        // unlike the twips of Move, and the last argument of the second makes it a box of several
        // lines.
        Bar.add_edit_box("999", 240);
        Bar.add_edit_box("998", 215, true);
        Bar.on_text_change = [this](int pos) { edits.push_back(Bar.ButtonText(pos)); };
        Map.Move(0, 480, 8880, 4000);
        Map.on_paint = [this] { ++paints; };
    }
};

TEST_F(ControlsTest, ToolBarEditBoxesAndAnInvalidatedPictureBox) {
    qtui::QtHost host;
    EditBarForm form(host);
    qtui_test::WindowsClosed closed{host};
    form.Show();
    qtui::FormWindow& w = host.window(form);
    auto* bar = w.findChild<QToolBar*>(QStringLiteral("ControlBar"));
    ASSERT_NE(bar, nullptr);
    auto* line = bar->findChild<QLineEdit*>();
    auto* lines = bar->findChild<QPlainTextEdit*>();
    ASSERT_TRUE(line && lines);
    EXPECT_EQ(line->width(), 240);
    EXPECT_EQ(lines->width(), 215);
    EXPECT_TRUE(qtui::is_fixed_pitch(line->font().family()));

    // The model's text shows; what the user types goes back, line ends as the suite keeps them.
    form.Bar.ButtonText(2, "N5000/W03500");
    EXPECT_EQ(line->text(), QStringLiteral("N5000/W03500"));
    // A text wider than the box shows from its start.
    form.Bar.ButtonText(2, "N5000.00/W03500.00 TO N5100.00/W03000.00");
    // QLineEdit puts the cursor at the end when its text is set, which would scroll a long text to
    // its tail.
    EXPECT_EQ(line->cursorPosition(), 0);
    form.Bar.ButtonText(3, "12.5 NM\r\n270 T");
    EXPECT_EQ(lines->toPlainText(), QStringLiteral("12.5 NM\n270 T"));
    // Texts set by the program must not come back as the user's edits.
    EXPECT_TRUE(form.edits.empty());
    // QLineEdit sends textEdited for typing and not for setText, so the test emits it with the
    // typed text.
    Q_EMIT line->textEdited(QStringLiteral("KJFK"));
    lines->setPlainText(QStringLiteral("A\nB"));
    EXPECT_EQ(form.Bar.ButtonText(2), "KJFK");
    EXPECT_EQ(form.Bar.ButtonText(3), "A\r\nB");
    EXPECT_EQ(form.edits, (std::vector<std::string>{"KJFK", "A\r\nB"}));

    // An invalidation becomes one paint once the event loop runs.
    QCoreApplication::processEvents();
    // Events already waiting were handled just above, so the count starts from a settled state.
    const int before = form.paints;
    form.Map.Invalidate();
    form.Map.Invalidate();
    // Invalidate only marks the box: two calls in a row have painted nothing yet, and together
    // they lead to one paint.
    EXPECT_EQ(form.paints, before);
    QCoreApplication::processEvents();
    EXPECT_EQ(form.paints, before + 1);
    EXPECT_FALSE(form.Map.invalidated());
}

} // namespace
