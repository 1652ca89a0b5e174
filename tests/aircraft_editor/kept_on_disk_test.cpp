// What the editor says is saved is on disk, what the user declined is not, and the protection
// follows the aircraft: every sequence is driven through the window's handlers and judged by the
// files it leaves.
#include "tests/aircraft_editor/editor_fixture.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include <cctype>
#include <csignal>
#include <filesystem>
#include <map>

#include "platform/text/lines.h"
#include "shared/aircraft/aircraft_file.h"
#include "shared/aircraft/line_codec.h"
#include "shared/aircraft/performance_format.h"
#include "shared/text/columns.h"

namespace aced_test {

namespace {

namespace fs = std::filesystem;

const std::string kAirFile = "Aircraft\\A320-DEM-TVA.AIR";
constexpr int kMtowItem = 10;   // MAX TAKE-OFF WEIGHT, columns 72-77 of the main record
constexpr int kSelcalItem = 2;  // SELCAL, columns 53-59 of a fleet record
constexpr int kColourItem = 12; // COLOUR AND MARKINGS A/, columns 110-119
constexpr int kStopsTable = 2;  // STOPS TABLE [.CRS], columns 45-51 of the STOPS/EROPS record
constexpr int kRowNcrCli = 2;   // Lst_PERFED rows, in file-name order
constexpr int kRowNcrHld = 6;

// Writes to files beyond `bytes` fail while it stands, as on a full disk.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) {
        old_signal_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit r = old_;
        r.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &r);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, old_signal_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit old_{};
    void (*old_signal_)(int) = nullptr;
};

class KeptTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        Start();
        Open(kDemoId);
        ASSERT_EQ(w().open_id(), kDemoId);
        host.clear_boxes();
    }
    // Typed as a user types: a key goes down in the box, which then holds `text`; the box keeps
    // the focus.
    void Type(ui::TextBox& box, const std::string& text) {
        box.SetFocus();
        w().user_key_press(text.empty() ? ' ' : text[0]);
        box.user_edit(text);
    }
    void Type_Left(ui::TextBox& box, const std::string& text) {
        Type(box, text);
        w().Txt_AUTHOR.SetFocus();
    }
    // The records on disk, decoded.
    aircraft::AircraftFile On_Disk() const {
        aircraft::AircraftRead r =
            aircraft::Read_Aircraft(t.inst(), kDemoId, aircraft::ReadOrder::Editor);
        EXPECT_TRUE(r.file) << (r.problem ? r.problem->text : "");
        return r.file ? *r.file : aircraft::AircraftFile{};
    }
    std::string Mtow() const {
        const aircraft::AircraftFile a = On_Disk();
        return a.main ? std::string(shared::Cols(a.main->text, 72, 77)) : "";
    }
    std::string Fleet_Cols(std::size_t n, int from, int to) const {
        const aircraft::AircraftFile a = On_Disk();
        return n < a.fleets.size() ? std::string(shared::Cols(a.fleets[n].text, from, to)) : "";
    }
    // Every file of the aircraft with its bytes.
    std::map<std::string, std::string> Files() const {
        std::map<std::string, std::string> m{{kAirFile, Read(kAirFile)}};
        for (const auto& e : fs::directory_iterator(t.root() / "Aircraft" / kDemoId))
            m[e.path().filename().string()] = t.read(kFolder + e.path().filename().string());
        return m;
    }
    void Choose_List(int row) { w().Lst_PERFED.user_choose(row); }
};

} // namespace

// A text that lands in column 1 of a file's first line never begins with a character of code
// 128 or more: the file would read back as encoded garbage.
TEST_F(KeptTest, ANewListWhoseDescriptionWouldMarkItEncodedIsRefused) {
    const std::map<std::string, std::string> before = Files();
    Next_Dialog([](aircraft_editor::Frm_New& d) {
        d.Txt_Desc.user_edit("\xE9"
                             "con cruise");
        d.Txt_Code.user_edit("ECO");
    });
    w().mnu_CRUNew.user_click();
    EXPECT_EQ(Box_Texts(), (std::vector<std::string>{
                               "   Illegal Description: a first character of code 128 or more "
                               "(\xE9) marks an encoded Performance File !   "}));
    EXPECT_EQ(Files(), before);
    EXPECT_FALSE(Exists(kFolder + "ECO.CRS"));
}

