// "FS - AD&VENTURE" on a temporary installation: the checks, the script and briefing written,
// the compiler's command line as recorded, the confirmation box and the copies. The compiler is
// our stand-in (tools/aplc-standin), run by the test host where a case needs its output. The plan
// is set directly as the loader leaves it.
#include "tests/simexport/fs_fixture.h"

#include <cstdlib>

#include "platform/ui/types.h"
#include "shared/enc/line_transforms.h"
#include "simexport/adventure/frame/briefing.h"

namespace fs_test {
namespace {

// The two parts are joined by the compiler, so TRAVENOR_SOURCE_DIR has to be a string literal.
const char* const kStandin = TRAVENOR_SOURCE_DIR "/tools/aplc-standin";

// Writes text into a fixed-width row at a column counted from 1, so col must be at least 1. A row
// that is too short is first filled with blanks: an empty row, column 3 and "AB" give "  AB". A
// longer row keeps its length and whatever stands around the text.
std::string At(std::string row, int col, const std::string& text) {
    if (row.size() < static_cast<std::size_t>(col - 1) + text.size())
        row.resize(static_cast<std::size_t>(col - 1) + text.size(), ' ');
    row.replace(static_cast<std::size_t>(col - 1), text.size(), text);
    return row;
}

// An airport row as the panel's captions hold it: the code at column 1, the name at column 21, and
// 05000 at columns 130 to 134. The briefing copies code and name with the gap between them, so its
// expected lines depend on these columns.
std::string Adv_Airport(const std::string& icao, const std::string& name) {
    return At(At(At(std::string(150, ' '), 1, icao), 21, name), 130, "05000");
}

// A test calls Start_Sims() or its own Registry(), User_Ini() and Start(), then Plan(), then
// Click(). SetUp() has by then laid out compilers, libraries and simulator folders, and a test
// that wants one missing removes or replaces it itself.
class AdvCommandTest : public FsTest {
protected:
    void SetUp() override {
        FsTest::SetUp();
        drive_c_ = Folder("DriveC");
        fs2002_ = Folder("FS2002", {"fs2002.exe"});
        fs2000_ = Folder("FS2000", {"FS2000.exe"});
        fs98_ = Folder("FS98", {"FLTSIM98.exe"});
        aplc32_ = Folder("APLC32");
        // Only the folders a simulator would already have are made. The deeper ones, fs2kadv and
        // OTHER, are left out on purpose, because the command has to create them when it copies.
        sfs::create_directories(sfs::path(fs2002_) / "flights");
        sfs::create_directories(sfs::path(fs2000_) / "ADV");
        sfs::create_directories(sfs::path(fs98_) / "adv");
        Compiler(sfs::path(drive_c_) / "APLC.exe");
        Compiler(sfs::path(aplc32_) / "APLC32.exe");
        // Each target reads its own pair, the 2K files for FS2000/2 and the others for FS98. They
        // must not be empty, since an empty library stops the run just as a missing one does.
        Library("SUB2K.lib", "; sub 2k\r\ninit:\r\nreturn\r\n");
        Library("SUB.lib", "; sub\r\ninit:\r\nreturn\r\n");
        for (const char* taxi : {"TAXI2K.lib", "TAXI.lib"}) Library(taxi, "; taxi\r\n");
    }
    void TearDown() override {
        ::unsetenv("TRAVENOR_APLC_FAIL");
        // The variable belongs to the process and would outlive the test. It is cleared here as
        // well because a failed ASSERT leaves the test body before its own unsetenv.
        FsTest::TearDown();
    }
    // The copy needs the execute right, which owner_all includes, or the test host could not run
    // it.
    void Compiler(const sfs::path& to) {
        sfs::copy_file(kStandin, to, sfs::copy_options::overwrite_existing);
        sfs::permissions(to, sfs::perms::owner_all);
    }
    void Library(const std::string& name, const std::string& data) {
        Put(inst() / "UtLib" / name, data);
    }
    // Starts the program with both compilers in place. The asserts stop a wrong setup here, before
    // it looks like a fault of the command, and they require this helper to return void.
    void Start_Sims(bool fs2002 = true, bool fs2000 = true) {
        Registry({}, "", drive_c_);
        User_Ini({{"FS2002_PATH", fs2002 ? fs2002_ : ""},
                  {"FS2000_PATH", fs2000 ? fs2000_ : ""},
                  {"FS98_PATH", fs98_},
                  {"APLC32_PATH", aplc32_}});
        Start();
        // The program sees the temporary folder as drive C, so it holds "C:" although the file
        // lies in drive_c_. Messages and command lines are expected with the real folder.
        ASSERT_EQ(m().APLC_PATH, "C:");
        ASSERT_EQ(m().APLC32_PATH, aplc32_);
    }
    // The plan as the loader leaves it, with the panel's boxes filled in.
    void Plan(bool alternate = false) {
        m().Seg_Name = "TVA0052";
        m().Cruise_FL = "350";
        m().Alt_Choice = alternate ? 1 : 0;
        // The columns matter: the flight is cut out of the front of this row and the airline is
        // read from column 68. "TVA   0052" becomes TVA_52 in file names and titles, without
        // blanks and leading zeros.
        w().Lbl_FLIGHT.Caption(At(At(std::string(90, ' '), 1, "TVA   0052"), 68, "TRAVENOR AIR"));
        w().Lbl_ACFT.Caption("B738");
        w().Lbl_FLEET.Caption("TV-ABC");
        w().Lbl_DEPAPT.Caption(Adv_Airport("LSZH", "ZURICH"));
        w().Lbl_DESAPT.Caption(Adv_Airport("EGLL", "LONDON HEATHROW"));
        w().Lbl_ALTAPT.Caption(alternate ? Adv_Airport("LFPG", "PARIS CDG") : "");
        // Each call adds another row, so a test that calls Plan() repeatedly has to clear LstFPL
        // in between.
        w().LstFPL.AddItem(std::string(200, ' '));
        w().Txt_SRWY.Text("28");
        w().Txt_DRWY.Text("27L");
        // Left empty even with an alternate. The checks then refuse the plan, so a test that calls
        // Plan(true) and wants a script must fill in this runway and the alternate's tower itself.
        w().Txt_ARWY.Text("");
        w().Txt_FreqSTwr.Text("118.100");
        w().Txt_FreqDTwr.Text("118.500");
        w().Txt_FreqATwr.Text("");
    }
    void FS98() { w().Opt_FS98.Value(true); }
    sfs::path C(const std::string& name) const { return sfs::path(drive_c_) / name; }
    std::string Script() const { return Read(C("tmp.apl")); }
    bool Exists(const sfs::path& p) const { return sfs::exists(p); }
    const ui::MessageRequest& Box(std::size_t i) const { return host.boxes().at(i); }
    // Boxes and events are cleared for each click, but host.started() is not. Tests with several
    // clicks therefore count the starts over the whole test or compare with the number before.
    void Click() {
        host.clear_boxes();
        host.clear_events();
        w().CmdADV_Click();
    }

