// The password of a protected aircraft: every author record's password is asked for when it is
// opened, two different ones are damage, and DELETE and an IMPORT over it ask for it too.
#include "tests/aircraft_editor/editor_fixture.h"

#include <filesystem>

#include "shared/aircraft/aircraft_file.h"
#include "shared/aircraft/aircraft_save.h"
#include "shared/aircraft/line_codec.h"
#include "shared/aircraft/performance_file.h"

namespace aced_test {

namespace {

// The tests put a protected demo aircraft on disk, queue the user's answers on the host and then
// trigger a command, so a queue must be filled before the click that uses it. Recorded events give
// the number of password questions, message boxes tell the outcome, and reading the disk again
// shows whether a refusal left the files alone. Events are cleared before the action, since the
// count covers whatever is still recorded.
const std::string kAir = "Aircraft\\" + kDemoId + ".AIR";

class ProtectionTest : public EditorTest {
protected:
    // The demo aircraft written encoded with `password`, as a save of the editor leaves it.
    void Protect(const std::string& password) {
        // The records are read before anything is rewritten, then saved last with the password,
        // after the aircraft's other files have been encoded.
        aircraft::AircraftRead r =
            aircraft::Read_Aircraft(t.inst(), kDemoId, aircraft::ReadOrder::Editor);
        ASSERT_TRUE(r.file);
        for (const std::string& name : t.inst().list("Aircraft\\" + kDemoId)) {
            const auto w = aircraft::Resorted_Write(t.inst().place(kFolder + name), name, true);
            ASSERT_TRUE(w && !aircraft::Write_All({*w}));
        }
        ASSERT_FALSE(
            aircraft::Save_Aircraft_File(t.inst(), kDemoId, *r.file, "OWNER", password, true));
    }
    // An encoded author line, as copied from any encoded aircraft.
    static std::string Author_Line(const std::string& password) {
        std::string plain = aircraft::AuthorRecord::Make("SOMEONE", "", true).text;
        // Offset 89 is column 90, where the password begins. Overwriting keeps the line's length:
        // "OTHER" fills columns 90 to 94, while "" changes nothing and so gives an author line
        // without password.
        plain.replace(89, password.size(), password);
        // The line end is added after coding and stays plain, so the line can be joined to the
        // file's other lines.
        return aircraft::Code_Line(plain, true) + "\r\n";
    }
    int Questions() const {
        int n = 0;
        // A backward search from position 0 can match only at the start, so an event adds 1 if it
        // begins with the prompt and 0 otherwise.
        for (const std::string& e : host.events())
            n += e.rfind("INPUT USER PASSWORD..|This aircraft is protected by encoding!", 0) == 0;
        return n;
    }
};

} // namespace

// An author line without password, added before or after the protected one, does not open the
// aircraft without its password, and the next save keeps the password.
TEST_F(ProtectionTest, OpenAsksForEveryAuthorRecordsPassword) {
    const struct {
        const char* what;
        bool before; // the added line stands before the aircraft's own author record
    } cases[] = {{"appended", false}, {"inserted", true}};
    for (const auto& c : cases) {
        // The empty optional stands for Cancel. The lower-case "secret" must open an aircraft
        // protected with "SECRET".
        for (const std::optional<std::string>& answer :
             {std::optional<std::string>(std::nullopt), std::optional<std::string>("secret")}) {
            SCOPED_TRACE(std::string(c.what) + " " + answer.value_or("[Cancel]"));
            // The previous round left an extra author line or a saved file behind, so each round
            // begins with new demo files.
            Fresh_Demo();
            Protect("SECRET");
            std::string air = Read(kAir);
            if (c.before) {
                // Starting at size - 3 skips the line end that closes the file and finds the one
                // before it; 2 further on, the last line begins. In "A\r\nB\r\n", of size 6, the
                // search from 3 finds 1, and the insertion point is 3, just before B.
                const std::size_t last = air.rfind("\r\n", air.size() - 3) + 2;
                air.insert(last, Author_Line(""));
            } else {
                air += Author_Line("");
            }
            t.write(kAir, air);
            Start();
            host.clear_events();
            Choose_In_List(kDemoId);
            host.queue_input(answer);
            w().mnu_load.user_click();
            EXPECT_EQ(Questions(), 1);
            if (!answer) {
                EXPECT_EQ(Last_Box(), "Could not open the Aircraft ...   ");
                Expect_Clean();
                prg.reset();
                continue;
            }
            EXPECT_EQ(w().open_id(), kDemoId);
            EXPECT_EQ(w().UPASSW, "SECRET");
            w().mnu_save.user_click();
            // A single entry means that the added blank password neither displaced SECRET nor was
            // listed beside it.
            EXPECT_EQ(aircraft::Read_Passwords(t.inst(), kDemoId),
                      (std::vector<std::string>{"SECRET"}));
            prg.reset();
        }
    }
}

TEST_F(ProtectionTest, TwoDifferentPasswordsAreRefusedAsDamage) {
    Protect("SECRET");
    t.write(kAir, Read(kAir) + Author_Line("OTHER"));
    const std::string before = Read(kAir);
    Start();
    host.clear_events();
    Open(kDemoId);
    // The conflict is reported before any question, as no single password could be asked for.
    EXPECT_EQ(Questions(), 0);
    EXPECT_EQ(Box_Texts(),
              (std::vector<std::string>{
                  "File : A320-DEM-TVA.AIR - Line 6 : Author Records with different Passwords ..  ",
                  "Could not open the Aircraft ...   "}));
    Expect_Clean();
    EXPECT_EQ(Read(kAir), before);
}

TEST_F(ProtectionTest, DeleteAsksThePassword) {
    Protect("SECRET");
    Start();
    // The right password comes last because it removes the aircraft, which the two refused rounds
    // must leave in place for the next one.
    for (const std::optional<std::string>& answer :
         {std::optional<std::string>(std::nullopt), std::optional<std::string>("wrong"),
          std::optional<std::string>("secret")}) {
        SCOPED_TRACE(answer.value_or("[Cancel]"));
        host.clear_boxes();
        host.clear_events();
        Choose_In_List(kDemoId);
        // Deleting takes two replies: a button for the confirmation box and a text for the
        // password question, each with its own queue call.
        host.queue_answer(ui::vbOK); // "Delete File ... ?"
        host.queue_input(answer);
        w().mnu_Acft_del.user_click();
        EXPECT_EQ(Questions(), 1);
        const bool deleted = answer && *answer == "secret";
        EXPECT_EQ(Exists(kAir), !deleted);
        EXPECT_EQ(Exists("Aircraft\\" + kDemoId), !deleted);
        if (answer && !deleted) {
            EXPECT_EQ(Last_Box(), "Invalid Password!    ");
        }
    }
}

// An import would replace the protected aircraft's files: its password first, whatever the
// export file is called; refused, nothing is written.
TEST_F(ProtectionTest, AnImportOverAProtectedAircraftAsksItsPassword) {
    Start();
    Next_Dialog([](aircraft_editor::Frm_New& d) {
        for (int i = 0; i < d.Lst_ACFT.ListCount(); ++i)
            if (d.Lst_ACFT.List(i) == kDemoId) d.Lst_ACFT.user_choose(i);
    });
    w().mnu_AcftEXP.user_click();
    ASSERT_TRUE(Exists("Aircraft\\" + kDemoId + ".XVX"));
    // The same export under an unrelated name shows that the aircraft to protect is not taken from
    // the file name.
    std::filesystem::copy_file(t.root() / "Aircraft" / (kDemoId + ".XVX"),
                               t.root() / "Aircraft" / "HARMLESS.XVX");
    // Both the export and this copy are taken before Protect encodes the folder, so they hold the
    // plain text compared at the end.
    const std::string ncr = Read(kFolder + "NCR.CRS");
    Protect("SECRET");
    const std::string before = Read(kAir);
    // This marker differs from the exported content, so even an import that wrote only the
    // performance files would be noticed.
    t.write(kFolder + "NCR.CRS", "CHANGED\r\n");
    for (const char* name : {"A320-DEM-TVA", "HARMLESS"}) {
        for (const std::optional<std::string>& answer :
             {std::optional<std::string>(std::nullopt), std::optional<std::string>("wrong")}) {
            SCOPED_TRACE(std::string(name) + " " + answer.value_or("[Cancel]"));
            host.clear_events();
            Next_Dialog([name](aircraft_editor::Frm_New& d) {
                for (int i = 0; i < d.Lst_ACFT.ListCount(); ++i)
                    if (d.Lst_ACFT.List(i) == name) d.Lst_ACFT.user_choose(i);
            });
            host.queue_input(answer);
            w().mnu_ACFTImp.user_click();
            EXPECT_EQ(Questions(), 1);
            EXPECT_NE(Last_Box(), "File import completed!   ");
            EXPECT_EQ(Read(kAir), before);
            EXPECT_EQ(Read(kFolder + "NCR.CRS"), "CHANGED\r\n");
        }
    }
    host.clear_events();
    Next_Dialog([](aircraft_editor::Frm_New& d) {
        for (int i = 0; i < d.Lst_ACFT.ListCount(); ++i)
            if (d.Lst_ACFT.List(i) == "HARMLESS") d.Lst_ACFT.user_choose(i);
    });
    host.queue_input("secret");
    w().mnu_ACFTImp.user_click();
    EXPECT_EQ(Questions(), 1);
    EXPECT_EQ(Last_Box(), "File import completed!   ");
    EXPECT_EQ(Read(kFolder + "NCR.CRS"), ncr);
    // The export was made before the aircraft had a password, so the permitted import replaces the
    // protected records with unprotected ones.
    EXPECT_TRUE(aircraft::Read_Passwords(t.inst(), kDemoId).empty());
}

} // namespace aced_test
