// The track message import as a table over small messages: the kind, the TMI of each
// direction, the lines of a track and the validity header.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "routebuilder/tracks/nat_import.h"
#include "routebuilder/tracks/ots_dates.h"

namespace routebuilder_test {
namespace {

using routebuilder::tracks::ImportState;
using routebuilder::tracks::Nat_Import;
using routebuilder::tracks::Nat_Lines;
using routebuilder::tracks::TrackFields;

// Feeds small track messages to Nat_Import and Nat_Lines and compares the resulting state, fields
// and saves with the expected ones. Import puts a collecting callback in the writer's place and
// keeps one Saved per track handed over, so no file is written and the tests see the direction and
// TMI the importer settled on. Join builds most of the messages; those meant to be imported start
// with kKind, without which no track is saved.
struct Saved {
    TrackFields f;
    std::string id, direction, tmi;
};

// Imports `text` (lines joined by CR LF) and collects what reaches the writer.
std::vector<Saved> Import(const std::string& text, TrackFields& f, ImportState* state = nullptr) {
    std::vector<Saved> saved;
    ImportState st = Nat_Import(
        text, 2003, f,
        [&](TrackFields& t, const std::string& id, const std::string& d, const std::string& tmi) {
            // The fields come by reference and may change with the next track, so a copy is kept
            // of how they stood at this call.
            saved.push_back({t, id, d, tmi});
        });
    if (state) *state = st;
    return saved;
}

std::string Join(const std::vector<std::string>& lines) {
    std::string t;
    // The last line gets its CR LF too, because a piece without a line feed is not examined.
    for (const std::string& l : lines) t += l + "\r\n";
    return t;
}

const std::string kKind = "North Atlantic Tracks";

// The second message has the North Atlantic heading as well, yet the Pacific one after it decides:
// the kind is PAC and its complete track is not saved.
TEST(NatImport, TheKindDecidesWhetherAnythingIsImported) {
    struct Case {
        std::string text;
        std::string kind;
        std::size_t tracks;
    } cases[] = {
        {Join({kKind, "A ABC 50/20", "EAST LVLS NIL", "WEST LVLS 310", "NAR X-"}), "NAT", 1},
        {Join({kKind, "Pacific Tracks", "A ABC 50/20", "EAST LVLS NIL", "WEST LVLS 310", "NAR X-"}),
         "PAC", 0},
        {Join({"A ABC 50/20", "EAST LVLS NIL", "WEST LVLS 310", "NAR X-"}), "", 0},
    };
    for (const Case& c : cases) {
        TrackFields f;
        ImportState st;
        EXPECT_EQ(Import(c.text, f, &st).size(), c.tracks) << c.text;
        EXPECT_EQ(st.msg_kind, c.kind);
        if (c.kind != "NAT") {
            EXPECT_TRUE(st.lines.empty());
        }
    }
}

TEST(NatImport, EachTmiGoesToTheDirectionWhoseNilLineCameFirst) {
    // 111 stands before any NIL line and ends up in neither direction. EAST LVLS NIL makes track A
    // westbound, so 340 is the western TMI; WEST LVLS NIL under Z turns to east, so 341 is the
    // eastern one. A's NAR line comes before 340, yet A is saved with it: the TMIs must be known
    // before tracks reach the writer.
    const std::string text =
        Join({kKind, "1. TMI IS 111 AND NO DIRECTION YET", "A DOGAL 54/20", "EAST LVLS NIL",
              "WEST LVLS 310 320", "NAR N1-", "2. TMI IS 340 AND MORE TEXT", "Z ALLRY 51/50",
              "EAST LVLS 330 350", "WEST LVLS NIL", "NAR NIL-",
              "TRACK MESSAGE IDENTIFICATION NUMBER IS 341 FOR IT"});
    TrackFields f;
    ImportState st;
    const std::vector<Saved> saved = Import(text, f, &st);
    EXPECT_EQ(st.tmi_west, "340");
    EXPECT_EQ(st.tmi_east, "341");
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0].id, "A");
    EXPECT_EQ(saved[0].direction, "W");
    EXPECT_EQ(saved[0].tmi, "340");
    EXPECT_EQ(saved[0].f.wpt, "DOGAL 54/20");
    EXPECT_EQ(saved[0].f.nar, "N1");
    EXPECT_EQ(saved[1].direction, "E");
    EXPECT_EQ(saved[1].tmi, "341");
    EXPECT_EQ(saved[1].f.nar, "NIL");
}

