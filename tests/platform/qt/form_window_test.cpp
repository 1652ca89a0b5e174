/*
 * Drives a small form through real Qt windows and checks both directions: what code sets in the
 * model shows in the widgets, and what is done to the widgets reaches the model and its handlers.
 * The tests build a host and, around it, a program that owns the form; the host adopts the program
 * before the form is shown. Actions are simulated by clicking widgets or sending key events, and
 * modal runs are steered by timers queued beforehand. Rendering to PNG and printing to PDF are
 * checked through the files they leave.
 */
#include "platform/qt/canvas_render.h"
#include "platform/qt/form_window.h"
#include "platform/qt/page_output.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/screenshot.h"
#include "platform/ui/ui.h"

#include "test_app.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// A small window: a list, a text box, two buttons, a menu and a picture box.
class SmallForm : public ui::Form {
public:
    ui::ListBox Lst_Items;
    ui::TextBox Txt_Name;
    ui::CommandButton Cmd_Add, Cmd_Close;
    ui::Menu mnu_File, mnu_Clear;
    ui::PictureBox Pic_Map;
    // A log of the handlers that ran, in order, so that tests can see missing, doubled or
    // unexpected clicks.
    std::vector<std::string> clicks;

    explicit SmallForm(ui::Host& host) : Form(host, "frmSmall") {
        add(Lst_Items, "Lst_Items");
        add(Txt_Name, "Txt_Name");
        add(Cmd_Add, "Cmd_Add");
        add(Cmd_Close, "Cmd_Close");
        add(mnu_File, "mnu_File");
        add(mnu_Clear, "mnu_Clear");
        add(Pic_Map, "Pic_Map");
        Caption("SMALL WINDOW");
        Move(0, 0, 6000, 4500);
        Lst_Items.Move(120, 120, 2400, 2400);
        Txt_Name.Move(2640, 120, 2400, 315);
        Cmd_Add.Caption("&ADD");
        Cmd_Add.Move(2640, 600, 1200, 375);
        Cmd_Close.Caption("CLOSE");
        Cmd_Close.Move(3960, 600, 1080, 375);
        Pic_Map.Move(2640, 1140, 2400, 1380);
        Pic_Map.AutoRedraw(true);
        mnu_File.Caption("&FILE");
        mnu_Clear.Caption("&Clear List");
        // Makes the item a child of the File menu, which is where menu_action looks for it.
        mnu_Clear.Parent(&mnu_File);
        Cmd_Add.on_click = [this] {
            clicks.push_back("add");
            // The text is read at the moment of the click, so the row shows what the box holds
            // then.
            Lst_Items.AddItem(Txt_Name.Text());
        };
        // Hiding is also what ends a modal run of this form.
        Cmd_Close.on_click = [this] { Hide(); };
        mnu_Clear.on_click = [this] { Lst_Items.Clear(); };
        Lst_Items.on_click = [this] { clicks.push_back("list " + Lst_Items.Text()); };
    }

    void draw() {
        ui::Canvas& c = Pic_Map.canvas();
        c.Cls();
        // The picture is 160 by 92 pixels, so with 100 units each way a unit is 1.6 pixels across
        // and 0.92 down: the centre (50, 50) falls on pixel (80, 46).
        c.Scale(0, 0, 100, 100);
        c.DrawWidth(2);
        c.Line(10, 10, 90, 90, ui::vbRed);
        c.DrawWidth(1);
        c.Circle(50, 50, 20, ui::vbBlue);
        c.CurrentX(5);
        c.CurrentY(60);
        c.FontName("Small Fonts");
        c.FontSize(6);
        c.Print("EDDF");
    }
};

class SmallProgram : public ui::Program {
public:
    explicit SmallProgram(ui::Host& host)
        : Program(ui::ProgramOptions{"", false, &host, {}}), form(host) {
        // The form is a member and is fully built before this body runs.
        register_form(form);
    }
    std::string name() const override { return "SMALL"; }
    void start() override { form.Show(); }
    SmallForm form;
};

