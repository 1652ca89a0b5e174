/*
 * Drives the mailer's settings and address book through files and clicks: a test lays out
 * EMAIL.CFG and the book in a temporary installation, calls open() to load the windows, clicks,
 * and compares the boxes, the program state behind fman() and the bytes left on disk. Files have
 * to be written before open() or a reload, since loading is what reads them. Answers to modal
 * windows and file dialogs are queued before the click that asks for them. The closing test calls
 * the record functions directly, with no window.
 */
#include <sys/stat.h>

#include "planner/windows/mail_settings.h"
#include "shared/enc/line_transforms.h"
#include "tests/planner/windows/mailer_fixture.h"

namespace {

using mailer_test::kCfg;
using mailer_test::MailerTest;
using mailer_test::Record;

// The same mailer is reloaded for each row, so a key absent from the new file has to fall back to
// its default instead of keeping the previous row's value: the third row expects an empty server
// and user although the second set both.
TEST_F(MailerTest, EmailCfgLinesTable) {
    struct Case {
        const char* file;
        const char *from, *smtp, *user, *port;
    };
    // The value is the text after the first "=" of a line, and a key counts even in the middle of
    // it: "USER=pilot SMTP=relay" puts "pilot SMTP=relay" into both boxes. A port of 25.9 is cut
    // to 25, "abc" gives 0, and of two SMTP lines the later one wins.
    const Case cases[] = {
        {"AUTHOR=Ops = Desk <a@b.org>\r\n", "Ops = Desk <a@b.org>", "", "", "25"},
        {"USER=pilot SMTP=relay\r\n", "", "pilot SMTP=relay", "pilot SMTP=relay", "25"},
        {"PORT=25.9\r\n", "", "", "", "25"},
        {"PORT=abc\r\nno equals line\r\n", "", "", "", "0"},
        {"SMTP=a\r\nSMTP=b\r\n", "", "b", "", "25"},
    };
    write("CONFIG\\EMAIL.CFG", "");
    open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        write("CONFIG\\EMAIL.CFG", c.file);
        mailer().Unload();
        mailer().Load();
        EXPECT_EQ(pref().Txt_FROM.Text(), c.from);
        EXPECT_EQ(pref().Txt_SMTP.Text(), c.smtp);
        EXPECT_EQ(pref().Txt_USER.Text(), c.user);
        EXPECT_EQ(pref().Txt_PORT.Text(), c.port);
        // The port is held twice, as text in the box and as a number in fman(); both have to
        // agree.
        EXPECT_EQ(std::to_string(fman().mail_port), c.port);
    }
}

// A field line is a label up to its colon, then three digits of start and two of width: "NOTES
// :07130" starts at column 71 and is 30 wide, hence the "[max. 30]" of the tooltip.
TEST_F(MailerTest, FieldLinesSetLabelsTooltipsAndTitle) {
    write("CONFIG\\EMAIL.CFG", "ADDRECLEN=100\r\nADDFIELD=WHO NAME :00125\r\n"
                               "ADDFIELD=EMAIL :03140\r\nADDFIELD=NOTES :07130\r\n"
                               "ADDFIELD=FOURTH :08010\r\n");
    open();
    EXPECT_EQ(book().Lbl_ADRIN(2).Caption(), "NOTES :");
    EXPECT_EQ(book().Lbl_ADRIN(2).ToolTipText(), "NOTES : [max. 30]");
    const std::string title = book().Lbl_ADRTIT.Caption();
    EXPECT_EQ(title.size(), 100u);
    // Starts count from 1 and string positions from 0, so column 71 is position 70 and column 31
    // is position 30: a heading begins at the same place as its field in a record.
    EXPECT_EQ(title.substr(70, 7), "NOTES :");
    EXPECT_EQ(title.substr(30, 7), "EMAIL :");
    EXPECT_EQ(fman().adr_layout, "001250314007130"); // the fourth line is ignored
    EXPECT_EQ(fman().adr_fields, 3);
}

