/*
 * Covers the fixed 101-column schedule record from both sides: DO_REC builds it from the entered
 * values, and the readers take fields, dates, weekdays and flight type out of it again. The tests
 * start from one complete entry, change a few values, build the record and look at its columns.
 * Short or damaged lines are given to the readers too, which must answer with blanks, empty
 * results or false instead of failing. Columns count from 1 in the layout but from 0 in the
 * string, so rec[100] is column 101.
 */
#include <gtest/gtest.h>

#include "shared/schedule/do_rec.h"
#include "shared/schedule/schedule_record.h"

using namespace shared::schedule;

namespace {

// Airline record: code 1-3, company field 1-6, name 9-28. Aircraft main record: ID 22-33.
const std::string kAirline = "TVA   01TRAVENOR AIRWAYS    EXTRA";
// The 21 blanks push the ID to column 22. The text after the ID, like the "EXTRA" after the
// airline name, must not turn up in the schedule record.
const std::string kAircraft = std::string(21, ' ') + "A320-TST-TVA M";

// The departure carries the airport name behind its code on purpose: only the first four
// characters belong in the record.
ScheduleEntry full_entry() {
    ScheduleEntry e;
    e.scheduled = true;
    e.company = kAirline;
    e.flight_number = "0101";
    e.departure = "EGLL LONDON HEATHROW";
    e.departure_time = "07.10";
    e.destination = "EDDF";
    e.arrival_time = "08.40";
    e.days = "1234567";
    e.valid_from = "2026.03.29";
    e.valid_to = "2026.10.24";
    e.aircraft = kAircraft;
    return e;
}

TEST(DoRec, BuildsTheWholeRecord) {
    const std::string expected = "TVA   0101 EGLL 07.10  EDDF 08.40  1234567 2026.03.29  "
                                 "2026.10.24  TRAVENOR AIRWAYS     A320-TST-TVAS";
    ASSERT_EQ(expected.size(), 101u);
    EXPECT_EQ(DO_REC(full_entry()), expected);
}

// The typed text is read as a number and written with four digits, so "abc" and an empty entry
// give "0000" and "12.5" rounds up to "0013". Five digits do not fit: "12345" loses its last digit
// rather than pushing the later columns to the right.
TEST(DoRec, FlightNumberTakesTheFourDigitPattern) {
    const std::pair<const char*, const char*> cases[] = {
        {"7", "0007"},    {"", "0000"},     {"abc", "0000"},
        {"12.5", "0013"}, {" 42x", "0042"}, {"12345", "1234"},
    };
    for (const auto& [typed, stored] : cases) {
        ScheduleEntry e = full_entry();
        e.flight_number = typed;
        EXPECT_EQ(field(DO_REC(e), col::flight_number), stored) << typed;
    }
}

TEST(DoRec, MissingCompanyOrAircraftLeavesTheirColumnsBlank) {
    ScheduleEntry e = full_entry();
    e.company.reset();
    e.aircraft.reset();
    const std::string rec = DO_REC(e);
    ASSERT_EQ(rec.size(), 101u);
    EXPECT_EQ(field(rec, col::company), "      ");
    EXPECT_EQ(field(rec, col::airline_name), std::string(20, ' '));
    EXPECT_EQ(field(rec, col::aircraft), std::string(12, ' '));
    EXPECT_EQ(field(rec, col::departure), "EGLL"); // the other steps still run
}

// A later option overrides an earlier one: with s and n both set the letter is 'N', and t replaces
// an 'S' by a blank, the same as when nothing is chosen.
TEST(DoRec, KindFollowsTheLastChosenOption) {
    struct Case {
        bool s, n, t;
        char kind;
    };
    const Case cases[] = {{false, false, false, ' '}, {true, false, false, 'S'},
                          {false, true, false, 'N'},  {false, false, true, ' '},
                          {true, true, false, 'N'},   {true, false, true, ' '}};
    for (const auto& c : cases) {
        ScheduleEntry e = full_entry();
        e.scheduled = c.s;
        e.non_scheduled = c.n;
        e.temporary = c.t;
        EXPECT_EQ(kind(DO_REC(e)), c.kind) << c.s << c.n << c.t;
    }
}

TEST(DoRec, ShortValuesLeaveTheRestOfTheirFieldBlankAndLongOnesAreCut) {
    ScheduleEntry e = full_entry();
    e.days = "135";
    e.departure_time = "7.3";
    e.valid_to = "2026.10.24 and more";
    e.departure = "EG";
    const std::string rec = DO_REC(e);
    ASSERT_EQ(rec.size(), 101u);
    EXPECT_EQ(field(rec, col::weekdays), "135    ");
    EXPECT_EQ(field(rec, col::std_time), "7.3  ");
    EXPECT_EQ(field(rec, col::valid_to), "2026.10.24");
    EXPECT_EQ(field(rec, col::departure), "EG  ");
    // Index 65 is the column right after the end date, where text that was not cut would have
    // spilled over.
    EXPECT_EQ(rec[65], ' ');
}

TEST(ScheduleRecord, ReadersTakeTheirColumns) {
    const std::string rec = DO_REC(full_entry());
    EXPECT_EQ(field(rec, col::airline_code), "TVA");
    EXPECT_EQ(aircraft_id(rec), "A320-TST-TVA");
    EXPECT_EQ(field(rec, col::sta), "08.40");
    EXPECT_EQ(flight_type(rec), 'S');
    for (int d = 1; d <= 7; ++d) EXPECT_TRUE(operates_on(rec, d)) << d;
    // Days outside 1 to 7 give false, so callers need not check the range first.
    EXPECT_FALSE(operates_on(rec, 0));
    EXPECT_FALSE(operates_on(rec, 8));
}

// Only S, N and G are passed on; a blank or an unknown letter counts as N. A temporary flight,
// stored with a blank, is therefore seen as N, while kind still returns the blank itself.
TEST(ScheduleRecord, FlightTypeSeenByTheMainWindow) {
    std::string rec = DO_REC(full_entry());
    const std::pair<char, char> cases[] = {
        {'S', 'S'}, {'N', 'N'}, {'G', 'G'}, {' ', 'N'}, {'X', 'N'}};
    for (const auto& [stored, seen] : cases) {
        rec[100] = stored;
        EXPECT_EQ(flight_type(rec), seen) << stored;
    }
}

// The digit is searched for in the whole field, so "7" in the first position means day 7 and not
// day 1.
TEST(ScheduleRecord, WeekdayDigitAnywhereInTheField) {
    ScheduleEntry e = full_entry();
    e.days = "1.3.5..";
    const std::string mwf = DO_REC(e);
    e.days = "7      ";
    const std::string sunday_first = DO_REC(e);
    const std::tuple<const std::string*, int, bool> cases[] = {
        {&mwf, 1, true},  {&mwf, 2, false},         {&mwf, 5, true},
        {&mwf, 7, false}, {&sunday_first, 7, true}, {&sunday_first, 1, false},
    };
    for (const auto& [rec, day, operates] : cases) EXPECT_EQ(operates_on(*rec, day), operates);
}

// A period that starts and ends on the same day holds exactly that day; the days on either side
// are out.
TEST(ScheduleRecord, ValidityIncludesBothEnds) {
    ScheduleEntry e = full_entry();
    e.valid_from = "2026.06.10";
    e.valid_to = "2026.06.10";
    const std::string one_day = DO_REC(e);
    const auto day = shared::Days_From_Civil(2026, 6, 10);
    EXPECT_TRUE(valid_on(one_day, day));
    EXPECT_FALSE(valid_on(one_day, day - 1));
    EXPECT_FALSE(valid_on(one_day, day + 1));
    // February 2003 has 28 days, so day 30 runs two days on, to 2 March.
    e.valid_from = "2003.02.30"; // carries into March as a date serial does
    EXPECT_EQ(valid_from_day(DO_REC(e)), shared::Days_From_Civil(2003, 3, 2));
}

TEST(ScheduleRecord, BadOrShortRecordsAreReadWithoutFault) {
    ScheduleEntry e = full_entry();
    // Letters in the month, blanks, a year of two digits and wrong separators each leave the start
    // date empty. The record is then valid on no day, even though its end date is good.
    const std::string bad_dates[] = {"2026.xx.01", "          ", "26.06.01  ", "2026-06-0 "};
    for (const auto& bad : bad_dates) {
        e.valid_from = bad;
        const std::string rec = DO_REC(e);
        EXPECT_FALSE(valid_from_day(rec)) << bad;
        EXPECT_FALSE(valid_on(rec, shared::Days_From_Civil(2026, 6, 1))) << bad;
    }
    // These 15 characters end right after the departure code. Fields beyond the end read as empty,
    // the kind as blank and the flight type therefore as N.
    const std::string short_line = "TVA   0005 EGLL";
    EXPECT_EQ(field(short_line, col::flight_number), "0005");
    EXPECT_EQ(field(short_line, col::destination), "");
    EXPECT_EQ(aircraft_id(short_line), "");
    EXPECT_EQ(kind(short_line), ' ');
    EXPECT_EQ(flight_type(short_line), 'N');
    EXPECT_FALSE(operates_on(short_line, 1));
    EXPECT_FALSE(valid_to_day(short_line));
    EXPECT_FALSE(valid_on("", 0));
}

// Times play no part in the comparison, so a flight moved to another hour is still the same one.
// Different weekdays or another number make it a different flight; "102" is stored as "0102" and
// differs from "0101".
TEST(ScheduleRecord, SameFlightByCompanyNumberAndWeekdays) {
    const std::string a = DO_REC(full_entry());
    ScheduleEntry e = full_entry();
    e.departure_time = "09.00";
    e.arrival_time = "10.30";
    EXPECT_TRUE(same_flight(a, DO_REC(e)));
    e.days = "12345..";
    EXPECT_FALSE(same_flight(a, DO_REC(e)));
    e = full_entry();
    e.flight_number = "102";
    EXPECT_FALSE(same_flight(a, DO_REC(e)));
}

TEST(ScheduleRecord, SeasonDatesAreWrittenInPlace) {
    std::string rec = DO_REC(full_entry());
    put_validity(rec, {2026, 10, 25}, {2027, 3, 27});
    EXPECT_EQ(rec.size(), 101u);
    EXPECT_EQ(field(rec, col::valid_from), "2026.10.25");
    EXPECT_EQ(field(rec, col::valid_to), "2027.03.27");
    // Index 54 lies between the two dates and must stay blank, as each date is written over its
    // own ten columns only.
    EXPECT_EQ(rec[54], ' ');
    // Cut to 60 characters, the line has room for just the first five columns of the end date,
    // "2026.". The rest is dropped and the line does not grow.
    std::string short_line = rec.substr(0, 60);
    put_validity(short_line, {2026, 1, 1}, {2026, 12, 31});
    EXPECT_EQ(short_line.size(), 60u);
    EXPECT_EQ(field(short_line, col::valid_to), "2026.");
}

} // namespace
