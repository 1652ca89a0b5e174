// The dates of organised-track sets: the TMI's year, the one rule the set list, the track files'
// reader and so the NAT trunc headers date a set by, on our own messages in the services' form
// (eastbound and westbound, read on the day before and on the day of validity, across a year's
// end).
#include "ots_fixture.h"

#include <algorithm>
#include <optional>

#include "routebuilder/tracks/ots_dates.h"

namespace routebuilder_test {
namespace {

using shared::CivilDate;

std::string Tmi_Date_Text(const std::optional<CivilDate>& d) {
    if (!d) return "none";
    return shared::Date_Str(*d, 4);
}

TEST(TmiDate, TheYearNearestTodayNeverFarAhead) {
    struct Case {
        int tmi;
        CivilDate today;
        std::optional<std::int64_t> import_year;
        const char* date;
    };
    const Case cases[] = {
        // An eastbound message read on the day it is published numbers tomorrow.
        {42, {2016, 2, 10}, {}, "2016.02.11"},
        {42, {2016, 2, 11}, {}, "2016.02.11"},
        {41, {2016, 2, 10}, {}, "2016.02.10"},
        {41, {2016, 2, 11}, {}, "2016.02.10"},
        // Across the year's end (2016 is a leap year: 366 is 31 December).
        {1, {2016, 12, 31}, {}, "2017.01.01"},
        {1, {2017, 1, 1}, {}, "2017.01.01"},
        {366, {2016, 12, 30}, {}, "2016.12.31"},
        {366, {2016, 12, 31}, {}, "2016.12.31"},
        {366, {2017, 1, 1}, {}, "2016.12.31"},
        {365, {2018, 1, 1}, {}, "2017.12.31"},
        {360, {2027, 1, 5}, {}, "2026.12.26"},
        {0, {2027, 1, 5}, {}, "2026.12.31"}, // a kept set reads as TMI 0
        // A set read months later is of its own year, never of next year's day.
        {42, {2016, 8, 20}, {}, "2016.02.11"},
        {42, {2016, 12, 1}, {}, "2016.02.11"},
        {367, {2016, 2, 10}, {}, "none"},
        {-1, {2016, 2, 10}, {}, "none"},
        // A track file keeps the year of its import, corrected only at the year's ends.
        {341, {2004, 7, 1}, 2003, "2003.12.07"},
        {341, {2005, 12, 31}, 2003, "2003.12.07"},
        {42, {2017, 6, 1}, 2016, "2016.02.11"},
        {1, {2016, 12, 31}, 2016, "2017.01.01"},
        {1, {2017, 1, 2}, 2016, "2017.01.01"},
        {366, {2017, 1, 1}, 2017, "2016.12.31"},
        {366, {2017, 3, 1}, 2017, "2016.12.31"},
        {42, {2016, 2, 10}, 2010, "2010.02.11"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.tmi) + " on " + shared::Date_Str(c.today, 4) + " import " +
                     (c.import_year ? std::to_string(*c.import_year) : "-"));
        EXPECT_EQ(Tmi_Date_Text(routebuilder::tracks::Tmi_Date(c.tmi, c.today, c.import_year)),
                  c.date);
    }
}

class OtsSetDates : public OtsTest {
protected:
    void Choose_Set(const std::string& set) {
        const std::vector<std::string> rows = Rows(ots_->Lst_OTS_Type);
        const auto at = std::find(rows.begin(), rows.end(), set);
        ASSERT_NE(at, rows.end()) << set;
        ots_->Lst_OTS_Type.user_choose(static_cast<int>(at - rows.begin()));
    }
};

std::string Track_Fixture_Page(const std::string& name) {
    std::ifstream in(fs::path(TRAVENOR_SOURCE_DIR) / "tests/fixtures/tracks" / name,
                     std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Each set of a message imported on the day before or the day of its validity is dated by its
// TMI: the set list, every track of it (the date NAT trunc headers take) and its file header.
TEST_F(OtsSetDates, EverySetOfAMessageIsDatedByItsTmi) {
    struct Set {
        const char* set;
        const char* track;       // its first track file
        const char* header_date; // yyyymmdd in the track file: the year of import
        const char* date_to;     // the set's and the track's date as shown
        const char* mon_day;
    };
    struct Case {
        const char* page;
        CivilDate read_on;
        Set west, east;
    };
    const Case cases[] = {
        {"20160210NAT.html",
         {2016, 2, 10},
         {"*.W041", "NAT_A.W041", "20160210", "2016.02.10", "FEB 10"},
         {"*.E042", "NAT_Y.E042", "20160211", "2016.02.11", "FEB 11"}},
        {"20160210NAT.html",
         {2016, 2, 11},
         {"*.W041", "NAT_A.W041", "20160210", "2016.02.10", "FEB 10"},
         {"*.E042", "NAT_Y.E042", "20160211", "2016.02.11", "FEB 11"}},
        {"20161231NAT.html",
         {2016, 12, 30},
         {"*.W366", "NAT_A.W366", "20161231", "2016.12.31", "DEC 31"},
         {"*.E001", "NAT_Y.E001", "20160101", "2017.01.01", "JAN 01"}},
        {"20161231NAT.html",
         {2016, 12, 31},
         {"*.W366", "NAT_A.W366", "20161231", "2016.12.31", "DEC 31"},
         {"*.E001", "NAT_Y.E001", "20160101", "2017.01.01", "JAN 01"}},
        {"20161231NAT.html",
         {2017, 1, 1},
         {"*.W366", "NAT_A.W366", "20171231", "2016.12.31", "DEC 31"},
         {"*.E001", "NAT_Y.E001", "20170101", "2017.01.01", "JAN 01"}},
    };
    Show();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.page) + " read on " + shared::Date_Str(c.read_on, 4));
        for (const std::string& f : Files("Flplan/OTS")) fs::remove(root_ / "Flplan/OTS" / f);
        At(static_cast<int>(c.read_on.year), c.read_on.month, c.read_on.day);
        Put(std::string("Weather/OTS_IMP/") + c.page, Track_Fixture_Page(c.page));
        Choose_Import(c.page);
        ots_->Cmd_OTS_INP.user_click();
        EXPECT_TRUE(Boxes().empty()) << Boxes().front();
        EXPECT_EQ(Files("Flplan/OTS").size(), 4u);
        for (const Set& s : {c.west, c.east}) {
            SCOPED_TRACE(s.set);
            EXPECT_EQ(Read(std::string("Flplan/OTS/") + s.track).substr(9, 8), s.header_date);
            Choose_Set(s.set);
            EXPECT_EQ(ots_->Txt_OTS_DateTo.Text(), s.date_to);
            EXPECT_EQ(ots_->Txt_OTS_Date.Text(), s.mon_day);
            ASSERT_EQ(ots_->Lst_OTS_T.ListCount(), 2);
            for (int i = 0; i < 2; ++i) {
                ots_->Lst_OTS_T.user_choose(i);
                EXPECT_EQ(ots_->Txt_OTS_DateTo.Text(), s.date_to) << ots_->Lst_OTS_T.Text();
                EXPECT_EQ(ots_->Txt_OTS_Date.Text(), s.mon_day) << ots_->Lst_OTS_T.Text();
            }
        }
    }
}

} // namespace
} // namespace routebuilder_test