// A plain list of a protected aircraft, viewed and saved, leaves the aircraft protected.
TEST_F(KeptTest, APlainListOfAProtectedAircraftIsSavedEncodedWithItsPassword) {
    host.queue_input("secret");
    w().mnu_ENC.user_click();
    w().mnu_save.user_click();
    ASSERT_TRUE(aircraft::Is_Encoded_First_Line(Read(kAirFile)));
    // One list plain again, as a copy from elsewhere would be.
    std::string plain;
    ASSERT_TRUE(platform::fs::read_file(aircraft_test::Demo().resolve(kFolder + "LRC.FLS"), plain));
    t.write(kFolder + "LRC.FLS", plain);
    Open(kDemoId, "secret");
    ASSERT_EQ(w().open_id(), kDemoId);
    w().Cmd_PERF.user_click();
    Choose_List(1);
    ASSERT_EQ(w().PERFILE.substr(23, 7), "LRC.FLS");
    EXPECT_TRUE(w().mnu_ENC.Checked());
    w().mnu_save.user_click();
    EXPECT_TRUE(aircraft::Is_Encoded_First_Line(Read(kAirFile)));
    EXPECT_TRUE(aircraft::Is_Encoded_First_Line(Read(kFolder + "LRC.FLS")));
    EXPECT_EQ(On_Disk().author->password(), "SECRET");
}

// IMPORT over the open aircraft: the window shows what was imported, and the next kept edit
// writes it, not the records from before.
TEST_F(KeptTest, AnImportOverTheOpenAircraftIsWhatTheNextSaveKeeps) {
    // The export is made of another take-off weight; the aircraft file then goes back as it was.
    const std::string air = Read(kAirFile);
    std::string data = air;
    const std::size_t at = data.find("042000062500078000");
    ASSERT_NE(at, std::string::npos);
    data.replace(at, 18, "042000062500070000");
    t.write(kAirFile, data);
    Choose_In_List(kDemoId);
    w().mnu_AcftEXP.user_click();
    t.write(kAirFile, air);
    host.clear_boxes();
    Choose_In_List(kDemoId);
    w().mnu_ACFTImp.user_click();
    EXPECT_EQ(Last_Box(), "File import completed!   ");
    EXPECT_EQ(Mtow(), "070000");
    EXPECT_EQ(shared::Cols(w().Lbl_MAIN.Caption(), 72, 77), "070000");
    w().Cbo_FLEET.user_choose(1);
    Type_Left(w().Txt_ITEMS(kSelcalItem), "BJCM");
    w().Cmd_Save.user_click();
    EXPECT_EQ(Mtow(), "070000");
    EXPECT_EQ(Fleet_Cols(1, 53, 59), "BJCM   ");
}

// Declined is restored from the file: neither a declined value nor a declined removal reaches a
// later save.
TEST_F(KeptTest, ADeclinedChangeNeverReachesTheNextSave) {
    Type_Left(w().Txt_ITEMS(kMtowItem), "70000");
    host.queue_answer(ui::vbCancel);
    w().Cbo_FLEET.user_choose(1);
    EXPECT_EQ(Last_Box(), "  Keep actual changes ?   ");
    Type_Left(w().Txt_ITEMS(kSelcalItem), "BJCM");
    w().Cmd_Save.user_click();
    EXPECT_EQ(Mtow(), "078000");
    EXPECT_EQ(Fleet_Cols(1, 53, 59), "BJCM   ");
    EXPECT_EQ(shared::Cols(w().Lbl_MAIN.Caption(), 72, 77), "078000");
    // A fleet record removed, then declined, is still there for the next save.
    host.queue_answer(ui::vbOK);     // "Remove Selected Record from Fleet-List ?"
    host.queue_answer(ui::vbCancel); // "Keep actual changes ?"
    w().mnu_Fleet_Del.user_click();
    EXPECT_EQ(w().Cbo_FLEET.ListCount(), 2);
    w().Cmd_Save.user_click();
    ASSERT_EQ(On_Disk().fleets.size(), 2u);
    EXPECT_EQ(On_Disk().fleets[1].fleet_id(), "TV-DEMB");
}

// A protection set is written at the end even when no value list is shown: for a new aircraft
// and after PERFORMANCE RECORDS.
TEST_F(KeptTest, AnEncodeMarkSetWithoutValueListsIsWrittenAtTheEnd) {
    for (const bool new_aircraft : {true, false}) {
        SCOPED_TRACE(new_aircraft ? "new aircraft" : "after PERFORMANCE RECORDS");
        std::string id = kDemoId;
        if (new_aircraft) {
            id = "B738-800-TVA";
            Next_Dialog([](aircraft_editor::Frm_New& d) {
                d.Txt_ACNAME.user_edit("NEW JET");
                d.Txt_ICAO.user_edit("B738");
                d.Txt_DSC.user_edit("800");
                d.Txt_OPR.user_edit("TVA");
                d.Txt_ACNAME.SetFocus();
            });
            w().mnu_New.user_click();
            Open(id);
            ASSERT_EQ(w().open_id(), id);
        } else {
            w().Cmd_PERF.user_click();
        }
        ASSERT_EQ(w().Lst_VAL.ListCount(), 0);
        host.clear_boxes();
        host.queue_input("pw");
        w().mnu_ENC.user_click();
        host.queue_answer(ui::vbOK);
        w().REC_SAVE(); // what closing the window runs
        EXPECT_EQ(Box_Texts(),
                  (std::vector<std::string>{"  Keep actual changes ?   ",
                                            "   Main/Fleet/(EROPS) Records saved !   "}));
        aircraft::AircraftRead r =
            aircraft::Read_Aircraft(t.inst(), id, aircraft::ReadOrder::Editor);
        ASSERT_TRUE(r.file);
        EXPECT_TRUE(r.file->encoded);
        EXPECT_EQ(r.file->passwords, std::vector<std::string>{"PW"});
        Open(kDemoId, "pw");
    }
}