TEST_F(MailerTest, MissingFieldsTakeTheBuiltInTable) {
    for (const char* file :
         std::initializer_list<const char*>{"", "ADDFIELD=WHO NAME :00120\r\n", nullptr}) {
        SCOPED_TRACE(file ? file : "no EMAIL.CFG");
        // The mailer is built on *prg_, so it goes before the program does; open() would otherwise
        // replace prg_ under a living mailer.
        mailer_.reset();
        prg_.reset();
        std::filesystem::remove(dir_ / "CONFIG" / "EMAIL.CFG");
        if (file) write("CONFIG\\EMAIL.CFG", file);
        open();
        EXPECT_EQ(fman().adr_fields, 3);
        EXPECT_EQ(fman().adr_reclen, 100);
        // The first five digits belong to the first field, which the second file sets itself with
        // a width of 20, so just the other two fields are compared with the built-in table.
        EXPECT_EQ(fman().adr_layout.substr(5), "0314007130");
        EXPECT_EQ(book().Lbl_ADRIN(1).Caption(), "EMAIL ADDRESS :");
        EXPECT_EQ(book().Lbl_ADRIN(1).ToolTipText(), "EMAIL ADDRESS : [max. 40]");
    }
}

TEST_F(MailerTest, OddFieldLinesStayInsideTheRecord) {
    // A field line before the width, a start of 000, a start beyond the width, no ":".
    write("CONFIG\\EMAIL.CFG", "ADDFIELD=NAME :00030\r\nADDRECLEN=50\r\n"
                               "ADDFIELD=EMAIL :04540\r\nADDFIELD=notes 9\r\n");
    write("CONFIG\\DEFAULT.adr", "");
    open();
    EXPECT_EQ(fman().adr_reclen, 50);
    for (int i = 0; i < 3; ++i) {
        // The second line asks for columns 45 to 84 of a 50-character record; its width comes down
        // to 6, as 45 + 6 - 1 = 50.
        const auto f = planner::Field_Of(fman().adr_layout, i, fman().adr_reclen);
        EXPECT_GE(f.start, 1);
        EXPECT_LE(f.start + f.width - 1, 50);
    }
    // Runs while Cmd_TO holds the address book open as a modal window, so it has to be queued
    // before that click.
    host_.queue_modal([&](ui::Form&) {
        book().Cmd_NEW.user_click();
        book().Txt_ADRIN(0).Text(std::string(40, 'N'));
        book().Txt_ADRIN(1).Text(std::string(40, 'E'));
        book().Cmd_ACC.user_click();
        book().Cmd_OK.user_click();
    });
    mailer().Cmd_TO.user_click();
    EXPECT_EQ(read("CONFIG/DEFAULT.adr").size(), 52u);          // one record of 50, CR LF
    EXPECT_EQ(book().Txt_ADRIN(1).Text(), std::string(6, 'E')); // cut at the record's end
    // The recipient is built from what the record holds, not from what was typed: 40 N are cut to
    // the field's width of 30.
    EXPECT_EQ(mailer().Txt_TO.Text(), std::string(30, 'N') + " <" + std::string(6, 'E') + ">");
}

