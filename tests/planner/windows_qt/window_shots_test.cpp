// The main program's side windows drawn by the Qt backend under the offscreen platform: each
// layout written as a PNG (kept in the temporary folder for a look) and checked not blank.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "planner/data/frm_manager.h"
#include "planner/data/loaders/loading.h"
#include "planner/data/program.h"
#include "planner/windows/frm_metar.h"
#include "planner/windows/frm_schedule.h"
#include "planner/windows/frm_wind.h"
#include "platform/qt/canvas_render.h"
#include "platform/qt/caption_check.h"
#include "platform/qt/form_window.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/screenshot.h"
#include "platform/ui/test_host.h"
#include "shared/uwx/uwx_create.h"
#include "shared/uwx/uwx_fields.h"
#include "tests/platform/qt/test_app.h"

namespace {

namespace fs = std::filesystem;

// The folder outlives the run, and create_directories accepts one that is already there, so each
// test can call this again and a later run replaces pictures of the same name.
fs::path Shots() {
    const fs::path p = fs::temp_directory_path() / "travenor_window_shots";
    fs::create_directories(p);
    return p;
}

// Every caption and text line of a shown window whole.
void Expect_Whole_Captions(const QWidget& window) {
    // ADD_FAILURE does not end the test, so one run names all the cut captions, each with its
    // reason.
    for (const qtui::HiddenCaption& c : qtui::hidden_captions(window))
        ADD_FAILURE() << c.control.toStdString() << " \"" << c.text.toStdString()
                      << "\" is not whole: " << c.why.toStdString();
}

// A bare installation folder that lives as long as the object. The process id in the name keeps
// runs side by side apart, and leftovers are cleared first. Declare it before the host and the
// program: locals are destroyed in reverse order, so the folder is then removed after them, also
// when an ASSERT ends the test early.
struct Install {
    fs::path dir;
    explicit Install(const std::string& name) {
        dir = fs::temp_directory_path() / (name + "_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "Weather" / "UWX");
    }
    ~Install() { fs::remove_all(dir); }
};

// One form is drawn in both its layouts, one after the other, over a grid file written before the
// program and the form are made.
TEST(WindowShots, UpperWindEditorInBothLayouts) {
    qtui_test::app();
    Install inst("shots_wind");
    shared::uwx::write_grid(
        platform::fs::Place::in_own_folder(inst.dir / "Weather" / "UWX" / "MANUAL.UWB"), 5,
        shared::uwx::realistic_field(12));
    qtui::QtHost host;
    ui::ProgramOptions o;
    o.install_dir = inst.dir.string();
    o.host = &host;
    auto prg = std::make_unique<planner::Program>(o);
    auto wind = std::make_unique<planner::frm_Wind>(*prg);
    {
        // Standing in the inner block, this closes the windows at the block's end, before the form
        // and the program declared outside it are destroyed, and does so on a failed ASSERT as
        // well.
        struct Closed {
            qtui::QtHost& h;
            ~Closed() { h.close_windows(); }
        } closed{host};
        planner::frm_Wind& w = *wind;
        w.Load();
        w.Database_Layout();
        w.Lst_ALVL.ListIndex(5);
        w.Lst_LAT.ListIndex(8);
        w.Lst_LON.ListIndex(38);
        const QImage grid = qtui::form_image(host, w);
        ASSERT_FALSE(grid.isNull());
        EXPECT_TRUE(grid.save(QString::fromStdString((Shots() / "frm_Wind_grid.png").string())));
        EXPECT_GT(qtui_test::pixels_unlike_corner(grid), 10000);
        // This looks at the live window behind the picture, so it must come before the switch to
        // the other layout.
        Expect_Whole_Captions(host.window(w));

        w.Waypoint_Layout();
        w.Lst_WPT.AddItem("NAT    DOGAL          340 270 0120  55N 015W 340  --2651200-052");
        w.Lst_WPT.AddItem("NAT    55N20W         340 268 0180  55N 020W 340  --2701350-053");
        const QImage wpt = qtui::form_image(host, w);
        ASSERT_FALSE(wpt.isNull());
        EXPECT_TRUE(
            wpt.save(QString::fromStdString((Shots() / "frm_Wind_waypoints.png").string())));
        // The second layout must be shorter than the first. If the switch did not reach the drawn
        // window, both pictures would have the same height and this would fail.
        EXPECT_LT(wpt.height(), grid.height());
    }
}

TEST(WindowShots, SchedulePlannerWithAFlightChosen) {
    qtui_test::app();
    Install inst("shots_schedule");
    qtui::QtHost host;
    ui::ProgramOptions o;
    o.install_dir = inst.dir.string();
    o.host = &host;
    auto prg = std::make_unique<planner::Program>(o);
    // The clock is set to midnight at the start of 15 December 2026, so the day the test is run
    // does not matter. Of the two rows below, the second's period (14 to 20 December 2026)
    // contains that day, while the first's begins in March 2027.
    prg->local_clock = shared::LocalClock::Fixed_Or_System(shared::Days_From_Civil(2026, 12, 15) *
                                                           shared::kSecondsPerDay);
    prg->frm_manager().Cbo_AIRLN.AddItem("TVA     TRAVENOR AIRWAYS    ");
    ui::ComboBox airports;
    auto sched = std::make_unique<planner::Frm_SCHEDULE>(*prg, airports);
    {
        struct Closed {
            qtui::QtHost& h;
            ~Closed() { h.close_windows(); }
        } closed{host};
        planner::Frm_SCHEDULE& w = *sched;
        w.Load();
        w.Lst_Schedule.AddItem("TVA   0777 EIDW 10.00  BIKF 11.45  1.3.5.. 2027.03.28  2027.10.30  "
                               "TRAVENOR AIRWAYS     A320-DEM-TVAS");
        w.Lst_Schedule.AddItem("TVA   0901 CYQX 02.00  EIDW 06.25  ..3.... 2026.12.14  2026.12.20  "
                               "TRAVENOR AIRWAYS     A320-DEM-TVA ");
        // Choosing the row is what fills in the flight's details. The first row departs from EIDW
        // and the second from CYQX, so the caption checked below also shows that the right row was
        // taken.
        w.Lst_Schedule.ListIndex(0);
        const QImage shot = qtui::form_image(host, w);
        ASSERT_FALSE(shot.isNull());
        EXPECT_TRUE(shot.save(QString::fromStdString((Shots() / "Frm_SCHEDULE.png").string())));
        EXPECT_GT(qtui_test::pixels_unlike_corner(shot), 10000);
        EXPECT_EQ(w.Lbl_DEPAPT.Caption(), "EIDW");
        EXPECT_TRUE(w.Opt_SCHED.Value());
    }
}

// The weather window is exercised twice on the same installation folder: through the Qt host for
// the panel pictures and a real PDF, then through the test host, which records the printed page so
// it can be drawn as an image.
TEST(WindowShots, WeatherPanelsAndTheReportsPrintedAsAPdf) {
    qtui_test::app();
    Install inst("shots_metar");
    fs::create_directories(inst.dir / "Weather" / "METAR");
    // Binary mode keeps the line ends as written: a bare line feed inside a report and CR LF after
    // it. The file name agrees with the headers, day 15 at 12.00. The stream is a temporary, so
    // the file is closed and complete at the end of the statement, before the program is made.
    std::ofstream(inst.dir / "Weather" / "METAR" / "20261215.12M", std::ios::binary)
        << "SA 151200\nEIDW 151200Z 24012KT 9999 FEW025 08/04 Q1012\nNOSIG\r\n"
        << "SA 151200\nBIKF 151200Z 31020KT 4000 FEW012 M08/M11 Q1032\nNOSIG\r\n";
    std::ofstream(inst.dir / "Weather" / "DEMO.WCF", std::ios::binary) << "x\r\n";
    qtui::QtHost host;
    // The PDF lands in the installation folder and is removed with it, which is why it is copied
    // out further down.
    host.set_pdf_folder(QString::fromStdString(inst.dir.string()));
    ui::ProgramOptions o;
    o.install_dir = inst.dir.string();
    o.host = &host;
    auto prg = std::make_unique<planner::Program>(o);
    auto ld = std::make_unique<planner::Loading>(*prg);
    auto metar = std::make_unique<planner::Frm_METAR>(*prg, *ld);
    ui::ListBox plan;
    plan.AddItem("TVA0052 KBOS-EIDW  FUEL 07460 TIME 05.53");
    {
        struct Closed {
            qtui::QtHost& h;
            ~Closed() { h.close_windows(); }
        } closed{host};
        planner::Frm_METAR& w = *metar;
        w.Load();
        w.Lst_OS = &plan;
        w.METAR_Last();
        // The captions are set after METAR_Last, so they are the last word before the stations are
        // added; the second names the report file written above.
        w.Lbl_Wsel(0).Caption("20261215.00U");
        w.Lbl_Wsel(4).Caption("20261215.12M");
        for (const char* code : {"EIDW", "BIKF"}) {
            w.Txt_ICAO.Text(code);
            w.Cmd_ADD_Click();
        }
        // Naming the pair type in the first entry lets the compiler deduce the list, so the others
        // can be plain braces. Each panel is brought to the front before its picture is taken.
        for (auto [panel, name] : {std::pair<ui::PictureBox*, const char*>{&w.Pic_DB, "db"},
                                   {&w.Pic_SET, "set"},
                                   {&w.Pic_OUT, "out"}}) {
            panel->ZOrder(0);
            const QImage shot = qtui::form_image(host, w);
            ASSERT_FALSE(shot.isNull());
            const std::string file = std::string("Frm_METAR_") + name + ".png";
            EXPECT_TRUE(shot.save(QString::fromStdString((Shots() / file).string())));
            EXPECT_GT(qtui_test::pixels_unlike_corner(shot), 5000) << name;
        }

        // PRINT: one page as a PDF, in the configured font.
        const auto fonts = host.printer_fonts();
        // The fonts differ from machine to machine, so the first one the host offers is used;
        // calling front on an empty list would be undefined, hence the check before it.
        ASSERT_FALSE(fonts.empty());
        prg->fman.pfont = fonts.front();
        w.Cmd_PRINT_Click();
        const QString pdf = host.last_pdf();
        ASSERT_FALSE(pdf.isEmpty());
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        EXPECT_TRUE(bytes.startsWith("%PDF"));
        // The character after "Page" is part of each pattern so that the page tree's "/Type
        // /Pages" is not counted: a file with one page object and one tree node gives 1, not 2.
        EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") +
                      bytes.count("/Type /Page/") + bytes.count("/Type /Page>"),
                  1);
        // Without the overwrite option copy_file throws when an earlier run has left a file of
        // that name.
        fs::copy_file(pdf.toStdString(), Shots() / "Frm_METAR_print.pdf",
                      fs::copy_options::overwrite_existing);
    }

