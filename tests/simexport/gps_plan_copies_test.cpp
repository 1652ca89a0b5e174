// The copies of "PROCEED GPS  &PLAN" for each set of simulator folders and copy boxes, the
// failed copies named in one box, a plan that cannot be written, and names from the title and
// the airport codes that never leave their folders.
#include <algorithm>
#include <map>

#include "simexport/copier/frm_fsgps_pref.h"
#include "tests/simexport/gps_fixture.h"

namespace fs_test {
namespace {

class GpsCopies : public GpsTest {
protected:
    // The stand-in folders named in `which`: "FS2000", "FS2002" (with flights\myflts unless
    // "no myflts"), "FS2004", "docs9" (the documents folder with its FS2004 plan folder),
    // "docsX" (with the FS X one).
    void Lay_Out(const std::vector<std::string>& which) {
        const auto has = [&](const char* k) {
            return std::find(which.begin(), which.end(), k) != which.end();
        };
        std::map<std::string, std::string> sims;
        if (has("FS2000")) {
            fs2000_ = Folder("FS2000", {"FS2000.exe"});
            sfs::create_directories(sfs::path(fs2000_) / "PILOTS");
            sims["FS2000"] = fs2000_;
        }
        if (has("FS2002")) {
            fs2002_ = Folder("FS2002", {"FS2002.exe"});
            if (!has("no myflts"))
                sfs::create_directories(sfs::path(fs2002_) / "flights" / "myflts");
            sims["FS2002"] = fs2002_;
        }
        if (has("FS2004")) sims["FS2004"] = Folder("FS2004", {"FS9.exe"});
        std::string docs;
        if (has("docs9") || has("docsX")) {
            docs = Folder("Documents");
            if (has("docs9")) sfs::create_directories(sfs::path(docs) / "Flight Simulator Files");
            if (has("docsX")) sfs::create_directories(sfs::path(docs) / "Flight Simulator X Files");
            docs_ = docs;
        }
        Registry(sims, docs);
    }
    // Every .PLN file below the stand-in folders, as "FOLDER/NAME" below sims/, sorted.
    std::vector<std::string> Copies() const {
        std::vector<std::string> out;
        const sfs::path sims = top_ / "sims";
        for (const auto& e : sfs::recursive_directory_iterator(sims))
            if (e.path().extension() == ".PLN") out.push_back(e.path().lexically_relative(sims));
        std::sort(out.begin(), out.end());
        return out;
    }
    std::string fs2000_, fs2002_, docs_;
};

const char* const kStatus = "GPS *.PLN File(s) done! - Open in FS-Planner save Flight..";
const char* const kNotAllCopied = "GPS *.PLN File(s) not all copied !";

TEST_F(GpsCopies, EachFolderAndBox) {
    struct Case {
        const char* name;
        std::vector<std::string> folders;
        int fs2002, fs2004, fsx; // the boxes as the user leaves them; -1 as start-up ticked them
        std::vector<std::string> copies;
    };
    const std::string t = "TVA52 - KBOS to EIDW.PLN";
    const Case cases[] = {
        // FS2004 alone opens the panel, but without a documents folder it has no plan folder.
        {"none", {"FS2004"}, -1, -1, -1, {}},
        {"all ticked",
         {"FS2000", "FS2002", "FS2004", "docs9", "docsX"},
         -1,
         -1,
         -1,
         {"Documents/Flight Simulator Files/" + t, "Documents/Flight Simulator X Files/" + t,
          "FS2000/PILOTS/KBOS to EIDW.PLN", "FS2002/flights/myflts/" + t}},
        {"all unticked: FS2002 and FS2000 still",
         {"FS2000", "FS2002", "FS2004", "docs9", "docsX"},
         0,
         0,
         0,
         {"FS2000/PILOTS/KBOS to EIDW.PLN", "FS2002/flights/myflts/" + t}},
        {"FS2004 without its documents folder",
         {"FS2004", "docsX"},
         -1,
         -1,
         -1,
         {"Documents/Flight Simulator X Files/" + t}},
        {"FS X alone", {"docsX"}, -1, -1, -1, {"Documents/Flight Simulator X Files/" + t}},
        {"FS X unticked",
         {"docsX", "docs9", "FS2004"},
         -1,
         -1,
         0,
         {"Documents/Flight Simulator Files/" + t}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TearDown();
        SetUp();
        Lay_Out(k.folders);
        Start_And_Open();
        if (k.fs2002 >= 0) w().Chk_USR2002.Value(k.fs2002);
        if (k.fs2004 >= 0) w().Chk_USR2004.Value(k.fs2004);
        if (k.fsx >= 0) w().Chk_USRFSX.Value(k.fsx);
        const std::string plan = Proceed();
        EXPECT_EQ(Line(plan, 1), "[flightplan]");
        EXPECT_EQ(Copies(), k.copies);
        for (const std::string& c : k.copies) EXPECT_EQ(Read(top_ / "sims" / c), plan) << c;
        EXPECT_EQ(w().Lbl_Stat.Caption(), kStatus);
        EXPECT_EQ(w().Txt_Sel_Flightplan.Text(), t);
        EXPECT_TRUE(Boxes().empty());
        prg.reset();
    }
}

TEST_F(GpsCopies, AFailedCopyIsNamedAndTheOthersAreMade) {
    Lay_Out({"FS2000", "FS2002", "no myflts", "FS2004", "docs9"});
    Start_And_Open();
    Proceed();
    // Named as it stands on disk, with one kind of separator.
    const std::string target = fs2002_ + "/flights/myflts/TVA52 - KBOS to EIDW.PLN";
    EXPECT_EQ(Boxes(), std::vector<std::string>{"BOX FILE ERROR ..|Exclamation|OK|GPS Flightplan "
                                                "could not be copied to :\\r" +
                                                target + " -> OK (default)"});
    EXPECT_EQ(Copies(),
              (std::vector<std::string>{"Documents/Flight Simulator Files/TVA52 - KBOS to EIDW.PLN",
                                        "FS2000/PILOTS/KBOS to EIDW.PLN"}));
    // A copy refused is no plan done.
    EXPECT_EQ(w().Lbl_Stat.Caption(), kNotAllCopied);
}

// The user plan folders are derived from the documents folder: one planted there as a link
// (to any folder) is refused and named at start-up, its copy is named as failed, the status
// does not say done, and nothing reaches the folder it leads to; the other copies are made.
TEST_F(GpsCopies, APlanFolderPlantedAsALinkIsRefusedAndNamed) {
    for (const bool fsx : {false, true}) {
        SCOPED_TRACE(fsx ? "FS X" : "FS2004");
        TearDown();
        SetUp();
        Lay_Out({"FS2000", "FS2004", "docs9", "docsX"});
        const std::string name = fsx ? "Flight Simulator X Files" : "Flight Simulator Files";
        const sfs::path planted = sfs::path(docs_) / name;
        const sfs::path away = top_ / "away";
        sfs::create_directories(away);
        sfs::remove(planted);
        sfs::create_directory_symlink(away, planted);
        host.clear_events();
        Start();
        const std::string folder = docs_ + "\\" + name;
        EXPECT_EQ(Boxes(),
                  std::vector<std::string>{"BOX FILE ERROR ..|Exclamation|OK|Folder " + folder +
                                           " is a link: it is not used, and no plan is "
                                           "copied into it ..!    -> OK (default)"});
        EXPECT_EQ(fsx ? m().USER_PATH_X : m().USER_PATH_9, "");
        Put(inst() / "Flplan" / "Segment" / "GPS.RLS", Gps_Release());
        host.queue_file(p().installation().suite_path("Flplan\\Segment\\GPS.RLS"));
        w().CmdLoad.user_click();
        Proceed();
        EXPECT_TRUE(sfs::is_empty(away));
        if (fsx) {
            // Without its folder the FS X box is not offered: no copy is asked for there.
            EXPECT_TRUE(Boxes().empty());
            EXPECT_EQ(w().Lbl_Stat.Caption(), kStatus);
        } else {
            EXPECT_EQ(Boxes(), std::vector<std::string>{
                                   "BOX FILE ERROR ..|Exclamation|OK|GPS Flightplan could not be "
                                   "copied to :\\r" +
                                   (sfs::path(docs_) / name / "TVA52 - KBOS to EIDW.PLN").string() +
                                   " -> OK (default)"});
            EXPECT_EQ(w().Lbl_Stat.Caption(), kNotAllCopied);
        }
        EXPECT_EQ(Copies(), (std::vector<std::string>{
                                fsx ? "Documents/Flight Simulator Files/TVA52 - KBOS to EIDW.PLN"
                                    : "Documents/Flight Simulator X Files/TVA52 - KBOS to EIDW.PLN",
                                "FS2000/PILOTS/KBOS to EIDW.PLN"}));
        prg.reset();
    }
}

TEST_F(GpsCopies, APlanThatCannotBeWrittenGivesTheBoxAndNoCopies) {
    Lay_Out({"FS2000", "FS2002"});
    Start_And_Open();
    // A folder where the plan file should be: it cannot be replaced.
    sfs::create_directories(inst() / "Flplan" / "FS2K" / "KBOS to EIDW.PLN");
    w().Lbl_Stat.Caption("before");
    Proceed();
    EXPECT_EQ(Boxes(),
              std::vector<std::string>{
                  "BOX FILE ERROR ..|Exclamation|OK|GPS Flightplan could not be written "
                  ":\\r" +
                  (inst() / "Flplan" / "FS2K" / "KBOS to EIDW.PLN").string() + " -> OK (default)"});
    EXPECT_TRUE(Copies().empty());
    EXPECT_EQ(w().Lbl_Stat.Caption(), "before");
    EXPECT_EQ(w().Txt_Sel_Flightplan.Text(), "");
}

TEST_F(GpsCopies, TitleAndCodesStayPlainFileNames) {
    Lay_Out({"FS2000", "FS2002", "docs9", "FS2004"});
    Start_And_Open();
    w().Txt_PLN_Title.Text("..\\..\\x");
    shared::navdb::AirportRecord dep(w().Lbl_DEPAPT.Caption());
    dep.set(shared::navdb::AirportRecord::Icao, "../K");
    w().Lbl_DEPAPT.Caption(dep.text());
    host.clear_events();
    w().Cmd_FS2K_Pref_Click();
    EXPECT_TRUE(Boxes().empty());
    const std::string plan = Read(inst() / "Flplan" / "FS2K" / ".._K to EIDW.PLN");
    EXPECT_EQ(Line(plan, 3), "title=..\\..\\x");
    EXPECT_EQ(Copies(), (std::vector<std::string>{"Documents/Flight Simulator Files/.._.._x.PLN",
                                                  "FS2000/PILOTS/.._K to EIDW.PLN",
                                                  "FS2002/flights/myflts/.._.._x.PLN"}));
    std::vector<std::string> written;
    for (const auto& e : sfs::directory_iterator(inst() / "Flplan" / "FS2K"))
        written.push_back(e.path().filename().string());
    EXPECT_EQ(written, std::vector<std::string>{".._K to EIDW.PLN"});
    EXPECT_FALSE(sfs::exists(top_ / "x.PLN"));
    EXPECT_EQ(w().Txt_Sel_Flightplan.Text(), ".._.._x.PLN");
}

TEST_F(GpsCopies, CustomFlightsStaysOnAfterALoadBesideTheFsxFolder) {
    struct Case {
        const char* name;
        std::vector<std::string> folders;
        bool on;
    };
    const Case cases[] = {
        {"FS2004 and FS X", {"FS2004", "docs9", "docsX"}, true},
        {"FS2002 and FS X", {"FS2002", "docsX"}, true},
        // No simulator whose flights the copier gathers: off, as after start-up.
        {"FS X alone", {"docsX"}, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TearDown();
        SetUp();
        Lay_Out(k.folders);
        Start_And_Open();
        ASSERT_EQ(w().Chk_USRFSX.Value(), ui::vbChecked);
        EXPECT_EQ(w().Cmd_FS_FLT.Enabled(), k.on);
        host.clear_events();
        w().Cmd_FS_FLT.user_click();
        EXPECT_EQ(Has_Event("SHOW Frm_FSGPS_PREF"), k.on);
        prg.reset();
    }
}

TEST_F(GpsCopies, TheCopierProposesThePlanWhereItWasCopied) {
    struct Case {
        const char* name;
        std::vector<std::string> folders;
        const char* proposed; // below sims/, "" when no copy was made for the simulator
    };
    const Case cases[] = {
        {"FS2004",
         {"FS2004", "docs9"},
         "Documents\\Flight Simulator Files\\TVA52 - KBOS to EIDW.PLN"},
        {"FS2002 first",
         {"FS2002", "FS2004", "docs9"},
         "FS2002\\flights\\myflts\\TVA52 - KBOS to EIDW.PLN"},
        // Without its plan folder FS2004 got no copy.
        {"FS2004 without its plan folder", {"FS2004", "docsX"}, ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TearDown();
        SetUp();
        Lay_Out(k.folders);
        Start_And_Open();
        Proceed();
        ASSERT_TRUE(Boxes().empty());
        w().Cmd_FS_FLT.user_click();
        ASSERT_TRUE(Has_Event("SHOW Frm_FSGPS_PREF"));
        const std::string plan = p().fsgps_pref().Txt_Sel_Flightplan.Text();
        EXPECT_EQ(plan, *k.proposed ? (top_ / "sims").string() + "/" + k.proposed : "");
        if (*k.proposed) {
            EXPECT_TRUE(p().installation().file_exists(plan)) << plan;
        }
        prg.reset();
    }
}

} // namespace
} // namespace fs_test
