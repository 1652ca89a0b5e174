/*
 * Tests creating, saving under a new ID, deleting and listing aircraft on disk. Tests that write
 * work in a TempInstall, filled from the plain or the encoded demo where an aircraft is needed,
 * then check the result by reading the files back, raw through tmp.read or parsed through
 * Read_Aircraft. Create_Aircraft and Save_Aircraft_As return an optional problem, so an empty
 * result means success. The listing test reads both demos directly and expects the same entries
 * from each.
 */
#include <gtest/gtest.h>

#include "shared/aircraft/aircraft_data_set.h"
#include "shared/aircraft/aircraft_paths.h"
#include "shared/aircraft/aircraft_sets.h"
#include "shared/aircraft/performance_file.h"
#include "shared/aircraft/performance_format.h"
#include "temp_install.h"

using namespace aircraft;
using aircraft_test::kDemoId;
using aircraft_test::TempInstall;

namespace {

TEST(AircraftDataSet, NewAircraftFromTheDictionary) {
    TempInstall tmp;
    RecordDictionary dict = *LoadIni(aircraft_test::Demo());
    // ASSERT_FALSE is the success case here: the call hands back a FileProblem only when it
    // refuses.
    ASSERT_FALSE(Create_Aircraft(tmp.inst(), dict, "MY TYPE", "B738-12-XYZ"));
    std::string main = New_Main_Record(dict, "MY TYPE", "B738-12-XYZ");
    EXPECT_EQ(tmp.read("Aircraft\\B738-12-XYZ.AIR"), main + "\r\n");
    // The record is 140 columns plus the end mark: index 139 is the last blank column and index
    // 140 holds the '<'.
    EXPECT_EQ(main.size(), 141u);
    EXPECT_EQ(main.substr(0, 7), "MY TYPE");
    // The ID field is twelve characters wide from index 21, so this ID of eleven characters is
    // followed by one blank.
    EXPECT_EQ(main.substr(21, 12), "B738-12-XYZ ");
    // Index 34 is column 35, where an M marks a main record for the readers.
    EXPECT_EQ(main[34], 'M');
    EXPECT_EQ(main.substr(47, 12), "100010001000");
    EXPECT_EQ(main[139], ' ');
    EXPECT_EQ(main.back(), '<');
    EXPECT_EQ(tmp.inst().list("Aircraft\\B738-12-XYZ"),
              (std::vector<std::string>{"NCR.CLI", "NCR.CRS", "NCR.DEC", "NCR.FLS", "NCR.HLD"}));
    EXPECT_EQ(tmp.read("Aircraft\\B738-12-XYZ\\NCR.CRS"), *dict.template_for("CRS") + "\r\n");
    // The new list is stored in the 5-character layout and opens widened.
    std::optional<PerformanceList> l =
        Open_List(tmp.inst().resolve("Aircraft\\B738-12-XYZ\\NCR.CRS"));
    ASSERT_TRUE(l);
    EXPECT_TRUE(l->widened);
    // The stored file is the template line alone, so the list opens with a header and no values.
    EXPECT_TRUE(l->values.empty());
    // An existing ID is refused and the aircraft is not touched.
    std::optional<FileProblem> p = Create_Aircraft(tmp.inst(), dict, "OTHER", "B738-12-XYZ");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->text, kExistingIdText);
    // Still the record made for MY TYPE; the refused call with OTHER has left no trace in it.
    EXPECT_EQ(tmp.read("Aircraft\\B738-12-XYZ.AIR"), main + "\r\n");
}

TEST(AircraftDataSet, SaveAsCopiesTheFolderAndWritesPlain) {
    for (bool drop_fleet : {false, true}) {
        TempInstall tmp;
        tmp.copy_aircraft(aircraft_test::Encoded_Demo(), kDemoId);
        // The file is taken out of the temporary result by value, so a stays usable after this
        // line.
        AircraftFile a = *Read_Aircraft(tmp.inst(), kDemoId, ReadOrder::Editor).file;
        // The name goes in with a blank at each end and reads back below without them. The last
        // argument is the encode mark; with false the copy is plain and has no author record,
        // although an owner and a password are passed.
        ASSERT_FALSE(Save_Aircraft_As(tmp.inst(), a, kDemoId, " NEW NAME ", "A320-NEW-TVA",
                                      drop_fleet, "OWNER", "SECRET", false));
        AircraftRead r = Read_Aircraft(tmp.inst(), "A320-NEW-TVA", ReadOrder::Editor);
        // The problem is read only when the assertion fails, as the streamed text is not evaluated
        // otherwise.
        ASSERT_TRUE(r.file) << r.problem->text;
        EXPECT_FALSE(r.file->encoded);
        EXPECT_FALSE(r.file->author);
        EXPECT_EQ(r.file->main->type_name(), "NEW NAME");
        EXPECT_EQ(r.file->main->aircraft_id(), "A320-NEW-TVA");
        EXPECT_EQ(r.file->main->dry_operating_weight(), 42000);
        EXPECT_EQ(r.file->fleets.size(), drop_fleet ? 0u : 2u);
        if (!drop_fleet) {
            EXPECT_EQ(Record_ID(r.file->fleets[0].text), kDemoId); // until the next full save
        }
        // Unlike the fleet records, the STOPS/EROPS record takes the new ID at once.
        EXPECT_EQ(Record_ID(r.file->stops->text), "A320-NEW-TVA");
        // The performance files are copies, still encoded.
        for (const std::string& name : tmp.inst().list(Aircraft_Folder(kDemoId)))
            EXPECT_EQ(tmp.read(Performance_File("A320-NEW-TVA", name)),
                      tmp.read(Performance_File(kDemoId, name)));
        // The save also changes the aircraft in memory: a now carries the new ID, which is why the
        // next call names A320-NEW-TVA as its source.
        EXPECT_EQ(a.main->aircraft_id(), "A320-NEW-TVA");
        // The old aircraft is unchanged; a second save as onto it is refused.
        EXPECT_EQ(tmp.read(Aircraft_File(kDemoId)),
                  aircraft_test::Read_Bytes(
                      aircraft_test::Encoded_Demo().resolve(Aircraft_File(kDemoId))));
        EXPECT_TRUE(
            Save_Aircraft_As(tmp.inst(), a, "A320-NEW-TVA", "X", kDemoId, false, "", "", false));
    }
}

