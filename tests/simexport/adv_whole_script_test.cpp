// The whole adventure script of one small plan with an alternate, for each target, written by
// Adv_Sub on a temporary installation: the arrival part from the destination's [LANDING] to
// "goto finala" line by line as written out by hand (the FS98 lines follow from the FS2000/2
// ones: no WAIT lines, ".wav" after every sound name), then the main library and the tail; the
// whole script passes the structural check.
#include "tests/simexport/fs_fixture.h"

#include "simexport/adventure/frame/adv_script.h"
#include "simexport/adventure/frame/script_frame.h"
#include "tests/simexport/arrival_fixture.h"
#include "tests/simexport/script_structure.h"

namespace fs_test {
namespace {

using Lines = std::vector<std::string>;

const char* const kDemoLibraries = TRAVENOR_SOURCE_DIR "/demo/install/UtLib";

std::string Airport_Record(const std::string& icao, const std::string& name) {
    return arrival_test::Put(arrival_test::Airport(icao, name), 130, "05000");
}

// An alternate row: the slot's distance, fuel, time and level over columns 6-27 of the record,
// its name behind it.
std::string Alternate_Row(const std::string& icao, const std::string& name) {
    std::string row = arrival_test::Put(std::string(160, ' '), 1, icao);
    for (const auto& [col, text] : {std::pair<int, std::string>{6, "202.2"},
                                    {12, "001987"},
                                    {19, "00.35"},
                                    {25, "120"},
                                    {130, "05000"}})
        row = arrival_test::Put(row, col, text);
    return row + " " + (name + std::string(29, ' ')).substr(0, 29);
}

class AdvWholeScriptTest : public FsTest {
protected:
    void SetUp() override {
        FsTest::SetUp();
        drive_c_ = Folder("DriveC", {"APLC.exe"});
        aplc32_ = Folder("APLC32", {"APLC32.exe"});
        // The demo's main libraries: every subroutine the script calls, plain.
        for (const char* sub : {"SUB2K.lib", "SUB.lib"})
            Put(inst() / "UtLib" / sub, Read(sfs::path(kDemoLibraries) / sub));
        for (const char* lib : {"TAXI2K.lib", "TAXI.lib", "CROSS2K.lib", "CROSS.lib"})
            Put(inst() / "UtLib" / lib, std::string("; ") + lib + "\r\n");
        Put(inst() / "UtLib" / "CROSSDES2K.lib", "; crossdes 2k\r\n");
        Put(inst() / "UtLib" / "CROSSDES.lib", "; crossdes 98\r\n");
        Registry({}, "", drive_c_);
        User_Ini({{"APLC32_PATH", aplc32_}});
        Start();
        m().Lib_Encoded = 0;
        p().random.Replace([] { return 0.5; });
    }

