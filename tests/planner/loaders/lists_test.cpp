// Airport list, airline list and aircraft-type list.
#include "tests/planner/loaders/install_fixture.h"

namespace loaders_test {

TEST_F(LoadTest, AirportListHoldsUserAirportsFirstThenTheDatabaseInFileOrder) {
    std::string missing;
    planner::Load_APT(ld(), missing);
    EXPECT_EQ(missing, "");
    const auto apt = Read("NAVDB/apt.dat");
    // The extra row is the one user airport at the top, so database line i stands at row i + 1.
    ASSERT_EQ(ld().cboAPT.ListCount(), static_cast<int>(apt.size()) + 1);
    EXPECT_EQ(ld().cboAPT.List(0).substr(0, 4), "XTVA");
    for (std::size_t i = 0; i < apt.size(); ++i)
        EXPECT_EQ(ld().cboAPT.List(static_cast<int>(i) + 1), apt[i]);
    // The flag 0 says that the database was read as plain text; the encoded test below expects -1.
    EXPECT_EQ(s().enc_flag, 0);
}

// The user file is optional: without it the rows start directly with the database.
TEST_F(LoadTest, AirportListWithoutUserFileIsTheDatabaseAlone) {
    fs::remove(root_ / "NAVDB/uapt.dat");
    std::string missing;
    planner::Load_APT(ld(), missing);
    EXPECT_EQ(Rows(ld().cboAPT), Read("NAVDB/apt.dat"));
}

TEST_F(LoadTest, EncodedAirportFileDecodesBothFiles) {
    const auto apt = Read("NAVDB/apt.dat");
    const auto uapt = Read("NAVDB/uapt.dat");
    std::vector<std::string> enc;
    for (const auto& l : apt) enc.push_back(shared::ENCD(l, -1));
    Write("NAVDB/apt.dat", enc);
    // The user file is decoded with the database's flag whatever its own first character.
    Write("NAVDB/uapt.dat", {shared::ENCD(uapt[0], -1)});
    std::string missing;
    planner::Load_APT(ld(), missing);
    EXPECT_EQ(s().enc_flag, -1);
    // Both rows are compared with the plain lines read before encoding, so a file left undecoded
    // would fail here.
    EXPECT_EQ(ld().cboAPT.List(0), uapt[0]);
    EXPECT_EQ(ld().cboAPT.List(1), apt[0]);
    EXPECT_EQ(ld().cboAPT.ListCount(), static_cast<int>(apt.size()) + 1);
}

TEST_F(LoadTest, MissingAirportFileIsReportedThroughTheArgument) {
    fs::remove(root_ / "NAVDB/apt.dat");
    // An old row is put in first, to show that the list is cleared even when there is no file to
    // fill it from.
    ld().cboAPT.AddItem("old");
    std::string missing;
    planner::Load_APT(ld(), missing);
    // The argument carries the file's name without its folder; an empty text means that nothing is
    // missing.
    EXPECT_EQ(missing, "apt.dat");
    EXPECT_EQ(ld().cboAPT.ListCount(), 0);
}

TEST_F(LoadTest, AirlinesInFileOrderAndOnlyUpperCaseAircraftFiles) {
    // The copy has sound content and differs in its name, so the lower-case ending ".air" is what
    // keeps it out of the list.
    fs::copy_file(root_ / "Aircraft/A320-DEM-TVA.AIR", root_ / "Aircraft/B737-LOW-TVA.air");
    Write("Aircraft/NOTES.txt", {"x"});
    ASSERT_TRUE(planner::AIRLN_Load(ld()));
    ASSERT_EQ(m().Cbo_AIRLN.ListCount(), 3);
    EXPECT_EQ(m().Cbo_AIRLN.List(0), "TVA     TRAVENOR AIRWAYS    ");
    EXPECT_EQ(m().Cbo_AIRLN.List(2).substr(0, 3), "ORX");
    // Aircraft are listed without their file ending.
    EXPECT_EQ(Rows(m().Cbo_ACFT), std::vector<std::string>{"A320-DEM-TVA"});
    EXPECT_TRUE(Boxes().empty());
}

// A damaged airline file is named once, at its first damaged line; its sound records are listed
// and the damaged ones left out (they would give a company without a code).
TEST_F(LoadTest, ADamagedAirlineFileIsNamedOnceAtItsFirstDamagedLine) {
    const std::string tva = "TVA     TRAVENOR AIRWAYS    ";
    const std::string nrd = "NRD     NORDAVIA EXPRESS    ";
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        int first_damaged; // 0: no box
        std::vector<std::string> listed;
    };
    const std::vector<Case> cases = {
        {"sound", {"CODE  NAME", tva, nrd}, 0, {tva, nrd}},
        {"random bytes",
         {"CODE  NAME", tva, std::string("\x9c\x01Z\xff\x7f", 5), nrd},
         3,
         {tva, nrd}},
        {"a code of blanks", {"CODE  NAME", "   ", tva}, 2, {tva}},
        {"a code cut short", {"CODE  NAME", "T", tva}, 2, {tva}},
        {"control characters after the code", {"CODE  NAME", tva, "ORX\x02\x03"}, 3, {tva}},
        {"a damaged header", {std::string("\x01\x02", 2), tva}, 1, {tva}},
        {"only damaged lines", {"CODE  NAME", "#$%", std::string("\x00\x00\x00", 3)}, 2, {}},
    };
    // A file without any airline is named as such.
    for (const std::vector<std::string>& lines :
         {std::vector<std::string>{}, std::vector<std::string>{"CODE  NAME"}}) {
        Write("Aircraft/AIRLN.dat", lines);
        host().clear_events();
        // A file without airlines still returns true; false is kept for a file that is not there.
        ASSERT_TRUE(planner::AIRLN_Load(ld()));
        EXPECT_EQ(Boxes(), std::vector<std::string>{
                               "BOX FILE ERROR ..|Exclamation|OK|File : Aircraft\\AIRLN.dat "
                               "holds no airline ..   -> OK (default)"});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Write("Aircraft/AIRLN.dat", c.lines);
        host().clear_events();
        ASSERT_TRUE(planner::AIRLN_Load(ld()));
        // The damaged lines are skipped one by one, so sound airlines after them keep their file
        // order.
        EXPECT_EQ(Rows(m().Cbo_AIRLN), c.listed);
        if (c.first_damaged == 0) {
            EXPECT_TRUE(Boxes().empty());
        } else {
            EXPECT_EQ(Boxes(), std::vector<std::string>{
                                   "BOX FILE ERROR ..|Exclamation|OK|File : Aircraft\\AIRLN.dat, "
                                   "line " +
                                   std::to_string(c.first_damaged) +
                                   " is damaged : damaged lines are not listed ..   -> OK "
                                   "(default)"});
        }
    }
}

