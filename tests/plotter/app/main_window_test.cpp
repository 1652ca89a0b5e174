// The map window: the status line and the clicks, Auto Redraw, the route groups, the file
// commands and their names, and the help boxes.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "plotter/app/procedure_file_name.h"
#include "plotter/geo/coord_text.h"
#include "shared/ps1/ps1_records.h"
#include "tests/plotter/app/ortelia_fixture.h"
#include "tests/plotter/ps1_files.h"

namespace ortelia_test {
namespace {

class MainWindowTest : public OrteliaTest {
protected:
    plotter::MainWin& w() { return frame().Client; }
    bool Checked(int command) { return frame().MenuItem(command)->Checked(); }
    // Paints, so that the projection is that of the view.
    void Paint() { ui::paint_invalidated(frame()); }
    int cx() { return w().drawing_width() / 2; }
    int cy() { return w().drawing_height() / 2; }
    std::string Status() { return frame().MessageBar.Caption(); }
};

TEST(ProcedureFileName, SidRunwayFromTheExtension) {
    struct Case {
        const char* extension;
        bool sid;
        int runway, side;
    };
    const Case cases[] = {
        {".04L", true, 4, 1},
        {".27", true, 27, 0},
        {".09C", true, 9, 2},
        {".36R", true, 36, 3},
        {".27X", true, 27, 0},
        // The fourth character also when more follow.
        {".04LX", true, 4, 1},
        {".22RIGHT", true, 22, 3},
        {".A", true, 36, 0},
        {".", true, 36, 0},
        {"", true, 36, 0},
        // Not two digits after the dot: no runway number from character codes.
        {".SID", true, 36, 0},
        {".2L", true, 36, 0},
        {".04L", false, 36, 0},
    };
    for (const Case& c : cases) {
        int runway = -1, side = -1;
        plotter::SidRunway(c.sid, c.extension, runway, side);
        EXPECT_EQ(runway, c.runway) << c.extension;
        EXPECT_EQ(side, c.side) << c.extension;
    }
    EXPECT_TRUE(plotter::IsSidExtension(".SID"));
    EXPECT_TRUE(plotter::IsSidExtension(".04L"));
    for (const char* e : {".APP", ".ARR", ".ROU"}) EXPECT_FALSE(plotter::IsSidExtension(e));
}

TEST(ProcedureFileName, ThePartsOfTheName) {
    EXPECT_EQ(plotter::FileFolder("C:\\PS13\\deparr\\EGLL\\BPK7F.27"), "C:\\PS13\\deparr\\EGLL\\");
    EXPECT_EQ(plotter::FileNameWithExtension("/x/y\\BPK7F.27"), "BPK7F.27");
    EXPECT_EQ(plotter::FileExtension("/x/y.d\\BPK7F"), "");
    EXPECT_EQ(plotter::FileExtension("a\\b.c.04L"), ".04L");
    EXPECT_EQ(plotter::FolderName("C:\\PS13\\deparr\\egll\\BPK7F.27"), "egll");
    EXPECT_EQ(plotter::FolderName("/tmp/demo\\PS1\\EGLL\\X.SID"), "EGLL");
    // A file in a root folder has no folder name.
    EXPECT_EQ(plotter::FolderName("C:\\BPK7F.27"), "");
    EXPECT_EQ(plotter::FolderName("\\BPK7F.27"), "");
    EXPECT_EQ(plotter::FolderName("BPK7F.27"), "");
    EXPECT_EQ(std::string(plotter::MonthAbbreviation(12)), "DEC");
    EXPECT_EQ(std::string(plotter::MonthAbbreviation(13)), "");
    EXPECT_EQ(std::string(plotter::MonthAbbreviation(0)), "???");
}

TEST_F(MainWindowTest, TheStatusLine) {
    Start();
    Paint();
    w().MouseMove(cx(), cy());
    // The map centre: no distance.
    const std::string centre = Status();
    EXPECT_EQ(centre.substr(0, 31), " 508: 332  N5000.00/W03500.00  ");
    EXPECT_NE(centre.find("0.00 NM"), std::string::npos) << centre;
    EXPECT_EQ(centre.substr(centre.size() - 11), "    0.00 NM");
    w().MouseMove(cx() + 100, cy());
    const std::string east = Status();
    EXPECT_EQ(east.substr(0, 11), " 608: 332  ");
    EXPECT_NE(east.find("  VAR "), std::string::npos);
    EXPECT_NE(east.find("\xB0W  "), std::string::npos) << east; // west variation there
    w().Command(51733);                                         // Kilometer Distances
    w().MouseMove(cx() + 100, cy());
    EXPECT_EQ(Status().substr(Status().size() - 3), " KM");
    // The test pattern shows only the pixel part.
    w().Command(51692);
    w().MouseMove(3, 4);
    EXPECT_EQ(Status(), "   3:   4  ");
    // Off the globe in the orthographic view: only the pixel part too.
    w().Command(51732);
    Paint();
    w().MouseMove(2, 2);
    EXPECT_EQ(Status(), "   2:   2  ");
    w().MouseMove(cx(), cy());
    EXPECT_GT(Status().size(), 11u);
}

TEST_F(MainWindowTest, ClicksAddPositionsAndRightClickRecentres) {
    Start();
    Paint();
    w().LeftButtonDown(cx(), cy());
    EXPECT_EQ(app().GetPositionText(), " N5000.00/W03500.00");
    // A double click: its first press adds the position, the one after the double click is
    // ignored.
    app().ClearPositionText();
    w().LeftButtonDown(cx(), cy());
    w().LeftDoubleClick();
    w().LeftButtonDown(cx(), cy());
    EXPECT_EQ(app().GetPositionText(), " N5000.00/W03500.00");
    w().LeftButtonDown(cx(), cy());
    EXPECT_EQ(app().GetPositionText(), " N5000.00/W03500.00 N5000.00/W03500.00");
    // The right button re-centres, keeps the range and clears the chart's check.
    EXPECT_TRUE(Checked(51683));
    w().RightButtonUp(cx() + 200, cy());
    EXPECT_GT(w().View.centre_lon, -3500);
    EXPECT_EQ(w().View.range, 1000);
    EXPECT_FALSE(Checked(51683));
    EXPECT_TRUE(Checked(51694));
    EXPECT_TRUE(w().invalidated());
}

// Twelve clicks give more than the 199 characters the tools read: the oldest whole entries
// give way, every entry left is a whole position and the last click is the last entry.
TEST_F(MainWindowTest, ManyClicksKeepOnlyWholePositions) {
    Start();
    Paint();
    std::string last;
    for (int i = 0; i < 12; ++i) {
        const int x = cx() - 150 + 25 * i, y = cy() + 10 * i - 60;
        w().LeftButtonDown(x, y);
        double lat = 0, lon = 0;
        app().context().projection.ScreenToLatLong(x, y, lat, lon);
        last = plotter::FormatLatitude(lat) + "/" + plotter::FormatLongitude(lon);
    }
    const std::string text = app().GetPositionText();
    EXPECT_LE(text.size(), 199u);
    ASSERT_GE(text.size(), last.size() + 1);
    EXPECT_EQ(text.substr(text.size() - last.size() - 1), " " + last);
    int entries = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        ASSERT_EQ(text[at], ' ') << text;
        const std::size_t end = std::min(text.find(' ', at + 1), text.size());
        const std::string entry = text.substr(at + 1, end - at - 1);
        EXPECT_EQ(entry.size(), 18u) << entry;
        EXPECT_TRUE((entry[0] == 'N' || entry[0] == 'S') && entry[8] == '/' &&
                    (entry[9] == 'E' || entry[9] == 'W'))
            << entry;
        ++entries;
        at = end;
    }
    EXPECT_EQ(entries, 10); // 10 x 19 characters fit in 199, 11 do not
    // Distance measures from the first entry to the second, both whole.
    host.clear_boxes();
    w().Command(11848);
    EXPECT_TRUE(host.boxes().empty());
    EXPECT_EQ(w().ToolMode, 2);
    EXPECT_EQ(plotter::FormatLatitude(w().ToolPoints[0].lat) + "/" +
                  plotter::FormatLongitude(w().ToolPoints[0].lon),
              text.substr(1, 18));
    EXPECT_EQ(plotter::FormatLatitude(w().ToolPoints[1].lat) + "/" +
                  plotter::FormatLongitude(w().ToolPoints[1].lon),
              text.substr(20, 18));
}

TEST_F(MainWindowTest, MouseEventsOfTheBox) {
    Start();
    Paint();
    w().user_mouse_move(0, 0, cx(), cy());
    EXPECT_EQ(Status().substr(0, 11), " 508: 332  ");
    w().user_mouse_down(ui::vbLeftButton, 0, cx(), cy());
    EXPECT_EQ(app().GetPositionText(), " N5000.00/W03500.00");
    w().user_mouse_down(ui::vbRightButton, 0, cx(), cy()); // only the left button adds
    EXPECT_EQ(app().GetPositionText(), " N5000.00/W03500.00");
}

TEST_F(MainWindowTest, AutoRedrawOffChangesOnlyCheckMarksUntilRedraw) {
    Start();
    Paint();
    ASSERT_FALSE(w().invalidated());
    w().Command(51731); // Variation
    w().Command(51697); // Lat/Long Grid off
    EXPECT_TRUE(Checked(51731));
    EXPECT_FALSE(Checked(51697));
    EXPECT_FALSE(w().invalidated());
    w().Command(51682); // Redraw
    EXPECT_TRUE(w().invalidated());
    Paint();
    w().Command(51717); // Auto Redraw on
    EXPECT_TRUE(w().invalidated());
    Paint();
    w().Command(51697);
    EXPECT_TRUE(w().invalidated());
    // Video colour carries into the drawing colour.
    w().Command(51706);
    EXPECT_FALSE(w().drawing_color);
    w().Command(51706);
    EXPECT_TRUE(w().drawing_color);
}

TEST_F(MainWindowTest, AllRoutesOnAndOff) {
    Put("ORTELIA.CTL", "ROUTEDISPLAY 0\r\n");
    Start();
    const int groups[] = {51688, 51689, 51735, 51690, 51700, 51691, 51737, 51738};
    w().Command(51735);
    w().Command(51738);
    w().Command(51722);
    for (int g : groups) EXPECT_TRUE(Checked(g)) << g;
    for (auto f : w().Options.route_groups) EXPECT_EQ(f, 1);
    w().Command(51689);
    w().Command(51723);
    for (int g : groups) EXPECT_FALSE(Checked(g)) << g;
    for (auto f : w().Options.route_groups) EXPECT_EQ(f, 0);
}

TEST_F(MainWindowTest, HelpBoxes) {
    Start();
    w().Command(51713);
    w().Command(11852);
    w().Command(51712);
    ASSERT_EQ(host.boxes().size(), 3u);
    EXPECT_EQ(host.boxes()[0].title, "WELCOME");
    EXPECT_EQ(host.boxes()[0].text,
              "Help will be here sometime ...\nFor now, see file ORTELIA.DOC");
    EXPECT_EQ(host.boxes()[1].title, "ABOUT DAFIF");
    EXPECT_EQ(host.boxes()[1].text.rfind("This product was developed using DAFIF(tm), a product "
                                         "of the\nNational Imagery and Mapping Agency.",
                                         0),
              0u);
    EXPECT_NE(host.boxes()[1].text.find("(10 U.S.C. 425)\n\nYou can download the DAFIF database "
                                        "from "),
              std::string::npos);
    EXPECT_EQ(host.boxes()[1].text.substr(host.boxes()[1].text.size() - 38),
              "\n - about 20 Mb, or 75 minutes at 56K.");
    EXPECT_EQ(host.boxes()[2].title, "ABOUT");
    EXPECT_EQ(host.boxes()[2].text.rfind("ORTELIA version 17.\n", 0), 0u);
    EXPECT_NE(host.boxes()[2].text.find("\nPS1(tm) data, and DAFIF(tm) data."), std::string::npos);
    for (const auto& b : host.boxes()) EXPECT_EQ(b.style, ui::vbOKOnly);
}

TEST_F(MainWindowTest, ReadingTracks) {
    Put("ORTELIA.CTL", "NatTrackDir " + dir().string() + "\\TRACKS\r\n");
    sfs::create_directories(dir() / "TRACKS");
    std::ofstream(dir() / "TRACKS" / "TODAY.TXT", std::ios::binary)
        << "EASTBOUND TRACKS FLS 310/390 INCLUSIVE\r\nDEC 16/0100Z TO DEC 16/0800Z\r\n"
           "V 55/20 56/30 57/40\r\n";
    Start();
    w().Command(51753);
    w().Command(51711);
    ASSERT_TRUE(w().Loaded.procedure_view);
    host.queue_file(dir().string() + "\\tracks\\today.txt");
    w().Command(24332);
    ASSERT_EQ(host.file_dialogs().size(), 1u);
    EXPECT_EQ(host.file_dialogs()[0].init_dir, dir().string() + "\\TRACKS\\");
    EXPECT_EQ(host.file_dialogs()[0].filter,
              "HTML (*.HTM;*.HTML)|*.HTM;*.HTML|TEXT (*.TXT)|*.TXT|ALL FILES (*.*)|*.*");
    EXPECT_EQ(host.file_dialogs()[0].default_ext, "*");
    EXPECT_TRUE(host.boxes().empty());
    EXPECT_EQ(app().context().tracks.Route("V"), "55/20 56/30 57/40");
    EXPECT_EQ(w().Loaded.track_file, dir().string() + "\\tracks\\today.txt");
    EXPECT_EQ(w().track_dir, dir().string() + "\\tracks\\");
    EXPECT_FALSE(w().Loaded.procedure_view);
    // A North Atlantic message selects and checks that chart.
    EXPECT_EQ(w().View.name, "NAT");
    EXPECT_TRUE(Checked(51683));
    EXPECT_FALSE(Checked(51753));
    EXPECT_FALSE(Checked(51711));
    // The drawing shows the track: an eastbound track in red through its three points (a pixel
    // of sideways offset keeps it apart from a track over the same points).
    Paint();
    std::vector<std::pair<double, double>> red_ends;
    for (const ui::LineItem& line : ui::lines_of(w().canvas().items()))
        if (line.pen.color == ui::vbRed) {
            red_ends.emplace_back(line.x1, line.y1);
            red_ends.emplace_back(line.x2, line.y2);
        }
    ASSERT_GE(red_ends.size(), 4u);
    for (const auto& [lat, lon] :
         {std::pair{5500.0, -2000.0}, {5600.0, -3000.0}, {5700.0, -4000.0}}) {
        int x = 0, y = 0;
        ASSERT_TRUE(app().context().projection.LatLongToScreen(lat, lon, x, y));
        bool through = false;
        for (const auto& [ex, ey] : red_ends)
            if (std::abs(ex - x) <= 2 && std::abs(ey - y) <= 2) through = true;
        EXPECT_TRUE(through) << lat << " " << lon;
    }
}

TEST_F(MainWindowTest, FileDialogOutcomes) {
    Start();
    host.queue_file(std::nullopt);
    w().Command(24332);
    EXPECT_TRUE(host.boxes().empty());
    host.queue_file_failure();
    w().Command(51710);
    ASSERT_EQ(host.boxes().size(), 1u);
    EXPECT_EQ(host.boxes()[0].text, "FILE OPEN DIALOG ERROR - CAN'T ACCESS FILE");
    EXPECT_EQ(host.boxes()[0].title, "WARNING:");
    EXPECT_EQ(host.boxes()[0].style, ui::vbOKOnly | ui::vbCritical);
    host.queue_file(dir().string() + "\\NONE.TXT");
    w().Command(24332);
    host.queue_file(dir().string() + "\\NONE.ROU");
    w().Command(51728);
    ASSERT_EQ(host.boxes().size(), 3u);
    EXPECT_EQ(host.boxes()[1].title, "CAN'T OPEN FILE:");
    EXPECT_EQ(host.boxes()[1].text, dir().string() + "\\NONE.TXT");
    EXPECT_EQ(host.boxes()[2].title, "CAN'T OPEN FILE"); // the route's, without a colon
    EXPECT_TRUE(Checked(51683));                         // nothing changed
    EXPECT_EQ(w().Loaded.track_file, "");
}

TEST_F(MainWindowTest, ReadingProceduresAndRoutes) {
    sfs::create_directories(dir() / "DEPARR" / "egll");
    std::ofstream(dir() / "DEPARR" / "egll" / "BPK7F.27L", std::ios::binary)
        << std::string(22, 'x');
    std::ofstream(dir() / "DEPARR" / "egll" / "ARR.arr", std::ios::binary) << std::string(22, 'x');
    std::ofstream(dir() / "PLAN.TXT", std::ios::binary) << std::string(22, 'x');
    std::ofstream(dir() / "PLAN.PLN", std::ios::binary) << "[flightplan]\r\n";
    Start();
    host.queue_file(dir().string() + "\\DEPARR\\egll\\bpk7f.27l");
    w().Command(51710);
    // The file's bytes are no position: the reader says so and the read fails.
    ASSERT_EQ(host.boxes().size(), 1u);
    EXPECT_EQ(host.boxes()[0].text, "BAD LAT/LNG IN FILE AT WPT:  XXXXXXX");
    EXPECT_EQ(host.boxes()[0].title, dir().string() + "\\DEPARR\\egll\\bpk7f.27l");
    const plotter::LoadedState& l = w().Loaded;
    EXPECT_EQ(l.procedure_file, "BPK7F.27L");
    EXPECT_TRUE(l.sid_file);
    EXPECT_EQ(l.runway, 27);
    EXPECT_EQ(l.runway_side, 1);
    EXPECT_EQ(l.procedure.airport, "EGLL");
    EXPECT_EQ(l.route_kind, 0);
    EXPECT_EQ(w().procedure_dir, dir().string() + "\\DEPARR\\egll\\");
    EXPECT_EQ(l.file_date.size(), 11u) << l.file_date; // "16 DEC 2026"
    EXPECT_FALSE(Checked(51683));                      // the chart checks are cleared
    // The read failed: the loaded flags keep their values.
    EXPECT_FALSE(l.procedure_loaded);
    EXPECT_FALSE(l.procedure_view);
    host.queue_file(dir().string() + "\\DEPARR\\egll\\ARR.arr");
    w().Command(51710);
    EXPECT_FALSE(l.sid_file);
    EXPECT_EQ(l.runway, 36);
    // A route file of another extension is a PS1 route of kind 0.
    host.queue_file(dir().string() + "\\PLAN.TXT");
    w().Command(51728);
    EXPECT_EQ(l.route_kind, 0);
    EXPECT_FALSE(l.sid_file);
    EXPECT_EQ(l.procedure.airport, "");
    EXPECT_EQ(l.procedure_file, "PLAN.TXT");
    EXPECT_EQ(w().route_dir, dir().string() + "\\");
    ASSERT_EQ(host.boxes().size(), 3u);
    EXPECT_EQ(host.boxes()[2].text, "SKIPPING TXT/DOC FILE: " + dir().string() + "\\PLAN.TXT");
    host.queue_file(dir().string() + "\\PLAN.PLN");
    w().Command(51728);
    EXPECT_EQ(l.route_kind, 2);
    EXPECT_EQ(host.boxes().size(), 3u);
}

// A procedure whose airport no region file holds: the drawing names the airport in its box on
// the first paint, and later paints show no box again.
TEST_F(MainWindowTest, AMissingAirportIsNamedOnce) {
    std::string file;
    shared::ps1::append(file, ps1_test::Leg(1, "WPT"));
    ps1_test::WriteBytes(dir() / "DEPARR" / "EGXX" / "DEP1.27", file);
    Put("ORTELIA.CTL", "PS13Dir " + dir().string() + "\\\r\n");
    Start();
    host.queue_file(dir().string() + "\\DEPARR\\EGXX\\DEP1.27");
    w().Command(51710);
    ASSERT_TRUE(w().Loaded.procedure_loaded);
    EXPECT_EQ(w().Loaded.procedure.airport, "EGXX");
    host.clear_boxes();
    for (int i = 0; i < 3; ++i) {
        w().Invalidate();
        Paint();
    }
    int named = 0;
    for (const auto& box : host.boxes()) {
        EXPECT_EQ(box.title, "AIRPORT NOT IN DATABASE:");
        EXPECT_EQ(box.text, "EGXX");
        ++named;
    }
    EXPECT_EQ(named, 1);
    // A new file is reported again.
    host.queue_file(dir().string() + "\\DEPARR\\EGXX\\DEP1.27");
    w().Command(51710);
    host.clear_boxes();
    Paint();
    ASSERT_EQ(host.boxes().size(), 1u);
    EXPECT_EQ(host.boxes()[0].text, "EGXX");
}

// Show USER.TXT: the file is taken apart once for each version of it; an edit shows at the
// next repaint.
TEST_F(MainWindowTest, UserTextReadOnceForEachVersion) {
    Start();
    const auto long_ago = sfs::file_time_type::clock::now() - std::chrono::hours(1);
    const auto put = [&](const std::string& text, std::chrono::seconds later) {
        Put("USER.TXT", text);
        sfs::last_write_time(dir() / "USER.TXT", long_ago + later);
    };
    const auto texts = [&] {
        w().Invalidate();
        Paint();
        std::vector<std::string> out;
        for (const ui::DisplayItem& item : w().canvas().items())
            if (const auto* t = std::get_if<ui::TextItem>(&item.shape))
                if (t->text.rfind("USER ", 0) == 0) out.push_back(t->text);
        return out;
    };
    put("TEXT N5000.00/W03500.00 USER one\r\n", {});
    w().Command(11853);
    ASSERT_TRUE(w().Options.show_user);
    EXPECT_EQ(texts(), std::vector<std::string>{"USER one"});
    EXPECT_EQ(texts(), std::vector<std::string>{"USER one"});
    EXPECT_EQ(w().user_text.reads(), 1u);
    put("TEXT N5000.00/W03500.00 USER two\r\n", std::chrono::seconds(5));
    EXPECT_EQ(texts(), std::vector<std::string>{"USER two"});
    EXPECT_EQ(w().user_text.reads(), 2u);
}

// A USER.TXT too large to read is said as a chosen file too large is, once for each version of
// it, rather than leaving its layer empty without a word.
TEST_F(MainWindowTest, UserTextTooLargeIsTold) {
    Start();
    const auto path = dir() / "USER.TXT";
    const auto long_ago = sfs::file_time_type::clock::now() - std::chrono::hours(1);
    Put("USER.TXT", "");
    sfs::resize_file(path, (64u << 20) + 1); // sparse: no time to write
    sfs::last_write_time(path, long_ago);
    w().Command(11853);
    ASSERT_TRUE(w().Options.show_user);
    host.clear_boxes();
    w().Invalidate();
    Paint();
    ASSERT_EQ(host.boxes().size(), 1u);
    EXPECT_EQ(host.boxes()[0].title, "FILE TOO LARGE:");
    EXPECT_EQ(host.boxes()[0].text, "USER.TXT (more than 64 MB)");
    // Repaints of the same file say nothing more; a new version is told again.
    host.clear_boxes();
    w().Invalidate();
    Paint();
    EXPECT_TRUE(host.boxes().empty());
    sfs::resize_file(path, (64u << 20) + 2);
    sfs::last_write_time(path, long_ago + std::chrono::seconds(5));
    w().Invalidate();
    Paint();
    EXPECT_EQ(host.boxes().size(), 1u);
    // Exactly the limit is read and drawn.
    host.clear_boxes();
    Put("USER.TXT", "TEXT N5000.00/W03500.00 USER one\r\n");
    sfs::resize_file(path, 64u << 20);
    sfs::last_write_time(path, long_ago + std::chrono::seconds(10));
    w().Invalidate();
    Paint();
    EXPECT_TRUE(host.boxes().empty());
}

TEST_F(MainWindowTest, PaintPasses) {
    Start();
    // The test pattern: its page alone, over the drawing size.
    w().Command(51692);
    Paint();
    bool page = false, map = false;
    for (const ui::DisplayItem& item : w().canvas().items())
        if (const auto* t = std::get_if<ui::TextItem>(&item.shape)) {
            page |= t->text == "FIXED PITCH FONTS ON THIS SYSTEM:";
            map |= t->text.rfind("APPROXIMATE RANGE", 0) == 0;
        }
    ASSERT_TRUE(page);
    EXPECT_FALSE(map);
    w().Command(51692); // chosen again it stays: a chart ends it
    EXPECT_TRUE(w().Flags.test_pattern);
    w().Command(51683);
    EXPECT_FALSE(w().Flags.test_pattern);
    // A loaded route's extent is measured first; an extent that stays empty leaves the view.
    w().Loaded.procedure_view = 1;
    w().Loaded.route_kind = 1;
    w().Loaded.extent_fit = 1;
    w().Invalidate();
    Paint();
    EXPECT_FALSE(w().Loaded.extent_fit);
    EXPECT_EQ(w().View.range, 1000);
    EXPECT_EQ(w().View.centre_lat, 5000);
    // After a printed page the screen is drawn again.
    w().printing = 1;
    w().Paint(w().canvas());
    EXPECT_FALSE(w().printing);
    EXPECT_TRUE(w().invalidated());
    // The projection is the view's.
    double lat = 0, lon = 0;
    app().context().projection.GetProjectionCentre(lat, lon);
    EXPECT_EQ(lat, 5000);
    EXPECT_EQ(lon, -3500);
    EXPECT_EQ(app().context().projection.type(), plotter::Lambert);
    const plotter::Position centre = w().GetMapCentrePosition();
    EXPECT_EQ(centre.lat, 5000);
    EXPECT_EQ(centre.lon, -3500);
}

TEST_F(MainWindowTest, SwapDrawingSizeAndThePaintNesting) {
    Start();
    const auto before = w().SwapDrawingSize(2000, 1000);
    EXPECT_EQ(before, std::make_pair(1016, 664));
    EXPECT_EQ(w().SwapDrawingSize(before.first, before.second), std::make_pair(2000, 1000));
    Paint();
    w().WindowPosChanging();
    w().Invalidate();
    const std::size_t items = w().canvas().items().size();
    w().canvas().Line(0, 0, 1, 1);
    Paint(); // while the window moves nothing is drawn
    EXPECT_EQ(w().canvas().items().size(), items + 1);
    w().WindowPosChanged();
    EXPECT_TRUE(w().invalidated());
    Paint(); // drawn anew: the page as the first paint left it, the stray line gone
    EXPECT_EQ(w().canvas().items().size(), items);
}

} // namespace
} // namespace ortelia_test