TEST_F(MailerTest, SaveWritesTheLinesInOrderForTheOwnerOnly) {
    write("CONFIG\\EMAIL.CFG", kCfg);
    open();
    // Typed in the box, 25.9 is rounded to 26 on O K, both in the file and in mail_port; read from
    // a file, as in the first test, it is cut to 25.
    pref().Txt_PORT.Text("25.9");
    pref().Txt_USER.Text(" pilot ");
    pref().Txt_PASSW.Text("s3cret pass");
    pref().Cmd_OK.user_click();
    const std::string stored = shared::ENCD("s3cret pass", -1);
    // The whole file is compared, so an added, missing or moved line fails. The user name arrives
    // without its outer blanks, and the field lines are written back after the settings.
    EXPECT_EQ(read("CONFIG/EMAIL.CFG"),
              "AUTHOR=dispatch@example.org\r\nPORT=26\r\nFLAGS=0\r\nADDRESSBOOK=\r\n"
              "SMTP=localhost\r\nUSER=pilot\r\nPASSWORD=" +
                  stored +
                  "\r\nADDRECLEN=100\r\nADDFIELD=RECIPIENT NAME :00130\r\n"
                  "ADDFIELD=EMAIL ADDRESS :03140\r\nADDFIELD=NOTES :07130\r\n");
    EXPECT_EQ(read("CONFIG/EMAIL.CFG").find("s3cret"), std::string::npos);
    EXPECT_EQ(fman().mail_port, 26);
    struct stat st {};
    ASSERT_EQ(::stat(path("CONFIG/EMAIL.CFG").c_str(), &st), 0);
    // The mask keeps the permission bits alone: 0600 is read and write for the owner, nothing for
    // group and others.
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    // Restore Preferences puts the file's values back; the password comes back in plain text.
    pref().Txt_PASSW.Text("other");
    pref().Txt_PORT.Text("99");
    mailer().mnu_LoadDef.user_click();
    EXPECT_EQ(pref().Txt_PASSW.Text(), "s3cret pass");
    EXPECT_EQ(pref().Txt_PORT.Text(), "26");
    // The box holds the plain text but still shows asterisks.
    EXPECT_EQ(pref().Txt_PASSW.PasswordChar(), '*');
}

TEST_F(MailerTest, AddressBookValueMustNameAnAddressBook) {
    // kCfg already has an empty ADDRESSBOOK line; the one appended here comes later and is the one
    // under test.
    write("CONFIG\\EMAIL.CFG", std::string(kCfg) + "ADDRESSBOOK=" + path("XVK.INI") + "\r\n");
    write("XVK.INI", "[PREFERENCES]\r\n");
    write("CONFIG\\DEFAULT.adr", Record("Ops", "ops@example.org", "") + "\r\n");
    open();
    EXPECT_EQ(fman().adr_book, path("CONFIG/DEFAULT.adr"));
    // ACCEPT writes the book at once, before CANCEL, so a wrongly taken name would show up as a
    // changed XVK.INI.
    host_.queue_modal([&](ui::Form&) {
        book().Cmd_NEW.user_click();
        book().Txt_ADRIN(0).Text("New");
        book().Cmd_ACC.user_click();
        book().Cmd_CANCEL.user_click();
    });
    mailer().Cmd_TO.user_click();
    EXPECT_EQ(read("XVK.INI"), "[PREFERENCES]\r\n");
    // A chosen file that is not an address book is not taken either.
    host_.queue_file(path("XVK.INI"));
    mailer().mnu_OpenADR.user_click();
    EXPECT_EQ(fman().adr_book, path("CONFIG/DEFAULT.adr"));
}

