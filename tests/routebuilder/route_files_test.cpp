// The route file and trunc route file layers, the counted-section reader, the numbered file
// names and the text helpers.
#include "router_fixture.h"

#include "routebuilder/core/route_file.h"
#include "routebuilder/core/route_names.h"
#include "shared/enc/line_transforms.h"

namespace routebuilder_test {
namespace {

using routebuilder::FileLines;
using routebuilder::RouteFile;
using routebuilder::TruncFile;
using routebuilder::TruncKind;

// Each line is transformed by itself and the line end is added outside the transform, so an
// encoded file can still be split at its line ends.
std::string Crlf(const std::vector<std::string>& lines, bool encoded = false) {
    std::string out;
    for (const auto& l : lines) out += (encoded ? shared::ENCOUT(l, 0, -1) : l) + "\r\n";
    return out;
}

// The sections differ on purpose: two records, one, none, and three with an empty one in the
// middle. The levels are left unset, which keeps their section out of the written text.
RouteFile Sample() {
    RouteFile f;
    f.header = routebuilder::route_header(false, "200303", "Dispatch Owner", " A-B / (C)", "");
    f.apt1 = "EIDW apt";
    f.apt2 = "KBOS apt";
    f.plan = {"p1", "p2"};
    f.departure = {"d1"};
    f.enroute = {};
    f.arrival = {"a1", "", "a3"};
    return f;
}

// Only the "OTS" form carries the trunc name; the "REM" form drops it though it is passed in. The
// two blanks after "!V" are the header's own and the one that begins " X-Y".
TEST(RouteFileLayer, HeaderFormsAndWhatReadersTakeFromThem) {
    EXPECT_EQ(routebuilder::route_header(false, "200303", "OWN", " X-Y", "N!ABC.001"),
              "REM!C200303!AOWN!V  X-Y");
    EXPECT_EQ(routebuilder::route_header(true, "200303", "OWN", " X-Y", "N!ABC.001"),
              "OTS!C200303!AOWN!V  X-YN!ABC.001");
    EXPECT_EQ(routebuilder::route_set_header("200303", " X-Y", "N!ABC.001"),
              "OTS!C200303  X-YN!ABC.001");
    const auto h = routebuilder::parse_route_header("OTS!C200303!AOWN!V  X-YN!ABC.001");
    // The cycle is the six characters after "!C", whatever they are. The fallback "-" tells a
    // missing cycle from one that was read.
    EXPECT_EQ(h.cycle.value_or("-"), "200303");
    EXPECT_EQ(h.nat_trunc_name, "N!ABC.001");
    // The digits alone do not make a cycle; without the "!C" marker the value stays unset.
    EXPECT_FALSE(routebuilder::parse_route_header("REM200303").cycle);
    // The route-set header has no "!V": its name is the first "N!".
    EXPECT_EQ(routebuilder::parse_route_header("OTS!C200303 X-YN!ABC").nat_trunc_name, "N!ABC");
    // An empty cycle: the owner's marker follows "!C" at once.
    EXPECT_EQ(routebuilder::parse_route_header("REM!C!AOWN!V ").cycle.value_or("-"), "!AOWN!");
}

// The sections follow the two airports as plan, departure, enroute and arrival, each led by its
// count. The empty enroute section is a bare "0" followed at once by the arrival's "3", and that 3
// includes the empty record.
TEST(RouteFileLayer, EveryCountLineEqualsItsRecordsAndAnEmptySectionIsZero) {
    const RouteFile f = Sample();
    EXPECT_EQ(routebuilder::route_file_text(f, false),
              Crlf({f.header, "EIDW apt", "KBOS apt", "2", "p1", "p2", "1", "d1", "0", "3", "a1",
                    "", "a3"}));
    // Levels that are set add a fifth section at the end, with its own count line.
    RouteFile with_levels = f;
    with_levels.levels = routebuilder::Rows{"310", "350"};
    EXPECT_EQ(routebuilder::route_file_text(with_levels, false),
              Crlf({f.header, "EIDW apt", "KBOS apt", "2", "p1", "p2", "1", "d1", "0", "3", "a1",
                    "", "a3", "2", "310", "350"}));
}

TEST(RouteFileLayer, EncodedFilesTransformEveryLineAndReadBack) {
    const RouteFile f = Sample();
    const std::string text = routebuilder::route_file_text(f, true);
    EXPECT_EQ(text, Crlf({f.header, "EIDW apt", "KBOS apt", "2", "p1", "p2", "1", "d1", "0", "3",
                          "a1", "", "a3"},
                         true));
    // The first byte of the encoded header has its high bit set, unlike the plain "R" of "REM".
    EXPECT_GE(static_cast<unsigned char>(text[0]), 128);
    RouteFile back;
    // The reader is not told that the text is encoded and has to find out from the text itself.
    ASSERT_TRUE(routebuilder::read_route_file(text, back));
    EXPECT_EQ(back.header, f.header);
    EXPECT_EQ(back.apt1, f.apt1);
    EXPECT_EQ(back.apt2, f.apt2);
    EXPECT_EQ(back.departure, f.departure);
    EXPECT_EQ(back.enroute, f.enroute);
    EXPECT_EQ(back.arrival, f.arrival);
    EXPECT_TRUE(back.plan.empty()); // the plan is passed over
}

// The header mixes both forms while the lines after it are transformed in full. The reader must
// restore the first five characters and leave the others as they are.
TEST(RouteFileLayer, OldEncodedHeaderHasOnlyItsFirstFiveCharactersTransformed) {
    const std::string header = "REM!C200303!AOWN!V  X";
    std::string old = shared::ENCOUT(header.substr(0, 5), 0, -1) + header.substr(5);
    // Guards the premise of the test: the sixth byte is still plain, so the transformed part
    // really ends after five characters.
    ASSERT_LT(static_cast<unsigned char>(old[5]), 128);
    const std::string text = old + "\r\n" + Crlf({"EIDW", "KBOS", "0", "0", "1", "e1", "0"}, true);
    RouteFile back;
    ASSERT_TRUE(routebuilder::read_route_file(text, back));
    EXPECT_EQ(back.header, header);
    EXPECT_EQ(back.enroute, routebuilder::Rows{"e1"});
}

// After the three opening lines come the plan, departure, enroute and arrival counts. In the
// complete case these are 0, 1 with its record "d", 0 and 0. The reader is stricter than
// FileLines::section: a negative count or text after the number refuses the file, and only blanks
// around it are accepted.
TEST(RouteFileLayer, DamagedRouteFiles) {
    struct Case {
        const char* what;
        std::string text;
        bool good;
    };
    // The plan is passed over, but its count is still checked. 99999999999 does not fit in 32 bits
    // and must be refused, not wrapped to a small number.
    const Case cases[] = {
        {"complete", Crlf({"REM", "A", "B", "0", "1", "d", "0", "0"}), true},
        {"a count line without a number", Crlf({"REM", "A", "B", "x", "y", "z", "w"}), false},
        {"a negative count", Crlf({"REM", "A", "B", "0", "-1", "0", "0"}), false},
        {"a count with text after it", Crlf({"REM", "A", "B", "0", "1 d", "d", "0", "0"}), false},
        {"blanks around a count", Crlf({"REM", "A", "B", " 0 ", "1", "d", "0", "0"}), true},
        {"random bytes", std::string("\x9c\x01R\xffz\r\n\x80\x80\r\n\x13\r\n", 12), false},
        {"departure count beyond the end", Crlf({"REM", "A", "B", "0", "5", "d"}), false},
        {"plan count beyond the end", Crlf({"REM", "A", "B", "99999999999"}), false},
        {"arrival section missing", Crlf({"REM", "A", "B", "0", "0", "0"}), false},
        {"no airports", Crlf({"REM"}), false},
        {"empty", "", false},
    };
    for (const Case& c : cases) {
        // A new object for each case, so nothing read from one text is left for the next.
        RouteFile f;
        EXPECT_EQ(routebuilder::read_route_file(c.text, f), c.good) << c.what;
    }
}

TEST(RouteFileLayer, RecordsMustReachTheEndOfTheirLayout) {
    // A point record: its position at 50-71.
    const std::string rec = std::string(49, 'R') + "05342130-0062700700056" + std::string(89, 'R');
    // Four characters put in at offset 20 make the record 164 long and move the position from
    // offset 49 to 53. It is not too short, so it is the displaced position that gives it away.
    std::string shifted = rec;
    shifted.insert(20, "X7#&");
    // The NUL replaces a character, so the length stays 160 and the position stays in place; only
    // the content is wrong.
    std::string nul = rec;
    nul[100] = '\0';
    // A procedure's head row has "*Proc" at offset 7 and blanks where a point has its position. It
    // counts as whole, so a blank position is no damage there.
    std::string proc = rec;
    proc.replace(7, 5, "*Proc");
    proc.replace(49, 22, std::string(22, ' '));
    struct Case {
        const char* what;
        std::string apt1;
        routebuilder::Rows enroute, arrival;
        bool whole;
    };
    // Two short lines are still accepted: an empty one among the records and the airport text
    // "None selected". Other texts under 160 characters fail, even at 159.
    const Case cases[] = {
        {"whole", rec, {rec, rec}, {rec}, true},
        {"an empty line among the records", rec, {rec, "", rec}, {rec}, true},
        {"an airport None selected", "      None selected", {rec}, {rec}, true},
        {"the last record cut to 25", rec, {rec}, {rec.substr(0, 25)}, false},
        {"a record one short", rec, {rec.substr(0, 159)}, {rec}, false},
        {"an airport cut", rec.substr(0, 40), {rec}, {rec}, false},
        {"a procedure's head row", rec, {proc, rec}, {rec}, true},
        {"bytes put into a point record", rec, {rec, shifted}, {rec}, false},
        {"a NUL in a record", rec, {rec}, {nul}, false},
    };
    for (const Case& c : cases) {
        RouteFile f;
        f.apt1 = c.apt1;
        // The second airport is whole in each case and the departure stays empty, so a refusal
        // comes from the first airport, the enroute or the arrival records.
        f.apt2 = rec;
        f.enroute = c.enroute;
        f.arrival = c.arrival;
        EXPECT_EQ(routebuilder::route_records_whole(f), c.whole) << c.what;
    }
}

// The lines are consumed in turn: "2 lines" gives 2 and takes "a" and "b", "-3" and the empty line
// take nothing, and "1" finds no line left and fails.
TEST(CountedSections, CountsAreTheLeadingNumberAndSectionsNeverReadPastTheEnd) {
    FileLines in(Crlf({"2 lines", "a", "b", "-3", "", "1"}), 0);
    routebuilder::Rows rows;
    ASSERT_TRUE(in.section(rows));
    EXPECT_EQ(rows, (routebuilder::Rows{"a", "b"}));
    ASSERT_TRUE(in.section(rows)); // a negative count is none
    ASSERT_TRUE(in.section(rows)); // "" is 0
    // Still the two rows of the first section: section() adds to the rows it is given and does not
    // clear them, so a caller that wants one section alone must pass an empty list.
    EXPECT_EQ(rows.size(), 2u);
    EXPECT_FALSE(in.section(rows)); // "1" with nothing after it
}

// The kind decides which sections are written. Between writes only the enroute records although
// departure and arrival are filled; Outbound writes the three sections in order.
TEST(TruncFileLayer, WrittenKindsAndTheirSections) {
    TruncFile f;
    f.header = routebuilder::trunc_header("200303", "OWN");
    f.type_line = "TRC";
    f.departure = {"d"};
    f.enroute = {"e1", "e2"};
    f.arrival = {"a"};
    EXPECT_EQ(routebuilder::trunc_file_text(TruncKind::Between, f, false),
              Crlf({"!C200303!AOWN", "TRC", "2", "e1", "e2"}));
    // The type line is written as it stands. The Between file further down carries the airport
    // text here without complaint.
    f.type_line = "EIDW apt";
    EXPECT_EQ(routebuilder::trunc_file_text(TruncKind::Outbound, f, false),
              Crlf({"!C200303!AOWN", "EIDW apt", "1", "d", "2", "e1", "e2", "1", "a"}));
    EXPECT_EQ(routebuilder::trunc_file_text(TruncKind::Between, f, true),
              Crlf({"!C200303!AOWN", "EIDW apt", "2", "e1", "e2"}, true));
}

// The first line has no leading "!", so it is taken as the type line and the header stays empty.
// The first set gives "d", then three enroute lines of which the empty one is counted but dropped,
// then no arrival. The second set has no departure and adds "e3" and "a".
TEST(TruncFileLayer, ReadingTakesAnOptionalHeaderSkipsEmptyLinesAndAppendsRepeatedSets) {
    TruncFile f;
    ASSERT_TRUE(routebuilder::read_trunc_file(
        Crlf({"EIDW apt", "1", "d", "3", "e1", "", "e2", "0", "0", "1", "e3", "1", "a"}),
        TruncKind::Outbound, f));
    EXPECT_EQ(f.header, "");
    EXPECT_EQ(f.type_line, "EIDW apt");
    EXPECT_EQ(f.departure, routebuilder::Rows{"d"});
    EXPECT_EQ(f.enroute, (routebuilder::Rows{"e1", "e2", "e3"}));
    EXPECT_EQ(f.arrival, routebuilder::Rows{"a"});

    // Header and encoding are both recognised from the text; the caller states only the kind.
    TruncFile enc;
    ASSERT_TRUE(routebuilder::read_trunc_file(Crlf({"!C200303!AOWN", "TRC", "1", "e"}, true),
                                              TruncKind::Between, enc));
    EXPECT_EQ(enc.header, "!C200303!AOWN");
    EXPECT_EQ(enc.type_line, "TRC");
    EXPECT_EQ(enc.enroute, routebuilder::Rows{"e"});

    // Refused are an empty first line, a count of 2 with one record after it, an Inbound file with
    // two of its three sections, and an empty text.
    TruncFile bad;
    EXPECT_FALSE(routebuilder::read_trunc_file(Crlf({"", "TRC", "0"}), TruncKind::Between, bad));
    EXPECT_FALSE(routebuilder::read_trunc_file(Crlf({"!C200303", "TRC", "2", "e"}),
                                               TruncKind::Between, bad));
    EXPECT_FALSE(routebuilder::read_trunc_file(Crlf({"!C200303", "APT", "0", "0"}),
                                               TruncKind::Inbound, bad));
    EXPECT_FALSE(routebuilder::read_trunc_file("", TruncKind::Between, bad));
}

// The name can come out of a route file's header, so it is accepted only as a bare file name: "N!"
// with something after it and no path separator of either kind.
TEST(NatTruncNames, OnlyPlainFileNamesBeginningNBang) {
    EXPECT_TRUE(routebuilder::is_nat_trunc_name("N!EIDW_CYQX.001"));
    EXPECT_FALSE(routebuilder::is_nat_trunc_name("N!..\\x"));
    EXPECT_FALSE(routebuilder::is_nat_trunc_name("N!a/b"));
    EXPECT_FALSE(routebuilder::is_nat_trunc_name("N!"));
    EXPECT_FALSE(routebuilder::is_nat_trunc_name("O@EIDW_x"));
}

// Adds nothing to the base. The tests that need an installation call Make() themselves.
class FileNames : public RouterTest {};

TEST_F(FileNames, MainAlternateAndTruncNames) {
    // These are only the beginnings of extensions. Get_FileNo completes them with a number, such
    // as "." to ".001" and ".D" to ".D01".
    EXPECT_EQ(routebuilder::main_route_ext(0), ".");
    EXPECT_EQ(routebuilder::main_route_ext(1), ".D");
    EXPECT_EQ(routebuilder::main_route_ext(2), ".M");
    EXPECT_EQ(routebuilder::main_route_ext(3), ".M");
    EXPECT_EQ(routebuilder::main_route_name("KBOS Boston", "EIDW Dublin"), "KBOSEIDW");
    EXPECT_EQ(routebuilder::alternate_route_name("EIDW x", "EINN y", "G28   rest", "I24   z"),
              "EIDWG28_EINNI24");
    // Procedure names of records go into the name cleaned.
    EXPECT_EQ(routebuilder::alternate_route_name("EIDW", "EINN", "G/..  ", "I:24"),
              "EIDWG_.._EINNI_24");
    // A blank 160-column point with its ident at offset 7 and a two-letter code at offset 71. The
    // names join them code first, so "BEL" and "EG" become "EGBEL".
    std::string point(160, ' ');
    point.replace(7, 5, "BEL  ");
    point.replace(71, 2, "EG");
    std::string first = point;
    first.replace(7, 5, "5020N");
    // Two characters, a slash and a backslash, which a file name cannot hold; each becomes "_" in
    // the names below.
    first.replace(71, 2, "/\\");
    using routebuilder::TruncKind;
    // Outbound is named after the last point and Inbound after the first; Between uses both.
    // "I@KBOS___5020N" has three underscores: the separator and the two replaced characters.
    EXPECT_EQ(routebuilder::trunc_route_name(TruncKind::Outbound, "EIDW", "", first, point),
              "O@EIDW_EGBEL");
    EXPECT_EQ(routebuilder::trunc_route_name(TruncKind::Inbound, "", "KBOS", first, point),
              "I@KBOS___5020N");
    EXPECT_EQ(routebuilder::trunc_route_name(TruncKind::Between, "", "", first, point),
              "T@__5020N_EGBEL");
}

TEST_F(FileNames, NumberedExtensionIsTheLowestFreeNumber) {
    Make();
    const platform::fs::Installation& inst = prg().installation();
    const fs::path folder = root_ / "Flplan" / "Flightplans";
    fs::create_directories(folder);
    // Each call looks at the folder again, so the result follows the files written between the
    // calls.
    const auto no = [&](const char* ext) {
        return routebuilder::Get_FileNo(inst, "KBOSEIDW", "Flplan\\Flightplans", ext);
    };
    EXPECT_EQ(no("."), ".001");
    EXPECT_EQ(no(".M"), ".M01");
    EXPECT_EQ(no(".D"), ".D01");
    Write(folder / "KBOSEIDW.001", "x");
    Write(folder / "kboseidw.003", "x"); // names are matched without regard to case
    // 001 and 003 are taken, so the gap is filled instead of counting on from the highest number.
    EXPECT_EQ(no("."), ".002");
    // With D01 to D99 taken the number grows to three digits. The two-digit width is a minimum and
    // not a limit, and the same holds for 999 and ".1000" below.
    for (int n = 1; n <= 99; ++n)
        Write(folder / ("KBOSEIDW.D" + std::string(n < 10 ? "0" : "") + std::to_string(n)), "x");
    EXPECT_EQ(no(".D"), ".D100");
    for (int n = 1; n <= 999; ++n) {
        char ext[8];
        std::snprintf(ext, sizeof ext, ".%03d", n);
        Write(folder / ("KBOSEIDW" + std::string(ext)), "x");
    }
    EXPECT_EQ(no("."), ".1000");
}

// One line end is removed, and only from the end of the text: of two, one stays. A lone "\n" is
// not a line end here and is kept.
TEST_F(FileNames, CutCrlfAndFileRead) {
    EXPECT_EQ(routebuilder::Cut_CRLF("abc\r\n\r\n"), "abc\r\n");
    EXPECT_EQ(routebuilder::Cut_CRLF("a\r\nb"), "a\r\nb");
    EXPECT_EQ(routebuilder::Cut_CRLF("abc\n"), "abc\n");
    EXPECT_EQ(routebuilder::Cut_CRLF(""), "");
    Make();
    // A missing file reads as an empty text, so a caller cannot tell it from an empty file.
    EXPECT_EQ(routebuilder::File_Read(prg().installation(), "Weather\\missing.txt"), "");
    Write(root_ / "Weather" / "msg.txt", "A\r\nB\r\n");
    // The path is matched without regard to case, and the text comes back with its last line end
    // still on it.
    EXPECT_EQ(routebuilder::File_Read(prg().installation(), "weather\\MSG.TXT"), "A\r\nB\r\n");
}

} // namespace
} // namespace routebuilder_test