// Finds a widget by its object name, which is the name its control was added under. A miss is
// recorded as a failure but does not stop the test, so callers still assert the pointer before
// using it.
template <class W> W* child(qtui::FormWindow& w, const char* name) {
    W* found = w.findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// Looks one level down, in the menus of the menu bar. The text must match with its ampersand, as
// in "&Clear List"; the result is null when nothing matches.
QAction* menu_action(qtui::FormWindow& w, const QString& text) {
    for (QAction* title : w.menuBar()->actions()) {
        if (!title->menu()) continue;
        for (QAction* a : title->menu()->actions()) {
            if (a->text() == text) return a;
        }
    }
    return nullptr;
}

class FormWindowTest : public ::testing::Test {
protected:
    // Widgets can't be created without an application object, so it is asked for before each test.
    void SetUp() override { qtui_test::app(); }
};

TEST_F(FormWindowTest, ShownFormFollowsTheModelAndSendsUserActionsBack) {
    qtui::QtHost host;
    SmallProgram program(host);
    // As the last of the three it is destroyed first, while the host and the program still exist.
    qtui_test::WindowsClosed closed{host};
    host.adopt(program);
    program.start();
    qtui::FormWindow& w = host.window(program.form);
    ASSERT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("SMALL WINDOW"));

    // Values set by code show at once.
    program.form.Txt_Name.Text("EDDF");
    auto* line = child<QLineEdit>(w, "Txt_Name");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text(), QStringLiteral("EDDF"));
    // Twips to pixels at 15 each: 2640, 120, 2400 and 315 become 176, 8, 160 and 21.
    EXPECT_EQ(line->geometry(), QRect(176, 8, 160, 21));

    // A click on the real button runs the model's handler; the list shows the new row.
    auto* add = child<QPushButton>(w, "Cmd_Add");
    ASSERT_NE(add, nullptr);
    add->click();
    auto* list = child<QListWidget>(w, "Lst_Items");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("EDDF"));

    // Typing reaches the text box through the model, code-set rows and the user's choice too.
    line->setFocus();
    // With all text selected, the typed character replaces "EDDF" instead of joining it.
    line->selectAll();
    // The character comes from the event's text, not from its key, so Key_L may carry a different
    // letter. It is U+00D6 in Qt and the single byte 0xD6 in the model.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_L, Qt::NoModifier, QStringLiteral("\xD6"));
    QApplication::sendEvent(line, &key);
    EXPECT_EQ(program.form.Txt_Name.Text(), "\xD6");
    program.form.Lst_Items.AddItem("LOWW");
    ASSERT_EQ(list->count(), 2);
    // Changing the row on the widget stands for the user's choice, so the model's index follows
    // and its click handler runs.
    list->setCurrentRow(1);
    EXPECT_EQ(program.form.Lst_Items.ListIndex(), 1);
    // The whole log is compared: adding LOWW by code must not have counted as a click.
    EXPECT_EQ(program.form.clicks, (std::vector<std::string>{"add", "list LOWW"}));

    // The menu item runs its handler.
    QAction* clear = menu_action(w, QStringLiteral("&Clear List"));
    ASSERT_NE(clear, nullptr);
    clear->trigger();
    EXPECT_EQ(program.form.Lst_Items.ListCount(), 0);
    EXPECT_EQ(list->count(), 0);

    // Disabled in the model, disabled on the screen; the model ignores the user then.
    program.form.Cmd_Add.Enabled(false);
    EXPECT_FALSE(add->isEnabled());
}

TEST_F(FormWindowTest, KeyPressHandlersSwallowAndChangeTypedCharacters) {
    qtui::QtHost host;
    SmallProgram program(host);
    qtui_test::WindowsClosed closed{host};
    host.adopt(program);
    program.start();
    qtui::FormWindow& w = host.window(program.form);
    // The box takes capitals only and no digits, as code boxes of the suite do.
    program.form.Txt_Name.on_key_press = [](int& k) {
        if (k >= '0' && k <= '9') k = 0;
        if (k >= 'a' && k <= 'z') k -= 'a' - 'A';
    };
    auto* line = child<QLineEdit>(w, "Txt_Name");
    ASSERT_NE(line, nullptr);
    line->setFocus();
    // The model keeps a focus of its own, so it is set along with the widget's.
    program.form.Txt_Name.SetFocus();
    const auto type = [line](Qt::Key key, const char* text) {
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, QString::fromLatin1(text));
        QApplication::sendEvent(line, &e);
    };
    type(Qt::Key_E, "e");
    type(Qt::Key_5, "5");
    type(Qt::Key_D, "d");
    type(Qt::Key_Minus, "-"); // not handled: typed as it is
    // The "e" and "d" became capitals, the "5" was dropped and the "-" passed unchanged.
    EXPECT_EQ(line->text(), QStringLiteral("ED-"));
    EXPECT_EQ(program.form.Txt_Name.Text(), "ED-");
}