    // Main route 0-4: departure, a waypoint, the approach start, the ILS final fix, the
    // runway, which ends the main route; the alternate 5-6: its approach start and final fix
    // in one, and its runway, the list's last line.
    void Plan() {
        m().Seg_Name = "TVA0052";
        m().Cruise_FL = "350";
        m().Alt_Choice = 1;
        m().rte_ofs = 50;
        w().Lbl_FLIGHT.Caption(arrival_test::Put(
            arrival_test::Put(std::string(90, ' '), 1, "TVA   0052"), 68, "TRAVENOR AIR"));
        w().Lbl_ACFT.Caption("B738");
        w().Lbl_FLEET.Caption("TV-ABC");
        w().Lbl_DEPAPT.Caption(Airport_Record("LSZH", "ZURICH"));
        w().Lbl_DESAPT.Caption(Airport_Record("EGLL", "LONDON HEATHROW"));
        w().Lbl_ALTAPT.Caption(Alternate_Row("LFPG", "PARIS CDG"));
        const Lines legs = {
            arrival_test::Leg().track("APT").ident("LSZH").at(29, "000.0"),
            arrival_test::Leg().track("DCT").ident("WPA").at(21, "350").at(29, "100.0"),
            arrival_test::Leg().track("I27L").ident("IAF01").at(21, "050").at(29, "020.0"),
            arrival_test::Leg()
                .track("I27L")
                .ident("FF27L")
                .freq("109.50")
                .at(21, "030")
                .position("05128500-0002780000020")
                .course("270")
                .altitude("03000"),
            // The runways' record columns 100-102 hold no heading: the go-arounds fly the boxes'.
            arrival_test::Leg().track("I27L").ident("RW27L").course("273"),
            arrival_test::Leg()
                .track("N09")
                .ident("IAF02")
                .freq("110.90")
                .at(21, "040")
                .position("04900000000250000-0010")
                .course("087")
                .altitude("04000"),
            arrival_test::Leg().track("N09").ident("RW09").course("094"),
        };
        for (const std::string& l : legs) w().LstFPL.AddItem(l);
        simexport::Fpl_Marks& k = m().FPL_Marks;
        k[simexport::kMarkDepApt] = 0;
        k[simexport::kMarkDepEnd] = 0;
        k[simexport::kMarkArrEnd] = 1;
        m().Hand_Off_Main = 1;
        k[simexport::kMarkApprStart] = 2;
        k[simexport::kMarkFaf] = 3;
        k[simexport::kMarkLanding] = 4;
        k[simexport::kMarkMainEnd] = 4;
        k[simexport::kMarkMissedFrom] = 1;
        k[simexport::kMarkAltApprStart] = 5;
        k[simexport::kMarkAltFaf] = 5;
        k[simexport::kMarkAltLanding] = 6;
        k[simexport::kMarkAltEnd] = 6;
        k[simexport::kMarkAltMissedFrom] = 4;
        m().Enroute_Start = 1;
        m().Appr_Kind = 11;
        w().Chk_OnGround.Value(0);
        w().Txt_SRWY.Text("28");
        w().Txt_DRWY.Text("27L");
        w().Txt_ARWY.Text("09");
        w().Txt_FreqSTwr.Text("118.10");
        w().Txt_FreqSDep.Text("0");
        w().Txt_FreqDApp.Text("119.72");
        w().Txt_FreqDTwr.Text("118.50");
        w().Txt_FreqDApn.Text("121.90");
        w().Txt_FreqDGrd.Text("121.70");
        w().Txt_FreqAApp.Text("125.82");
        w().Txt_FreqATwr.Text("119.25");
        w().Txt_FreqAApn.Text("0");
        w().Txt_FreqAGrd.Text("121.80");
        w().Txt_DCross.Text("09L");
        w().Txt_ACross.Text("");
        w().Chk_DGate.Value(1);
        w().Chk_AGate.Value(0);
        w().Txt_Dvia.Text("B<2/A12");
        w().Txt_Avia.Text("W1");
    }

    Lines Script(bool fs2k) {
        (fs2k ? w().Opt_FS2k : w().Opt_FS98).Value(true);
        EXPECT_TRUE(w().Adv_Sub());
        const sfs::path file =
            fs2k ? sfs::path(drive_c_) / "tmp.apl" : sfs::path(aplc32_) / "tmp.txt";
        return script_check::Split_Lines(Read(file));
    }