// With the encode mark the copy is written encoded, its author record holding the password; a
// name that would make the main record read as the author record is refused, nothing written.
TEST(AircraftDataSet, SaveAsKeepsTheProtectionAndRefusesAMarkingName) {
    TempInstall tmp;
    tmp.copy_aircraft(aircraft_test::Encoded_Demo(), kDemoId);
    AircraftFile a = *Read_Aircraft(tmp.inst(), kDemoId, ReadOrder::Editor).file;
    // A save can change the aircraft it is given, so the refused attempt gets a copy and a stays
    // as it was read for the second attempt.
    AircraftFile refused = a;
    std::optional<FileProblem> p = Save_Aircraft_As(tmp.inst(), refused, kDemoId, "AUTHOR JET",
                                                    "A320-NEW-TVA", false, "OWNER", "SECRET", true);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->text,
              "   Illegal Name: a Record beginning AUTHOR is read as the Author Record !   ");
    EXPECT_FALSE(tmp.inst().exists(Aircraft_File("A320-NEW-TVA")));
    // The same target ID is free to use, since the refused save has left no file under it.
    ASSERT_FALSE(Save_Aircraft_As(tmp.inst(), a, kDemoId, "NEW NAME", "A320-NEW-TVA", false,
                                  "OWNER", "SECRET", true));
    AircraftRead r = Read_Aircraft(tmp.inst(), "A320-NEW-TVA", ReadOrder::Editor);
    ASSERT_TRUE(r.file) << r.problem->text;
    EXPECT_TRUE(r.file->encoded);
    EXPECT_TRUE(a.encoded);
    ASSERT_TRUE(r.file->author);
    EXPECT_EQ(r.file->author->author(), "OWNER");
    EXPECT_EQ(r.file->passwords, (std::vector<std::string>{"SECRET"}));
    EXPECT_EQ(r.file->main->type_name(), "NEW NAME");
    EXPECT_EQ(r.file->fleets.size(), 2u);
}

TEST(AircraftDataSet, Delete) {
    TempInstall tmp;
    tmp.copy_aircraft(aircraft_test::Demo(), kDemoId);
    // True means deleted here, the reverse of the saves, whose filled result is a problem. The
    // aircraft file and its folder of performance files go together.
    EXPECT_TRUE(Delete_Aircraft(tmp.inst(), kDemoId));
    EXPECT_FALSE(tmp.inst().exists(Aircraft_File(kDemoId)));
    EXPECT_FALSE(tmp.inst().exists(Aircraft_Folder(kDemoId)));
    // With nothing left to delete the answer is false, and ".." is refused as an ID, so the
    // Aircraft folder itself stays.
    EXPECT_FALSE(Delete_Aircraft(tmp.inst(), kDemoId));
    EXPECT_FALSE(Delete_Aircraft(tmp.inst(), ".."));
    EXPECT_TRUE(tmp.inst().folder_exists("Aircraft"));
}

TEST(AircraftSets, PerformanceEntriesDecodeEachFile) {
    std::vector<PerformanceEntry> plain = Performance_Entries(aircraft_test::Demo(), kDemoId);
    std::vector<PerformanceEntry> coded =
        Performance_Entries(aircraft_test::Encoded_Demo(), kDemoId);
    // Both sizes are asserted before the loop, as it indexes the two lists with one counter.
    ASSERT_EQ(plain.size(), 8u);
    ASSERT_EQ(coded.size(), 8u);
    for (std::size_t i = 0; i < plain.size(); ++i) {
        EXPECT_EQ(plain[i].file, coded[i].file);
        EXPECT_EQ(plain[i].header, coded[i].header);
        // A decoded header names its own file, which would fail if both lists held the same
        // undecoded or shifted text.
        EXPECT_EQ(Header_File_Name(plain[i].header), plain[i].file);
    }
}

} // namespace