// The engine multiplier is a change of the list: SAVE ACTUAL LIST writes it.
TEST_F(KeptTest, TheEngineMultiplierIsWrittenWithTheList) {
    w().Cmd_PERF.user_click();
    Choose_List(kRowNcrHld);
    ASSERT_EQ(w().PERFILE.substr(23, 7), "NCR.HLD");
    w().Txt_ENG.user_edit("2");
    w().Cmd_Save.user_click();
    EXPECT_EQ(Box_Texts(),
              (std::vector<std::string>{"HOLDING GREEN DOT      NCR.HLD : Records saved ! "}));
    EXPECT_EQ(Read(kFolder + "NCR.HLD").substr(31, 1), "2");
}

// A password set with blanks around it opens the aircraft when typed the same way.
TEST_F(KeptTest, APasswordWithATrailingBlankOpensTheAircraft) {
    for (const bool through_box : {false, true}) {
        SCOPED_TRACE(through_box ? "password box" : "encode mark");
        Fresh_Demo();
        Open(kDemoId);
        if (through_box) {
            host.queue_input("other");
            w().mnu_ENC.user_click();
            w().Txt_PW.user_edit("secret ");
        } else {
            host.queue_input("secret ");
            w().mnu_ENC.user_click();
        }
        w().mnu_save.user_click();
        host.clear_boxes();
        Open(kDemoId, "secret ");
        EXPECT_EQ(w().open_id(), kDemoId);
        for (const std::string& b : Box_Texts()) EXPECT_EQ(b.find("Invalid"), std::string::npos);
        EXPECT_EQ(On_Disk().author->password(), "SECRET");
    }
}

// A list that could not be written keeps the user on it with its changes; the next switch
// writes it.
TEST_F(KeptTest, AListThatCouldNotBeWrittenStaysOpen) {
    w().Cmd_PERF.user_click();
    Choose_List(kRowNcrCli);
    const std::string cli = Read(kFolder + "NCR.CLI");
    ASSERT_GT(cli.size(), 12000u);
    for (int i = 0; i < aircraft::kCodeCount; ++i)
        if (w().Txt_PER(i).Visible()) w().Txt_PER(i).user_edit("123");
    w().user_key_down(ui::vbKeyEnd);
    w().Cmd_ADD.user_click();
    ASSERT_EQ(w().dchanged, 2);
    const int lines = w().Lst_VAL.ListCount();
    {
        FullDisk full(10000);
        host.clear_boxes();
        host.queue_answer(ui::vbOK);
        Choose_List(kRowNcrHld);
        EXPECT_EQ(Last_Box(), "File : NCR.CLI could not be written ..  ");
    }
    EXPECT_EQ(w().PERFILE.substr(23, 7), "NCR.CLI");
    EXPECT_EQ(w().Lst_PERFED.ListIndex(), kRowNcrCli);
    EXPECT_EQ(w().Lst_VAL.ListCount(), lines);
    EXPECT_EQ(w().dchanged, 2);
    EXPECT_EQ(Read(kFolder + "NCR.CLI"), cli);
    host.clear_boxes();
    host.queue_answer(ui::vbOK);
    Choose_List(kRowNcrHld);
    EXPECT_EQ(Last_Box(), "CLIMB 250/290/M76      NCR.CLI : Records saved ! ");
    EXPECT_NE(Read(kFolder + "NCR.CLI").find("000123  000123"), std::string::npos);
    EXPECT_EQ(w().PERFILE.substr(23, 7), "NCR.HLD");
}

// SAVE on a full disk changes no file of the aircraft: it is saved whole or not at all.
TEST_F(KeptTest, ASaveOnAFullDiskLeavesEveryFileAsItWas) {
    host.queue_input("pw");
    w().mnu_ENC.user_click();
    const std::map<std::string, std::string> before = Files();
    {
        FullDisk full(12000); // LRC.CRS and LRC.FLS fit, NCR.CLI does not
        w().mnu_save.user_click();
    }
    EXPECT_EQ(Box_Texts(), (std::vector<std::string>{"File : NCR.CLI could not be written ..  "}));
    EXPECT_EQ(Files(), before);
    host.clear_boxes();
    w().mnu_save.user_click();
    EXPECT_TRUE(host.boxes().empty()) << Last_Box();
    for (const auto& [name, bytes] : Files())
        EXPECT_TRUE(aircraft::Is_Encoded_First_Line(bytes)) << name;
}