TEST_F(MailerTest, NewAndEditAcceptWriteTheBook) {
    const std::string a = Record("Ops Desk", "ops@example.org", "");
    const std::string b = Record("Crew", "crew@example.org", "");
    write("CONFIG\\EMAIL.CFG", kCfg);
    write("CONFIG\\DEFAULT.adr", a + "\r\n" + b + "\r\n");
    open();
    auto& w = book();
    // The window opens folded, with 360 of the input frame in sight; NEW unfolds it to the full
    // frame and ACCEPT folds it again.
    EXPECT_EQ(w.Height(), w.Frame_Address.Top() + 360);
    EXPECT_EQ(w.Top(), 600);
    EXPECT_EQ(w.Left(), host_.screen_width() - w.Width() - 600);
    w.Show();
    w.Cmd_NEW.user_click();
    EXPECT_EQ(w.Height(), w.Frame_Address.Top() + w.Frame_Address.Height() + 480);
    EXPECT_EQ(w.Frame_Address.Caption(), "IMPUT NEW ADDRESS : ");
    w.Txt_ADRIN(0).Text("Met Office");
    w.Txt_ADRIN(1).Text("met@example.org");
    w.Txt_ADRIN(2).Text(std::string(35, 'x'));
    w.Cmd_ACC.user_click();
    EXPECT_EQ(w.Txt_ADRIN(2).Text(), std::string(30, 'x')); // shown cut
    EXPECT_EQ(w.Height(), w.Frame_Address.Top() + 360);
    const std::string c = Record("Met Office", "met@example.org", std::string(30, 'x'));
    EXPECT_EQ(read("CONFIG/DEFAULT.adr"), a + "\r\n" + b + "\r\n" + c + "\r\n");

    // Rows count from 0, so this is the "Crew" record. EDIT shows its fields without the padding
    // blanks, and ACCEPT replaces the row in place, leaving its neighbours as they were.
    w.Lst_ADR.ListIndex(1);
    w.Cmd_EDIT.user_click();
    EXPECT_EQ(w.Frame_Address.Caption(), "EDIT ADDRESS : ");
    EXPECT_EQ(w.Txt_ADRIN(0).Text(), "Crew");
    EXPECT_EQ(w.Txt_ADRIN(1).Text(), "crew@example.org");
    w.Txt_ADRIN(0).Text("Crew Room");
    w.Cmd_ACC.user_click();
    const std::string b2 = Record("Crew Room", "crew@example.org", "");
    EXPECT_EQ(read("CONFIG/DEFAULT.adr"), a + "\r\n" + b2 + "\r\n" + c + "\r\n");

    // Editing a row that is then removed: ACCEPT keeps the input as a new record.
    w.Lst_ADR.ListIndex(0);
    w.Cmd_EDIT.user_click();
    // Taken out of the list directly, not with REMOVE's button, while the edit is still open. The
    // rows a, b2, c become b2, c, and ACCEPT appends the input, giving b2, c, a.
    w.Lst_ADR.RemoveItem(0);
    w.Lst_ADR.ListIndex(-1);
    w.Cmd_ACC.user_click();
    EXPECT_EQ(read("CONFIG/DEFAULT.adr"), b2 + "\r\n" + c + "\r\n" + a + "\r\n");
}

// Removing changes the list and not the file: the book still holds both records after O K and
// DONE.
TEST_F(MailerTest, RemoveOkAndDoneLeaveTheFile) {
    const std::string file =
        Record("A", "a@x.org", "") + "\r\n" + Record("B", "b@x.org", "") + "\r\n";
    write("CONFIG\\DEFAULT.adr", file);
    open();
    auto& w = book();
    // Works without picking a row first, because loading the book leaves one selected.
    w.Cmd_DEL.user_click();
    EXPECT_EQ(w.Lst_ADR.ListCount(), 1);
    w.Lst_ADR.ListIndex(-1);
    w.Cmd_DEL.user_click(); // nothing selected: nothing removed
    // With no row selected EDIT does not start: the frame keeps its neutral caption.
    w.Cmd_EDIT.user_click();
    EXPECT_EQ(w.Lst_ADR.ListCount(), 1);
    EXPECT_EQ(w.Frame_Address.Caption(), "ADDRESS :");
    w.Lst_ADR.ListIndex(0);
    w.Cmd_DEL.user_click();
    EXPECT_FALSE(w.Cmd_DEL.Enabled());
    EXPECT_FALSE(w.Cmd_EDIT.Enabled());
    w.Cmd_OK.user_click();
    mailer().Cmd_DONE.user_click();
    EXPECT_EQ(read("CONFIG/DEFAULT.adr"), file);
}

