// The map window as the control file sets it up: InitialMap, the distance unit, the colour and
// display keys, the start options and check marks.
#include <string>

#include "plotter/chart/map_font_sizes.h"
#include "tests/plotter/app/ortelia_fixture.h"

namespace ortelia_test {
namespace {

// Each test writes an ORTELIA.CTL, or none for the defaults, starts the application and compares
// the map window's fields and the menu's check marks with what the keys ask for. Put has to come
// before Start, and the table-driven tests start again for every row, fetching the window anew
// after each start. Checked looks the item up by command number and uses it without a null test,
// so the command must exist in the menu.
bool Checked(plotter::FrameWin& f, int command) {
    return f.MenuItem(command)->Checked();
}

TEST_F(OrteliaTest, WithoutAControlFileTheNorthAtlanticChartIsChecked) {
    Start();
    const plotter::MainWin& w = frame().Client;
    EXPECT_EQ(w.View.name, "NAT");
    EXPECT_EQ(w.View.range, 1000);
    // Positions are degrees times 100 plus minutes, with west negative: N5000/W03500 is 5000 and
    // -3500, and the label parallel 3730 is 37 degrees 30 minutes north.
    EXPECT_EQ(w.View.centre_lat, 5000);
    EXPECT_EQ(w.View.centre_lon, -3500);
    EXPECT_EQ(w.View.parallel1, 4500);
    EXPECT_EQ(w.View.parallel2, 6000);
    EXPECT_EQ(w.View.label_meridian, -3500);
    EXPECT_EQ(w.View.label_parallel, 3730);
    EXPECT_TRUE(Checked(frame(), 51683));
    EXPECT_TRUE(Checked(frame(), 51694));
    EXPECT_TRUE(w.Flags.lambert);
    // The start options of the option table.
    for (int on : {51706, 51734, 51755, 51688, 51689, 51735, 51690, 51700, 51691, 51737, 51738,
                   51696, 51736, 51697, 51698, 51760, 51729, 51725, 11854})
        EXPECT_TRUE(Checked(frame(), on)) << on;
    for (int off : {51717, 51741, 51758, 11853, 11850, 11851, 51731, 51730, 51761, 51762,
                    51759, 51701, 51707, 51718, 51726, 51739, 51733, 51711, 51692, 51724})
        EXPECT_FALSE(Checked(frame(), off)) << off;
    // Landscape printing while neither orientation item is checked.
    EXPECT_TRUE(w.landscape);
    EXPECT_FALSE(Checked(frame(), 11843));
    EXPECT_FALSE(Checked(frame(), 11842));
    EXPECT_TRUE(w.drawing_color);
    // The dialogs' folders and filters of the default keys.
    EXPECT_EQ(w.track_dir, "C:\\ORTELIA\\");
    EXPECT_EQ(w.procedure_dir, "C:\\PS13\\deparr");
    EXPECT_EQ(w.route_dir, "C:\\PS13\\routes");
    // The filter is a list of description and pattern pairs separated by bars; the pair that comes
    // first depends on the file type key.
    EXPECT_EQ(w.track_filter,
              "HTML (*.HTM;*.HTML)|*.HTM;*.HTML|TEXT (*.TXT)|*.TXT|ALL FILES (*.*)|*.*");
    EXPECT_EQ(w.route_filter, "ROUTE (*.ROU)|*.ROU|FLIGHT PLAN (*.PLN)|*.PLN|ALL FILES (*.*)|*.*");
}

// One control file and the state expected after starting with it. The range is the one the view
// ends up with, after any conversion from kilometres.
struct SetupCase {
    const char* what;
    std::string file;
    double lat, lon, range;
    bool orthographic, kilometres, nat_checked;
};

TEST_F(OrteliaTest, InitialMapAndDistanceAsTheMainWindowReadsThem) {
    // The chart's check depends on the resulting view, not on the text: Lambert at N5000/W03500
    // with range 1000 is checked, even when the range was written as 1852 kilometres. A range
    // above the limit is not clamped to 11000 but becomes 1. The short form 5530N means 55 north
    // 30 west, hence 5500 and -3000, not 55 degrees 30 minutes.
    const SetupCase cases[] = {
        {"a lower-case ortho still selects the orthographic view",
         "InitialMap n5000/w03500 1000 ortho\r\n", 5000, -3500, 1000, true, false, false},
        {"ORTHOGRAPHIC in full", "InitialMap N5000/W03500 1000 Orthographic\r\n", 5000, -3500, 1000,
         true, false, false},
        {"another word keeps Lambert", "InitialMap N5000/W03500 1000 Mercator\r\n", 5000, -3500,
         1000, false, false, true},
        {"\"KM \" keeps nautical miles", "Distance KM \r\nInitialMap N5000/W03500 1852 L\r\n", 5000,
         -3500, 1852, false, false, false},
        {"KM divides the range", "Distance km\r\nInitialMap N5000/W03500 1852 L\r\n", 5000, -3500,
         1000, false, true, true},
        {"a range that is no number leaves 1 NM", "InitialMap N5000/W03500 ABC L\r\n", 5000, -3500,
         1, false, false, false},
        {"a range beyond 11000 leaves 1 NM", "InitialMap N5000/W03500 12000 L\r\n", 5000, -3500, 1,
         false, false, false},
        {"a centre that names nothing takes the default centre", "InitialMap XYZZY 1000 L\r\n",
         5000, -3500, 1000, false, false, true},
        {"a written position", "InitialMap 5530N 500 L\r\n", 5500, -3000, 500, false, false, false},
    };
    for (const SetupCase& c : cases) {
        SCOPED_TRACE(c.what);
        Put("ORTELIA.CTL", c.file);
        Start();
        const plotter::MainWin& w = frame().Client;
        EXPECT_DOUBLE_EQ(w.View.centre_lat, c.lat);
        EXPECT_DOUBLE_EQ(w.View.centre_lon, c.lon);
        // A tolerance is needed because the kilometre row is the result of a division, 1852 /
        // 1.852, which need not be exactly 1000.
        EXPECT_NEAR(w.View.range, c.range, 1e-9);
        EXPECT_EQ(w.Flags.orthographic != 0, c.orthographic);
        // Exactly one of the two projection flags may be set, so this one is expected to be the
        // opposite of the other.
        EXPECT_EQ(w.Flags.lambert != 0, !c.orthographic);
        EXPECT_EQ(Checked(frame(), 51724), c.orthographic);
        EXPECT_EQ(w.Options.kilometres != 0, c.kilometres);
        EXPECT_EQ(Checked(frame(), 51683), c.nat_checked);
    }
}

TEST_F(OrteliaTest, TheColourAndDisplayKeys) {
    struct Case {
        const char* file;
        int command;
        bool on;
    };
    // A key without a value is not the same as a missing key: an empty ColorPrinter switches 51734
    // off, though it is on without a control file. One key can drive several items, as FIXDISPLAY
    // 0 does with 51755 and 51729. For ROUTEDISPLAY the word "no" does not switch off, whereas 0
    // does.
    const Case cases[] = {
        {"ColorVideo\r\n", 51706, true}, // empty: screen colour on
        {"ColorVideo 0\r\n", 51706, false},   {"ColorPrinter\r\n", 51734, false},
        {"ColorPrinter 2\r\n", 51734, true},  {"AutoRedraw 1\r\n", 51717, true},
        {"AutoRedraw\r\n", 51717, false},     {"SHOWUSER 1\r\n", 11853, true},
        {"SHOWUSER 0\r\n", 11853, false},     {"FIXDISPLAY 0\r\n", 51755, false},
        {"FIXDISPLAY 0\r\n", 51729, false},   {"FIXDISPLAY\r\n", 51725, true},
        {"ROUTEDISPLAY 0\r\n", 51688, false}, {"ROUTEDISPLAY 0\r\n", 51738, false},
        {"ROUTEDISPLAY no\r\n", 51738, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Put("ORTELIA.CTL", c.file);
        Start();
        EXPECT_EQ(Checked(frame(), c.command), c.on);
    }
    Put("ORTELIA.CTL", "ColorVideo 0\r\n");
    Start();
    // The setting must reach the drawing colour as well as the menu's check mark.
    EXPECT_FALSE(frame().Client.drawing_color);
}

TEST_F(OrteliaTest, TheTrackAndRouteDialogsFollowTheirKeys) {
    Put("ORTELIA.CTL",
        "NatFileType txt\r\nROUTEFILETYPE PLN\r\nROUTEDIR D:\\PLANS\r\nPS13Dir E:\\PS\r\n");
    Start();
    const plotter::MainWin& w = frame().Client;
    // The chosen type changes places with the first pair of the default order HTML, TEXT, ALL: txt
    // gives TEXT, HTML, ALL, and ALL further down gives ALL, TEXT, HTML.
    EXPECT_EQ(w.track_filter,
              "TEXT (*.TXT)|*.TXT|HTML (*.HTM;*.HTML)|*.HTM;*.HTML|ALL FILES (*.*)|*.*");
    EXPECT_EQ(w.route_filter, "FLIGHT PLAN (*.PLN)|*.PLN|ROUTE (*.ROU)|*.ROU|ALL FILES (*.*)|*.*");
    EXPECT_EQ(w.route_dir, "D:\\PLANS");
    // The deparr folder is appended to the PS13Dir value, while ROUTEDIR is used as written.
    EXPECT_EQ(w.procedure_dir, "E:\\PS\\deparr");
    Put("ORTELIA.CTL", "NatFileType ALL\r\nROUTEFILETYPE pln\r\n");
    Start();
    EXPECT_EQ(frame().Client.track_filter,
              "ALL FILES (*.*)|*.*|TEXT (*.TXT)|*.TXT|HTML (*.HTM;*.HTML)|*.HTM;*.HTML");
    // Lower-case pln leaves the default order, although PLN above puts flight plans first;
    // NatFileType, in contrast, accepts lower-case txt.
    EXPECT_EQ(frame().Client.route_filter,
              "ROUTE (*.ROU)|*.ROU|FLIGHT PLAN (*.PLN)|*.PLN|ALL FILES (*.*)|*.*");
}

TEST_F(OrteliaTest, MapFontSizesFallBackAsTheKeyTableSays) {
    struct Case {
        const char* value;
        int video, printer;
    };
    // The two sizes differ in fallback and in range: 72 is refused for video, which falls back to
    // 7, but accepted for the printer. Zero, negative, empty and non-numeric values give 7 and 6.
    // In " 12pt" the leading blank and the trailing letters are ignored.
    const Case cases[] = {
        {"9", 9, 9},  {"72", 7, 72}, {"71", 71, 71}, {"0", 7, 6},
        {"-5", 7, 6}, {"ABC", 7, 6}, {"", 7, 6},     {" 12pt", 12, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // Both keys get the same value, so that one row shows how the two rules differ.
        Put("ORTELIA.CTL", std::string("MapFontVideoSize ") + c.value + "\r\nMapFontPrinterSize " +
                               c.value + "\r\n");
        Start();
        EXPECT_EQ(plotter::MapFontVideoSize(app().control()), c.video);
        EXPECT_EQ(plotter::MapFontPrinterSize(app().control()), c.printer);
    }
}

} // namespace
} // namespace ortelia_test