TEST(NatImport, TmiTextsAreTakenFromTheFirstDigitWhateverFollows) {
    struct Case {
        std::string line;
        std::string tmi;
    } cases[] = {
        {"TMI IS 1/. AND", "1/."},
        {"TMI IS 349", "349"}, // the digit run reaches the third-last character
        {"TMI IS 34", ""},     // no digit early enough: nothing set
        {"TMI IS NONE AT ALL", ""},
        {"TMI IS", ""},
    };
    for (const Case& c : cases) {
        // EAST LVLS NIL settles the direction as west, so each result shows in tmi_west. Three
        // characters are taken from the first digit on without a check of the other two, which is
        // how 1/. gets through; O_Save refuses such a TMI.
        const ImportState st = Nat_Lines(Join({kKind, "EAST LVLS NIL", c.line}));
        EXPECT_EQ(st.tmi_west, c.tmi) << c.line;
    }
}

TEST(NatImport, TrackLinesFillTheFields) {
    struct Case {
        std::string line;
        std::string TrackFields::*field;
        std::string expected;
    } cases[] = {
        {"EUR RTS WEST NIL", &TrackFields::rtsw, "NIL"},
        {"EUR RTS WEST DU", &TrackFields::rtsw, "NIL *DU"},
        {"EUR RTS WEST BEL DUB", &TrackFields::rtsw, "BEL DUB"},
        {"EAST LVLS 310 320", &TrackFields::els, "310 320"},
    };
    for (const Case& c : cases) {
        TrackFields f;
        const std::vector<Saved> saved =
            Import(Join({kKind, "A DOGAL", "WEST LVLS 330", c.line, "NAR N1 N2-"}), f);
        ASSERT_EQ(saved.size(), 1u) << c.line;
        EXPECT_EQ(saved[0].f.*c.field, c.expected) << c.line;
    }
    // NAR: one trailing "-" goes; "NIL-" gives NIL.
    for (const auto& [nar, expected] : std::vector<std::pair<std::string, std::string>>{
             {"NAR N1--", "N1-"}, {"NAR NIL-", "NIL"}, {"NAR N1 N2", "N1 N2"}}) {
        TrackFields f;
        const std::vector<Saved> saved = Import(Join({kKind, "A X", nar}), f);
        ASSERT_EQ(saved.size(), 1u);
        EXPECT_EQ(saved[0].f.nar, expected);
    }
}

TEST(NatImport, TheValidityHeaderDatesTheSetAndGivesTheTimes) {
    TrackFields f;
    f.date = "kept";
    ImportState st;
    Import(Join({kKind, "(NAT-1/3 TRACKS FLS 310/390 INCLUSIVE", "DEC 06/1130Z TO DEC 07/1900Z",
                 "A X", "NAR N-"}),
           f, &st);
    EXPECT_EQ(f.date, "2003/12/07"); // the day after " TO "
    EXPECT_EQ(f.date_to, "2003/12/07");
    EXPECT_EQ(f.fr, "11.30");
    EXPECT_EQ(f.to, "19.00");
    ASSERT_TRUE(st.set_date);
    EXPECT_EQ(st.set_date->day, 7);
}