    std::string drive_c_, aplc32_;
};

// The arrival part as FS2000/2 writes it.
Lines Arrival_2k() {
    Lines l = {
        // [LANDING]: the final fix 3 after the approach start's block left NAV1 on 109.50.
        "; ---------------------", ";      [LANDING]", "; ---------------------", "navq1=109.50",
        "obsh1=270", "navq2=109.50", "adfq=0", "obsh1=270",
        // ILS: no cleared altitude.
        "o=270", "j=0", "final=2", "gosub wpinit", "fmess=1", "while final<6", "  gosub radio",
        "  If On_ground Then", "    final=6", "  Else", "    if j>-1 then",
        "      h=radial(051.28500,-000.27800)", "    endif", "    If final=3 Then", "      j=0",
        "      comnext=3", "      comf=118.500", "      gosub comset",
        ";       *********************************************", "        checkl=7",
        "        scroll \"Press Ctrl+I for FINAL checklist..\"", "        wait 5",
        ";       *********************************************", "      final=4", "      navtyp=5",
        "      rmess=0", "      kmess=2", "      fmess=2", "    endif", "  endif",
        "  gosub finchek", "  gosub finout", "  if chaton then",
        "    on navtyp gosub cht0, cht0, cht2, cht3, cht4, cht5, cht6, cht7", "  endif", "endwhile",
        "", "if final=8 then", "  goto misap", "endif", "",
        "; *********************************************", "checkl=8",
        "scroll \"Press Ctrl+I for AFTER LANDING checklist..\"", "   wait 5",
        "; *********************************************", "", "play \"w5_bye; \"", "WAIT PLAY",
        "navtyp=7", "gosub touchdown", "    ", "", "if crosscond=1 then", "  goto welcome", "endif",
        "", "; -------------------", ";    [CROSSDES]", "; -------------------", "crwy=09",
        "clcr=1", "@CROSSDES",
        // After landing: the apron.
        "", "welcome:", "", "; --------------------", ";      COM-APR", "; --------------------",
        "comnext=6", "comf=121.900", "gosub comset", "",
        // [WELCOME]: gate A12 via B<2.
        "; -------------------", ";     [WELCOME]", "; -------------------", "xmess=1",
        "gosub groundinit", "", "; *********************************************", "checkl=9",
        "scroll \"Press Ctrl+I for PARKING checklist..\"", "   wait 5",
        "; *********************************************", "", "while xmess       ; never ending!",
        "  if fmess=1 then", "    if scrollit then", "       gosub scrollair",
        "      scroll \"Welcome to LONDON HEATHROW Airport - Taxi to Gate A12 via B<INNER>2 \"",
        "    endif", "    play \"w5_hash\"", "    WAIT PLAY", "    if sayit=1 then",
        "      play \"w1_welct\"", "      WAIT PLAY", "      play \"w1_e\"", "      play \"w1_g\"",
        "      play \"w1_l\"", "      play \"w1_l\"", "      play \"w1_aptxi\"",
        "      play \"w1_gate\"", "      WAIT PLAY", "      play \"w1_a\"", "      play \"w1_1\"",
        "      play \"w1_2\"", "      WAIT PLAY", "      play \"w1_via\"", "      play \"w1_b\"",
        "      play \"w1_inner\"", "      play \"w1_2\"", "      WAIT PLAY", "    endif",
        "    if sayit=2 then", "      play \"w2_welct\"", "      WAIT PLAY", "      play \"w2_e\"",
        "      play \"w2_g\"", "      play \"w2_l\"", "      play \"w2_l\"",
        "      play \"w2_aptxi\"", "      play \"w2_gate\"", "      WAIT PLAY",
        "      play \"w2_a\"", "      play \"w2_1\"", "      play \"w2_2\"", "      WAIT PLAY",
        "      play \"w2_via\"", "      play \"w2_b\"", "      play \"w2_inner\"",
        "      play \"w2_2\"", "      WAIT PLAY", "    endif", "    fmess=0", "    rmess=1",
        "    gosub readback", "    wait 7,keypress", "  elseif rmess=2 then",
        "    if scrollit then", "      scroll \" - Taxiing to Gate A12 via B<INNER>2 \"",
        "       gosub scrollair", "      scroll", "    endif", "      play \"w0_aptxi\"",
        "      play \"w0_gate\"", "      WAIT PLAY", "      play \"w0_a\"", "      play \"w0_1\"",
        "      play \"w0_2\"", "      WAIT PLAY", "      play \"w0_via\"", "      play \"w0_b\"",
        "      play \"w0_inner\"", "      play \"w0_2\"", "      WAIT PLAY", "    gosub sayair0",
        "    rmess=3", "  endif", "  if parking_brakes and xmess=1 then", "    xmess=2",
        "    scroll \"  --  This concludes your ATC-controlled Flight - Good bye ! \"",
        "    WAIT PLAY", "    if sayit=1 then", "      play \"w1_endav\"", "      WAIT PLAY",
        "    else", "      play \"w2_endav\"", "      WAIT PLAY", "    endif", "    wait 8",
        "    scroll \"  >>> Choose other adventures or terminate this task with Ctrl+Q Key ...\"",
        ";    end", "  endif", "endwhile", "", "; -------------------------------------------",
        "; !!! end manually !!! ----------------------",
        "; -------------------------------------------", "", "",
        // misap: the runway's course, NAV1 of the final fix, and the transition altitude: the
        // runway ends the main route, so the missed approach has no altitude of its own (the
        // leg after the runway is the alternate's).
        "misap:", "", "navq1=109.50", "obsh1=270", "adfq=0", "h=270", "o=270", "ahdg=270",
        "clralt=050", "@CLIMB", "; ----------------------", ";   Back to Approach",
        "; ----------------------", "comnext=5", "comf=119.725", "gosub comset", "", "navtyp=4",
        "transalt=050", "",
        // The runway ends the main route: no go-around legs.
        "if altnstatus<2 then", "  altnstatus=2", "  goto final", "endif", "",
        "; *************************************", ";          A L T E R N A T E !",
        "; *************************************", "",
        // alternate:
        "alternate:", "final=0", "navtyp=3", "gosub groundinit", "while rmess<3", "  if fmess then",
        "    if scrollit then", "      gosub scrollair", "      scroll \" - Proceed to LFPG\"",
        "    endif", "    if sayit=1 then", "      gosub sayair1", "      play \"w1_prcto\"",
        "      play \"w1_l\"", "      play \"w1_f\"", "      play \"w1_p\"", "      play \"w1_g\"",
        "      WAIT PLAY", "    endif", "    if sayit=2 then", "      gosub sayair2",
        "      play \"w2_prcto\"", "      play \"w2_l\"", "      play \"w2_f\"",
        "      play \"w2_p\"", "      play \"w2_g\"", "      WAIT PLAY", "    endif", "    fmess=0",
        "    rmess=1", "    gosub readback", "    wait 3,keypress", "  elseif rmess=2 then",
        "    if scrollit then", "      scroll \" - Proceeding to LFPG \",", "      gosub scrollair",
        "      scroll", "    endif", "    play \"w0_prctb\"", "    play \"w0_l\"",
        "    play \"w0_f\"", "    play \"w0_p\"", "    play \"w0_g\"", "      WAIT PLAY",
        "    gosub sayair0", "    rmess=3", "    wait 3,keypress", "  else", "    gosub tuning",
        "  endif", "endwhile", "",
        // The alternate route: its one leg is the approach start at the final fix, after
        // which the missed approach rejoins.
        "finala:", "", "", "; -------------------------", ";   INITIONAL/FINAL-FIX",
        "; -------------------------", "navq1=110.90", "obsh1=87", "navq2=109.50", "adfq=0",
        "obsh1=87", "clralt=40", "om=0", "k=110.90", "r=1", "ldis=4", "gosub mancont",
        "chcomft=119.250", "chcomfg=121.800", "chcomnx=7",
        // [LANDING - ALT]
        "; ---------------------", ";      [LANDING - ALT]", "; ---------------------",
        "navq1=110.90", "obsh1=87", "navq2=110.90", "adfq=0", "obsh1=87", "clralt=40", "o=87",
        "j=1", "final=2", "gosub wpinit", "fmess=1", "while final<6", "  gosub radio",
        "  If On_ground Then", "    final=6", "  Else", "    if j>-1 then",
        "      h=radial(049.00000,0002.50000)", "    endif", "    If final=3 Then", "      j=0",
        "      comnext=3", "      comf=119.250", "      gosub comset",
        ";       *********************************************", "        checkl=7",
        "        scroll \"Press Ctrl+I for FINAL checklist..\"", "        wait 5",
        ";       *********************************************", "      final=4", "      navtyp=5",
        "      rmess=0", "      kmess=2", "      fmess=2", "    endif", "  endif",
        "  gosub finchek", "  gosub finout", "  if chaton then",
        "    on navtyp gosub cht0, cht0, cht2, cht3, cht4, cht5, cht6, cht7", "  endif", "endwhile",
        "", "if final=8 then", "  goto misapa", "endif", "",
        "; *********************************************", "checkl=8",
        "scroll \"Press Ctrl+I for AFTER LANDING checklist..\"", "   wait 5",
        "; *********************************************", "", "play \"w5_bye; \"", "WAIT PLAY",
        "navtyp=7", "gosub touchdown", "", "", "if crosscond=1 then", "  goto welcomea", "endif",
        "",
        // No crossing at the alternate; the ground station after landing.
        "", "welcomea:", "", "; --------------------", ";      COM-GRD - ALT",
        "; --------------------", "comnext=7", "comf=121.800", "gosub comset", "",
        // [WELCOME] at the alternate: a stand, no target, via W1.
        "; -------------------", ";     [WELCOME]", "; -------------------", "xmess=1",
        "gosub groundinit", "", "; *********************************************", "checkl=9",
        "scroll \"Press Ctrl+I for PARKING checklist..\"", "   wait 5",
        "; *********************************************", "", "while xmess       ; never ending!",
        "  if fmess=1 then", "    if scrollit then", "       gosub scrollair",
        "      scroll \"Welcome to PARIS CDG Airport - Taxi to Stand  via W1 \"", "    endif",
        "    play \"w5_hash\"", "    WAIT PLAY", "    if sayit=1 then", "      play \"w1_welct\"",
        "      WAIT PLAY", "      play \"w1_l\"", "      play \"w1_f\"", "      play \"w1_p\"",
        "      play \"w1_g\"", "      play \"w1_aptxi\"", "      play \"w1_ramp\"",
        "      WAIT PLAY", "      play \"w1_via\"", "      play \"w1_w\"", "      play \"w1_1\"",
        "      WAIT PLAY", "    endif", "    if sayit=2 then", "      play \"w2_welct\"",
        "      WAIT PLAY", "      play \"w2_l\"", "      play \"w2_f\"", "      play \"w2_p\"",
        "      play \"w2_g\"", "      play \"w2_aptxi\"", "      play \"w2_ramp\"",
        "      WAIT PLAY", "      play \"w2_via\"", "      play \"w2_w\"", "      play \"w2_1\"",
        "      WAIT PLAY", "    endif", "    fmess=0", "    rmess=1", "    gosub readback",
        "    wait 7,keypress", "  elseif rmess=2 then", "    if scrollit then",
        "      scroll \" - Taxiing to Stand  via W1 \"", "       gosub scrollair", "      scroll",
        "    endif", "      play \"w0_aptxi\"", "      play \"w0_ramp\"", "      WAIT PLAY",
        "      play \"w0_via\"", "      play \"w0_w\"", "      play \"w0_1\"", "      WAIT PLAY",
        "    gosub sayair0", "    rmess=3", "  endif", "  if parking_brakes and xmess=1 then",
        "    xmess=2",
        "    scroll \"  --  This concludes your ATC-controlled Flight - Good bye ! \"",
        "    WAIT PLAY", "    if sayit=1 then", "      play \"w1_endav\"", "      WAIT PLAY",
        "    else", "      play \"w2_endav\"", "      WAIT PLAY", "    endif", "    wait 8",
        "    scroll \"  >>> Choose other adventures or terminate this task with Ctrl+Q Key ...\"",
        ";    end", "  endif", "endwhile", "", "; -------------------------------------------",
        "; !!! end manually !!! ----------------------",
        "; -------------------------------------------", "", "",
        // misapa: no leg after the runway, so the transition level.
        "misapa:", "", "navq1=110.90", "obsh1=90", "adfq=0", "h=90", "o=90", "ahdg=90",
        "clralt=050", "@CLIMB", "; ----------------------", ";   Back to Approach",
        "; ----------------------", "comnext=5", "comf=125.825", "gosub comset", "", "navtyp=4",
        "transalt=050", "", "goto finala", ""};
    return l;
}

// The FS2000/2 lines for a target: FS98 has no WAIT lines and ends every sound name in ".wav".
Lines For_Target(const Lines& l2k, bool fs2k, const std::string& crossdes) {
    Lines out;
    for (const std::string& s : l2k) {
        if (s == "@CROSSDES") {
            out.push_back(crossdes);
            continue;
        }
        if (s == "@CLIMB") {
            const Lines climb = For_Target(arrival_test::Climb_Out_2k(), fs2k, crossdes);
            out.insert(out.end(), climb.begin(), climb.end());
            continue;
        }
        if (fs2k) {
            out.push_back(s);
            continue;
        }
        if (s.find("WAIT PLAY") != std::string::npos) continue;
        const std::size_t play = s.find("play \"");
        if (play != std::string::npos && s.find_first_not_of(' ') == play)
            out.push_back(s.substr(0, s.size() - 1) + ".wav\"");
        else
            out.push_back(s);
    }
    return out;
}

TEST_F(AdvWholeScriptTest, BothTargets) {
    Plan();
    for (bool fs2k : {true, false}) {
        const Lines script = Script(fs2k);
        ASSERT_FALSE(script.empty()) << fs2k;
        EXPECT_EQ(script_check::Problems(script), Lines{}) << fs2k;
        const auto from = std::find(script.begin(), script.end(), ";      [LANDING]");
        ASSERT_NE(from, script.end()) << fs2k;
        // The line of dashes in front of the heading.
        const Lines got(from - 1, script.end());
        const Lines arrival =
            For_Target(Arrival_2k(), fs2k, fs2k ? "; crossdes 2k" : "; crossdes 98");
        ASSERT_GE(got.size(), arrival.size()) << fs2k;
        for (std::size_t i = 0; i < arrival.size(); ++i)
            ASSERT_EQ(got[i], arrival[i]) << (fs2k ? "FS2000/2" : "FS98") << " arrival line " << i;
        // Then the main library and the tail.
        simexport::Adv_Script tail(fs2k);
        for (const std::string& l : script_check::Split_Lines(
                 Read(sfs::path(kDemoLibraries) / (fs2k ? "SUB2K.lib" : "SUB.lib"))))
            tail.Line(l);
        simexport::Write_Tail(w().Lbl_FLIGHT.Caption(), tail);
        EXPECT_EQ(Lines(got.begin() + static_cast<long>(arrival.size()), got.end()), tail.lines())
            << fs2k;
        // The run leaves the loaded plan's alternate slot and approach kind.
        EXPECT_EQ(m().Alt_Choice, 1);
        EXPECT_EQ(m().Appr_Kind, 11);
    }
}

// Routes the via boxes gave once and then lost (opening a plan empties them): the arrival names
// none of them.
TEST_F(AdvWholeScriptTest, EmptiedViaBoxesGiveNoArrivalRoute) {
    Plan();
    for (ui::TextBox* box : {&w().Txt_Dvia, &w().Txt_Avia}) {
        box->Text("stand a12/b");
        w().Via_LostFocus(*box, box == &w().Txt_Dvia ? m().D_Via : m().A_Via,
                          box == &w().Txt_Dvia ? m().D_To : m().A_To);
        box->Text("");
    }
    ASSERT_EQ(m().D_Via, "STAND A12");
    const Lines script = Script(true);
    ASSERT_FALSE(script.empty());
    for (const std::string& line : script) {
        EXPECT_EQ(line.find("STAND A12"), std::string::npos) << line;
    }
}

TEST_F(AdvWholeScriptTest, ASecondRunWritesTheSameScript) {
    Plan();
    const Lines first = Script(true);
    ASSERT_FALSE(first.empty());
    const Lines again = Script(true);
    EXPECT_EQ(first, again);
}

TEST_F(AdvWholeScriptTest, UnreadableCrossingLibraryLeavesNoScript) {
    Plan();
    sfs::remove(inst() / "UtLib" / "CROSSDES2K.lib");
    w().Opt_FS2k.Value(true);
    EXPECT_FALSE(w().Adv_Sub());
    EXPECT_FALSE(sfs::exists(sfs::path(drive_c_) / "tmp.apl"));
    ASSERT_EQ(host.boxes().size(), 1u);
    EXPECT_NE(host.boxes()[0].text.find("CROSSDES2K.lib"), std::string::npos)
        << host.boxes()[0].text;
}

} // namespace
} // namespace fs_test

