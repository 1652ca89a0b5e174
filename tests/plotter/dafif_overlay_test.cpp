// The DAFIF overlay over small extracts of our own: which classes each switch shows, the
// colours and pens, the missing file shown once, and the ORTCA figures.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/ui/canvas.h"
#include "plotter/geo/projection.h"
#include "plotter/overlay/dafif_overlay.h"
#include "plotter/overlay/dafif_records.h"
#include "tests/plotter/text_boxes.h"

namespace {

namespace fs = std::filesystem;
using namespace plotter::dafif;

// Each instance is one drawing with its own canvas, switches, fonts and list of missing files. `d`
// holds a pointer to this object's projection and a callback that captures `this`, so an Overlay
// has to stay where it was built: a copy would still draw and report through the first one.
struct Overlay {
    fs::path folder;
    ui::Canvas canvas{800 * 15, 600 * 15};
    plotter::DeviceContext dc{canvas};
    plotter::Projection projection;
    plotter::DafifDrawing d;
    plotter::DafifShown shown;
    std::vector<std::string> messages;

    // A fresh folder of the test's own, or the folder of another overlay of the test.
    explicit Overlay(const Overlay* same_files = nullptr) {
        // The folder is named after the running test alone, so two overlays in one test share
        // their files and two tests do not.
        folder = fs::temp_directory_path() / "travenor_dafif_test" /
                 ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Only whether the pointer is null matters. The first overlay of a test empties the
        // folder; a second one built with `&o` must leave it alone, or the files written through
        // `o` would be gone before it draws.
        if (!same_files) {
            fs::remove_all(folder);
            fs::create_directories(folder);
        }
        // The last but one argument is integer arithmetic: 800 * 1000 / 3000 gives 266, not
        // 266.67.
        projection.SetProjection(5000, -3000, 1.0, 3000, 6000, 0, 0, 800, 600, 800 * 1000 / 3000,
                                 plotter::Lambert);
        d.projection = &projection;
        d.map_range = 3000;
        // The three sizes differ so that a test can tell from a drawn text which font was used, as
        // the ORTCA test does with 12 for the large one.
        d.fonts.small.face.size = 7;
        d.fonts.medium.face.size = 9;
        d.fonts.large.face.size = 12;
        // `once` belongs to the caller: the first failure records the name and sets it, and a
        // later failure with the same flag adds nothing. The open mode is not used here.
        d.open = [this](platform::fs::InputFile& in, std::string_view name, std::ios::openmode,
                        bool& once) {
            in.open(folder / std::string(name));
            if (in.is_open()) return true;
            if (!once) messages.push_back(std::string(name)), once = true;
            return false;
        };
    }
    void Write(const std::string& name, const std::string& bytes) {
        // The stream is a temporary, closed at the end of the statement, so the bytes are in the
        // file before a following Draw opens it.
        std::ofstream(folder / name, std::ios::binary) << bytes;
    }
    // The same `shown` goes into each pass of this overlay, so what it remembers carries over from
    // one Draw to the next. Another overlay starts with its own.
    void Draw(int pass) { plotter::DrawDafif(dc, d, pass, shown); }
    // The texts drawn with their colours.
    std::map<std::string, ui::Color> Texts() const {
        // Keyed by text, so the order of drawing is lost and a name drawn twice counts once, with
        // the colour of its last drawing. Tests that need positions or fonts walk the canvas items
        // themselves.
        std::map<std::string, ui::Color> out;
        for (const ui::DisplayItem& i : canvas.items())
            if (const auto* t = std::get_if<ui::TextItem>(&i.shape)) out[t->text] = t->color;
        return out;
    }
    std::vector<ui::LineItem> Lines() const {
        std::vector<ui::LineItem> out;
        for (const ui::LineItem& l : ui::lines_of(canvas.items())) out.push_back(l);
        return out;
    }
};

// Each switch shows one class and not the larger ones too: 7000 goes with the first switch, 6999
// already with the second, 4000 with the third and 2999 with the last. OUT1 also has 7000, so the
// count of one text under the first switch shows that it was skipped. The 20 bytes at the end add
// no text either.
TEST(DafifOverlay, AirportClassesBySwitch) {
    Overlay o;
    o.Write("DAFA.BIN", AirportRecordOf("A700", 7000, 5300, -1000) +
                            AirportRecordOf("A699", 6999, 5300, -2000) +
                            AirportRecordOf("A400", 4000, 5300, -3000) +
                            AirportRecordOf("A299", 2999, 5300, -4000) +
                            AirportRecordOf("OUT1", 7000, 9100, -1000) + // beyond the pole
                            std::string(20, 'x'));                       // a cut record
    const std::pair<std::uint8_t plotter::DafifFlags::*, const char*> switches[] = {
        {&plotter::DafifFlags::airports7000, "A700"},
        {&plotter::DafifFlags::airports5000, "A699"},
        {&plotter::DafifFlags::airports3000, "A400"},
        {&plotter::DafifFlags::airports0, "A299"},
    };
    for (const auto& [flag, shown] : switches) {
        // A new overlay for each switch gives an empty canvas and no switch left on from the round
        // before, while the file stays the same.
        Overlay p(&o);
        p.d.flags.*flag = 1;
        p.Draw(plotter::DafifPass2);
        const auto texts = p.Texts();
        // This has to stop the test on failure, since the next lines read the first entry of the
        // map.
        ASSERT_EQ(texts.size(), 1u) << shown;
        EXPECT_EQ(texts.begin()->first, shown);
        EXPECT_EQ(texts.begin()->second, ui::RGB(165, 42, 42));
    }
}

// The ndbH switch covers more than HH: the classes U and XX come with it in the same colour, while
// MH waits for its own switch. Waypoint Q matches neither wptB nor wptT and stays out. Navaid
// names are padded to four characters ("NU  "), waypoint names are drawn as they are.
TEST(DafifOverlay, NavaidAndWaypointClasses) {
    Overlay o;
    o.Write("DAFN.BIN",
            NavaidRecordOf("VHA", "HA", 5300, -1000) + NavaidRecordOf("VL", "L ", 5300, -1500) +
                NavaidRecordOf("NHH", "HH", 5300, -2000) + NavaidRecordOf("NU", "U ", 5300, -2500) +
                NavaidRecordOf("NXX", "XX", 5300, -3000) +
                NavaidRecordOf("NMH", "MH", 5300, -3500));
    o.Write("DAFW.BIN", WaypointRecordOf("AB", 'B', 5000, -1000) +
                            WaypointRecordOf("TTTTT", 'T', 5000, -2000) +
                            WaypointRecordOf("QQQ", 'Q', 5000, -3000));
    o.d.flags.ndbH = 1;
    o.d.flags.wptB = 1;
    o.d.flags.wptT = 1;
    o.Draw(plotter::DafifPass2);
    const auto texts = o.Texts();
    const std::map<std::string, ui::Color> expected = {{"NHH ", ui::RGB(240, 112, 0)},
                                                       {"NU  ", ui::RGB(240, 112, 0)},
                                                       {"NXX ", ui::RGB(240, 112, 0)},
                                                       {"AB", ui::RGB(0, 128, 192)},
                                                       {"TTTTT", ui::RGB(160, 224, 160)}};
    EXPECT_EQ(texts, expected);

    // The same files with the other switches: MH has a slightly different orange from the H group,
    // and vorHA brings in VHA but not VL.
    Overlay mh(&o);
    mh.d.flags.ndbMH = 1;
    mh.d.flags.vorHA = 1;
    mh.Draw(plotter::DafifPass2);
    const std::map<std::string, ui::Color> only = {{"NMH ", ui::RGB(255, 128, 0)},
                                                   {"VHA ", ui::RGB(0, 0, 224)}};
    EXPECT_EQ(mh.Texts(), only);
}

TEST(DafifOverlay, WithinAChartNavaidsAreNamedBeforeWaypointsAndAirports) {
    // The waypoints and the airport at a navaid's point come first in the pass: the navaid's
    // name takes the point, the others the places left round it, in their own colours and font.
    Overlay o;
    // Six waypoints, one airport and one navaid share a single point, which makes eight names
    // competing for it.
    std::string waypoints;
    for (char c : std::string("ABCDEF"))
        waypoints += WaypointRecordOf(std::string("WPTA") + c, 'B', 5300, -1000);
    o.Write("DAFW.BIN", waypoints);
    o.Write("DAFA.BIN", AirportRecordOf("EINN", 7000, 5300, -1000));
    o.Write("DAFN.BIN", NavaidRecordOf("SHA", "HA", 5300, -1000));
    o.d.flags.wptB = o.d.flags.airports7000 = o.d.flags.vorHA = 1;
    plotter::LabelBoxes labels;
    // With label boxes attached, Write_Names has to follow the pass: the navaids are read last, so
    // who gets the point can be settled only once all names are known.
    o.d.labels = &labels;
    o.Draw(plotter::DafifPass2);
    labels.Write_Names(o.dc);
    std::vector<ui::TextItem> texts;
    for (const ui::DisplayItem& i : o.canvas.items())
        if (const auto* t = std::get_if<ui::TextItem>(&i.shape)) texts.push_back(*t);
    const auto sha = std::find_if(texts.begin(), texts.end(),
                                  [](const ui::TextItem& t) { return t.text == "SHA "; });
    ASSERT_NE(sha, texts.end());
    int x = 0, y = 0;
    ASSERT_TRUE(o.projection.LatLongToScreen(5300, -1000, x, y));
    EXPECT_EQ(sha->x, x);
    EXPECT_EQ(sha->y, y);
    EXPECT_EQ(sha->color, ui::RGB(0, 0, 224));
    // Each name in the colour and font it has outside a chart's drawing, at its point.
    Overlay alone(&o);
    // Drawn without label boxes, all eight names appear, on top of each other. This is the
    // reference for colour and font.
    alone.d.flags = o.d.flags;
    alone.Draw(plotter::DafifPass2);
    std::map<std::string, ui::TextItem> unplaced;
    for (const ui::DisplayItem& i : alone.canvas.items())
        if (const auto* t = std::get_if<ui::TextItem>(&i.shape)) unplaced.emplace(t->text, *t);
    EXPECT_EQ(unplaced.size(), 8u);
    EXPECT_GT(texts.size(), 4u); // the others as far as the places round the point go
    for (const ui::TextItem& t : texts) {
        ASSERT_TRUE(unplaced.count(t.text)) << t.text;
        EXPECT_EQ(t.color, unplaced.at(t.text).color) << t.text;
        EXPECT_TRUE(t.font == unplaced.at(t.text).font) << t.text;
    }
    EXPECT_EQ(text_boxes::Overlapping(o.canvas), std::vector<std::string>{});
}

// Four routes with four different letters and one switch on. The two lines have different pens, so
// each is a route of its own: one pale and 3 wide, one black and 2 wide.
TEST(DafifOverlay, RouteLevelsAndTheOtherLetterInBlack) {
    Overlay o;
    o.Write("DAFR.BIN", RouteRecordOf('B', 5000, -1000, 5100, -2000) +
                            RouteRecordOf('H', 5000, -2000, 5100, -3000) +
                            RouteRecordOf('L', 5000, -3000, 5100, -4000) +
                            RouteRecordOf('X', 4800, -1000, 4900, -2000));
    o.d.flags.atsHigh = 1;
    o.Draw(plotter::DafifPass1);
    const std::vector<ui::LineItem> lines = o.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].pen.color, ui::RGB(235, 236, 254));
    EXPECT_EQ(lines[0].pen.width, 3);
    EXPECT_EQ(lines[1].pen.color, ui::vbBlack);
    EXPECT_EQ(lines[1].pen.width, 2);

    Overlay off(&o); // no ATS switch: the file is not read and nothing is drawn
    off.Draw(plotter::DafifPass1);
    EXPECT_TRUE(off.Lines().empty());
}