TEST(NatImport, HeadersThatDateNothingLeaveTheFields) {
    const std::vector<std::string> headers[] = {
        {"(NAT-1/3 TRACKS INCLUSIVE", "XYZ 06/1130Z TO XYZ 07/1900Z"},    // month not in the table
        {"(NAT-1/3 TRACKS INCLUSIVE", "DEC 06/1130Z UNTIL DEC 07/1900Z"}, // no " TO "
        {"(NAT-1/3 TRACKS INCLUSIVE", "DEC 06 1130Z TO DEC 07 1900Z"},    // no "/" to join
        {"(NAT-1/3 TRACKS INCLUSIVE", "DEC 06/1130Z TO DEC 07/19"},       // cut short
        {"(NAT-1/3 TRACKS INCLUSIVE"},                                    // the text's end
    };
    for (const auto& h : headers) {
        // The last four values are date, date_to, fr and to. They are set beforehand so that a
        // partly read header would show: DEC 07/19 still holds a good day, but with its time cut
        // short neither the date nor the times may change.
        TrackFields f{"", "", "", "", "", "", "2003/05/01", "2003/05/01", "?", "?"};
        std::vector<std::string> lines = {kKind};
        lines.insert(lines.end(), h.begin(), h.end());
        ImportState st;
        Import(Join(lines), f, &st);
        EXPECT_EQ(f.date, "2003/05/01") << h.back();
        EXPECT_EQ(f.fr, "?");
        EXPECT_EQ(f.to, "?");
        EXPECT_FALSE(st.set_date);
    }
}

TEST(NatImport, LinesAreCleanedAndTheLastOpenPieceIsNotExamined) {
    // The literal is split after \x01 because a hex escape takes in every hex digit that follows,
    // and A is one: joined, they would make the single byte 0x1A.
    const std::string text = kKind + "\r\n\r\x01" + "A\tX\x80\r\n   \r\nNAR N1-";
    const ImportState st = Nat_Lines(text);
    ASSERT_EQ(st.lines.size(), 3u);
    // The control byte, the tab and the byte beyond ASCII each leave a blank, and the CRs add
    // none.
    EXPECT_EQ(st.lines[1], " A X ");
    EXPECT_EQ(st.lines[2], "");
    TrackFields f;
    EXPECT_TRUE(Import(text, f).empty()); // the NAR line has no line feed
    // The track was opened in spite of its leading blank, but without an examined NAR line it is
    // not saved.
    EXPECT_EQ(f.id, "A");
}

TEST(NatImport, ARemarkLineOpensATrack) {
    TrackFields f;
    // One letter and a blank are enough to open a track, whatever the text after them says; that
    // text becomes the waypoints.
    const std::vector<Saved> saved =
        Import(Join({kKind, "R EMARKS FOLLOW", "EAST LVLS NIL", "WEST LVLS 310", "NAR N1-"}), f);
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].id, "R");
    EXPECT_EQ(saved[0].f.wpt, "EMARKS FOLLOW");
}

TEST(NatImport, UndecidedLevelsPassABlankDirection) {
    TrackFields f;
    const std::vector<Saved> saved =
        Import(Join({kKind, "A X", "EAST LVLS 310", "WEST LVLS 320", "NAR N1-"}), f);
    ASSERT_EQ(saved.size(), 1u);
    // Neither level line is NIL, so no direction follows. The track is still handed over, and
    // O_Save answers a blank direction with Undecided.
    EXPECT_EQ(saved[0].direction, " ");
}

TEST(OtsDates, MonthsAndDays) {
    EXPECT_EQ(routebuilder::tracks::Month_Number("DEC"), 12);
    EXPECT_EQ(routebuilder::tracks::Month_Number("JAN"), 1);
    EXPECT_EQ(routebuilder::tracks::Month_Number("N01"), 0); // inside the table, not a name
    EXPECT_EQ(routebuilder::tracks::Month_Number("dec"), 0);
    EXPECT_EQ(routebuilder::tracks::Get_MonDay({2003, 5, 3}), "MAY 03");
    EXPECT_EQ(routebuilder::tracks::Get_MonDay({1899, 12, 30}), "DEC 30");
}

} // namespace
} // namespace routebuilder_test