// The user's read-only mark on the aircraft file stays, and the save says why it wrote nothing.
TEST_F(KeptTest, AReadOnlyAircraftFileIsNotReplaced) {
    const fs::path air = t.root() / "Aircraft" / "A320-DEM-TVA.AIR";
    fs::permissions(air, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::string before = Read(kAirFile);
    Type_Left(w().Txt_ITEMS(kMtowItem), "70000");
    w().Cmd_Save.user_click();
    EXPECT_EQ(Box_Texts(),
              (std::vector<std::string>{"File : A320-DEM-TVA.AIR is read-only, not saved ..  "}));
    EXPECT_EQ(Read(kAirFile), before);
    EXPECT_EQ(fs::status(air).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // The next switch asks, so that the change can be declined and the screen left.
    host.clear_boxes();
    host.queue_answer(ui::vbCancel);
    w().Cmd_EROPS.user_click();
    EXPECT_EQ(Box_Texts(), (std::vector<std::string>{"  Keep actual changes ?   "}));
    EXPECT_EQ(w().Frame_ITEMS.Caption(), " STOPS/EROPS RECORD : ");
    EXPECT_EQ(shared::Cols(w().Lbl_MAIN.Caption(), 72, 77), "078000");
    fs::permissions(air, fs::perms::owner_write, fs::perm_options::add);
}

// Cancel at "Create later ?" takes the typed name back; the record keeps its cruise table.
TEST_F(KeptTest, CancelAtCreateLaterKeepsTheItem) {
    w().Cmd_EROPS.user_click();
    ASSERT_EQ(w().Txt_ITEMS(kStopsTable).Text(), "OEI.CRS");
    host.queue_answer(ui::vbCancel);
    Type_Left(w().Txt_ITEMS(kStopsTable), "none.crs");
    EXPECT_EQ(w().Txt_ITEMS(kStopsTable).Text(), "OEI.CRS");
    w().Cmd_Save.user_click();
    EXPECT_EQ(On_Disk().stops->stops_table(), "OEI.CRS");
}

// A fleet record written elsewhere without its end mark shows and stores its last item.
TEST_F(KeptTest, AFleetRecordWithoutEndMarkKeepsItsLastItemEditable) {
    std::vector<std::string> lines = platform::text::split_lines(Read(kAirFile)).lines;
    ASSERT_EQ(lines[1].back(), '<');
    lines[1].resize(119); // up to the end of COLOUR AND MARKINGS, no "<"
    t.write(kAirFile, platform::text::join_crlf(lines));
    Open(kDemoId);
    w().Cbo_FLEET.user_choose(1);
    w().Cbo_FLEET.user_choose(0);
    EXPECT_EQ(w().Txt_ITEMS(kColourItem).Text(), "WHITE BLUE");
    Type_Left(w().Txt_ITEMS(kColourItem), "red");
    w().Cmd_Save.user_click();
    EXPECT_EQ(Fleet_Cols(0, 110, 119), "RED       ");
}

// A value typed into the box that has the focus is part of every save, whichever command
// starts it: none of them takes the focus from the box.
class TypedValueTest : public KeptTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(TypedValueTest, TheValueBeingEditedIsSaved) {
    const std::string how = GetParam();
    Type(w().Txt_ITEMS(kMtowItem), "77000");
    ASSERT_EQ(w().ActiveControl(), &w().Txt_ITEMS(kMtowItem));
    if (how == "Ctrl+S") {
        w().user_key_down('S', ui::vbCtrlMask);
    } else if (how == "Ctrl+E") {
        host.queue_answer(ui::vbOK);
        w().user_key_down('E', ui::vbCtrlMask);
    } else if (how == "NEW Fleet Record") {
        host.queue_answer(ui::vbOK);
        Next_Dialog([](aircraft_editor::Frm_New& d) { d.Txt_FLEETID.user_edit("TV-DEMC"); });
        w().mnu_Fleet_New.user_click();
    } else {
        host.queue_answer(ui::vbOK);
        w().user_close();
    }
    EXPECT_EQ(Mtow(), "077000");
}

INSTANTIATE_TEST_SUITE_P(Commands, TypedValueTest,
                         ::testing::Values("Ctrl+S", "Ctrl+E", "NEW Fleet Record", "close box"),
                         [](const ::testing::TestParamInfo<const char*>& i) {
                             std::string n;
                             for (const char* c = i.param; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) n += *c;
                             return n;
                         });

} // namespace aced_test