TEST_F(LoadTest, ResetWithoutAirlineFileGivesTheInstallationMessageAndKeepsTheLists) {
    Start_Up();
    m().Cbo_ACFT.ListIndex(0);
    const std::string main_record = s().acft_rec;
    // The record must not be empty, or the comparison at the end would also hold with no aircraft
    // loaded.
    ASSERT_FALSE(main_record.empty());
    fs::remove(root_ / "Aircraft/AIRLN.dat");
    host().clear_events();
    EXPECT_FALSE(planner::AIRLN_Load(ld()));
    EXPECT_EQ(Boxes(), std::vector<std::string>{
                           "BOX FILE OPEN ERROR ...|Critical|OK|Incomplete Installation : File "
                           "AIRLN.dat not found !    -> OK (default)"});
    // The three airlines are still there, so the missing file has to be noticed before the list is
    // cleared.
    EXPECT_EQ(m().Cbo_AIRLN.ListCount(), 3);
    EXPECT_EQ(s().acft_rec, main_record);
}

TEST_F(LoadTest, ResetKeepsTheLoadedAircraft) {
    Start_Up();
    m().Cbo_ACFT.ListIndex(0);
    const std::string main_record = s().acft_rec;
    const int tables = dbg().Lst_CRU.ListCount();
    ASSERT_TRUE(planner::AIRLN_Load(ld()));
    // Refilling the aircraft list drops the selection, but that must not unload the aircraft: its
    // main record and performance tables stay in use until another one is chosen.
    EXPECT_EQ(m().Cbo_ACFT.ListIndex(), -1);
    EXPECT_EQ(s().acft_rec, main_record);
    EXPECT_EQ(dbg().Lst_CRU.ListCount(), tables);
}

} // namespace loaders_test