// The waypoint file is opened before the other two, so its absence leaves the airport and the
// navaid undrawn although their files and switches are there. The second Draw repeats nothing,
// because `shown` remembers the message.
TEST(DafifOverlay, AMissingFileIsShownOnceAndEndsThePass) {
    Overlay o;
    o.Write("DAFA.BIN", AirportRecordOf("A700", 7000, 5300, -1000));
    o.Write("DAFN.BIN", NavaidRecordOf("NMH", "MH", 5300, -3500));
    o.d.flags.wptB = 1;
    o.d.flags.airports7000 = 1;
    o.d.flags.ndbMH = 1;
    o.Draw(plotter::DafifPass2);
    o.Draw(plotter::DafifPass2);
    EXPECT_EQ(o.messages, std::vector<std::string>{"DAFW.BIN"});
    EXPECT_TRUE(o.Texts().empty());

    // A missing ORTCA file skips only its own layer; a missing route file the whole pass.
    Overlay r(&o);
    r.d.flags.ortca = 1;
    r.Draw(plotter::DafifPass1);
    // ORTCA is still on and still missing, but its message is not repeated. That DAFR.BIN is asked
    // for at all shows that the pass went on after the ORTCA layer.
    r.d.flags.atsLow = 1;
    r.Draw(plotter::DafifPass1);
    // The outer parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(r.messages, (std::vector<std::string>{"DAFORTCA.TXT", "DAFR.BIN"}));
}

