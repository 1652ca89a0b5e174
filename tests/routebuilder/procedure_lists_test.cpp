// The airport list and the procedure listings on the fixture database.
#include "router_fixture.h"

#include "platform/request/transforms.h"
#include "routebuilder/core/procedure_lists.h"
#include "shared/navdb/records.h"

namespace routebuilder_test {
namespace {

using routebuilder::kNoneAvailable;

// The listed name: record columns 21-49 as the composer writes them, with the kind mark.
std::string Listed(const std::string& name, const std::string& join, const std::string& runway,
                   char mark, const std::string& approach = "") {
    // The 29 blanks are record columns 21-49, so offset k here is column 21+k. Listed("GA09",
    // "BBB", "09", 'G', "APP09") puts "/APP09" at 5, "BBB" at 14, "RW09" at 20 and the mark at 26,
    // which is column 47.
    std::string n(29, ' ');
    n.replace(0, name.size(), name);
    if (!approach.empty()) n.replace(5, 1 + approach.size(), "/" + approach);
    if (!join.empty()) n.replace(14, join.size(), join);
    if (!runway.empty()) n.replace(20, 2 + runway.size(), "RW" + runway);
    n[26] = mark;
    // This has to come last: it overwrites the first five characters, so a go-around's own name
    // "GA09" disappears and the result starts "GA:  /APP09".
    if (mark == 'G') n.replace(0, 5, "GA:  ");
    return n;
}

class ProcedureLists : public RouterTest {
protected:
    // The database must be on disk before Start() sets up the program that reads it. The click
    // handlers are dropped after that, as the combo boxes belong to the started program.
    void SetUp() override {
        RouterTest::SetUp();
        Make_Navdb(root_, kFixtureNavdata);
        Start();
        // The listings alone: a placeholder chosen by a listing runs the selector's pick
        // handler, which the add-action tests cover.
        w().cbo_DEF1.on_click = nullptr;
        w().cbo_DEF2.on_click = nullptr;
    }
    // A listing takes only the program, so the airport reaches it through the shared proc_airport
    // field, which has to be set before the call.
    void List(void (*listing)(routebuilder::Program&), const std::string& icao) {
        s().proc_airport = icao;
        listing(prg());
    }
    // An empty listing still has one row, which is selected while the box is disabled. A test for
    // an empty box would therefore fail.
    void ExpectPlaceholder(const ui::ComboBox& c) {
        EXPECT_EQ(Rows(c), std::vector<std::string>{kNoneAvailable}) << c.Name();
        EXPECT_EQ(c.ListIndex(), 0) << c.Name();
        EXPECT_FALSE(c.Enabled()) << c.Name();
    }
    // A filled box is enabled with nothing chosen yet (-1). The rows are compared in order,
    // repeated ones included.
    void ExpectOffered(const ui::ComboBox& c, const std::vector<std::string>& rows) {
        EXPECT_EQ(Rows(c), rows) << c.Name();
        EXPECT_EQ(c.ListIndex(), -1) << c.Name();
        EXPECT_TRUE(c.Enabled()) << c.Name();
    }
};

// DEP1A stands first and last in Lst_IND with other procedures between, and each occurrence gets
// its own row. cbo_DEF1 therefore offers it twice, as Get_SID does not merge equal names.
TEST_F(ProcedureLists, SidsAndTransitionsByRunwayWithRunsListedAgain) {
    List(routebuilder::Get_SID, "ALFA");
    const std::string dep1 = Listed("DEP1A", "", "09", 'D');
    // Runway "00" and no runway at all make transitions.
    ExpectOffered(w().cbo_DEF1, {dep1, dep1});
    ExpectOffered(w().cbo_DEF2, {Listed("DEP2B", "", "00", 'T'), Listed("DEP3C", "", "", 'T'),
                                 Listed("TRA1", "AAA", "", 'T')});
    EXPECT_EQ(Rows(t().Lst_IND), (std::vector<std::string>{dep1, Listed("DEP2B", "", "00", 'T'),
                                                           Listed("DEP3C", "", "", 'T'),
                                                           Listed("TRA1", "AAA", "", 'T'), dep1}));
    // Every departure leg, as read with its line end.
    ASSERT_EQ(t().Lst_DAT.ListCount(), 3 + 2 + 2 + 2 + 1);
    // Offsets count from 0, so 89 is column 90 and 107-110 are columns 108-111. The size of 192
    // includes the line end.
    for (const std::string& r : Rows(t().Lst_DAT)) {
        EXPECT_EQ(r.size(), 192u);
        EXPECT_EQ(r.substr(89, 1), "D");
        EXPECT_EQ(r.substr(107, 4), "ALFA");
    }
    EXPECT_EQ(w().Lbl_DEF1.Caption(), "SID:");
    EXPECT_EQ(w().Lbl_DEF2.Caption(), "TRA:");
    EXPECT_EQ(w().Txt_Stat.Text(), "Select SID/Transition");
    EXPECT_EQ(s().data_encoded, 0);
}

// Arrivals (mark E) go to the first box, while approaches (A) and go-arounds (G) share the second.
// The status text is set to "before" so that the final text can only come from the listing.
TEST_F(ProcedureLists, ArrivalsApproachesAndGoAroundsWithTheGoAroundMarking) {
    w().Txt_Stat.Text("before");
    List(routebuilder::Get_STAR, "BRAV");
    const std::string ga = Listed("GA09", "BBB", "09", 'G', "APP09");
    ExpectOffered(w().cbo_DEF1, {Listed("ARR1", "", "", 'E')});
    ExpectOffered(w().cbo_DEF2, {Listed("APP09", "FINAL", "09", 'A'), ga});
    EXPECT_EQ(w().Lbl_DEF1.Caption(), "STAR:");
    EXPECT_EQ(w().Lbl_DEF2.Caption(), "ARR:");
    EXPECT_EQ(w().Txt_Stat.Text(), "Select STAR/ARR/GA");
    ASSERT_EQ(t().Lst_DAT.ListCount(), 2 + 2 + 2);
    for (int i = 0; i < t().Lst_DAT.ListCount(); ++i) {
        const std::string& r = t().Lst_DAT.List(i);
        SCOPED_TRACE(r);
        // The six records are two for each procedure in listing order, so indexes 4 and 5 belong
        // to the go-around. The marking is checked in the records themselves, not just in the
        // listed names.
        const bool go_around = i >= 4;
        EXPECT_EQ(r.substr(20, 5) == "GA:  ", go_around);
        EXPECT_EQ(r[46] == 'G', go_around);
        // Columns 21-45 of a record are the first 25 characters of the name it is listed by.
        bool named = false;
        for (const std::string& n : Rows(t().Lst_IND)) named |= n.substr(0, 25) == r.substr(20, 25);
        EXPECT_TRUE(named);
    }
}

// BRAV gives six records through Get_STAR but only the go-around's two through Get_GA, so the
// arrival and approach legs must not reach Lst_DAT either.
TEST_F(ProcedureLists, GoAroundsOnlyForTheAlternatesDeparture) {
    List(routebuilder::Get_GA, "BRAV");
    ExpectPlaceholder(w().cbo_DEF1);
    ExpectOffered(w().cbo_DEF2, {Listed("GA09", "BBB", "09", 'G', "APP09")});
    EXPECT_EQ(w().Lbl_DEF1.Caption(), "");
    EXPECT_EQ(w().Lbl_DEF2.Caption(), "GA :");
    EXPECT_EQ(w().Txt_Stat.Text(), "Select GA of Destination");
    EXPECT_EQ(t().Lst_DAT.ListCount(), 2);
}

// Get_STAR fills the boxes first so that there is something to lose. An empty airport makes Get_GA
// return without touching them, whereas Get_STAR with an empty airport shows the placeholders.
TEST_F(ProcedureLists, GoAroundsWithoutAirportChangeNothing) {
    List(routebuilder::Get_STAR, "BRAV");
    const auto def1 = Rows(w().cbo_DEF1), def2 = Rows(w().cbo_DEF2), dat = Rows(t().Lst_DAT);
    // Set after Get_STAR, which writes its own status text.
    w().Txt_Stat.Text("kept");
    List(routebuilder::Get_GA, "");
    EXPECT_EQ(Rows(w().cbo_DEF1), def1);
    EXPECT_EQ(Rows(w().cbo_DEF2), def2);
    EXPECT_EQ(Rows(t().Lst_DAT), dat);
    EXPECT_EQ(w().Lbl_DEF1.Caption(), "STAR:");
    EXPECT_EQ(w().Lbl_DEF2.Caption(), "ARR:");
    EXPECT_EQ(w().Txt_Stat.Text(), "kept");
}

TEST_F(ProcedureLists, AirportsWithoutProceduresShowThePlaceholders) {
    for (const char* icao : {"CHAR", "ZZZZ", ""}) {
        SCOPED_TRACE(icao);
        // Set again on each turn, because Get_SID at the end of the previous turn replaced it.
        // Get_STAR leaves the text alone when it finds nothing, but Get_SID writes its prompt
        // regardless.
        w().Txt_Stat.Text("kept");
        List(routebuilder::Get_STAR, icao);
        ExpectPlaceholder(w().cbo_DEF1);
        ExpectPlaceholder(w().cbo_DEF2);
        EXPECT_EQ(w().Txt_Stat.Text(), "kept");
        EXPECT_EQ(w().Lbl_DEF1.Caption(), "STAR:");
        List(routebuilder::Get_SID, icao);
        ExpectPlaceholder(w().cbo_DEF1);
        ExpectPlaceholder(w().cbo_DEF2);
        EXPECT_EQ(w().Txt_Stat.Text(), "Select SID/Transition");
        EXPECT_EQ(t().Lst_DAT.ListCount(), 0);
        EXPECT_EQ(t().Lst_IND.ListCount(), 0);
    }
}

// DEF_All fills the second box from the names in Lst_IND. With no listing made yet that list is
// empty, and the placeholder appears.
TEST_F(ProcedureLists, AllRelistsEverythingButDeparturesAndArrivals) {
    routebuilder::DEF_All(prg());
    ExpectPlaceholder(w().cbo_DEF2);

    List(routebuilder::Get_SID, "ALFA");
    // Emptied so that the rows checked next come from DEF_All and not from Get_SID. DEP1A is in
    // Lst_IND but must stay out of this box.
    w().cbo_DEF2.Clear();
    routebuilder::DEF_All(prg());
    ExpectOffered(w().cbo_DEF2, {Listed("DEP2B", "", "00", 'T'), Listed("DEP3C", "", "", 'T'),
                                 Listed("TRA1", "AAA", "", 'T')});

    // A transition, a departure procedure and the same transition: listed once.
    const std::string tra = Listed("TRA1", "AAA", "", 'T');
    // Filled by hand to separate the two equal names with another one: DEF_All drops the repeat
    // even when it is not adjacent.
    t().Lst_IND.Clear();
    for (const std::string& n : {tra, Listed("DEP1A", "", "09", 'D'), tra}) t().Lst_IND.AddItem(n);
    routebuilder::DEF_All(prg());
    ExpectOffered(w().cbo_DEF2, {tra});
}

TEST_F(ProcedureLists, IndexAndFileOutOfStepListNothing) {
    // Procedure records in another order than the index was built for: the found position
    // holds another airport's record.
    std::string def;
    ASSERT_TRUE(platform::fs::read_file(root_ / "NAVDB" / "def.dat", def));
    const std::size_t n = def.size() / 192;
    std::string reversed;
    // The index is unsigned, so it is tested before it is decremented: the body sees n-1 down to 0
    // and the loop ends without wrapping.
    for (std::size_t i = n; i-- > 0;) reversed += def.substr(i * 192, 192);
    Write(root_ / "NAVDB" / "def.dat", reversed);
    List(routebuilder::Get_SID, "ALFA");
    ExpectPlaceholder(w().cbo_DEF1);
    ExpectPlaceholder(w().cbo_DEF2);
    // The found record lies past the end of the file.
    Write(root_ / "NAVDB" / "def.dat", def.substr(0, 192));
    List(routebuilder::Get_STAR, "BRAV");
    ExpectPlaceholder(w().cbo_DEF1);
    ExpectPlaceholder(w().cbo_DEF2);
    // No file at all.
    fs::remove(root_ / "NAVDB" / "def.dat");
    List(routebuilder::Get_SID, "ALFA");
    ExpectPlaceholder(w().cbo_DEF1);
    EXPECT_EQ(s().data_encoded, 0);
    // A mismatched or missing file is handled quietly, with placeholders and no message box.
    EXPECT_TRUE(host().boxes().empty());
}

TEST_F(ProcedureLists, UserAirportsComeFirstAndAnAirportInBothIsListedTwice) {
    std::string file;
    ASSERT_TRUE(platform::fs::read_file(root_ / "NAVDB" / "apt.dat", file));
    const std::string alfa = file.substr(0, file.find("\r\n"));
    ASSERT_EQ(alfa.substr(0, 4), "ALFA");
    std::string user = alfa;
    // Ten characters replace ten, so the record keeps its length and columns and differs from the
    // database's ALFA only in this field.
    user.replace(20, 10, "USER ALFA ");
    Write(root_ / "NAVDB" / "uapt.dat", user + "\r\n");
    routebuilder::Get_APT(prg());
    const auto rows = Rows(apt().cboAPT);
    // Four airports of the database and one of the user file. ALFA is not merged, so rows 0 and 1
    // are both ALFA.
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0], user);
    EXPECT_EQ(rows[1], alfa);
    EXPECT_EQ(rows[2].substr(0, 4), "BRAV");
    EXPECT_EQ(rows[3].substr(0, 4), "CHAR");
    EXPECT_EQ(rows[4].substr(0, 4), "ECHO");
}