    // The same page drawn as a picture, for a look at what the PDF holds.
    ui::TestHost th;
    th.set_printer_fonts({"Courier New"});
    // Only the host changes in the options, so the second program works on the same folder and
    // report file.
    o.host = &th;
    auto tprg = std::make_unique<planner::Program>(o);
    auto tld = std::make_unique<planner::Loading>(*tprg);
    planner::Frm_METAR tw(*tprg, *tld);
    tw.Load();
    tw.Lst_OS = &plan;
    tw.METAR_Last();
    tw.Txt_ICAO.Text("EIDW");
    tw.Cmd_ADD_Click();
    tprg->fman.pfont = "Courier New";
    tw.Cmd_PRINT_Click();
    ASSERT_EQ(th.printed().size(), 1u);
    ASSERT_EQ(th.printed()[0].pages.size(), 1u);
    const QImage page = qtui::canvas_image(th.printed()[0].pages[0]);
    // The strip is cut out before scaling, and scaledToWidth keeps its proportions: a page of 1800
    // by 2400 gives a strip of 1800 by 600, saved as 900 by 300.
    ASSERT_FALSE(page.isNull());
    // The top quarter, where the text stands, at a size one can look at.
    const QImage top = page.copy(0, 0, page.width(), page.height() / 4).scaledToWidth(900);
    EXPECT_TRUE(top.save(QString::fromStdString((Shots() / "Frm_METAR_print.png").string())));
    EXPECT_GT(qtui_test::pixels_unlike_corner(top), 500);
}

} // namespace
