// The ground start's first section: welcome, cockpit prompt and office, with the office
// frequency typed or drawn; and Adv_Sub writing the ground start only with "On Ground Control".
// Expected lines are written out by hand from the Part's line list.
#include "tests/simexport/fs_fixture.h"

#include <algorithm>
#include <deque>

#include "simexport/adventure/departure/office.h"
#include "simexport/adventure/frame/adv_script.h"

namespace fs_test {
namespace {

using Lines = std::vector<std::string>;

// The draws sit behind a shared_ptr, so copies of the returned callable take from one queue
// instead of each starting again at the first number. A draw beyond the list fails the test and
// yields 0, so an empty list asserts that no draw is made at all.
simexport::Adv_Draw Office_Numbers(std::vector<double> numbers) {
    auto left = std::make_shared<std::deque<double>>(numbers.begin(), numbers.end());
    return [left]() -> double {
        if (left->empty()) {
            ADD_FAILURE() << "one draw too many";
            return 0;
        }
        const double r = left->front();
        left->pop_front();
        return r;
    };
}

// col counts from 1 and must be at least 1. The row is padded with blanks only when the text would
// run past its end; otherwise exactly text.size() characters are overwritten and the length stays.
// On 150 blanks, col 6 with "XXX" fills indexes 5 to 7.
std::string Office_At(std::string row, int col, const std::string& text) {
    if (row.size() < static_cast<std::size_t>(col - 1) + text.size())
        row.resize(static_cast<std::size_t>(col - 1) + text.size(), ' ');
    row.replace(static_cast<std::size_t>(col - 1), text.size(), text);
    return row;
}

// An airport record: ICAO 1-4, IATA 6-8, name 21-48 with blanks behind, TA 130-134.
std::string Office_Airport(const std::string& icao, const std::string& name) {
    return Office_At(
        Office_At(Office_At(Office_At(std::string(150, ' '), 1, icao), 6, "XXX"), 21, name), 130,
        "05000");
}

// The values are positional, so their order must follow the members of Office_Input. The first
// frequency, 121.52, is the one that comes out as comf=121.525.
simexport::Office_Input Zurich() {
    return {Office_Airport("LSZH", "ZURICH"),
            Office_Airport("EGLL", "LONDON HEATHROW"),
            "121.52",
            "121.75",
            "121.90",
            "118.10"};
}

// These are 75 lines, and the tests below address them by index or offset, so adding or removing
// one shifts those numbers. The single-letter sounds spell LSZH before the first WAIT PLAY and
// EGLL before the second.
const Lines kOffice2k = {
    "if scrollit then",
    "  scroll \"Welcome to this ATC-controlled flight from \",",
    "  scroll \"ZURICH to LONDON HEATHROW\"",
    "endif",
    "play \"w5_hash\"",
    "play \"w2_welft\"",
    "play \"w2_l\"",
    "play \"w2_s\"",
    "play \"w2_z\"",
    "play \"w2_h\"",
    "WAIT PLAY",
    "play \"w2_to\"",
    "play \"w2_e\"",
    "play \"w2_g\"",
    "play \"w2_l\"",
    "play \"w2_l\"",
    "WAIT PLAY",
    "wait 3,keypress",
    "",
    "gosub setup",
    "",
    "; ************************************",
    "checkl=10",
    "scroll \"Press Ctrl+I for COCKPIT checklist..\"",
    "   wait 5",
    "; ************************************",
    "",
    "; -------------------",
    ";      [OFFICE]",
    "; -------------------",
    "comnext=4",
    "comf=121.525",
    "comwset=int(2*random)+1",
    "sayit=comwset",
    "gosub groundinit",
    "; -------------------",
    "while inrange(com_freq, comf-0.02,comf+0.02) != 1  or  kmess>0",
    "  if kmess=1 and inrange(com_freq, comf-0.02,comf+0.02) = 1 then",
    "    if scrollit then",
    "      gosub scrollair",
    "      scroll \"- For CLEARANCE !\"",
    "    endif",
    "    gosub sayair0",
    "    play \"w0_forcl\"",
    "    wait 5,keypress",
    "    kmess=0",
    "  endif",
    "  if fmess then",
    "    gosub comset",
    "    if sayit=1 then",
    "      gosub sayair1",
    "      play \"w1_rep\"",
    "      play \"w1_wrdy\"",
    "      play \"w1_forcl\"",
    "    endif",
    "    if sayit=2 then",
    "      gosub sayair2",
    "      play \"w2_rep\"",
    "      play \"w2_wrdy\"",
    "      play \"w2_forcl\"",
    "    endif",
    "    if scrollit then",
    "      gosub scrollair",
    "      scroll \" -- report when ready for CLEARANCE ! \"",
    "    endif",
    "    wait 5,keypress",
    "    kmess=2",
    "    fmess=0",
    "  else",
    "    gosub tuning",
    "  endif",
    "endwhile",
    "navtyp=-2",
    "",
    "; -------------------",
};

TEST(Office, LszhToEgllForFS2000) {
    simexport::Adv_Script out(true);
    // The empty draw list proves that a typed office frequency is used without drawing.
    simexport::Write_Office(Zurich(), Office_Numbers({}), out);
    EXPECT_EQ(out.lines(), kOffice2k);
}

TEST(Office, FS98HasNoWaitLinesAndWavSounds) {
    simexport::Adv_Script out(false);
    simexport::Write_Office(Zurich(), Office_Numbers({}), out);
    const Lines& l = out.lines();
    // The two WAIT PLAY lines are the whole difference in length. This has to be an ASSERT because
    // fixed indexes are read next.
    ASSERT_EQ(l.size(), kOffice2k.size() - 2);
    EXPECT_EQ(l[4], "play \"w5_hash.wav\"");
    EXPECT_EQ(l[9], "play \"w2_h.wav\"");
    // With the first WAIT PLAY gone, index 11 of the FS2000 list becomes 10 here; after the second
    // one the shift is two, so 43 becomes 41.
    EXPECT_EQ(l[10], "play \"w2_to.wav\"");
    EXPECT_EQ(l[41], "    play \"w0_forcl.wav\"");
    EXPECT_EQ(std::count(l.begin(), l.end(), "WAIT PLAY"), 0);
    // Every other line is as for FS2000/2.
    EXPECT_EQ(l[15], "wait 3,keypress");
    EXPECT_EQ(l.back(), "; -------------------");
}

TEST(Office, OfficeFrequencyTypedOrDrawn) {
    struct Case {
        const char* what;
        std::string dlv, apn, grd, twr;
        std::vector<double> draws;
        std::string freq;
    };
    // The expected draws fit 118 MHz plus int(80 * r) steps of 0.05: 0.5 gives step 40, 120.000,
    // and 0.99999 gives step 79, 121.950. In the apron and ground case, 0.93 gives step 74,
    // 121.70, and 0.013 gives step 1, 118.05; both are taken, so the third draw decides.
    const std::vector<Case> cases = {
        {"typed, on its channel", "121.52", "", "", "", {}, "121.525"},
        {"typed, two decimals", "121.65", "", "", "", {}, "121.650"},
        {"empty, nothing to avoid: the first draw", "", "", "", "", {0.0}, "118.000"},
        {"0 counts as empty", "0", "", "", "", {0.99999}, "121.950"},
        {"not a number counts as empty", "abc", "", "", "", {0.5}, "120.000"},
        // 2/80 draws 118.10, the tower: drawn again.
        {"tower 118.10 is avoided", "", "", "", "118.10", {0.026, 0.5}, "120.000"},
        {"apron and ground avoided", "", "121.70", "118.05", "", {0.93, 0.013, 0.0}, "118.000"},
        {"compared to the kHz", "", "121.7", "", "118.100", {74.0 / 80 + 0.001, 0.9}, "121.600"},
        {"an empty box does not count", "", "", "", "0", {0.0}, "118.000"},
    };
    for (const Case& c : cases) {
        // A fresh input for each case keeps one row's frequencies out of the next; all four are
        // then overwritten, so only the airports remain from Zurich().
        simexport::Office_Input in = Zurich();
        in.Dlv = c.dlv;
        in.Apn = c.apn;
        in.Grd = c.grd;
        in.Twr = c.twr;
        EXPECT_EQ(simexport::Office_Freq(in, Office_Numbers(c.draws)), c.freq) << c.what;
    }
}

TEST(Office, AirportNamesLoseTrailingBlanksOnly) {
    simexport::Office_Input in = Zurich();
    // A name filling columns 21-49, with something in column 50 that is not part of it.
    const std::string name29 = "SAN FRANCISCO INTERNATIONALX";
    // The 28 characters fill columns 21-48, which puts the added Y in 49 and the Z in 50. Another
    // length would move the Y off the last column of the name.
    ASSERT_EQ(name29.size(), 28u);
    in.DEPAPT = Office_At(Office_Airport("KSFO", name29 + "Y"), 50, "Z");
    in.DESAPT = Office_Airport("EGLL", "  LONDON  CITY");
    simexport::Adv_Script out(true);
    simexport::Write_Office(in, Office_Numbers({}), out);
    // The Y is kept and the Z is dropped. The destination keeps its two leading blanks, which with
    // the blank after "to" make three, and also its double blank inside.
    EXPECT_EQ(out.lines()[2], "  scroll \"" + name29 + "Y to   LONDON  CITY\"");
}

// Adv_Sub on the window: the ground start follows "gosub init" only with "On Ground Control".
class GroundStartTest : public FsTest {
protected:
    // Folders, libraries and settings are laid down before Start; the model and window are filled
    // only after it. A fatal failure in here makes GoogleTest skip the test body.
    void SetUp() override {
        FsTest::SetUp();
        drive_c_ = Folder("DriveC", {"APLC.exe"});
        // A plain SUB.lib makes the libraries count as plain.
        Put(inst() / "UtLib" / "SUB.lib", "; sub\r\ninit:\r\nreturn\r\n");
        // The comment line "; sub 2k" doubles as a marker: the first test below looks for it to
        // find where the library begins in the script.
        Put(inst() / "UtLib" / "SUB2K.lib", "; sub 2k\r\ninit:\r\nreturn\r\n");
        Put(inst() / "UtLib" / "TAXI2K.lib", "; taxi 2k\r\n");
        Registry({}, "", drive_c_);
        User_Ini({{"PS_PATH", Folder("PS13", {"PS.exe"})}});
        Start();
        ASSERT_EQ(m().APLC_PATH, "C:");
        m().rte_ofs = 50;
        m().Cruise_FL = "350";
        w().Lbl_FLIGHT.Caption(Office_At(std::string(90, ' '), 1, "SWR   0123"));
        w().Lbl_DEPAPT.Caption(Office_Airport("LSZH", "ZURICH"));
        w().Lbl_DESAPT.Caption(Office_Airport("EGLL", "LONDON HEATHROW"));
        w().LstFPL.AddItem(std::string(200, ' '));
        w().Opt_FS2k.Value(true);
        w().Txt_SRWY.Text("28");
        w().Txt_FreqSDlv.Text("121.52");
        w().Txt_FreqSApn.Text("");
        w().Txt_FreqSGrd.Text("121.92");
        w().Txt_FreqSTwr.Text("118.10");
    }
    // Splits at CR LF and keeps empty lines, which the offsets in the tests count on. Text after
    // the last CR LF is dropped, so a final line without an ending would not appear. Call it only
    // after Adv_Sub has written tmp.apl.
    Lines Script() const {
        std::string text = Read(sfs::path(drive_c_) / "tmp.apl");
        Lines out;
        std::size_t at = 0;
        for (std::size_t end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
            out.push_back(text.substr(at, end - at));
        return out;
    }
    std::string drive_c_;
};

TEST_F(GroundStartTest, WrittenAfterGosubInitInTheFlightsOrder) {
    w().Chk_OnGround.Value(ui::vbChecked);
    ASSERT_TRUE(w().Adv_Sub());
    const Lines l = Script();
    const auto init = std::find(l.begin(), l.end(), "gosub init");
    ASSERT_NE(init, l.end());
    // Guards the fixed offsets up to init + 76 against running past the end.
    ASSERT_GT(l.end() - init, 80);
    EXPECT_EQ(*(init + 1), "if scrollit then");
    // Entry n of kOffice2k stands at init + 1 + n, so comf, entry 31, is at 32 and the closing
    // rule, entry 74, at 75. The clearance heading follows directly.
    EXPECT_EQ(*(init + 32), "comf=121.525");
    EXPECT_EQ(*(init + 75), "; -------------------");
    EXPECT_EQ(*(init + 76), ";    [CLEARANCE]");
    EXPECT_NE(std::find(init, l.end(), "comnext=7"), l.end());
    // This is the typed ground frequency 121.92 brought to its channel.
    EXPECT_NE(std::find(init, l.end(), "comf=121.925"), l.end());
    // The clearance's station is what the taxi goes on from, and the tower comes after it; the
    // boxes keep what was typed.
    const auto chat = std::find(init, l.end(), "chx=0");
    ASSERT_NE(chat, l.end());
    EXPECT_EQ(*(chat + 1), "");
    EXPECT_EQ(*(chat + 3), "; -----------------");
    EXPECT_EQ(*(chat + 4), ";      TAXI");
    // (The run itself ends on the values of the arrival's missed approach.)
    const auto twr = std::find(chat, l.end(), ";      COM-TWR");
    // Also covers a heading that was not found, since the distance is then 0.
    ASSERT_GT(l.end() - twr, 3);
    EXPECT_EQ(*(twr + 2), "comnext=3");
    EXPECT_EQ(*(twr + 3), "comf=118.100");
    EXPECT_EQ(w().Txt_FreqSDlv.Text(), "121.52");
    EXPECT_EQ(w().Txt_FreqSGrd.Text(), "121.92");
    // The departure's last line before the legs, and the library after the arrival.
    EXPECT_NE(std::find(chat, l.end(), "chaton=" + std::to_string(w().Chk_chatMain.Value())),
              l.end());
    const auto sub = std::find(init, l.end(), "; sub 2k");
    ASSERT_NE(sub, l.end());
    EXPECT_EQ(*(sub - 1), "");
    EXPECT_EQ(*(sub - 2), "goto final");
}

TEST_F(GroundStartTest, NothingOfItWithoutGroundControl) {
    w().Chk_OnGround.Value(ui::vbUnchecked);
    // With 9 planted before the run, comnext=3 under COM-TWR below cannot be a left-over value.
    m().Com_Next = "9";
    m().Com_F = "999.999";
    ASSERT_TRUE(w().Adv_Sub());
    const Lines l = Script();
    const auto init = std::find(l.begin(), l.end(), "gosub init");
    ASSERT_NE(init, l.end());
    // The start without ground control stands in its place.
    EXPECT_EQ(*(init + 1), "gosub setup");
    // The search runs to the end of the script, libraries included, and matches parts of lines. It
    // is case-sensitive, so the "; taxi 2k" line of the test library would not trip it.
    for (auto it = init; it != l.end(); ++it) {
        const std::string& line = *it;
        EXPECT_EQ(line.find("OFFICE"), std::string::npos) << line;
        EXPECT_EQ(line.find("CLEARANCE"), std::string::npos) << line;
        EXPECT_EQ(line.find("TAXI"), std::string::npos) << line;
    }
    // The tower takes over (the run itself ends on the arrival's values).
    const auto twr = std::find(init, l.end(), ";      COM-TWR");
    ASSERT_GT(l.end() - twr, 3);
    EXPECT_EQ(*(twr + 2), "comnext=3");
}

} // namespace
} // namespace fs_test