TEST_F(FormWindowTest, AKeyTheFocusWidgetIgnoresReachesTheFormOnce) {
    qtui::QtHost host;
    SmallProgram program(host);
    qtui_test::WindowsClosed closed{host};
    host.adopt(program);
    program.start();
    qtui::FormWindow& w = host.window(program.form);
    program.form.KeyPreview(true);
    std::vector<int> seen;
    // Records the key codes without changing them, so the keys go on as they would without the
    // handler.
    program.form.on_key_down = [&seen](int& k, int) { seen.push_back(k); };
    const auto press = [](QWidget* to, Qt::Key key) {
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(to, &e);
    };
    // The list has no use for F4, and Qt passes the key up to the window.
    auto* list = child<QListWidget>(w, "Lst_Items");
    ASSERT_NE(list, nullptr);
    list->setFocus();
    program.form.Lst_Items.SetFocus();
    press(list, Qt::Key_F4);
    // Both the list and the window get this event, so a form told at each stop would have recorded
    // F4 twice.
    EXPECT_EQ(seen, (std::vector<int>{ui::vbKeyF4}));
    // A window without a focus widget takes its keys itself.
    seen.clear();
    list->clearFocus();
    ASSERT_EQ(w.focusWidget(), nullptr);
    press(&w, Qt::Key_F5);
    EXPECT_EQ(seen, (std::vector<int>{ui::vbKeyF5}));
}

TEST_F(FormWindowTest, FormAndPictureRenderToPngsOfTheirSize) {
    qtui::QtHost host;
    SmallProgram program(host);
    qtui_test::WindowsClosed closed{host};
    host.adopt(program);
    program.start();
    program.form.Lst_Items.AddItem("EGLL");
    program.form.Lst_Items.AddItem("KJFK");
    program.form.Txt_Name.Text("KJFK");
    program.form.draw();
    // Showing the form chose no row on its own.
    EXPECT_EQ(program.form.Lst_Items.ListIndex(), -1);
    const auto dir = qtui_test::out_dir("form_png");
    const QString form_png = QString::fromStdString((dir / "small_form.png").string());
    const QString pic_png = QString::fromStdString((dir / "small_picture.png").string());
    ASSERT_TRUE(qtui::save_form_png(host, program.form, form_png));
    ASSERT_TRUE(qtui::save_canvas_png(program.form.Pic_Map.canvas(), pic_png));

    const QImage form(form_png);
    // The form's size includes its frame and the picture does not: 400 pixels less a border on
    // each side, and 300 less both borders and the caption.
    EXPECT_EQ(form.width(), 6000 / 15 - 2 * qtui::kBorderPx);
    EXPECT_EQ(form.height(), 4500 / 15 - 2 * qtui::kBorderPx - qtui::kCaptionPx);
    EXPECT_GT(qtui_test::pixels_unlike_corner(form), 2000);

    const QImage pic(pic_png);
    ASSERT_EQ(pic.size(), QSize(160, 92));
    EXPECT_GT(qtui_test::pixels_unlike_corner(pic), 200);
    // The red diagonal passes the middle, the blue circle its right edge, around the centre.
    EXPECT_EQ(QColor(pic.pixel(80, 46)).red(), 255);
    bool blue = false;
    for (int x = 105; x <= 115 && !blue; ++x) blue = QColor(pic.pixel(x, 46)).blue() == 255;
    EXPECT_TRUE(blue);
}

TEST_F(FormWindowTest, ModalFormReturnsWhenHidden) {
    qtui::QtHost host;
    SmallProgram program(host);
    qtui_test::WindowsClosed closed{host};
    host.adopt(program);
    bool ran = false;
    // ShowModal does not return until the form is hidden, so the checks are queued first and run
    // on the event loop inside it.
    QTimer::singleShot(0, [&] {
        qtui::FormWindow* w = host.find_window(program.form);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->windowModality(), Qt::ApplicationModal);
        // An ASSERT in the lambda leaves only the lambda; this flag tells the test body that the
        // checks before it were reached and passed.
        ran = true;
        if (auto* close = w->findChild<QPushButton*>(QStringLiteral("Cmd_Close"))) close->click();
    });
    program.form.ShowModal();
    EXPECT_TRUE(ran);
    EXPECT_FALSE(program.form.Visible());
    EXPECT_FALSE(host.window(program.form).isVisible());
}