TEST_F(ProcedureLists, AnEncodedAirportFileDecidesTheUserFilesTransform) {
    // SetUp has already built a plain database and started a program on it. Both are replaced, so
    // the encoded files are met by a fresh program.
    fs::remove_all(root_ / "NAVDB");
    Make_Navdb(root_, kFixtureNavdata, true);
    Start();
    std::string user = "USRA   USR          USER FIELD";
    user.resize(160, ' ');
    std::string stored = user;
    // Only the 160 columns are transformed. The line end is added afterwards and stays plain.
    platform::request::navdata_transform_in_place(stored);
    Write(root_ / "NAVDB" / "UAPT.DAT", stored + "\r\n");
    routebuilder::Get_APT(prg());
    // The flag is -1 for encoded data and 0 for plain. The user record coming back readable shows
    // that the same setting was applied to its file.
    EXPECT_EQ(s().data_encoded, -1);
    const auto rows = Rows(apt().cboAPT);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0], user);
    EXPECT_EQ(rows[1].substr(0, 4), "ALFA");
    // The procedures of an encoded file read as plain records.
    List(routebuilder::Get_SID, "ALFA");
    EXPECT_EQ(s().data_encoded, -1);
    EXPECT_EQ(Rows(w().cbo_DEF1).front(), Listed("DEP1A", "", "09", 'D'));
}

} // namespace
} // namespace routebuilder_test
