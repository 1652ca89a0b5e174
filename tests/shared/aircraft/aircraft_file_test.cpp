#include <gtest/gtest.h>

#include "shared/aircraft/aircraft_file.h"
#include "shared/aircraft/aircraft_paths.h"
#include "shared/aircraft/line_codec.h"
#include "temp_install.h"

using namespace aircraft;
using aircraft_test::kDemoId;
using aircraft_test::TempInstall;

namespace {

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
        EXPECT_EQ(texts(*plain.file), texts(*coded.file));
        EXPECT_EQ(plain.file->author->author(), "TRAVENOR DEMO DATA");
    }
}

TEST(AircraftFile, EncodedFileIsTransformedLineByLine) {
    std::string data =
        aircraft_test::Read_Bytes(aircraft_test::Encoded_Demo().resolve(Aircraft_File(kDemoId)));
    ASSERT_FALSE(data.empty());
    EXPECT_GE(static_cast<unsigned char>(data[0]), 128);
    // Lines keep their length and their CR LF ends.
    std::string plain =
        aircraft_test::Read_Bytes(aircraft_test::Demo().resolve(Aircraft_File(kDemoId)));
    EXPECT_EQ(data.size(), plain.size());
    EXPECT_EQ(std::count(data.begin(), data.end(), '\n'),
              std::count(plain.begin(), plain.end(), '\n'));
}

// Reading and saving without change writes the file back byte for byte.
TEST(AircraftFile, SaveWritesBackByteForByte) {
    struct Source {
        platform::fs::Installation inst;
        bool encode;
    };
    for (const Source& s :
         {Source{aircraft_test::Demo(), false}, Source{aircraft_test::Encoded_Demo(), true}}) {
        TempInstall tmp;
        tmp.copy_aircraft(s.inst, kDemoId);
        AircraftRead r = Read_Aircraft(tmp.inst(), kDemoId, ReadOrder::Editor);
        ASSERT_TRUE(r.file);
        std::string before = tmp.read(Aircraft_File(kDemoId));
        std::optional<FileProblem> p = Save_Whole_Aircraft(tmp.inst(), kDemoId, *r.file,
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
    ASSERT_FALSE(Save_Aircraft_File(tmp.inst(), kDemoId, a, "ME", "PW1", false));
    AircraftRead plain = Read_Aircraft(tmp.inst(), kDemoId, ReadOrder::Editor);
    EXPECT_FALSE(plain.file->encoded);
    EXPECT_EQ(plain.file->author->password(), "");
    EXPECT_EQ(plain.file->author->author(), "ME");
}

TEST(AircraftFile, FullSaveCopiesTheIdAndMarks) {
    AircraftFile a;
    std::string main(140, ' ');
    main.replace(21, 12, "NEW1-AB-XYZ ");
    main[34] = 'M';
    a.main = MainRecord{main + "<"};
    a.fleets.push_back(FleetRecord{"HB-ABC               OLD1-AB-XYZ   1000<"});
    std::string stops(90, ' ');
    stops.replace(21, 12, "OLD1-AB-XYZ ");
    stops[34] = 'Y';
    a.stops = StopsRecord{stops + "<"};
    std::vector<std::string> lines = Full_Save_Lines(a, "AUTHOR NAME", "PW", false);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1], "HB-ABC               NEW1-AB-XYZ   1000<");
    EXPECT_EQ(lines[2].substr(0, 11), "STOPS/EROPS");
    EXPECT_EQ(Record_ID(lines[2]), "NEW1-AB-XYZ");
    EXPECT_EQ(AuthorRecord{lines[3]}.author(), "AUTHOR NAME");
    EXPECT_EQ(AuthorRecord{lines[3]}.password(), "");
    EXPECT_EQ(AuthorRecord{Full_Save_Lines(a, "X", "PW", true)[3]}.password(), "PW");
}

TEST(AircraftFile, FleetListOrderIgnoresCase) {
    std::vector<FleetRecord> f = {{"hb-b"}, {"HB-A"}, {"HB-C"}, {"hb-a"}};
    Sort_Fleet(f);
    EXPECT_EQ(f[0].text, "HB-A");
    EXPECT_EQ(f[1].text, "hb-a");
    EXPECT_EQ(f[2].text, "hb-b");
    EXPECT_EQ(f[3].text, "HB-C");
}

// The later of two main records wins; an empty line is a fleet record to the lenient parse.
TEST(AircraftFile, ParseKeepsTheLaterRecord) {
    std::string m1(140, ' '), m2(140, ' ');
    m1[34] = m2[34] = 'M';
    m1[0] = '1';
    m2[0] = '2';
    AircraftFile a = Parse_Aircraft_Lines({m1, "", m2}, ReadOrder::Editor);
    EXPECT_EQ(a.main->text[0], '2');
    ASSERT_EQ(a.fleets.size(), 1u);
    EXPECT_EQ(a.fleets[0].text, "");
}