TEST_F(FormWindowTest, TimersTickOnTheEventLoopWhileTheFormIsLoaded) {
    qtui::QtHost host;
    SmallProgram program(host);
    qtui_test::WindowsClosed closed{host};
    ui::Timer Timer1;
    program.form.add(Timer1, "Timer1");
    int ticks = 0;
    Timer1.Interval(5);
    Timer1.on_timer = [&] {
        // Equality hides the form once, at the third tick; a tick after that would still raise the
        // count and fail the check below.
        if (++ticks == 3) program.form.Hide();
    };
    host.adopt(program);
    // The modal run ends when the third tick hides the form.
    program.form.ShowModal();
    EXPECT_EQ(ticks, 3);
    program.form.Unload();
    // Keeps the event loop running for 30 ms, so that a timer still alive after Unload would get
    // its chance to tick.
    QEventLoop idle;
    QTimer::singleShot(30, &idle, &QEventLoop::quit);
    idle.exec();
    EXPECT_EQ(ticks, 3);
}

TEST_F(FormWindowTest, HostPrintsPagesToAPdfWhenNoPrinterIsChosen) {
    qtui::QtHost host;
    const auto dir = qtui_test::out_dir("host_print");
    host.set_pdf_folder(QString::fromStdString(dir.string()));
    host.set_print_target({QString(), QString(), true});
    // Asked for after the print target is set, as the page should belong to that target.
    const ui::PageSetup page = host.printer_page();
    // With 1440 twips to the inch, these bounds are about 6.9 by 9.7 inches.
    EXPECT_GT(page.width_twips, 10000);
    EXPECT_GT(page.height_twips, 14000);
    std::vector<ui::Canvas> pages;
    for (int i = 0; i < 2; ++i) {
        ui::Canvas c(page.width_twips, page.height_twips, page.twips_per_pixel);
        c.FontName("Courier New");
        c.FontSize(10);
        c.CurrentX(1000);
        c.CurrentY(800);
        c.Print("COMPANY FLIGHTPLAN : PAGE " + std::to_string(i + 1));
        pages.push_back(std::move(c));
    }
    // Printed from a window, the window says where the file went.
    SmallProgram program(host);
    qtui_test::WindowsClosed closed{host};
    host.adopt(program);
    program.start();
    ASSERT_TRUE(host.print_document("FLIGHT PLAN", pages));
    // The file is named after the document, with the space turned into an underscore.
    EXPECT_EQ(host.last_pdf(), QString::fromStdString((dir / "FLIGHT_PLAN.pdf").string()));
    // The message is still open after print_document has returned, so it does not block the
    // caller; it is found as a child of the window by its object name.
    auto* told = host.window(program.form).findChild<QMessageBox*>(QStringLiteral("PrintedFile"));
    ASSERT_NE(told, nullptr) << "no word of the PDF in the window";
    EXPECT_TRUE(told->isVisible());
    EXPECT_TRUE(told->text().contains(host.last_pdf())) << told->text().toStdString();
    EXPECT_EQ(qtui::count_pdf_pages(host.last_pdf()), 2);
    // A second job does not overwrite the first.
    ASSERT_TRUE(host.print_document("FLIGHT PLAN", {pages[0]}));
    // The taken name gets a "-2", and last_pdf moves on to the new file, which is why the first
    // was examined before this job.
    EXPECT_EQ(host.last_pdf(), QString::fromStdString((dir / "FLIGHT_PLAN-2.pdf").string()));
    EXPECT_EQ(qtui::count_pdf_pages(host.last_pdf()), 1);
}

TEST_F(FormWindowTest, EndingTheProgramEndsAModalRun) {
    qtui::QtHost host;
    SmallProgram program(host);
    qtui_test::WindowsClosed closed{host};
    host.adopt(program);
    // Queued before the modal run so that it fires inside it. The form is never hidden here: the
    // end of the program alone must let ShowModal return.
    QTimer::singleShot(0, [&] { host.end_program(); });
    program.form.ShowModal();
    EXPECT_TRUE(host.ended());
}

} // namespace