TEST(DafifOverlay, OrtcaFiguresAndSections) {
    // Keywords and hemisphere letters count in either case, and leading blanks, comments and empty
    // lines are passed over. A section can come back later in the file: size 1 stands here twice
    // and both parts are used. The 99 in the last line must not appear in any result.
    const std::string grid = "# terrain clearance\n"
                             "\n"
                             "quadrangle_size 1\n"
                             "N5030.00 W02030.00 125\n"
                             "QUADRANGLE_SIZE 5\n"
                             "  n5230 w02530 8\n"
                             "N9530 W02530 77\n" // beyond the pole: skipped
                             "QUADRANGLE_SIZE 1\n"
                             "N5130 W02130 64\n"
                             "N5230 W02230\n" // no value: the file ends here
                             "N5330 W02330 99\n";
    struct Case {
        double range;
        std::vector<std::string> large, medium;
    };
    // Up to a range of 300 the size 1 sections are drawn, above it those of size 5. The last digit
    // of a value is set in the medium font and the digits before it in the large one: 125 gives
    // "12" and "5", 64 gives "6" and "4", and 8 gives "0" and "8".
    const Case cases[] = {{300, {"12", "6"}, {"5", "4"}}, {301, {"0"}, {"8"}}};
    for (const Case& c : cases) {
        Overlay o;
        o.Write("DAFORTCA.TXT", grid);
        o.d.flags.ortca = 1;
        o.d.map_range = c.range;
        o.Draw(plotter::DafifPass1);
        std::vector<std::string> large, medium;
        for (const ui::DisplayItem& i : o.canvas.items()) {
            const auto* t = std::get_if<ui::TextItem>(&i.shape);
            // Nothing but text may be on the canvas: a line or other shape fails here.
            ASSERT_NE(t, nullptr);
            EXPECT_EQ(t->color, ui::RGB(225, 185, 140));
            (t->font.size == 12 ? large : medium).push_back(t->text);
        }
        EXPECT_EQ(large, c.large) << c.range;
        EXPECT_EQ(medium, c.medium) << c.range;
    }
}

} // namespace
