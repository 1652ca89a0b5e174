/*
 * Tests how an aircraft file is read, checked and saved, and the rules on IDs, paths and
 * completeness around it. Raw lines are written into a TempInstall and read through Read_Aircraft,
 * which gives either a file or a problem; Check_Editable then applies the stricter demands of the
 * editor. Many cases run in both read orders, or both plain and encoded, because the outcome must
 * not depend on either. Lines are sorted into main, fleet, STOPS/EROPS and author records by their
 * start and by column 35, so the test data is built to exact columns. Save functions return an
 * optional problem, empty on success.
 */
#include <gtest/gtest.h>

#include "platform/text/lines.h"
#include "shared/aircraft/aircraft_file.h"
#include "shared/aircraft/aircraft_paths.h"
#include "shared/aircraft/aircraft_save.h"
#include "shared/aircraft/line_codec.h"
#include "shared/aircraft/performance_file.h"
#include "temp_install.h"

using namespace aircraft;
using aircraft_test::kDemoId;
using aircraft_test::TempInstall;

namespace {

// Flattens an aircraft to its record texts in a fixed order: main, fleets, STOPS/EROPS, author.
// Missing records are skipped, so two aircraft compare equal only if they hold the same texts,
// with the fleets in the same order.
std::vector<std::string> texts(const AircraftFile& a) {
    std::vector<std::string> t;
    if (a.main) t.push_back(a.main->text);
    for (const FleetRecord& f : a.fleets) t.push_back(f.text);
    if (a.stops) t.push_back(a.stops->text);
    if (a.author) t.push_back(a.author->text);
    return t;
}

TEST(AircraftFile, PlainAndEncodedDemoReadIdentically) {
    for (ReadOrder order : {ReadOrder::Editor, ReadOrder::Planner}) {
        AircraftRead plain = Read_Aircraft(aircraft_test::Demo(), kDemoId, order);
        AircraftRead coded = Read_Aircraft(aircraft_test::Encoded_Demo(), kDemoId, order);
        ASSERT_TRUE(plain.file && coded.file);
        EXPECT_FALSE(plain.file->encoded);
        EXPECT_TRUE(coded.file->encoded);
        // The texts are compared after decoding, so the encoded flag is the difference allowed
        // between the two reads.
        EXPECT_EQ(texts(*plain.file), texts(*coded.file));
        EXPECT_EQ(plain.file->author->author(), "TRAVENOR DEMO DATA");
    }
}

TEST(AircraftFile, EncodedFileIsTransformedLineByLine) {
    std::string data =
        aircraft_test::Read_Bytes(aircraft_test::Encoded_Demo().resolve(Aircraft_File(kDemoId)));
    ASSERT_FALSE(data.empty());
    // The cast is needed where char is signed: a byte of 200 would compare as -56 and fail the
    // test against 128.
    EXPECT_GE(static_cast<unsigned char>(data[0]), 128);
    // Lines keep their length and their CR LF ends.
    std::string plain =
        aircraft_test::Read_Bytes(aircraft_test::Demo().resolve(Aircraft_File(kDemoId)));
    // Equal sizes and equal counts of line feeds show that coding replaces characters one for one
    // and leaves the line ends alone.
    EXPECT_EQ(data.size(), plain.size());
    EXPECT_EQ(std::count(data.begin(), data.end(), '\n'),
              std::count(plain.begin(), plain.end(), '\n'));
}

// The Aircraft folder moved outside and linked in its place: the aircraft file and its
// performance files behind the link are not read, as if they were not there to be read.
TEST(AircraftFile, AnAircraftFolderLinkedOutOfTheInstallationIsNotRead) {
    TempInstall tmp;
    // The name is the temporary root with a suffix, which makes it a folder beside the
    // installation and not inside it.
    const std::filesystem::path outside = tmp.root().string() + "_outside";
    std::filesystem::create_directories(outside);
    std::filesystem::copy(aircraft_test::Demo().resolve("Aircraft"), outside / "Aircraft",
                          std::filesystem::copy_options::recursive);
    // The real folder must be gone before the link can take its name.
    std::filesystem::remove_all(tmp.root() / "Aircraft");
    std::filesystem::create_directory_symlink(outside / "Aircraft", tmp.root() / "Aircraft");
    // One Installation object serves both halves of the test, so the later success comes from the
    // change on disk and not from a new object.
    const platform::fs::Installation inst = tmp.inst();
    const AircraftRead r = Read_Aircraft(inst, kDemoId, ReadOrder::Planner);
    EXPECT_FALSE(r.file);
    ASSERT_TRUE(r.problem);
    // The wording differs from the "not found" message that a missing file gets in
    // MissingFileAndUnusableId.
    EXPECT_EQ(r.problem->text, "File : " + std::string(kDemoId) + ".AIR can not be read ..  ");
    EXPECT_EQ(Read_First_Line(inst.resolve(Aircraft_File(kDemoId))), std::nullopt);
    EXPECT_EQ(Read_Performance_Lines(inst.resolve("Aircraft\\A320-DEM-TVA\\LRC.CRS")),
              std::nullopt);
    // The same folder inside the installation is read.
    std::filesystem::remove(tmp.root() / "Aircraft");
    // The link had to be removed first to free the name; removing it takes away the link itself
    // and leaves the folder behind it, which is now moved into place.
    std::filesystem::rename(outside / "Aircraft", tmp.root() / "Aircraft");
    EXPECT_TRUE(Read_Aircraft(inst, kDemoId, ReadOrder::Planner).file);
    EXPECT_TRUE(Read_Performance_Lines(inst.resolve("Aircraft\\A320-DEM-TVA\\LRC.CRS")));
    // The outside folder lies beside the temporary root, so the test clears it away itself.
    std::filesystem::remove_all(outside);
}

// Reading and saving without change, as SAVE Aircraft does (every performance file re-sorted,
// then the aircraft file), writes the files back byte for byte.
TEST(AircraftFile, SaveWritesBackByteForByte) {
    struct Source {
        platform::fs::Installation inst;
        bool encode;
    };
    // Each demo is saved in the form it came in; saving with the other encode mark would change
    // the bytes.
    for (const Source& s :
         {Source{aircraft_test::Demo(), false}, Source{aircraft_test::Encoded_Demo(), true}}) {
        TempInstall tmp;
        tmp.copy_aircraft(s.inst, kDemoId);
        AircraftRead r = Read_Aircraft(tmp.inst(), kDemoId, ReadOrder::Editor);
        ASSERT_TRUE(r.file);
        // Taken before any write, so it is the file as copied.
        std::string before = tmp.read(Aircraft_File(kDemoId));
        for (const std::string& name : tmp.inst().list(Aircraft_Folder(kDemoId))) {
            // Resorted_Write prepares the new content without storing it; Write_All does the
            // storing and returns a problem if it fails.
            const std::optional<FileWrite> w =
                Resorted_Write(tmp.inst().place(Performance_File(kDemoId, name)), name, s.encode);
            // The test of w comes first, so an empty result is never dereferenced.
            ASSERT_TRUE(w && !Write_All({*w})) << name;
        }
        // The author name just read is handed back, because the save writes the author record from
        // its arguments; another name would change the bytes.
        std::optional<FileProblem> p = Save_Aircraft_File(tmp.inst(), kDemoId, *r.file,
                                                          r.file->author->author(), "", s.encode);
        ASSERT_FALSE(p) << p->text;
        EXPECT_EQ(tmp.read(Aircraft_File(kDemoId)), before);
        for (const std::string& name : tmp.inst().list(Aircraft_Folder(kDemoId)))
            EXPECT_EQ(tmp.read(Performance_File(kDemoId, name)),
                      aircraft_test::Read_Bytes(s.inst.resolve(Performance_File(kDemoId, name))))
                << name;
    }
}

TEST(AircraftFile, SavingPlainAnEncodedAircraftDropsThePassword) {
    TempInstall tmp;
    tmp.copy_aircraft(aircraft_test::Encoded_Demo(), kDemoId);
    AircraftFile a = *Read_Aircraft(tmp.inst(), kDemoId, ReadOrder::Editor).file;
    ASSERT_FALSE(Save_Aircraft_File(tmp.inst(), kDemoId, a, "ME", "PW1", true));
    AircraftRead coded = Read_Aircraft(tmp.inst(), kDemoId, ReadOrder::Editor);
    EXPECT_TRUE(coded.file->encoded);
    EXPECT_EQ(coded.file->author->password(), "PW1");
    // The password is passed again, so it is the encode mark alone that decides whether it is
    // stored. The author name is kept either way.
    ASSERT_FALSE(Save_Aircraft_File(tmp.inst(), kDemoId, a, "ME", "PW1", false));
    AircraftRead plain = Read_Aircraft(tmp.inst(), kDemoId, ReadOrder::Editor);
    EXPECT_FALSE(plain.file->encoded);
    EXPECT_EQ(plain.file->author->password(), "");
    EXPECT_EQ(plain.file->author->author(), "ME");
}

// Full_Save_Lines copies the ID of the main record into the fleet and STOPS/EROPS records, writes
// the STOPS/EROPS mark and builds the author record from the arguments. The ID fields start at
// index 21 in all three kinds of record, so the data here is laid out to that column.
TEST(AircraftFile, FullSaveCopiesTheIdAndMarks) {
    AircraftFile a;
    std::string main(140, ' ');
    // Twelve characters replace twelve, the ID and one blank, so the record keeps its 140 columns
    // and the M below lands in column 35.
    main.replace(21, 12, "NEW1-AB-XYZ ");
    main[34] = 'M';
    a.main = MainRecord{main + "<"};
    a.fleets.push_back(FleetRecord{"HB-ABC               OLD1-AB-XYZ   1000<"});
    // The start of the record is left blank on purpose: the mark expected below can then come only
    // from the save.
    std::string stops(90, ' ');
    stops.replace(21, 12, "OLD1-AB-XYZ ");
    stops[34] = 'Y';
    a.stops = StopsRecord{stops + "<"};
    std::vector<std::string> lines = Full_Save_Lines(a, "AUTHOR NAME", "PW", false);
    // The order is main, fleet, STOPS/EROPS, author; the indexes below rely on it.
    ASSERT_EQ(lines.size(), 4u);
    // Only the twelve characters of the ID field differ from the record put in; the registration
    // and the 1000 behind the ID stay in their columns.
    EXPECT_EQ(lines[1], "HB-ABC               NEW1-AB-XYZ   1000<");
    EXPECT_EQ(lines[2].substr(0, 11), "STOPS/EROPS");
    EXPECT_EQ(Record_ID(lines[2]), "NEW1-AB-XYZ");
    EXPECT_EQ(AuthorRecord{lines[3]}.author(), "AUTHOR NAME");
    EXPECT_EQ(AuthorRecord{lines[3]}.password(), "");
    // The same aircraft with the encode mark set: now the author record holds the password.
    EXPECT_EQ(AuthorRecord{Full_Save_Lines(a, "X", "PW", true)[3]}.password(), "PW");
}

// A plain byte comparison would give HB-A, HB-C, hb-a, hb-b. Ignoring case, HB-A and hb-a are
// equal and come out in the order they went in, ahead of both others.
TEST(AircraftFile, FleetListOrderIgnoresCase) {
    std::vector<FleetRecord> f = {{"hb-b"}, {"HB-A"}, {"HB-C"}, {"hb-a"}};
    Sort_Fleet(f);
    EXPECT_EQ(f[0].text, "HB-A");
    EXPECT_EQ(f[1].text, "hb-a");
    EXPECT_EQ(f[2].text, "hb-b");
    EXPECT_EQ(f[3].text, "HB-C");
}

// The later of two main records wins; an empty line is a fleet record.
TEST(AircraftFile, ParseKeepsTheLaterRecord) {
    std::string m1(140, ' '), m2(140, ' ');
    // The M in column 35 makes both lines main records; the digit at the start tells which of them
    // was kept.
    m1[34] = m2[34] = 'M';
    m1[0] = '1';
    m2[0] = '2';
    AircraftFile a = Parse_Aircraft_Lines({m1, "", m2}, ReadOrder::Editor);
    EXPECT_EQ(a.main->text[0], '2');
    // The empty line stands between two records and so counts as a fleet record; blank lines after
    // the last record would be dropped.
    ASSERT_EQ(a.fleets.size(), 1u);
    EXPECT_EQ(a.fleets[0].text, "");
}

namespace {

// Well-formed records for the tests below, which cut or alter them. The main record has 140
// columns and an end mark, and the fleet record has its ID at index 21 and a blank in column 35.
// The author line is 18 characters of text and 122 blanks, 140 in all.
struct Sample {
    std::string main, fleet, author;
    Sample() : main(140, ' '), author(std::string("AUTHOR / Password:") + std::string(122, ' ')) {
        main.replace(21, 12, "TEST-AB-XYZ ");
        main[34] = 'M';
        main += "<";
        fleet = "HB-ABC               TEST-AB-XYZ   1000<";
    }
    // Puts a password at index 89 over as many blanks as it has characters, so the line stays 140
    // long: PW1 fills indexes 89 to 91. A password of more than 51 characters would lengthen the
    // line.
    std::string author_with(const std::string& password) const {
        std::string a = author;
        a.replace(89, password.size(), password);
        return a;
    }
};

} // namespace

// A file is refused only when it cannot be read as a whole: nothing of it is handed back then.
TEST(AircraftFile, DamagedFilesGiveAMessage) {
    const Sample x;
    struct Case {
        const char* name;
        std::string data;
        const char* text;
    };
    const Case cases[] = {
        {"first line empty", "\r\n" + x.main + "\r\n", "File : TEST-AB-XYZ.AIR is empty ..  "},
        {"last line cut", x.main + "\r\n" + x.fleet + "\r\n" + x.author.substr(0, 60),
         "File : TEST-AB-XYZ.AIR - Line 3 : last Line cut short ..  "},
        {"last fleet cut", x.main + "\r\n" + x.fleet.substr(0, 30),
         "File : TEST-AB-XYZ.AIR - Line 2 : last Line cut short ..  "},
        {"two passwords",
         x.main + "\r\n" + x.author_with("PW1") + "\r\n" + x.fleet + "\r\n" + x.author_with("PW2") +
             "\r\n",
         "File : TEST-AB-XYZ.AIR - Line 4 : Author Records with different Passwords ..  "},
    };
    for (const Case& c : cases) {
        // The damage is judged in the same way whichever order the kinds of record are tried in.
        for (ReadOrder order : {ReadOrder::Editor, ReadOrder::Planner}) {
            TempInstall tmp;
            tmp.write("Aircraft\\TEST-AB-XYZ.AIR", c.data);
            AircraftRead r = Read_Aircraft(tmp.inst(), "TEST-AB-XYZ", order);
            EXPECT_FALSE(r.file) << c.name;
            ASSERT_TRUE(r.problem) << c.name;
            EXPECT_EQ(r.problem->title, "FILE ERROR ..") << c.name;
            EXPECT_EQ(r.problem->text, c.text) << c.name;
        }
    }
    // The same damage in an encoded file gives the same message.
    TempInstall tmp;
    // Each line is coded by itself and the CR LF is added afterwards, as the line ends of an
    // encoded file stay plain. The fleet record is cut to 30 characters before coding, so its cut
    // has to be found in the encoded form.
    tmp.write("Aircraft\\TEST-AB-XYZ.AIR",
              Code_Line(x.main, true) + "\r\n" + Code_Line(x.fleet.substr(0, 30), true));
    AircraftRead r = Read_Aircraft(tmp.inst(), "TEST-AB-XYZ", ReadOrder::Planner);
    ASSERT_TRUE(r.problem);
    EXPECT_EQ(r.problem->text, "File : TEST-AB-XYZ.AIR - Line 2 : last Line cut short ..  ");
}

// Nothing in a record is validated when it is read, and blank lines after the last record are
// none: both programs take such files as they stand.
TEST(AircraftFile, RecordsAreReadAsTheyStand) {
    const Sample x;
    // Drops the closing '<' and nothing else.
    const std::string no_mark = x.fleet.substr(0, x.fleet.size() - 1);
    // Index 34 is column 35. An X there is neither the M of a main record nor the Y of a
    // STOPS/EROPS record, so the line stays a fleet record.
    const std::string odd_kind = x.fleet.substr(0, 34) + "X" + x.fleet.substr(35);
    struct Case {
        const char* name;
        std::string data;
        std::vector<std::string> fleets;
        bool author;
        std::size_t lines; // the lines the records came from
    };
    // The line counts follow from the blank lines: "trailing blanks" has five lines in the file
    // but counts 2, as the three after the fleet record are dropped. In "short and empty lines
    // inside" the empty line comes before the author, so it is kept as a fleet record and counted,
    // which gives 4. An author without password does not conflict with one that has PW1, so that
    // file is accepted.
    const Case cases[] = {
        {"trailing blank line",
         x.main + "\r\n" + x.fleet + "\r\n" + x.author + "\r\n\r\n",
         {x.fleet},
         true,
         3},
        {"trailing blanks, last without line end",
         x.main + "\r\n" + x.fleet + "\r\n\r\n   \r\n  ",
         {x.fleet},
         false,
         2},
        {"fleet without end mark",
         x.main + "\r\n" + no_mark + "\r\n" + x.author + "\r\n",
         {no_mark},
         true,
         3},
        {"fleet of another column 35", x.main + "\r\n" + odd_kind + "\r\n", {odd_kind}, false, 2},
        {"short and empty lines inside",
         x.main + "\r\nHB-ABC\r\n\r\n" + x.author + "\r\n",
         {"HB-ABC", ""},
         true,
         4},
        {"last line without line end", x.main + "\r\n" + x.fleet, {x.fleet}, false, 2},
        {"one author with, one without password",
         x.main + "\r\n" + x.author_with("PW1") + "\r\n" + x.author + "\r\n",
         {},
         true,
         3},
    };
    for (const Case& c : cases) {
        for (ReadOrder order : {ReadOrder::Editor, ReadOrder::Planner}) {
            TempInstall tmp;
            tmp.write("Aircraft\\TEST-AB-XYZ.AIR", c.data);
            AircraftRead r = Read_Aircraft(tmp.inst(), "TEST-AB-XYZ", order);
            ASSERT_TRUE(r.file) << c.name << ": " << r.problem->text;
            ASSERT_TRUE(r.file->main) << c.name;
            EXPECT_EQ(r.file->main->text, x.main) << c.name;
            std::vector<std::string> fleets;
            for (const FleetRecord& f : r.file->fleets) fleets.push_back(f.text);
            EXPECT_EQ(fleets, c.fleets) << c.name;
            EXPECT_EQ(r.file->author.has_value(), c.author) << c.name;
            // No problem is returned: the main record reaches column 140, which is enough for the
            // editor whatever state the other records are in.
            EXPECT_FALSE(Check_Editable("TEST-AB-XYZ.AIR", *r.file)) << c.name;
            // The lines the records came from, stored and decoded, without the blank ones.
            EXPECT_EQ(r.lines.lines.size(), c.lines) << c.name;
            // The data is written plain, so the stored and the decoded lines are the same.
            EXPECT_EQ(r.lines.stored, r.lines.lines) << c.name;
        }
    }
}

// The editor opens and saves only a file with a main record that reaches column 140.
TEST(AircraftFile, WhatTheEditorCannotOpen) {
    const Sample x;
    struct Case {
        const char* name;
        std::string data;
        const char* text;
    };
    // The short main record keeps its M in column 35 and ends with a CR LF, so it is read as a
    // main record and not reported as cut; the editor's check refuses it for its length. A file of
    // blank lines alone is read, unlike one whose empty first line is followed by records.
    const Case cases[] = {
        {"empty", "", "File : TEST-AB-XYZ.AIR is empty ..  "},
        {"blank lines only", "\r\n  \r\n", "File : TEST-AB-XYZ.AIR is empty ..  "},
        {"no main record", x.fleet + "\r\n" + x.author + "\r\n",
         "File : TEST-AB-XYZ.AIR - no Main Record ..  "},
        {"main short", x.main.substr(0, 120) + "\r\n" + x.author + "\r\n",
         "File : TEST-AB-XYZ.AIR - Main Record shorter than 140 characters ..  "},
    };
    for (const Case& c : cases) {
        TempInstall tmp;
        tmp.write("Aircraft\\TEST-AB-XYZ.AIR", c.data);
        // The main program reads them (it plans only with a fleet and a main record).
        AircraftRead r = Read_Aircraft(tmp.inst(), "TEST-AB-XYZ", ReadOrder::Planner);
        // The read succeeds even without a main record, so code after it must test for one;
        // Check_Editable is that test for the editor.
        ASSERT_TRUE(r.file) << c.name;
        std::optional<FileProblem> p = Check_Editable("TEST-AB-XYZ.AIR", *r.file);
        ASSERT_TRUE(p) << c.name;
        EXPECT_EQ(p->title, "FILE ERROR ..") << c.name;
        EXPECT_EQ(p->text, c.text) << c.name;
    }
}

// Every author record's password guards the aircraft, each named once in file order; the
// passwords of a file the reader refuses can still be asked for.
TEST(AircraftFile, EveryAuthorRecordsPasswordIsKept) {
    const Sample x;
    struct Case {
        const char* name;
        std::string data;
        std::vector<std::string> passwords;
    };
    // PW2 stands before PW1 in the file and in the expected list, which shows that the passwords
    // are not sorted. An author record without password adds nothing, and a repeated password is
    // listed once.
    const Case cases[] = {
        {"none", x.main + "\r\n" + x.author + "\r\n", {}},
        {"one", x.main + "\r\n" + x.author_with("PW1") + "\r\n", {"PW1"}},
        {"an appended author without password",
         x.main + "\r\n" + x.author_with("PW1") + "\r\n" + x.author + "\r\n",
         {"PW1"}},
        {"the same twice",
         x.main + "\r\n" + x.author_with("PW1") + "\r\n" + x.author_with("PW1") + "\r\n",
         {"PW1"}},
        {"two different",
         x.main + "\r\n" + x.author_with("PW2") + "\r\n" + x.author_with("PW1") + "\r\n",
         {"PW2", "PW1"}},
        {"missing file", "", {}},
    };
    for (const Case& c : cases) {
        for (bool encoded : {false, true}) {
            TempInstall tmp;
            // Empty data stands for a missing file, so nothing is written in that case.
            if (!c.data.empty()) {
                std::string data;
                // The data is split so that each line is coded alone and gets its line end back
                // uncoded; both forms of the file then hold the same records.
                for (const std::string& l : platform::text::split_lines(c.data).lines)
                    data += Code_Line(l, encoded) + "\r\n";
                tmp.write("Aircraft\\TEST-AB-XYZ.AIR", data);
            }
            // Asked before the full read, and in every case: with two passwords this still gives
            // both, while Read_Aircraft below hands back no file.
            EXPECT_EQ(Read_Passwords(tmp.inst(), "TEST-AB-XYZ"), c.passwords) << c.name;
            AircraftRead r = Read_Aircraft(tmp.inst(), "TEST-AB-XYZ", ReadOrder::Editor);
            // No file is expected when it is missing or its authors disagree; the rest of the loop
            // needs one.
            if (c.data.empty() || c.passwords.size() > 1) {
                EXPECT_FALSE(r.file) << c.name;
                continue;
            }
            ASSERT_TRUE(r.file) << c.name;
            EXPECT_EQ(r.file->passwords, c.passwords) << c.name;
        }
    }
}

// A record reads back as the kind it is kept as in both readers' orders, or the reason names
// the kind it would be taken for; a STOPS/EROPS record is judged with the mark its save gives.
TEST(AircraftFile, ARecordThatWouldReadBackAsAnotherKindIsNamed) {
    // Builds a line of 60 columns and an end mark with a given start and a given column 35, the
    // two places that decide the kind of a record. The start must be no longer than 34 characters,
    // or the mark would overwrite part of it.
    const auto line = [](std::string_view start, char col35) {
        std::string l(60, ' ');
        l.replace(0, start.size(), start);
        l[34] = col35;
        return l + "<";
    };
    // The start of a line outweighs the M: with AUTHOR or STOPS/EROPS in front, a main record
    // would be read as another kind. A STOPS/EROPS record may start with anything, as its save
    // writes the mark there, but an M in its column 35 would remain and is refused.
    const struct {
        std::string line;
        RecordKind kind;
        const char* why; // empty: reads back as kept
    } cases[] = {
        {line("B738 JET", 'M'), RecordKind::Main, ""},
        {line("AUTHOR JET", 'M'), RecordKind::Main,
         "a Record beginning AUTHOR is read as the Author Record"},
        {line("STOPS/EROPS", 'M'), RecordKind::Main,
         "a Record beginning STOPS/EROPS is read as the STOPS/EROPS Record"},
        {line("B738 JET", ' '), RecordKind::Main, "the Main Record needs its M in column 35"},
        {line("HB-IQE", ' '), RecordKind::Fleet, ""},
        {line("AUTHORX", ' '), RecordKind::Fleet,
         "a Record beginning AUTHOR is read as the Author Record"},
        {line("HB-IQE", 'M'), RecordKind::Fleet, "an M in column 35 marks the Main Record"},
        {line("", 'Y'), RecordKind::StopsErops, ""},
        {line("AUTHOR", 'Y'), RecordKind::StopsErops, ""}, // the save writes its mark over it
        {line("", 'M'), RecordKind::StopsErops, "an M in column 35 marks the Main Record"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const std::optional<FileProblem> p = Record_Kind_Problem(c.line, c.kind, "ITEM");
        if (std::string(c.why).empty()) {
            EXPECT_FALSE(p) << p->text;
        } else {
            ASSERT_TRUE(p);
            EXPECT_EQ(p->title, "DATA ERROR!");
            // The item name is set into the message, as Save_Aircraft_As shows with "Illegal Name"
            // for a type name beginning with AUTHOR.
            EXPECT_EQ(p->text, "   Illegal ITEM: " + std::string(c.why) + " !   ");
        }
    }
}

TEST(AircraftFile, MissingFileAndUnusableId) {
    TempInstall tmp;
    AircraftRead r = Read_Aircraft(tmp.inst(), "NONE-AB-XYZ", ReadOrder::Planner);
    ASSERT_TRUE(r.problem);
    EXPECT_EQ(r.problem->text, "File : NONE-AB-XYZ.AIR not found ..  ");
    // One ID climbs out of the folder, one holds a path separator, one is empty and one is longer
    // than the twelve characters of the ID field. Reading gives no file for them and saving gives
    // a problem.
    for (const char* id : {"..\\X", "A/B", "", "TOO-LONG-ID-12345"}) {
        EXPECT_FALSE(Read_Aircraft(tmp.inst(), id, ReadOrder::Planner).file) << id;
        AircraftFile a;
        EXPECT_TRUE(Save_Aircraft_File(tmp.inst(), id, a, "", "", false)) << id;
    }
}

TEST(AircraftFile, SaveRefusesAShortMainRecord) {
    TempInstall tmp;
    AircraftFile a;
    // 34 blanks put the M in column 35, so this is a main record in kind and fails for its length
    // alone: 36 characters with the end mark.
    a.main = MainRecord{std::string(34, ' ') + "M<"};
    std::optional<FileProblem> p = Save_Aircraft_File(tmp.inst(), "TEST-AB-XYZ", a, "", "", false);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->text, "File : TEST-AB-XYZ.AIR - Main Record shorter than 140 characters ..  ");
    // The check comes before any writing, so a refused save leaves no file behind.
    EXPECT_FALSE(tmp.inst().file_exists("Aircraft\\TEST-AB-XYZ.AIR"));
}

// The main program finds an aircraft file by a pattern of its ID: no ID holds a pattern
// character, nor one that a plain file name cannot hold.
TEST(AircraftPaths, UsableIdsAndTheAircraftOfAPath) {
    // The length limit lies between the first and the last entry: A320-DEM-TVA has twelve
    // characters and is usable, TOO-LONG-ID-1 has thirteen and is not.
    const struct {
        const char* id;
        bool usable;
    } ids[] = {{"A320-DEM-TVA", true},
               {"A320*", false},
               {"A32?-DEM-TVA", false},
               {"A/B", false},
               {"A:B", false},
               {"..", false},
               {"", false},
               {"TOO-LONG-ID-1", false}};
    for (const auto& c : ids) EXPECT_EQ(Is_Usable_ID(c.id), c.usable) << c.id;
    // An aircraft file and a performance file in its folder lead to the same ID, while the
    // folder's own path gives none. Folder and ending match in either case and the ID comes back
    // as written. The path must begin with the Aircraft folder, and a bare ".AIR" has no ID to
    // give.
    const struct {
        const char* path;
        std::optional<std::string> id;
    } paths[] = {
        {"\\Aircraft\\A320-DEM-TVA.AIR", "A320-DEM-TVA"},
        {"\\aircraft\\a320-dem-tva.air", "a320-dem-tva"},
        {"\\Aircraft\\A320-DEM-TVA\\NCR.CRS", "A320-DEM-TVA"},
        {"\\Aircraft\\A320-DEM-TVA", std::nullopt},
        {"\\Aircraft\\ACFTED.CFG", std::nullopt},
        {"\\Aircraft\\.AIR", std::nullopt},
        {"\\XVK.INI", std::nullopt},
        {"\\Other\\Aircraft\\X.AIR", std::nullopt},
    };
    for (const auto& c : paths) EXPECT_EQ(Aircraft_Of_Path(c.path), c.id) << c.path;
}

TEST(AircraftList, OnlyUpperCaseAirEndings) {
    TempInstall tmp;
    tmp.write("Aircraft\\B738-12-XYZ.AIR", "x");
    tmp.write("Aircraft\\ABCD-12-XYZ.air", "x");
    tmp.write("Aircraft\\A310-322-SWR.AIR", "x");
    tmp.write("Aircraft\\ACFTED.CFG", "x");
    // The list is in name order, although B738-12-XYZ was written first, and the endings are cut
    // off.
    EXPECT_EQ(Aircraft_List(tmp.inst()), (std::vector<std::string>{"A310-322-SWR", "B738-12-XYZ"}));
}

// The completeness mark: five NCR files with content and a fleet record give "C".
TEST(CompletenessMark, Cases) {
    const std::string header_of = "                       NCR.";
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> files;
        bool fleet;
        char mark;
    };
    // Gives a file name and its content: a header naming the same set and type, and one line of
    // values, which is enough to count as content.
    auto ncr = [&](const std::string& type) {
        return std::make_pair("NCR." + type, header_of + type + " 1\r\n000100  050000\r\n");
    };
    std::vector<std::pair<std::string, std::string>> five = {ncr("CLI"), ncr("CRS"), ncr("DEC"),
                                                             ncr("FLS"), ncr("HLD")};
    // Adds to a copy, so the shared five files stay as they are for the other cases.
    auto with = [&](std::pair<std::string, std::string> extra) {
        auto f = five;
        f.push_back(extra);
        return f;
    };
    auto without_last = five;
    without_last.pop_back();
    auto tiny = five;
    tiny.back().second = "ABCDEFGHIJ"; // 10 bytes
    auto coded = five;
    // Taken by reference, as the content is replaced in place. The header is rebuilt from the file
    // name: substr(4) drops "NCR." and leaves the type, such as CLI. Header and values are coded
    // as separate lines with plain line ends.
    for (auto& f : coded) {
        std::string h = header_of + f.first.substr(4) + " 1";
        f.second = Code_Line(h, true) + "\r\n" + Code_Line("000100  050000", true) + "\r\n";
    }
    // Five files with NCR headers are needed, no fewer and no more, and a fleet record as well;
    // the mark is D otherwise. The LRC file does not disturb the count, because its header names
    // another set.
    const Case cases[] = {
        {"five and fleet", five, true, 'C'},
        {"no fleet", five, false, 'D'},
        {"four files", without_last, true, 'D'},
        {"one of 10 bytes", tiny, true, 'D'},
        {"encoded headers", coded, true, 'C'},
        // Every file whose header names the NCR set counts, so a sixth one spoils the count.
        {"a sixth NCR header", with({"OLD.CLI", ncr("CLI").second}), true, 'D'},
        {"other sets", with({"LRC.CRS", "                       LRC.CRS 1\r\n"}), true, 'C'},
    };
    for (const Case& c : cases) {
        // A new installation for each case, since a file left from the case before would change
        // the count.
        TempInstall tmp;
        tmp.inst().make_folder("Aircraft\\T");
        for (const auto& [name, data] : c.files) tmp.write("Aircraft\\T\\" + name, data);
        EXPECT_EQ(Completeness_Mark(tmp.inst().resolve("Aircraft\\T"), c.fleet), c.mark) << c.name;
    }
}

} // namespace
