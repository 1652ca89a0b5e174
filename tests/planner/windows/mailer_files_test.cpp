// What the mailer reads and writes besides its settings: the address book, which stays inside
// the installation whatever EMAIL.CFG or the dialog names, and the files ADD FILE appends.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/planner/windows/mailer_fixture.h"
#include "tests/support/run_within.h"

namespace {

namespace fs = std::filesystem;
using mailer_test::MailerTest;
using mailer_test::Record;

const std::string kBookOutside = "The Address Book ";

TEST_F(MailerTest, AnAddressBookOutsideTheInstallationIsNeitherListedNorRewritten) {
    const fs::path outside = dir_.string() + "_outside";
    fs::create_directories(outside);
    const std::string victim = Record("Victim", "victim@example.org", "") + "\r\n";
    std::ofstream(outside / "victim.adr", std::ios::binary) << victim;
    fs::create_directory_symlink(outside, dir_ / "CONFIG" / "LINKED");
    const struct {
        const char* how;
        std::string book;     // the ADDRESSBOOK= value
        bool default_is_link; // CONFIG\DEFAULT.adr itself a link to the outside file
        std::string box;
    } cases[] = {
        {"named outside", (outside / "victim.adr").string(), false,
         kBookOutside + (outside / "victim.adr").string() +
             " lies outside the installation folder and is not used ..   "},
        {"through a folder link", path("CONFIG/LINKED/victim.adr"), false,
         kBookOutside + path("CONFIG/LINKED/victim.adr") +
             " lies outside the installation folder and is not used ..   "},
        {"the default a link", "", true,
         "Could not write the Address Book :   " + path("CONFIG/DEFAULT.adr")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        host_.clear_events();
        host_.clear_boxes();
        mailer_.reset();
        fs::remove(dir_ / "CONFIG" / "DEFAULT.adr");
        if (c.default_is_link)
            fs::create_symlink(outside / "victim.adr", dir_ / "CONFIG" / "DEFAULT.adr");
        write("CONFIG\\EMAIL.CFG",
              std::string(mailer_test::kCfg) + "ADDRESSBOOK=" + c.book + "\r\n");
        open();
        EXPECT_EQ(book().Lst_ADR.ListCount(), 0);
        book().Show();
        book().Cmd_NEW.user_click();
        book().Txt_ADRIN(0).Text("Ops Desk");
        book().Txt_ADRIN(1).Text("ops@example.org");
        book().Cmd_ACC.user_click();
        EXPECT_EQ(boxes().back(), c.box);
        std::ifstream in(outside / "victim.adr", std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), victim);
        if (!c.default_is_link) { // the book of the installation took the address
            EXPECT_EQ(read("CONFIG/DEFAULT.adr"),
                      Record("Ops Desk", "ops@example.org", "") + "\r\n");
        }
    }
    // Chosen in the dialog, the outside book is refused the same way.
    host_.clear_events();
    host_.clear_boxes();
    const std::string in_use = fman().adr_book;
    host_.queue_file((outside / "victim.adr").string());
    mailer().mnu_OpenADR.user_click();
    EXPECT_EQ(fman().adr_book, in_use);
    EXPECT_EQ(boxes(), std::vector<std::string>{kBookOutside + (outside / "victim.adr").string() +
                                                " lies outside the installation folder and "
                                                "is not used ..   "});
    fs::remove_all(outside);
}

// Settings and address books of more than 1 MB are said and not read; the built-in settings
// and an empty list stand.
TEST_F(MailerTest, ASettingsFileOrAddressBookBeyondTheCapIsSaidAndNotRead) {
    for (const char* name : {"EMAIL.CFG", "DEFAULT.adr"}) {
        SCOPED_TRACE(name);
        host_.clear_boxes();
        mailer_.reset();
        fs::remove_all(dir_ / "CONFIG");
        write("CONFIG\\EMAIL.CFG", mailer_test::kCfg);
        write("CONFIG\\DEFAULT.adr", Record("Ops", "ops@example.org", "") + "\r\n");
        fs::resize_file(dir_ / "CONFIG" / name, (1u << 20) + 1);
        open();
        EXPECT_EQ(boxes(), std::vector<std::string>{"File " + std::string(name) +
                                                    " is too large (more than 1 MB) and is "
                                                    "not read ..   "});
        if (std::string(name) == "EMAIL.CFG") {
            EXPECT_EQ(fman().mail_port, 25); // not the 2525 of the file
            EXPECT_EQ(book().Lst_ADR.ListCount(), 1);
        } else {
            EXPECT_EQ(fman().mail_port, 2525);
            EXPECT_EQ(book().Lst_ADR.ListCount(), 0);
        }
    }
}

// A line of the book that is no record of its length, or holds a control character, is never
// an address: it is left out, and the box names the book and the first such line.
TEST_F(MailerTest, DamagedAddressBookLinesAreNamedAndLeftOut) {
    const std::string ops = Record("Ops", "ops@example.org", "");
    const std::string crew = Record("Crew", "crew@example.org", "");
    std::string nul = crew;
    nul[35] = '\0';
    const struct {
        const char* name;
        std::string book;
        std::vector<std::string> listed;
        const char* box;
    } cases[] = {
        {"whole", ops + "\r\n" + crew + "\r\n", {ops, crew}, ""},
        {"cut in a record", ops + "\r\n" + crew.substr(0, 37), {ops}, "2"},
        {"a NUL", nul + "\r\n" + ops + "\r\n", {ops}, "1"},
        {"a longer line", ops + std::string(500, 'X') + "\r\n" + crew + "\r\n", {crew}, "1"},
        {"a CR in a line", ops + "\r\r\n" + crew + "\r\n", {ops, crew}, "2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host_.clear_boxes();
        mailer_.reset();
        write("CONFIG\\EMAIL.CFG", mailer_test::kCfg);
        write("CONFIG\\DEFAULT.adr", c.book);
        open();
        std::vector<std::string> listed;
        for (int i = 0; i < book().Lst_ADR.ListCount(); ++i)
            listed.push_back(book().Lst_ADR.List(i));
        EXPECT_EQ(listed, c.listed);
        if (*c.box == '\0')
            EXPECT_EQ(boxes(), std::vector<std::string>{});
        else
            EXPECT_EQ(boxes(), std::vector<std::string>{
                                   "The Address Book DEFAULT.adr, line " + std::string(c.box) +
                                   " is no address record : the damaged lines are left out ..   "});
    }
}

// The dialog answers with the suite's text: the installation's own path, a relative one or a
// name with letters beyond ASCII all give the file; what cannot be read is said.
TEST_F(MailerTest, AddFileTakesTheDialogsPathsAndSaysWhatItCannotAdd) {
    const std::string text = "EIDW KBOS\r\nFUEL 16320";
    write("Flplan\\Outfiles\\PLAN2.TXT", text);
    std::ofstream(dir_ / "Flplan" / "Outfiles" / "Pl\xC3\xA4n \xC3\x9C.TXT", std::ios::binary)
        << text; // "Plän Ü.TXT" as the disk spells it
    fs::create_directories(dir_ / "Flplan" / "Outfiles" / "FOLDER.TXT");
    ASSERT_EQ(::mkfifo((dir_ / "Flplan" / "Outfiles" / "PIPE.TXT").c_str(), 0600), 0);
    write("Flplan\\Outfiles\\BIG.TXT", "x");
    fs::resize_file(dir_ / "Flplan" / "Outfiles" / "BIG.TXT", (4u << 20) + 1);
    auto& m = open();
    const std::string folder = prg_->install().folder();
    const struct {
        std::string answer, box; // no box: the text is added
    } cases[] = {
        {path("Flplan/Outfiles/PLAN2.TXT"), ""},
        {folder + "\\Flplan\\Outfiles\\PLAN2.TXT", ""},
        {"Flplan\\Outfiles\\plan2.txt", ""},
        {folder + "\\Flplan\\Outfiles\\Pl\xE4n \xDC.TXT", ""},
        {"Flplan\\Outfiles\\MISSING.TXT", "Can not open File MISSING.TXT (missing) !   "},
        {"Flplan\\Outfiles\\FOLDER.TXT", "Can not open File FOLDER.TXT (no file) !   "},
        {"Flplan\\Outfiles\\PIPE.TXT", "Can not open File PIPE.TXT (no file) !   "},
        {"Flplan\\Outfiles\\BIG.TXT",
         "File BIG.TXT is too large for an Email-Text (more than 4 MB) !   "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        // In a child: a pipe that blocked the open would hold the test.
        const int rc = travenor::testing::run_within(10, [&] {
            host_.clear_events();
            host_.clear_boxes();
            m.Txt_MAIL.Text("");
            m.Txt_SUBJ.Text("");
            host_.queue_file(c.answer);
            m.Cmd_ADD.user_click();
            const bool added = m.Txt_MAIL.Text() == "EIDW KBOS\r\nFUEL 16320\r\n";
            const std::vector<std::string> shown = boxes();
            if (c.box.empty()) return added && shown.empty() && !m.Txt_SUBJ.Text().empty() ? 0 : 1;
            if (!m.Txt_MAIL.Text().empty() || !m.Txt_SUBJ.Text().empty()) return 2;
            return shown == std::vector<std::string>{c.box} ? 0 : 3;
        });
        EXPECT_EQ(rc, 0) << "-1: blocked; 1: not added; 2: text or subject changed; 3: another box";
    }
}

} // namespace