namespace fs_test {
namespace {

// The label the missed approach jumps back to stands at the leg after the mark of the part flown
// again; a mark outside the legs the main loop writes leaves it undefined, as the plan has it.
TEST_F(AdvWholeScriptTest, AMissedApproachMarkOutsideTheMainLegsLeavesFinalUndefined) {
    Plan();
    m().FPL_Marks[simexport::kMarkMissedFrom] = -1;
    m().FPL_Marks[simexport::kMarkAltMissedFrom] = 6;
    const Lines l = Script(true);
    ASSERT_FALSE(l.empty());
    const Lines problems = script_check::Problems(l);
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_NE(problems[0].find("goto final has 0 labels"), std::string::npos) << problems[0];
    EXPECT_NE(problems[1].find("goto finala has 0 labels"), std::string::npos) << problems[1];
}

} // namespace
} // namespace fs_test

namespace fs_test {
namespace {

// The script a pilot gets from a plan whose first leg line is the departure airport line (its
// record columns 100-102 hold the longest runway, "101"), with a turn leg that has no heading,
// and with quotation marks in the taxi routes, the stand and the airline's name: the take-off
// course and heading are the runway's, nothing is assigned an empty value, and every line
// keeps its quotation marks in pairs.
TEST_F(AdvWholeScriptTest, RunwayHeadingsNoEmptyValuesAndNoStrayQuotes) {
    Plan();
    Put(inst() / "UtLib" / "TAXI2K.lib", "$VIA\r\n@1VIA\r\n@0VIA\r\n");
    w().LstFPL.List(0, arrival_test::Put(w().LstFPL.List(0), 150, "101"));
    w().LstFPL.List(1,
                    arrival_test::Put(arrival_test::Put(w().LstFPL.List(1), 149, "T"), 150, "   "));
    w().Lbl_FLIGHT.Caption(arrival_test::Put(w().Lbl_FLIGHT.Caption(), 68, "TRAVENOR \"AIR\""));
    w().Chk_OnGround.Value(1);
    w().Txt_SCross.Text("");
    // The sections write what the via boxes show.
    w().Txt_Svia.Text("K\"1/GATE \"7\"");
    w().Txt_Dvia.Text("B\"2");
    const Lines l = Script(true);
    ASSERT_FALSE(l.empty());
    EXPECT_EQ(script_check::Problems(l), Lines{});
    for (const std::string& s : l) {
        EXPECT_EQ(s.find("=101"), std::string::npos) << s;
        EXPECT_EQ(s.find("=   "), std::string::npos) << s;
    }
    // Runway 28 at the departure, 27L at the destination.
    for (const char* line : {"obsh1=280", "ahdg=280", "h=270", "ahdg=270"})
        EXPECT_NE(std::find(l.begin(), l.end(), line), l.end()) << line;
    EXPECT_NE(std::find(l.begin(), l.end(), "      scroll \" via K1 to GATE 7 \","), l.end());
    EXPECT_NE(std::find(l.begin(), l.end(), "  scroll \"TRAVENOR AIR 52 \","), l.end());
}

} // namespace
} // namespace fs_test
