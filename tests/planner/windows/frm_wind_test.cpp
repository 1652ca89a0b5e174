// The upper-wind editor on a fresh copy of the main-window fixture installation: load, opening
// databases, the grid view, the input boxes, writing grid points, the file commands and the
// waypoint layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "planner/data/frm_dbg.h"
#include "planner/data/frm_manager.h"
#include "planner/windows/frm_wind.h"
#include "shared/text/columns.h"
#include "shared/uwx/uwx_create.h"
#include "shared/uwx/uwx_fields.h"
#include "shared/uwx/uwx_file.h"
#include "tests/planner/mainwin/mainwin_fixture.h"
#include "tests/support/slurp.h"

namespace {

namespace fs = std::filesystem;
using mainwin_test::Started;
using shared::uwx::UwxRecord;

using test_support::Slurp;

// Opens the file through its own UwxFile, so it sees what is on disk and not what the editor holds
// in its cache. Records count from 1. The two checks are EXPECTs: if the file cannot be opened,
// the test goes on and gets whatever record is in `r`, so the first failure reported is the one to
// look at.
UwxRecord Record_Of(const fs::path& file, std::int32_t n) {
    shared::uwx::UwxFile f;
    EXPECT_EQ(f.open(file), shared::uwx::UwxStatus::ok) << file;
    UwxRecord r;
    EXPECT_EQ(f.read(n, r), shared::uwx::UwxStatus::ok);
    return r;
}

// Record 1 holding `step`, the file `records` records long.
void Write_Raw(const fs::path& file, int step, std::int64_t records) {
    // A record is 8 bytes. Apart from the step, every byte stays zero, so a test that expects such
    // a file to be opened can rely on its grid but not on meaningful winds.
    std::string data(static_cast<std::size_t>(records * 8), '\0');
    // With 0 records the string is empty and has no bytes 0 and 1 to set; the result is then an
    // empty file.
    if (records > 0) {
        // The step goes in as 16 bits, low byte first. A negative step keeps its two's complement
        // form: -5 becomes FB FF, which reads back as -5.
        data[0] = static_cast<char>(step & 0xFF);
        data[1] = static_cast<char>((step >> 8) & 0xFF);
    }
    // The stream is a temporary, so the file is flushed and closed at the end of this statement
    // and complete before the caller lets the editor open it.
    std::ofstream(file, std::ios::binary) << data;
}

// Counts over all boxes shown since the program was made, and the text must match exactly,
// trailing blanks included. A test that wants the boxes of one action has to compare the counts
// before and after it.
int Count_Boxes(const ui::TestHost& h, const std::string& text) {
    return static_cast<int>(
        std::count_if(h.boxes().begin(), h.boxes().end(),
                      [&](const ui::MessageRequest& b) { return b.text == text; }));
}

// Compares coordinates exactly, which works because the tests ask for whole pixel positions. The
// first match in drawing order wins. The pointer refers into the canvas's own items, so use it
// before anything redraws the view; nullptr means no text starts at that point.
const ui::TextItem* Text_At(const ui::Canvas& c, double x, double y) {
    for (const ui::DisplayItem& d : c.items())
        if (const auto* t = std::get_if<ui::TextItem>(&d.shape); t && t->x == x && t->y == y)
            return t;
    return nullptr;
}

// Each test builds its own Editor under its own name. `p` points to the program made by `s` and is
// usable only while `s` lives. When the constructor returns, the program has started and the
// editor is in its database layout; a test of the waypoint layout switches over itself.
struct Editor {
    Started s;
    planner::MainProgram* p = nullptr;
    fs::path uwx;
    explicit Editor(const std::string& name, bool with_manual = false) : s(name) {
        uwx = s.dir / "Weather" / "UWX";
        // The database must be in place before the program starts. Otherwise the editor creates it
        // and shows a box, which is what the first-start test relies on by leaving `with_manual`
        // false.
        if (with_manual)
            shared::uwx::create_db(platform::fs::Place::in_own_folder(uwx / "MANUAL.UWB"), 5);
        p = &s.make();
        p->start();
        w().Database_Layout();
    }
    planner::frm_Wind& w() { return p->wind(); }
    // 50N 010W at level "300" of a 5-degree database.
    void Select_50N_010W_300() {
        // The indexes follow from the 5-degree step: latitude runs south from 90N, so 8 is 90 - 8
        // * 5 = 50N; longitude runs west from 180E, so 38 is 180 - 38 * 5 = -10, or 010W. After a
        // database with another step is opened, the same indexes mean other points.
        w().Lst_ALVL.ListIndex(4);
        w().Lst_LAT.ListIndex(8);
        w().Lst_LON.ListIndex(38);
    }
};

TEST(WindEditorLoad, FirstStartCreatesTheManualDatabaseAndOpensIt) {
    Editor e("wind_first");
    const fs::path manual = e.uwx / "MANUAL.UWB";
    EXPECT_EQ(Count_Boxes(e.s.host, "Created new File : MANUAL.UWB !"), 1);
    // 9 levels of 37 latitudes by 73 longitudes are 24309 records, and 24309 * 8 = 194472 bytes.
    ASSERT_EQ(fs::file_size(manual), 194472u);
    // The first record, one in the middle (50N 010W at "300") and the last one: a new database
    // holds direction 360, speed 0 and temperature field 0 throughout its length.
    for (std::int32_t n : {1, 11423, 24309})
        EXPECT_EQ(Record_Of(manual, n), (UwxRecord{5, 360, 0, 0}));
    // Opened as any database, so the lists match its grid.
    EXPECT_EQ(e.w().Lst_LAT.ListCount(), 37);
    // 360 / 5 + 1 entries: 180E and 180W are both in the list, although they are the same
    // meridian.
    EXPECT_EQ(e.w().Lst_LON.ListCount(), 73);
    EXPECT_TRUE(e.p->frm_manager().Opt_RTG.Enabled());
    EXPECT_EQ(e.w().Lbl_DBFILE.Caption(), "MANUAL.UWB");
}

TEST(WindEditorLoad, WithTheManualDatabasePresent) {
    Editor e("wind_present", true);
    planner::frm_Wind& w = e.w();
    EXPECT_EQ(Count_Boxes(e.s.host, "Created new File : MANUAL.UWB !"), 0);
    // The manual database has no hour in its name, so the label shows dashes; a file such as
    // 20261215.12Z shows "12" here.
    EXPECT_EQ(w.Lbl_TB.Caption(), "--");
    EXPECT_EQ(e.p->fman.wind_db_kind, "M");
    EXPECT_EQ(w.Lst_LAT.List(w.Lst_LAT.ListIndex()), "00N");
    EXPECT_EQ(w.Lst_LON.List(w.Lst_LON.ListIndex()), "000E");
    // The lists run from north to south and from east to west. The records of a level run from
    // west to east, so a longitude index has to be reversed to get the column: column = 72 -
    // index.
    EXPECT_EQ(w.Lst_LAT.List(0), "90N");
    EXPECT_EQ(w.Lst_LON.List(72), "180W");
    // Opening a database selects a latitude and a longitude but no level. Without a level there is
    // no grid to draw, hence the empty canvas.
    EXPECT_EQ(w.Lst_ALVL.ListIndex(), -1);
    EXPECT_TRUE(w.Pic_WDB.canvas().items().empty());
    // The layout is direction (3 digits), speed (3 digits), the temperature sign, temperature (3
    // digits). The sign comes from Chk_TMP_min.
    EXPECT_EQ(w.Lbl_DAT.Caption(), "360000-000");
    EXPECT_EQ(w.Frame_DB.Caption(), "EDIT DATA BASE : MANUAL.UWB");
}

TEST(WindEditorOpen, UserCopyAndTwoDegreeGrid) {
    Editor e("wind_open", true);
    planner::frm_Wind& w = e.w();
    shared::uwx::create_db(platform::fs::Place::in_own_folder(e.uwx / "20261215.12Z"), 2);
    // The host hands the queued path to the next file dialog, so it has to be queued before the
    // click that opens the dialog.
    e.s.host.queue_file((e.uwx / "20261215.12Z").string());
    w.Cmd_LoadWDB.user_click();
    EXPECT_EQ(w.Lbl_DBFILE.Caption(), "20261215.12Z");
    EXPECT_EQ(w.Lbl_TB.Caption(), "12");
    EXPECT_EQ(e.p->fman.wind_db_kind, "U");
    EXPECT_EQ(w.grid_step(), 2);
    ASSERT_EQ(w.Lst_LAT.ListCount(), 91);
    // With a step of 2 the equator is index 45 (90 - 45 * 2 = 0), yet the row selected after
    // opening is the next one south, 02S. On the 5-degree grid the selection is 00N itself, index
    // 18.
    EXPECT_EQ(w.Lst_LAT.ListIndex(), 46);
    EXPECT_EQ(w.Lst_LAT.List(46), "02S");
    EXPECT_EQ(w.Lst_LON.List(w.Lst_LON.ListIndex()), "000E");
    EXPECT_EQ(w.Lst_DELTA.List(w.Lst_DELTA.ListIndex()), "2");
    EXPECT_EQ(w.Frame_DB.Caption(), "EDIT DATA BASE : 20261215.12Z");
}

// A database that fails to open must cost the user nothing: one message, and the label, caption,
// step and lists still belong to the database opened before. The cases run in one editor, so each
// also shows that the failure before it left the state usable.
TEST(WindEditorOpen, DamagedFilesLeaveTheOpenDatabase) {
    Editor e("wind_damaged", true);
    planner::frm_Wind& w = e.w();
    struct Case {
        const char* name;
        int step;
        std::int64_t records; // -1: no file at all
    };
    // The step cases are zero, a step that does not divide 90, and a negative one. SHORT has a
    // valid step but is one record below the 9 * 37 * 73 = 24309 its grid needs.
    const Case cases[] = {
        {"STEP0.12Z", 0, 24309}, {"STEP7.12Z", 7, 24309}, {"NEG.12Z", -5, 24309},
        {"SHORT.12Z", 5, 24308}, {"EMPTY.12Z", 5, 0},     {"MISSING.12Z", 5, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.records >= 0) Write_Raw(e.uwx / c.name, c.step, c.records);
        e.s.host.queue_file((e.uwx / c.name).string());
        const std::size_t boxes = e.s.host.boxes().size();
        w.Cmd_LoadWDB.user_click();
        // An ASSERT, because the lines below look at the last box; without a new one they would
        // judge the box of the previous case.
        ASSERT_EQ(e.s.host.boxes().size(), boxes + 1);
        EXPECT_EQ(e.s.host.boxes().back().text, "Open Wind Database failed !");
        EXPECT_EQ(e.s.host.boxes().back().title, "WIND DATABASE ERROR !");
        EXPECT_EQ(ui::message_icon(e.s.host.boxes().back().style), ui::vbCritical);
        EXPECT_EQ(w.Lbl_DBFILE.Caption(), "MANUAL.UWB");
        EXPECT_EQ(w.Frame_DB.Caption(), "EDIT DATA BASE : MANUAL.UWB");
        EXPECT_EQ(w.grid_step(), 5);
        EXPECT_EQ(w.Lst_LAT.ListCount(), 37);
    }
    // 3 divides 90: it opens like any step.
    Write_Raw(e.uwx / "STEP3.12Z", 3, 9 * 61 * 121);
    e.s.host.queue_file((e.uwx / "STEP3.12Z").string());
    w.Cmd_LoadWDB.user_click();
    EXPECT_EQ(w.Lbl_DBFILE.Caption(), "STEP3.12Z");
    // 180 / 3 + 1 = 61 latitudes. The file was written with 9 * 61 * 121 records, exactly what a
    // 3-degree grid needs.
    EXPECT_EQ(w.Lst_LAT.ListCount(), 61);
}

TEST(WindEditorGrid, OkWritesTheGridPointAndTheViewFramesIt) {
    Editor e("wind_ok", true);
    planner::frm_Wind& w = e.w();
    e.Select_50N_010W_300();
    w.Txt_WDIR.Text("270");
    w.Txt_KTS.Text("45");
    w.Chk_TMP_min.Value(ui::vbChecked);
    w.Txt_DEG.Text("45");
    EXPECT_EQ(w.Lbl_DAT.Caption(), "270045-045");
    w.Cmd_OK.user_click();
    // Record number = 1 + level * 2701 + row * 73 + column. For 50N 010W at "300" that is 1 + 4 *
    // 2701 + 8 * 73 + 34 = 11423. A temperature of minus 45 is stored as 2282.
    EXPECT_EQ(Record_Of(e.uwx / "MANUAL.UWB", 11423), (UwxRecord{5, 270, 45, 2282}));
    // The neighbour to the west, 015W, keeps its initial values, so the write touched neither a
    // wrong column nor a wider range.
    EXPECT_EQ(Record_Of(e.uwx / "MANUAL.UWB", 11422), (UwxRecord{5, 360, 0, 0}));

    const ui::Canvas& cv = w.Pic_WDB.canvas();
    EXPECT_EQ(cv.ScaleWidth(), cv.width_twips() / cv.twips_per_pixel());
    // Cells are 96 by 48 pixels. The view's corner is at (3072, 288) and the text of the chosen
    // point at (3268, 484), so it appears 196 pixels from the left and from the top, with its
    // neighbours visible around it.
    EXPECT_EQ(cv.ScaleLeft(), (72 - 38) * 96 - 192);
    EXPECT_EQ(cv.ScaleTop(), 8 * 48 - 96);
    // Row 8 is drawn at 10 * 48, two rows further down than its index. The position text sits 4
    // pixels into the cell and the wind value 16 pixels below it.
    const ui::TextItem* pos = Text_At(cv, 34 * 96 + 4, 10 * 48 + 4);
    const ui::TextItem* val = Text_At(cv, 34 * 96 + 4, 10 * 48 + 20);
    ASSERT_TRUE(pos && val);
    EXPECT_EQ(pos->text, "N50/W010");
    EXPECT_EQ(pos->color, ui::RGB(0, 0, 255));
    EXPECT_TRUE(pos->font.underline);
    EXPECT_EQ(val->text, "270045-045");
    EXPECT_EQ(val->color, ui::vbBlack);
    EXPECT_FALSE(val->font.underline);
    // Every grid point of the level: two texts each, then the four frame lines.
    ASSERT_EQ(cv.items().size(), 2u * 2701 + 4);
    // The frame is found by shape type, since it is the only thing drawn with lines. The loop
    // accepts the four lines in any order and with either end first.
    std::vector<ui::LineItem> frame;
    for (const ui::DisplayItem& d : cv.items())
        if (const auto* l = std::get_if<ui::LineItem>(&d.shape)) frame.push_back(*l);
    ASSERT_EQ(frame.size(), 4u);
    for (const ui::LineItem& l : frame) {
        EXPECT_EQ(l.pen.color, ui::RGB(0, 128, 0));
        for (double x : {l.x1, l.x2}) EXPECT_TRUE(x == 3260 || x == 3346) << x;
        for (double y : {l.y1, l.y2}) EXPECT_TRUE(y == 484 || y == 520) << y;
    }
    EXPECT_EQ(w.Lbl_Grid.Caption(), "50N 010W 300");
    // Written through the calculation's cache: its next read sees the record at once.
    ASSERT_NE(w.uwx_cache, nullptr);
    UwxRecord cached;
    EXPECT_EQ(w.uwx_cache->read(e.uwx / "MANUAL.UWB", 11423, cached), shared::uwx::UwxStatus::ok);
    EXPECT_EQ(cached, (UwxRecord{5, 270, 45, 2282}));
}

TEST(WindEditorGrid, OkWithoutAGridPointWritesNothing) {
    Editor e("wind_ok_none", true);
    planner::frm_Wind& w = e.w();
    // The whole file is compared, so a write to any record at all would be noticed.
    const std::string before = Slurp(e.uwx / "MANUAL.UWB");
    w.Txt_WDIR.Text("270");
    w.Cmd_OK.user_click(); // no level selected after load
    EXPECT_EQ(Slurp(e.uwx / "MANUAL.UWB"), before);
}

TEST(WindEditorGrid, TheTwoEndsOfTheDateLineAreTwoGridPoints) {
    Editor e("wind_dateline", true);
    planner::frm_Wind& w = e.w();
    w.Lst_ALVL.ListIndex(0);
    w.Lst_LAT.ListIndex(0);
    w.Lst_LON.ListIndex(0); // 180E: the last column
    w.Txt_WDIR.Text("90");
    w.Cmd_OK.user_click();
    // 180E is column 72 of the first row, record 73, and 180W is column 0, record 1. Writing one
    // end must not alter the other, even though both lie on the same meridian.
    EXPECT_EQ(Record_Of(e.uwx / "MANUAL.UWB", 73).direction, 90);
    EXPECT_EQ(Record_Of(e.uwx / "MANUAL.UWB", 1).direction, 360);
}

TEST(WindEditorInput, BoxesAsTheRulesSay) {
    Editor e("wind_input", true);
    planner::frm_Wind& w = e.w();
    // `box` is a pointer to member, so one table can drive all three input boxes.
    struct Case {
        ui::TextBox planner::frm_Wind::*box;
        const char* typed;
        const char* text_after;
        const char* dat_after;
    };
    // Refused input empties the box and puts the default back in the label: 360 for direction, 000
    // for speed and temperature. Direction 0 is refused because north is written 360, and -5
    // because the sign is set by Chk_TMP_min and not typed.
    const Case cases[] = {
        {&planner::frm_Wind::Txt_WDIR, "270", "270", "270000-000"},
        {&planner::frm_Wind::Txt_WDIR, "0", "", "360000-000"},
        {&planner::frm_Wind::Txt_WDIR, "361", "", "360000-000"},
        {&planner::frm_Wind::Txt_WDIR, "abc", "", "360000-000"},
        {&planner::frm_Wind::Txt_KTS, "999", "999", "360999-000"},
        {&planner::frm_Wind::Txt_KTS, "1000", "", "360000-000"},
        {&planner::frm_Wind::Txt_DEG, "-5", "", "360000-000"},
        {&planner::frm_Wind::Txt_DEG, "15", "15", "360000-015"},
        {&planner::frm_Wind::Txt_DEG, "", "", "360000-000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        w.Lbl_DAT.Caption("360000-000");
        (w.*c.box).Text("x"); // a change, whatever the box held
        // Set again because the "x" above can itself rewrite part of the label.
        w.Lbl_DAT.Caption("360000-000");
        // The expected temperature is often 000, the same as the starting label. Starting from 999
        // instead proves that the box really rewrote its part.
        if (c.box == &planner::frm_Wind::Txt_DEG) w.Lbl_DAT.Caption("360000-999");
        (w.*c.box).Text(c.typed);
        EXPECT_EQ((w.*c.box).Text(), c.text_after);
        EXPECT_EQ(w.Lbl_DAT.Caption(), c.dat_after);
    }
    w.Chk_TMP_min.Value(ui::vbUnchecked);
    // Unchecking puts a blank in place of the minus, so the digits after it keep their columns.
    EXPECT_EQ(w.Lbl_DAT.Caption(), "360000 000");
}

TEST(WindEditorInput, TemperatureCheckAgainstTheLevel) {
    Editor e("wind_temp", true);
    planner::frm_Wind& w = e.w();
    // No grid point yet: no level to compare with, no message.
    w.Lbl_Grid.Caption("");
    w.Txt_DEG.Text("25");
    w.Txt_DEG_LostFocus();
    EXPECT_EQ(Count_Boxes(e.s.host, "Temperature out of +/- 20 Range of STD !    "), 0);
    e.Select_50N_010W_300();
    ASSERT_EQ(w.Lbl_Grid.Caption(), "50N 010W 300");
    struct Case {
        const char* typed;
        int minus;
        bool message;
    };
    // The accepted band at "300" is -65 to -25, both ends included: 20 either side of -45. An
    // empty box counts as 0 and is therefore out of range, and so is 25 without the minus.
    const Case cases[] = {{"65", 1, false}, {"66", 1, true},  {"25", 0, true},
                          {"", 1, true},    {"25", 1, false}, {"24", 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + (c.minus ? " minus" : ""));
        w.Chk_TMP_min.Value(c.minus ? ui::vbChecked : ui::vbUnchecked);
        w.Txt_DEG.Text(c.typed);
        // Counted after the text is set, so only a message from the focus handler itself counts
        // for this case.
        const int before = Count_Boxes(e.s.host, "Temperature out of +/- 20 Range of STD !    ");
        w.Txt_DEG_LostFocus();
        EXPECT_EQ(Count_Boxes(e.s.host, "Temperature out of +/- 20 Range of STD !    ") - before,
                  c.message ? 1 : 0);
    }
    EXPECT_EQ(e.s.host.boxes().back().title, "TEMPERATURE ERROR!");
}

TEST(WindEditorFiles, NewDatabase) {
    Editor e("wind_new", true);
    planner::frm_Wind& w = e.w();
    // The lower-case name is refused: no file appears and MANUAL.UWB stays open.
    e.s.host.queue_file((e.uwx / "test.uwb").string());
    w.Cmd_NEW.user_click();
    EXPECT_FALSE(fs::exists(e.uwx / "test.uwb"));
    EXPECT_EQ(w.Lbl_DBFILE.Caption(), "MANUAL.UWB");

    // The step of a new database is taken from this list, so it has to be chosen before the click.
    w.Lst_DELTA.ListIndex(1); // "2"
    e.s.host.queue_file((e.uwx / "TEST.UWB").string());
    w.Cmd_NEW.user_click();
    ASSERT_TRUE(fs::exists(e.uwx / "TEST.UWB"));
    // A step of 2 gives 9 * 91 * 181 = 148239 records.
    EXPECT_EQ(fs::file_size(e.uwx / "TEST.UWB"), 148239u * 8);
    EXPECT_EQ(e.s.host.boxes().back().text, "Created new File : TEST.UWB !");
    // Opened at once: the lists follow its grid.
    EXPECT_EQ(w.Lbl_DBFILE.Caption(), "TEST.UWB");
    EXPECT_EQ(w.grid_step(), 2);
    EXPECT_EQ(w.Lst_LAT.ListCount(), 91);
    EXPECT_EQ(w.Lst_LON.ListCount(), 181);
}

TEST(WindEditorFiles, SaveAsManual) {
    Editor e("wind_save", true);
    planner::frm_Wind& w = e.w();
    const std::size_t boxes = e.s.host.boxes().size();
    w.Cmd_WDB_AS.user_click(); // MANUAL.UWB open: nothing
    EXPECT_EQ(e.s.host.boxes().size(), boxes);
    // A uniform wind unlike that of a new database, so the two files can only be equal afterwards
    // if the copy took place.
    shared::uwx::write_grid(platform::fs::Place::in_own_folder(e.uwx / "WEST.UWB"), 5,
                            shared::uwx::uniform_field(270, 80));
    e.s.host.queue_file((e.uwx / "WEST.UWB").string());
    w.Cmd_LoadWDB.user_click();
    ASSERT_EQ(w.Lbl_DBFILE.Caption(), "WEST.UWB");
    w.Cmd_WDB_AS.user_click();
    EXPECT_EQ(e.s.host.boxes().back().text, "Saved [WEST.UWB] as [MANUAL.UWB] !    ");
    EXPECT_EQ(Slurp(e.uwx / "MANUAL.UWB"), Slurp(e.uwx / "WEST.UWB"));
    // Saving under the manual name does not switch databases; editing goes on in WEST.UWB.
    EXPECT_EQ(w.Lbl_DBFILE.Caption(), "WEST.UWB");
}

TEST(WindEditorFiles, CopyDownloadedFileToAUserCopy) {
    Editor e("wind_copy", true);
    planner::frm_Wind& w = e.w();
    const fs::path source = e.uwx / "20261215.06U";
    shared::uwx::write_grid(platform::fs::Place::in_own_folder(source), 5,
                            shared::uwx::uniform_field(250, 30));
    e.s.host.queue_file(source.string());
    w.Cmd_UWB.user_click(); // the input box keeps its default
    ASSERT_FALSE(e.s.host.events().empty());
    // The suggested name is the source's full path with the final "U" turned into "Z".
    EXPECT_NE(e.s.host.events().back().find((e.uwx / "20261215.06Z").string()), std::string::npos)
        << e.s.host.events().back();
    EXPECT_EQ(Slurp(e.uwx / "20261215.06Z"), Slurp(source));

    // A name not ending in "U" is no downloaded file.
    e.s.host.queue_file((e.uwx / "20261215.06Z").string());
    const std::size_t events = e.s.host.events().size();
    w.Cmd_UWB.user_click();
    EXPECT_EQ(e.s.host.events().size(), events + 1); // the dialog only

    const fs::path outside = e.s.dir / "OUT.06Z";
    // A full path is accepted while it stays directly in Weather\UWX, as the default does. These
    // four answers name another folder, a parent, a subfolder or no file at all, and each has to
    // end in one refusal box.
    for (const std::string& answer : {outside.string(), std::string("..\\OUT.06Z"),
                                      std::string("Sub\\OUT.06Z"), std::string("..")}) {
        SCOPED_TRACE(answer);
        e.s.host.queue_file(source.string());
        e.s.host.queue_input(answer);
        const std::size_t boxes = e.s.host.boxes().size();
        w.Cmd_UWB.user_click();
        ASSERT_EQ(e.s.host.boxes().size(), boxes + 1);
        // rfind with start 0 is a "starts with" test; the rest of the message is left open.
        EXPECT_EQ(e.s.host.boxes().back().text.rfind("Copy refused", 0), 0u);
    }
    EXPECT_FALSE(fs::exists(outside));
    EXPECT_FALSE(fs::exists(e.s.dir / "OUT.06Z"));

    // Onto its own source: nothing, the file stays whole.
    const std::string before = Slurp(source);
    e.s.host.queue_file(source.string());
    e.s.host.queue_input("20261215.06U");
    w.Cmd_UWB.user_click();
    // If the copy opened its target for writing first, it would empty the source before reading
    // it.
    EXPECT_EQ(Slurp(source), before);
    // A plain name is a file of Weather\UWX.
    e.s.host.queue_file(source.string());
    e.s.host.queue_input("MINE.06Z");
    w.Cmd_UWB.user_click();
    EXPECT_EQ(Slurp(e.uwx / "MINE.06Z"), before);
}

// A waypoint row as the calculation writes it: ident in 1-34, grid point, zulu and wind.
std::string Waypoint_Row(const std::string& ident, const std::string& grid,
                         const std::string& wind) {
    // Columns count from 1 and include both ends. The wind field 50-61 is 12 characters: two for
    // the zulu part, then the ten of Lbl_DAT's layout, as in "--270045-045".
    std::string row(62, ' ');
    shared::Put_Cols(row, 1, 34, ident);
    shared::Put_Cols(row, 36, 47, grid);
    shared::Put_Cols(row, 50, 61, wind);
    return row;
}

TEST(WindEditorWaypoints, RowsChosenWrittenAndCarriedBack) {
    Editor e("wind_wpt", true);
    planner::frm_Wind& w = e.w();
    planner::Frm_DBG& dbg = e.p->frm_dbg();
    // Leaving the editor writes winds back row by row, so this list needs a row for each waypoint,
    // long enough to reach column 85.
    dbg.Lst_Calc.Clear();
    for (int i = 0; i < 5; ++i) dbg.Lst_Calc.AddItem(std::string(120, 'x'));
    w.Waypoint_Layout();
    w.Lst_WPT.Clear();
    w.Lst_WPT.AddItem(Waypoint_Row("A", "50S 010W 300", "--270045-045"));
    w.Lst_WPT.AddItem(Waypoint_Row("B", "50N 010W 300", "--2500300015"));
    w.Lst_WPT.AddItem(Waypoint_Row("C", "50S 010W 300", "--270045-045"));
    w.Lst_WPT.AddItem(Waypoint_Row("D", "", ""));
    w.Lst_WPT.AddItem(Waypoint_Row("E", "95N 010W 300", "--111111-011"));

    // Choosing a row moves all three lists to its grid point and fills the input boxes from its
    // wind. Index 28 is 90 - 28 * 5 = -50, or 50S.
    w.Lst_WPT.ListIndex(0);
    EXPECT_EQ(w.Lst_LAT.ListIndex(), 28);
    EXPECT_EQ(w.Lst_LON.ListIndex(), 38);
    EXPECT_EQ(w.Lst_ALVL.ListIndex(), 4);
    EXPECT_EQ(w.Chk_TMP_min.Value(), ui::vbChecked);
    EXPECT_EQ(w.Txt_DEG.Text(), "045");
    w.Lst_WPT.ListIndex(1);
    // In row B the sign position of "--2500300015" holds a 0 and not a minus, so the check box is
    // cleared.
    EXPECT_EQ(w.Chk_TMP_min.Value(), ui::vbUnchecked);
    EXPECT_EQ(w.Txt_DEG.Text(), "015");
    EXPECT_EQ(w.Txt_WDIR.Text(), "250");
    // A grid point the lists do not hold changes nothing.
    w.Lst_WPT.ListIndex(4);
    EXPECT_EQ(w.Txt_WDIR.Text(), "250");
    EXPECT_EQ(w.Lst_LAT.List(w.Lst_LAT.ListIndex()), "50N");

    w.Lst_WPT.ListIndex(0);
    w.Txt_WDIR.Text("300");
    w.Txt_KTS.Text("120");
    // With 1, the first successful OK shows the recalculation message and sets the value to 2; at
    // 2 a further OK stays silent, so the user is told once.
    e.p->fman.wind_edit = 1;
    w.Cmd_OK.user_click();
    const std::string want = "--300120-045";
    // OK updates each row that shares the grid point, not just the selected one: rows 0 and 2 are
    // both 50S 010W at "300". Row 1 differs only in its latitude and keeps its wind.
    EXPECT_EQ(shared::Cols(w.Lst_WPT.List(0), 50, 61), want);
    EXPECT_EQ(shared::Cols(w.Lst_WPT.List(2), 50, 61), want);
    EXPECT_EQ(shared::Cols(w.Lst_WPT.List(1), 50, 61), "--2500300015");
    // 50S 010W at "300": row 28, column 34 of the 5-degree grid.
    EXPECT_EQ(Record_Of(e.uwx / "MANUAL.UWB", 1 + 4 * 2701 + 28 * 73 + 34),
              (UwxRecord{5, 300, 120, 2282}));
    const std::string recalc =
        "Wind Values changed : Recalc this Flight when Winds proceeded !    ";
    EXPECT_EQ(Count_Boxes(e.s.host, recalc), 1);
    EXPECT_EQ(e.p->fman.wind_edit, 2);
    w.Cmd_OK.user_click();
    EXPECT_EQ(Count_Boxes(e.s.host, recalc), 1);

    w.Cmd_EXIT.user_click();
    // On exit, columns 50-61 of each waypoint row go to columns 74-85 of the calculation row with
    // the same index, so the two lists must stay in the same order.
    EXPECT_EQ(shared::Cols(dbg.Lst_Calc.List(0), 74, 85), want);
    EXPECT_EQ(shared::Cols(dbg.Lst_Calc.List(2), 74, 85), want);
    EXPECT_FALSE(w.Visible());
}

TEST(WindEditorWaypoints, OkOnAnEmptyListOrARowWithoutPositionWritesNothing) {
    Editor e("wind_wpt_empty", true);
    planner::frm_Wind& w = e.w();
    const std::string before = Slurp(e.uwx / "MANUAL.UWB");
    w.Waypoint_Layout();
    w.Lst_WPT.Clear();
    // The lists point at a valid grid point on purpose. In the waypoint layout the target comes
    // from a waypoint row, so this selection alone must not cause a write.
    e.Select_50N_010W_300();
    w.Cmd_OK.user_click();
    w.Lst_WPT.AddItem(Waypoint_Row("D", "", ""));
    w.Cmd_OK.user_click();
    EXPECT_EQ(Slurp(e.uwx / "MANUAL.UWB"), before);
    EXPECT_EQ(shared::Cols(w.Lst_WPT.List(0), 50, 61), std::string(12, ' '));
}

} // namespace

namespace {

// A write the database refuses (read-only: refused whoever runs the program) is said, on each
// of the editor's writes, and nothing is changed.
TEST(WindEditorFiles, AFailedWriteIsSaid) {
    Editor e("wind_refused", true);
    planner::frm_Wind& w = e.w();
    const fs::path manual = e.uwx / "MANUAL.UWB";
    const std::string before = Slurp(manual);
    // Write permission is removed only now, after the editor has opened the database; reading
    // still works, so the failure comes from the write itself.
    fs::permissions(manual, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::string said = std::string(planner::kWriteDbFailed) + "MANUAL.UWB] !    ";

    // The grid point, then the same through a waypoint row.
    e.Select_50N_010W_300();
    w.Txt_WDIR.Text("270");
    w.Cmd_OK.user_click();
    EXPECT_EQ(Count_Boxes(e.s.host, said), 1);
    w.Waypoint_Layout();
    w.Lst_WPT.Clear();
    w.Lst_WPT.AddItem(Waypoint_Row("A", "50N 010W 300", "--270045-045"));
    // Selecting the row fills the input boxes, so OK has a full set of values to write without
    // further typing.
    w.Lst_WPT.ListIndex(0);
    w.Cmd_OK.user_click();
    // The count runs from the start of the test, so 2 means one message for each of the two
    // refused clicks.
    EXPECT_EQ(Count_Boxes(e.s.host, said), 2);
    EXPECT_EQ(shared::Cols(w.Lst_WPT.List(0), 50, 61), "--270045-045");
    EXPECT_EQ(Slurp(manual), before);

    // The copy of a downloaded file onto a read-only user copy.
    const fs::path source = e.uwx / "20261215.06U";
    shared::uwx::write_grid(platform::fs::Place::in_own_folder(source), 5,
                            shared::uwx::uniform_field(250, 30));
    const fs::path mine = e.uwx / "MINE.06Z";
    // Short text that is no database: if the copy had replaced or emptied the file, the final
    // comparison would show it.
    std::ofstream(mine, std::ios::binary) << "kept";
    fs::permissions(mine, fs::perms::owner_read);
    e.s.host.queue_file(source.string());
    e.s.host.queue_input("MINE.06Z");
    w.Cmd_UWB.user_click();
    EXPECT_EQ(Count_Boxes(e.s.host, "Copy to [MINE.06Z] failed !    "), 1);
    EXPECT_EQ(Slurp(mine), "kept");
}

} // namespace