// With no DEFAULT.adr on disk no book is in use. The first ACCEPT creates the file and sets
// adr_book in memory; O K of the preferences then puts that path into EMAIL.CFG.
TEST_F(MailerTest, AcceptWithoutABookWritesTheDefaultAndOkStoresIt) {
    write("CONFIG\\EMAIL.CFG", kCfg);
    open();
    EXPECT_EQ(fman().adr_book, "");
    book().Cmd_NEW.user_click();
    // A blank name is accepted; its 30 columns are stored as spaces.
    book().Txt_ADRIN(1).Text("ops@example.org");
    book().Cmd_ACC.user_click();
    EXPECT_EQ(fman().adr_book, path("CONFIG/DEFAULT.adr"));
    EXPECT_EQ(read("CONFIG/DEFAULT.adr"), Record("", "ops@example.org", "") + "\r\n");
    pref().Cmd_OK.user_click();
    // The line ends on both sides make the match a whole line, so the empty ADDRESSBOOK line of
    // kCfg cannot satisfy it.
    EXPECT_NE(
        read("CONFIG/EMAIL.CFG").find("\r\nADDRESSBOOK=" + path("CONFIG/DEFAULT.adr") + "\r\n"),
        std::string::npos);
}

// A chosen book that does not exist becomes the target of the next ACCEPT and keeps the rows on
// show, while one that exists but is empty clears the list.
TEST_F(MailerTest, OpeningMissingOrEmptyBooks) {
    write("CONFIG\\DEFAULT.adr", Record("A", "a@x.org", "") + "\r\n");
    write("CONFIG\\EMPTY.ADR", "");
    open();
    host_.queue_file(path("CONFIG/NEW.ADR"));
    mailer().mnu_OpenADR.user_click();
    // Stops the test here if no dialog was shown, since back() needs an element.
    ASSERT_FALSE(host_.file_dialogs().empty());
    EXPECT_EQ(host_.file_dialogs().back().title, "Open Adress Book File ..");
    EXPECT_EQ(host_.file_dialogs().back().file_name, "Default.adr");
    EXPECT_EQ(book().Lst_ADR.ListCount(), 1); // the rows stay
    EXPECT_FALSE(book().Cmd_DEL.Enabled());
    EXPECT_FALSE(book().Cmd_EDIT.Enabled());
    book().Cmd_NEW.user_click();
    book().Txt_ADRIN(0).Text("B");
    book().Cmd_ACC.user_click(); // all rows go into the new book
    EXPECT_EQ(read("CONFIG/NEW.ADR"),
              Record("A", "a@x.org", "") + "\r\n" + Record("B", "", "") + "\r\n");

    host_.queue_file(path("CONFIG/EMPTY.ADR"));
    mailer().mnu_OpenADR.user_click();
    EXPECT_EQ(book().Lst_ADR.ListCount(), 0);
    EXPECT_FALSE(book().Cmd_DEL.Enabled());
    EXPECT_FALSE(book().Cmd_EDIT.Enabled());
}

TEST(MailSettings, RecordAndFieldText) {
    std::vector<std::string> texts = {"  Ops  ", "ops@example.org", std::string(31, 'n')};
    // The round trip trims "  Ops  " to "Ops" and cuts 31 n to the 30 of the third field.
    const std::string rec = planner::Address_Record(texts, planner::kBuiltinLayout, 3, 100);
    EXPECT_EQ(rec.size(), 100u);
    EXPECT_EQ(planner::Field_Text(rec, planner::kBuiltinLayout, 0, 100), "Ops");
    EXPECT_EQ(planner::Field_Text(rec, planner::kBuiltinLayout, 2, 100), std::string(30, 'n'));
    // The second field starts at column 31, past the end of a five-character line: the result is
    // empty, not an error.
    EXPECT_EQ(planner::Field_Text("short", planner::kBuiltinLayout, 1, 100), "");
    EXPECT_TRUE(planner::Is_Address_Book_Name("C:\\x\\Default.adr"));
    EXPECT_FALSE(planner::Is_Address_Book_Name("XVK.INI"));
    // The letters alone are not enough; the name needs the extension with its dot.
    EXPECT_FALSE(planner::Is_Address_Book_Name("adr"));
}

} // namespace