    std::string drive_c_, fs2002_, fs2000_, fs98_, aplc32_;
};

// Without Plan() the click must return before it touches the status text, shows a box or writes a
// script.
TEST_F(AdvCommandTest, NoPlanDoesNothing) {
    Start_Sims();
    w().Lbl_Stat.Caption("before");
    Click();
    EXPECT_TRUE(host.boxes().empty());
    EXPECT_TRUE(host.started().empty());
    EXPECT_FALSE(Exists(C("tmp.apl")));
    EXPECT_EQ(w().Lbl_Stat.Caption(), "before");
}

TEST_F(AdvCommandTest, RunwayAndTowerChecks) {
    Start_Sims();
    struct Case {
        const char* what;
        bool alternate;
        std::string srwy, drwy, arwy, stwr, dtwr, atwr;
        std::string box; // empty: passes the checks
    };
    // The box left empty is named with its airport.
    const auto rwy = [](const std::string& box) {
        return " ERROR :\rIncomplete Runway setting !\r\rThe " + box + " is empty.";
    };
    const std::string twr = " ERROR :\rMissing Tower-Frequency !";
    // An empty runway box is an error, but one holding blanks is not. A tower needs a number other
    // than zero at its start: 121.5x passes, while 0, TWR and an empty box fail. The alternate's
    // boxes are checked only when there is an alternate.
    const std::vector<Case> cases = {
        {"departure runway empty", false, "", "27", "", "118.1", "118.5", "",
         rwy("departure runway box (LSZH)")},
        {"destination runway empty", false, "28", "", "", "118.1", "118.5", "",
         rwy("destination runway box (EGLL)")},
        {"blanks pass", false, "  ", " ", "", "118.1", "118.5", "", ""},
        {"alternate runway without alternate", false, "28", "27", "", "118.1", "118.5", "", ""},
        {"alternate runway with alternate", true, "28", "27", "", "118.1", "118.5", "118.7",
         rwy("alternate runway box (LFPG)")},
        {"tower 0", false, "28", "27", "", "0", "118.5", "", twr},
        {"tower text", false, "28", "27", "", "TWR", "118.5", "", twr},
        {"tower empty", false, "28", "27", "", "118.1", "", "", twr},
        {"tower with a tail", false, "28", "27", "", "121.5x", "118.5", "", ""},
        {"alternate tower", true, "28", "27", "09", "118.1", "118.5", "", twr},
    };
    for (const Case& c : cases) {
        w().LstFPL.Clear();
        Plan(c.alternate);
        w().Txt_SRWY.Text(c.srwy);
        w().Txt_DRWY.Text(c.drwy);
        w().Txt_ARWY.Text(c.arwy);
        w().Txt_FreqSTwr.Text(c.stwr);
        w().Txt_FreqDTwr.Text(c.dtwr);
        w().Txt_FreqATwr.Text(c.atwr);
        // A script left by the previous case would make the checks on its existence below
        // meaningless.
        sfs::remove(C("tmp.apl"));
        // Only a case that passes the checks reaches the confirmation box. Cancel is enough there,
        // as the script is written and the compiler started before the answer counts.
        if (c.box.empty()) host.queue_answer(ui::vbCancel);
        const std::size_t starts = host.started().size();
        Click();
        ASSERT_FALSE(host.boxes().empty()) << c.what;
        if (c.box.empty()) {
            EXPECT_TRUE(Exists(C("tmp.apl"))) << c.what;
            EXPECT_EQ(host.started().size(), starts + 1) << c.what;
        } else {
            EXPECT_EQ(host.boxes().size(), 1u) << c.what;
            EXPECT_EQ(Box(0).text, c.box) << c.what;
            EXPECT_EQ(ui::message_icon(Box(0).style), ui::vbExclamation) << c.what;
            EXPECT_FALSE(Exists(C("tmp.apl"))) << c.what;
            EXPECT_EQ(host.started().size(), starts) << c.what;
        }
    }
}

TEST_F(AdvCommandTest, Fs2kCompilesAndCopiesOnOK) {
    Start_Sims();
    Plan();
    // Makes the host really run the started command, so that tmp.adv appears. By default a start
    // is only recorded.
    host.run_starts(true);
    Click();
    ASSERT_EQ(host.started().size(), 1u);
    // The FS2000/2 compiler gets the script alone and leaves tmp.adv beside it, unlike the FS98
    // one, which is also given the output file.
    EXPECT_EQ(host.started()[0], C("APLC.exe").string() + " " + C("tmp.apl").string());
    ASSERT_EQ(host.boxes().size(), 1u);
    EXPECT_EQ(Box(0).text, "ATC-Adventure TVA_52 successfully compiled !\r\rWait short to copy it "
                           "to FS2000/2 !");
    EXPECT_EQ(ui::message_buttons(Box(0).style), ui::vbOKCancel);
    EXPECT_EQ(ui::message_icon(Box(0).style), ui::vbExclamation);
    const std::string script = Script();
    EXPECT_EQ(script.rfind("TITLE \"TVA_52 - LSZH to EGLL\"\r\n", 0), 0u);
    const sfs::path to2002 = sfs::path(fs2002_) / "flights" / "fs2kadv";
    const sfs::path to2000 = sfs::path(fs2000_) / "ADV" / "OTHER";
    // The compiled file is expected to equal the script, so this shows that the copy in each
    // folder came from this run's compilation.
    EXPECT_EQ(Read(to2002 / "TVA_52.adv"), script);
    EXPECT_EQ(Read(to2000 / "TVA_52.adv"), script);
    EXPECT_TRUE(Exists(to2002 / "TVA_52.BRF"));
    EXPECT_TRUE(Exists(to2000 / "TVA_52.BRF"));
    // Both temporary files, the compiled one and the briefing, are removed once they have been
    // copied. The script stays.
    EXPECT_FALSE(Exists(C("tmp.adv")));
    EXPECT_FALSE(Exists(inst() / "Flplan" / "FS2K" / "Tmp.BRF"));
    EXPECT_EQ(w().Lbl_Stat.Caption(), "Adventure done!");
}

// An FS2004 folder alone is enough to select the FS2000/2 target, but neither copy folder is set.
// The run still compiles, shows only the confirmation, deletes tmp.adv and reports success.
TEST_F(AdvCommandTest, Fs2kWithOnlyAnFS2004FolderDeletesWithoutCopy) {
    Registry({}, "", drive_c_);
    User_Ini({{"FS2004_PATH", Folder("FS2004", {"fs9.exe"})}});
    Start();
    ASSERT_TRUE(w().Opt_FS2k.Value());
    Plan();
    host.run_starts(true);
    Click();
    EXPECT_EQ(host.boxes().size(), 1u);
    EXPECT_FALSE(Exists(C("tmp.adv")));
    EXPECT_TRUE(Exists(C("tmp.apl")));
    EXPECT_EQ(w().Lbl_Stat.Caption(), "Adventure done!");
}

// For FS98 everything happens in the compiler's own folder, and the script is called tmp.txt. The
// confirmation has a question mark where the FS2000/2 text has an exclamation mark.
TEST_F(AdvCommandTest, Fs98CommandLineAndCopy) {
    Start_Sims();
    Plan();
    FS98();
    host.run_starts(true);
    Click();
    const sfs::path dir(aplc32_);
    ASSERT_EQ(host.started().size(), 1u);
    EXPECT_EQ(host.started()[0], (dir / "APLC32.exe").string() + " " + (dir / "tmp.txt").string() +
                                     " " + (dir / "tmp.adv").string());
    ASSERT_EQ(host.boxes().size(), 1u);
    EXPECT_EQ(Box(0).text,
              "ATC-Adventure TVA_52 successfully compiled ?\r\rWait short to copy it to FS98 !");
    EXPECT_EQ(Read(sfs::path(fs98_) / "adv" / "TVA_52.adv"), Read(dir / "tmp.txt"));
    EXPECT_FALSE(Exists(dir / "tmp.adv"));
    // FS98 writes no briefing.
    EXPECT_FALSE(Exists(sfs::path(fs2002_) / "flights" / "fs2kadv"));
    EXPECT_EQ(Read(dir / "tmp.txt").find("WAIT PLAY"), std::string::npos);
    EXPECT_EQ(w().Lbl_Stat.Caption(), "Adventure done!");
}

TEST_F(AdvCommandTest, Fs98CopyThatFailsIsNamed) {
    Start_Sims();
    Plan();
    FS98();
    // Without its adv folder the FS98 copy has nowhere to go, and the command does not create that
    // one. The error names the target file, tmp.adv is still deleted, and the status is left empty
    // instead of reporting success.
    sfs::remove_all(sfs::path(fs98_) / "adv");
    host.run_starts(true);
    Click();
    ASSERT_EQ(host.boxes().size(), 2u);
    EXPECT_EQ(Box(1).text, "File : " + fs98_ + "/adv/TVA_52.adv could not be written ..  ");
    EXPECT_EQ(ui::message_icon(Box(1).style), ui::vbExclamation);
    EXPECT_FALSE(Exists(sfs::path(aplc32_) / "tmp.adv"));
    EXPECT_EQ(w().Lbl_Stat.Caption(), "");
}

// Two runs in one installation: the first leaves its compiled file behind, and the second must not
// mistake that file for its own output.
TEST_F(AdvCommandTest, CancelCopiesNothingAndAStaleCompiledFileIsNotTaken) {
    Start_Sims();
    Plan();
    host.run_starts(true);
    host.queue_answer(ui::vbCancel);
    Click();
    // Cancel: the compiled file stays, nothing is copied.
    EXPECT_TRUE(Exists(C("tmp.adv")));
    EXPECT_FALSE(Exists(sfs::path(fs2002_) / "flights" / "fs2kadv" / "TVA_52.adv"));
    EXPECT_EQ(w().Lbl_Stat.Caption(), "Adventure done!");
    // The next run's compiler does not finish: the stale file must not be copied as its result.
    host.run_starts(false);
    w().Lbl_FLIGHT.Caption(At(std::string(90, ' '), 1, "TVA   0053"));
    Click();
    ASSERT_EQ(host.boxes().size(), 2u);
    EXPECT_EQ(Box(1).text, "ATC-Adventure File not available !\r\rCompilation Error ..");
    EXPECT_EQ(Box(1).title, "Compilation Error");
    EXPECT_EQ(ui::message_icon(Box(1).style), ui::vbCritical);
    EXPECT_FALSE(Exists(sfs::path(fs2002_) / "flights" / "fs2kadv" / "TVA_53.adv"));
    EXPECT_TRUE(Exists(C("tmp.apl")));
    EXPECT_EQ(w().Lbl_Stat.Caption(), "");
}

TEST_F(AdvCommandTest, CompilerThatFailsOrCannotStart) {
    Start_Sims();
    Plan();
    host.run_starts(true);
    ::setenv("TRAVENOR_APLC_FAIL", "1", 1);
    Click();
    // The confirmation comes up before the result is looked at, so a failed compilation gives two
    // boxes.
    ASSERT_EQ(host.boxes().size(), 2u); // the confirmation, then the error
    EXPECT_EQ(Box(1).title, "Compilation Error");
    EXPECT_EQ(w().Lbl_Stat.Caption(), "");
    ::unsetenv("TRAVENOR_APLC_FAIL");
    // No compiler program: said before anything is written, nothing started.
    sfs::remove(C("APLC.exe"));
    // The click above left its script behind. With that removed, the check below proves that this
    // click wrote none.
    sfs::remove(C("tmp.apl"));
    w().Lbl_Stat.Caption("before");
    Click();
    ASSERT_EQ(host.boxes().size(), 1u);
    // The file named as it stands on disk, with one kind of separator.
    EXPECT_EQ(Box(0).text, " ERROR :\rMissing Adventure Compiler " + drive_c_ + "/aplc.exe !");
    EXPECT_EQ(ui::message_icon(Box(0).style), ui::vbExclamation);
    EXPECT_TRUE(host.started().size() == 1u); // only the first click's start
    EXPECT_FALSE(Exists(C("tmp.apl")));
    // The missing compiler is noticed before the status is touched, unlike a failed compilation,
    // which clears it.
    EXPECT_EQ(w().Lbl_Stat.Caption(), "before");
}

// The search at program start finds no APLC.exe, so APLC_PATH is empty, the FS2000/2 choice is
// disabled and FS98 is selected instead. Setting the option by code gets round the disabled
// control, and the click then has to refuse by itself.
TEST_F(AdvCommandTest, WithoutAplcTheFs2000TargetIsNotOffered) {
    sfs::remove(C("APLC.exe"));
    Registry({}, "", drive_c_);
    User_Ini({{"FS2002_PATH", fs2002_}, {"FS98_PATH", fs98_}, {"APLC32_PATH", aplc32_}});
    Start();
    ASSERT_EQ(m().APLC_PATH, "");
    EXPECT_FALSE(w().Opt_FS2k.Enabled());
    EXPECT_FALSE(w().Opt_FS2k.Value());
    EXPECT_TRUE(w().Opt_FS98.Enabled());
    EXPECT_TRUE(w().Opt_FS98.Value());
    // Chosen anyway: said before anything is written.
    Plan();
    w().Opt_FS2k.Value(true);
    Click();
    ASSERT_EQ(host.boxes().size(), 1u);
    EXPECT_EQ(Box(0).text, " ERROR :\rMissing Adventure Compiler " + drive_c_ + "/APLC.exe !");
    // With an empty APLC_PATH the script has no folder of its own, so this makes sure that none
    // was written to the installation folder.
    EXPECT_FALSE(Exists(inst() / "tmp.apl"));
    EXPECT_TRUE(host.started().empty());
    // Only FS98 left: its adventure is made.
    FS98();
    host.queue_answer(ui::vbCancel);
    Click();
    EXPECT_TRUE(Exists(sfs::path(aplc32_) / "tmp.txt"));
    EXPECT_EQ(w().Lbl_Stat.Caption(), "Adventure done!");
}

// One start and several clicks, each with a different obstacle. Every one must give a single box,
// start nothing and leave the status empty.
TEST_F(AdvCommandTest, MissingLibraryOrFolderStopsWithOneBox) {
    Start_Sims();
    Plan();
    // An earlier run's script stands: it must not be compiled as this run's.
    Put(C("tmp.apl"), "old script\r\n");
    sfs::remove(inst() / "UtLib" / "SUB2K.lib");
    Click();
    ASSERT_EQ(host.boxes().size(), 1u);
    EXPECT_EQ(Box(0).text,
              "File : " + inst().string() + "/UtLib/SUB2K.lib is missing or empty ..  ");
    EXPECT_EQ(ui::message_icon(Box(0).style), ui::vbExclamation);
    // The old script has to be gone and not merely unused, or it could pass for the result of this
    // run.
    EXPECT_FALSE(Exists(C("tmp.apl")));
    EXPECT_TRUE(host.started().empty());
    EXPECT_EQ(w().Lbl_Stat.Caption(), "");
    // An empty library counts the same.
    Library("SUB2K.lib", "");
    Click();
    ASSERT_EQ(host.boxes().size(), 1u);
    EXPECT_TRUE(host.started().empty());
    // FS98 with a folder in the script's place: the script cannot be written.
    FS98();
    // The folder holds another one, so a plain delete of tmp.txt fails as well and the script's
    // name stays blocked.
    sfs::create_directories(sfs::path(aplc32_) / "tmp.txt" / "in the way");
    Click();
    ASSERT_EQ(host.boxes().size(), 1u);
    EXPECT_EQ(Box(0).text, "File : " + aplc32_ + "/tmp.txt could not be written ..  ");
    // Its folder gone: the compiler is missing, said before anything is written.
    m().APLC32_PATH = top_.string() + "/gone";
    Click();
    ASSERT_EQ(host.boxes().size(), 1u);
    EXPECT_EQ(Box(0).text,
              " ERROR :\rMissing Adventure Compiler " + top_.string() + "/gone/aplc32.exe !");
    EXPECT_TRUE(host.started().empty());
    EXPECT_EQ(w().Lbl_Stat.Caption(), "");
}

TEST_F(AdvCommandTest, BriefingLines) {
    Start_Sims();
    Plan(true);
    // The two blanks before the airline name must not reach the briefing, where the FLIGHT line
    // starts directly with TRAVENOR.
    w().Lbl_FLIGHT.Caption(At(At(std::string(90, ' '), 1, "TVA   0052"), 68, "  TRAVENOR AIR"));
    w().Txt_ARWY.Text("");
    w().Txt_FreqATwr.Text("120.1");
    w().Txt_ARWY.Text("09");
    // The first entry of the list is not part of the briefing, so "short 0" is missing from the
    // expected text and "short 1" is the first line taken over.
    for (const char* item : {"short 0", "short 1", "short 2", "short 3", "short 4"})
        w().Lst_BRF.AddItem(item);
    host.queue_answer(ui::vbCancel);
    Click();
    const std::string expected =
        "This ATC-controlled flight is created for FS2000/2 using the MS-APLC Compiler.\r\n"
        "\r\n"
        "FLIGHT   : TRAVENOR AIR  -  TVA_52\r\n"
        "AIRCRAFT : B738 / TV-ABC\r\n"
        "\r\n"
        "AIRPORTS:\r\n"
        "--------------------------------------------------\r\n"
        "DEPARTURE :    LSZH                ZURICH - RWY 28\r\n"
        "DESTINATION :  EGLL                LONDON HEATHROW - RWY 27L\r\n"
        "ALTERNATE :    LFPG - RWY 09\r\n"
        "\r\n"
        "short 1\r\nshort 2\r\nshort 3\r\nshort 4\r\n"
        "\r\n"
        "Happy Landing!\r\n"
        "\r\n";
    // The answer was Cancel, yet the briefing is in both folders: the box decides only about the
    // compiled adventure.
    EXPECT_EQ(Read(sfs::path(fs2002_) / "flights" / "fs2kadv" / "TVA_52.BRF"), expected);
    EXPECT_EQ(Read(sfs::path(fs2000_) / "ADV" / "OTHER" / "TVA_52.BRF"), expected);
}

// Neither briefing folder is set, so the temporary briefing is written, copied nowhere and still
// deleted.
TEST_F(AdvCommandTest, BriefingWithoutSimulatorFoldersIsWrittenAndDeleted) {
    Registry({}, "", drive_c_);
    User_Ini({{"FS2004_PATH", Folder("FS2004", {"fs9.exe"})}});
    Start();
    Plan();
    host.queue_answer(ui::vbCancel);
    Click();
    EXPECT_TRUE(Exists(C("tmp.apl")));
    EXPECT_FALSE(Exists(inst() / "Flplan" / "FS2K" / "Tmp.BRF"));
    EXPECT_FALSE(Exists(sfs::path(fs2002_) / "flights" / "fs2kadv"));
    EXPECT_FALSE(Exists(sfs::path(fs2000_) / "ADV" / "OTHER"));
}

// Calls Briefing_Lines() directly. A runway without an alternate airport gives NONE and the runway
// is ignored. An alternate without a runway gives the code alone, with no "- RWY" after it.
TEST(AdvBriefing, AlternateLine) {
    simexport::Briefing_Input in;
    in.FLIGHT = At(std::string(90, ' '), 68, "AIR");
    in.DEPAPT = Adv_Airport("LSZH", "ZURICH");
    in.DESAPT = Adv_Airport("EGLL", "HEATHROW");
    in.ARWY = "09";
    in.BRF = {"only item 0"};
    std::vector<std::string> l = simexport::Briefing_Lines(in, "X_1");
    ASSERT_EQ(l.size(), 14u);
    EXPECT_EQ(l[9], "ALTERNATE :    NONE");
    EXPECT_EQ(l[10], "");
    EXPECT_EQ(l[11], "");
    EXPECT_EQ(l[12], "Happy Landing!");
    in.ALTAPT = Adv_Airport("LFPG", "PARIS");
    in.ARWY = "";
    l = simexport::Briefing_Lines(in, "X_1");
    EXPECT_EQ(l[9], "ALTERNATE :    LFPG");
}

// FS98 writes no briefing, so it must not touch one that an earlier FS2000/2 run of the same
// flight left in place.
TEST_F(AdvCommandTest, Fs98LeavesAnOldBriefingAlone) {
    Start_Sims();
    Plan();
    const sfs::path old = sfs::path(fs2002_) / "flights" / "fs2kadv" / "TVA_52.BRF";
    Put(old, "old briefing");
    FS98();
    host.queue_answer(ui::vbCancel);
    Click();
    EXPECT_EQ(Read(old), "old briefing");
    EXPECT_FALSE(Exists(inst() / "Flplan" / "FS2K" / "Tmp.BRF"));
}

// The class is the 43rd character of the first line, after the 42 of head: M and H give
// acfttype=1, L and S give 0. A line too short to have one gives 0, while a file that does not
// exist gives 1. Encoded lines are decoded first.
TEST_F(AdvCommandTest, AircraftFileGivesTheSizeClass) {
    Start_Sims();
    Plan();
    struct Case {
        std::string id, first_line, type;
    };
    const std::string head(42, 'x');
    const std::vector<Case> cases = {
        {"B738", head + "M", "acfttype=1"},
        {"C172", head + "L", "acfttype=0"},
        {"SHORT", "short", "acfttype=0"},
        {"NONE", "", "acfttype=1"},
        {"..\\..\\X", "", "acfttype=1"},
        {"B738", head + "S", "acfttype=0"},
        {"ENC", shared::ENCOUT(head + "S", 0, -1), "acfttype=0"},
        {"ENCH", shared::ENCOUT(head + "H", 0, -1), "acfttype=1"},
    };
    for (const Case& c : cases) {
        // A case with an empty first line writes no file at all, which tests a missing one. The
        // second B738 overwrites the first with S, so the file has to be read afresh on each
        // click.
        if (!c.first_line.empty())
            Put(inst() / "Aircraft" / (c.id + ".air"), c.first_line + "\r\nsecond\r\n");
        w().Lbl_ACFT.Caption(c.id);
        host.queue_answer(ui::vbCancel);
        Click();
        // The line ends on both sides make sure a whole script line matches.
        EXPECT_NE(Script().find("\r\n" + c.type + "\r\n"), std::string::npos) << c.id;
    }
}

TEST_F(AdvCommandTest, EncodedLibrariesAreDecodedLineByLine) {
    const std::vector<std::string> sub = {"; encoded demo", "init:", "return"};
    std::string stored;
    // Each line is encoded by itself and the line ends stay plain, so the file can be split before
    // it is decoded.
    for (const std::string& l : sub) stored += shared::ENCOUT(l, 0, -1) + "\r\n";
    Library("SUB.lib", stored);
    Library("SUB2K.lib", stored);
    Library("TAXI2K.lib", shared::ENCOUT("; encoded taxi", 0, -1) + "\r\n");
    Start_Sims();
    // The libraries are written before Start_Sims(), and the flag has to stand at -1 right after
    // it.
    ASSERT_EQ(m().Lib_Encoded, -1);
    Plan();
    host.queue_answer(ui::vbCancel);
    Click();
    // The sections stand between "gosub init" and the library.
    const std::string script = Script();
    EXPECT_NE(script.find("\r\n; encoded taxi\r\n"), std::string::npos);
    EXPECT_NE(script.find("\r\n\r\n; encoded demo\r\ninit:\r\nreturn\r\n\r\n; -----"),
              std::string::npos);
    // None of the stored form may be copied into the script as it was read.
    EXPECT_EQ(script.find(stored), std::string::npos);
}

TEST_F(AdvCommandTest, RandomizedFailureDrawsFromTheProgramsSequence) {
    Start_Sims();
    Plan();
    std::vector<double> numbers = {0.3, 0.1, 0.7};
    std::size_t next = 0;
    // Replaced after the start, so that only the clicks draw from these numbers. at() throws if a
    // fourth is asked for.
    p().random.Replace([&] { return numbers.at(next++); });
    w().Lst_Fail.ListIndex(3);
    // One number per click, in order: 0.3 gives failflag=2, 0.1 gives 1 and 0.7 gives 0. The final
    // count of 3 shows that no click drew twice.
    for (const char* flag : {"failflag=2", "failflag=1", "failflag=0"}) {
        host.queue_answer(ui::vbCancel);
        Click();
        EXPECT_NE(Script().find(std::string("\r\n") + flag + "\r\n"), std::string::npos) << flag;
    }
    EXPECT_EQ(next, 3u);
}

} // namespace
} // namespace fs_test

namespace fs_test {
namespace {

TEST_F(AdvCommandTest, WithoutATargetNothingIsCompiled) {
    // Only the PS1.3 folder enables the panel: neither target is chosen.
    Registry({});
    User_Ini({{"PS_PATH", Folder("PS13", {"PS.exe"})}});
    Start();
    ASSERT_FALSE(w().Opt_FS2k.Value());
    ASSERT_FALSE(w().Opt_FS98.Value());
    Plan();
    Click();
    EXPECT_TRUE(host.started().empty());
    EXPECT_TRUE(host.boxes().empty());
    // With neither target chosen the command still runs to its end and sets the closing status,
    // though it has started nothing and shown no box.
    EXPECT_EQ(w().Lbl_Stat.Caption(), "Adventure done!");
}

} // namespace
} // namespace fs_test