// Damaged files are refused with a message; nothing of them is handed back.
TEST(AircraftFile, DamagedFilesGiveAMessage) {
    std::string main(140, ' ');
    main.replace(21, 12, "TEST-AB-XYZ ");
    main[34] = 'M';
    main += "<";
    const std::string fleet = "HB-ABC               TEST-AB-XYZ   1000<";
    const std::string author = std::string("AUTHOR / Password:") + std::string(122, ' ');
    struct Case {
        const char* name;
        std::string data;
        const char* text;
    };
    const Case cases[] = {
        {"empty", "", "File : TEST-AB-XYZ.AIR is empty ..  "},
        {"first line empty", "\r\n" + main + "\r\n", "File : TEST-AB-XYZ.AIR is empty ..  "},
        {"no main record", fleet + "\r\n" + author + "\r\n",
         "File : TEST-AB-XYZ.AIR - no Main Record ..  "},
        {"main short", main.substr(0, 120) + "\r\n" + author + "\r\n",
         "File : TEST-AB-XYZ.AIR - Line 1 : Main Record shorter than 140 characters ..  "},
        {"empty line", main + "\r\n\r\n" + author + "\r\n",
         "File : TEST-AB-XYZ.AIR - Line 2 : Line too short ..  "},
        {"short line", main + "\r\nHB-ABC\r\n",
         "File : TEST-AB-XYZ.AIR - Line 2 : Line too "
         "short ..  "},
        {"unknown kind", main + "\r\n" + fleet.substr(0, 34) + "X" + fleet.substr(35) + "\r\n",
         "File : TEST-AB-XYZ.AIR - Line 2 : unknown Record kind ..  "},
        {"fleet cut", main + "\r\n" + fleet.substr(0, 38) + "\r\n" + author + "\r\n",
         "File : TEST-AB-XYZ.AIR - Line 2 : Fleet Record cut short ..  "},
        {"last line cut", main + "\r\n" + fleet + "\r\n" + author.substr(0, 60),
         "File : TEST-AB-XYZ.AIR - Line 3 : last Line cut short ..  "},
        {"last fleet cut", main + "\r\n" + fleet.substr(0, 30),
         "File : TEST-AB-XYZ.AIR - Line 2 : last Line cut short ..  "},
    };
    for (const Case& c : cases) {
        TempInstall tmp;
        tmp.write("Aircraft\\TEST-AB-XYZ.AIR", c.data);
        AircraftRead r = Read_Aircraft(tmp.inst(), "TEST-AB-XYZ", ReadOrder::Editor);
        EXPECT_FALSE(r.file) << c.name;
        ASSERT_TRUE(r.problem) << c.name;
        EXPECT_EQ(r.problem->title, "FILE ERROR ..") << c.name;
        EXPECT_EQ(r.problem->text, c.text) << c.name;
    }
    // The same damage in an encoded file gives the same message.
    TempInstall tmp;
    tmp.write("Aircraft\\TEST-AB-XYZ.AIR",
              Code_Line(main, true) + "\r\n" + Code_Line(fleet.substr(0, 30), true));
    AircraftRead r = Read_Aircraft(tmp.inst(), "TEST-AB-XYZ", ReadOrder::Planner);
    ASSERT_TRUE(r.problem);
    EXPECT_EQ(r.problem->text, "File : TEST-AB-XYZ.AIR - Line 2 : last Line cut short ..  ");
    // A sound file without fleet or author record is accepted; its last line may lack CR LF.
    tmp.write("Aircraft\\TEST-AB-XYZ.AIR", main);
    r = Read_Aircraft(tmp.inst(), "TEST-AB-XYZ", ReadOrder::Planner);
    ASSERT_TRUE(r.file);
    EXPECT_TRUE(r.file->fleets.empty());
    EXPECT_FALSE(r.file->author);
}

TEST(AircraftFile, MissingFileAndUnusableId) {
    TempInstall tmp;
    AircraftRead r = Read_Aircraft(tmp.inst(), "NONE-AB-XYZ", ReadOrder::Planner);
    ASSERT_TRUE(r.problem);
    EXPECT_EQ(r.problem->text, "File : NONE-AB-XYZ.AIR not found ..  ");
    for (const char* id : {"..\\X", "A/B", "", "TOO-LONG-ID-12345"}) {
        EXPECT_FALSE(Read_Aircraft(tmp.inst(), id, ReadOrder::Planner).file) << id;
        AircraftFile a;
        EXPECT_TRUE(Save_Aircraft_File(tmp.inst(), id, a, "", "", false)) << id;
    }
}

TEST(AircraftFile, SaveRefusesAShortMainRecord) {
    TempInstall tmp;
    AircraftFile a;
    a.main = MainRecord{std::string(34, ' ') + "M<"};
    std::optional<FileProblem> p = Save_Aircraft_File(tmp.inst(), "TEST-AB-XYZ", a, "", "", false);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->text, "File : TEST-AB-XYZ.AIR - Main Record shorter than 140 characters ..  ");
    EXPECT_FALSE(tmp.inst().file_exists("Aircraft\\TEST-AB-XYZ.AIR"));
}

TEST(AircraftList, OnlyUpperCaseAirEndings) {
    TempInstall tmp;
    tmp.write("Aircraft\\B738-12-XYZ.AIR", "x");
    tmp.write("Aircraft\\ABCD-12-XYZ.air", "x");
    tmp.write("Aircraft\\A310-322-SWR.AIR", "x");
    tmp.write("Aircraft\\ACFTED.CFG", "x");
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
    auto ncr = [&](const std::string& type) {
        return std::make_pair("NCR." + type, header_of + type + " 1\r\n000100  050000\r\n");
    };
    std::vector<std::pair<std::string, std::string>> five = {ncr("CLI"), ncr("CRS"), ncr("DEC"),
                                                             ncr("FLS"), ncr("HLD")};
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
    for (auto& f : coded) {
        std::string h = header_of + f.first.substr(4) + " 1";
        f.second = Code_Line(h, true) + "\r\n" + Code_Line("000100  050000", true) + "\r\n";
    }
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
        TempInstall tmp;
        tmp.inst().make_folder("Aircraft\\T");
        for (const auto& [name, data] : c.files) tmp.write("Aircraft\\T\\" + name, data);
        EXPECT_EQ(Completeness_Mark(tmp.inst().resolve("Aircraft\\T"), c.fleet), c.mark) << c.name;
    }
}

} // namespace
