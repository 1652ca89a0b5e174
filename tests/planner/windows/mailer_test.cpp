/*
 * Tests what the mailer window sends and how its boxes are filled. Address-book rows picked
 * through TO/CC and files appended by ADD FILE supply the recipients, subject and text; SEND
 * checks them, hands them over with the preferences' server and sender, and shows the outcome in
 * the status label. Most cases use the fixture's recorder and inspect calls_, while open(false)
 * sends through the real mail library to a local SMTP sink. Modal actions and file answers are
 * queued before the click that uses them.
 */
#include "tests/planner/windows/mailer_fixture.h"

#include "tests/support/smtp_sink.h"

namespace {

using mailer_test::MailerTest;
using mailer_test::Record;

TEST_F(MailerTest, SendChecksComeInOrder) {
    struct Case {
        const char *to, *from, *smtp, *subject, *text, *box;
    };
    // Each row leaves the later boxes empty, so the text shown tells which check came first:
    // recipient, sender, server, subject, mail text. The second row has a good recipient and fails
    // on the sender with the same words. The address check asks for little: a lone "@" passes.
    const Case cases[] = {
        {"ops", "d@x.org", "", "", "", "Incomplete Email Adress!   "},
        {"ops@x.org", "dispatch", "", "", "", "Incomplete Email Adress!   "},
        {"@", "@", "", "", "", "Missing Out-Server SMTP..!   "},
        {"ops@x.org", "d@x.org", "localhost", "", "", "Missing Subject..!   "},
        {"ops@x.org", "d@x.org", "localhost", "S", "", "Missing Email-Text..!   "},
    };
    auto& m = open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        host_.clear_events();
        // Boxes are counted from here, so that the click must add exactly one.
        const auto shown = host_.boxes().size();
        m.Txt_TO.Text(c.to);
        pref().Txt_FROM.Text(c.from);
        pref().Txt_SMTP.Text(c.smtp);
        m.Txt_SUBJ.Text(c.subject);
        m.Txt_MAIL.Text(c.text);
        m.Cmd_SEND.user_click();
        ASSERT_EQ(host_.boxes().size(), shown + 1);
        EXPECT_EQ(host_.boxes().back().text, c.box);
        EXPECT_EQ(host_.boxes().back().title, "EMAIL ERROR!");
        EXPECT_EQ(m.Txt_TO.Text(), c.to); // the boxes keep their texts
    }
    // No failed check got as far as the sender.
    EXPECT_TRUE(calls_.empty());
}

TEST_F(MailerTest, SendHandsTheBoxesOverAndShowsTheResult) {
    // The file sets port and flags alone; complete_message() supplies sender and server through
    // the boxes.
    write("CONFIG\\EMAIL.CFG", "PORT=2526\r\nFLAGS=7\r\n");
    auto& m = open();
    complete_message();
    m.Txt_TO.Text(" ops@example.org ");
    m.Cmd_SEND.user_click();
    ASSERT_EQ(calls_.size(), 1u);
    const auto& c = calls_[0];
    EXPECT_EQ(c.server, "localhost");
    EXPECT_EQ(c.port, 2526);
    EXPECT_EQ(c.flags, 7);
    // An empty user or password is handed over as one NUL character, not as an empty text. The
    // length is spelled out because a "\0" literal would compare as empty.
    EXPECT_EQ(c.user, std::string(1, '\0'));
    EXPECT_EQ(c.password, std::string(1, '\0'));
    EXPECT_EQ(c.to, " ops@example.org "); // as it stands, not trimmed
    EXPECT_EQ(m.Lbl_STATUS.Caption(), "EMAIL sent!");
    EXPECT_TRUE(m.Pic_SEND.Enabled());

    // A result other than 0 is a failure: its number goes into the status, and the subject stays
    // for another try.
    result_ = 5;
    m.Cmd_SEND.user_click();
    EXPECT_EQ(m.Lbl_STATUS.Caption(), "EMAIL NOT sent! [Returned Error Value : 5]");
    EXPECT_EQ(m.Txt_SUBJ.Text(), "KLAX-ED_045");
    m.Txt_TO.Text("crew@example.org"); // any change of the recipients empties the status
    EXPECT_EQ(m.Lbl_STATUS.Caption(), "");
}

TEST_F(MailerTest, ThroughTheSinkSentAndRefused) {
    for (auto mode :
         {travenor::testing::SinkMode::Accept, travenor::testing::SinkMode::RefuseRcpt}) {
        travenor::testing::SmtpSink sink({mode});
        // The sink has to be started before EMAIL.CFG is written, since its port goes into the
        // file; 0 means it did not start.
        const int port = sink.start();
        ASSERT_NE(port, 0);
        write("CONFIG\\EMAIL.CFG", "AUTHOR=dispatch@example.org\r\nPORT=" + std::to_string(port) +
                                       "\r\nSMTP=127.0.0.1\r\n");
        // On the second pass open() would replace the program while the first mailer still lives.
        mailer_.reset();
        auto& m = open(false);
        m.Txt_TO.Text("Ops Desk <ops@example.org>");
        m.Txt_SUBJ.Text("KLAX-ED_045");
        m.Txt_MAIL.Text("PLAN\r\n");
        m.Cmd_SEND.user_click();
        if (mode == travenor::testing::SinkMode::Accept) {
            EXPECT_EQ(m.Lbl_STATUS.Caption(), "EMAIL sent!");
            ASSERT_EQ(sink.messages().size(), 1u);
            // The display name stays out of the SMTP envelope: the server is given the bare
            // address in angle brackets.
            EXPECT_EQ(sink.messages()[0].rcpt_to, std::vector<std::string>{"<ops@example.org>"});
        } else {
            // The address the server refused is named.
            EXPECT_EQ(m.Lbl_STATUS.Caption(),
                      "EMAIL NOT sent! [Returned Error Value : 55] Refused : ops@example.org");
        }
    }
}

// SEND takes the port from the stored setting but the server from the preferences box as it
// stands. CANCEL therefore drops the typed 587 and keeps 2525, while the typed server is used.
TEST_F(MailerTest, PreferencesCancelKeepsThePortButNotTheServer) {
    write("CONFIG\\EMAIL.CFG", "PORT=2525\r\nSMTP=mail.example.org\r\n");
    auto& m = open();
    complete_message();
    // Replaces the "localhost" of complete_message(); the modal window below changes it once more,
    // and the last text is the one sent.
    pref().Txt_SMTP.Text("typed.example.org");
    host_.queue_modal([&](ui::Form&) {
        pref().Txt_PORT.Text("587");
        pref().Txt_SMTP.Text("other.example.org");
        pref().Cmd_CANCEL.user_click();
    });
    m.mnu_SaveDef.user_click();
    m.Cmd_SEND.user_click();
    ASSERT_EQ(calls_.size(), 1u);
    EXPECT_EQ(calls_[0].port, 2525);
    EXPECT_EQ(calls_[0].server, "other.example.org");
}

// A picked row is appended to what the box already holds, after a comma. A row without a name
// gives the bare address, and one without an address gives the name with empty brackets.
TEST_F(MailerTest, ToCcBuildsEntriesFromTheSelectedRow) {
    write("CONFIG\\DEFAULT.adr", Record("Ops Desk", "ops@example.org", "") + "\r\n" +
                                     Record("", "crew@example.org", "no name") + "\r\n" +
                                     Record("Captain", "", "") + "\r\n");
    write("CONFIG\\EMAIL.CFG", mailer_test::kCfg);
    auto& m = open();
    struct Pick {
        int row;
        const char* to;
    };
    // The expected texts add up, since the box is not cleared between picks; the rows are taken as
    // 1, 0, 2 to show that the order of picking counts.
    const Pick picks[] = {{1, "crew@example.org"},
                          {0, "crew@example.org, Ops Desk <ops@example.org>"},
                          {2, "crew@example.org, Ops Desk <ops@example.org>, Captain <>"}};
    for (const auto& p : picks) {
        host_.queue_modal([&](ui::Form&) {
            book().Lst_ADR.ListIndex(p.row);
            book().Cmd_OK.user_click();
        });
        m.Cmd_TO.user_click();
        EXPECT_EQ(m.Txt_TO.Text(), p.to);
    }
    // CANCEL, the close box, and O K with no row selected add nothing.
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(way);
        host_.queue_modal([&](ui::Form&) {
            if (way == 0) book().Cmd_CANCEL.user_click();
            if (way == 1) book().user_close();
            if (way == 2) {
                book().Lst_ADR.ListIndex(-1);
                book().Cmd_OK.user_click();
            }
        });
        m.Cmd_TO.user_click();
        // However the book was closed, the recipient box is usable again and the book stays
        // loaded, which the next round relies on.
        EXPECT_TRUE(m.Txt_TO.Enabled());
        EXPECT_EQ(m.Txt_TO.Text(), picks[2].to);
        EXPECT_TRUE(book().Loaded());
    }
}

// ADD FILE appends the text line by line, ending each with CR LF, and fills an empty subject with
// the file name up to its dot.
TEST_F(MailerTest, AddFileAppendsLinesAndNamesTheSubject) {
    write("Flplan\\Outfiles\\KLAXEDDF_123OS.TXT", "LINE 1\r\nLINE 2\r\n");
    write("Flplan\\Outfiles\\NODOT", "THIRD\n");
    // The length is given because the text starts with a NUL, at which a plain literal would end.
    write("Flplan\\Outfiles\\BINARY.BIN", std::string("\x00\x01\xff\r\x1a", 5));
    auto& m = open();
    host_.queue_file(path("Flplan/Outfiles/KLAXEDDF_123OS.TXT"));
    m.Cmd_ADD.user_click();
    ASSERT_EQ(host_.file_dialogs().size(), 1u);
    const auto& d = host_.file_dialogs()[0];
    EXPECT_EQ(d.title, "Open OUTPUT Text-File for EMAIL ..");
    EXPECT_EQ(d.filter, "Mail Files (*.TXT; *.*)|*.TXT; *.*");
    EXPECT_EQ(d.init_dir, path("Flplan/Outfiles"));
    EXPECT_EQ(m.Txt_SUBJ.Text(), "KLAXEDDF_123OS");
    EXPECT_EQ(m.Txt_MAIL.Text(), "LINE 1\r\nLINE 2\r\n");

    host_.queue_file(path("Flplan/Outfiles/NODOT"));
    m.Cmd_ADD.user_click(); // a subject already there stays
    EXPECT_EQ(m.Txt_SUBJ.Text(), "KLAXEDDF_123OS");
    // The file ends its line with a bare LF; in the box it is CR LF.
    EXPECT_EQ(m.Txt_MAIL.Text(), "LINE 1\r\nLINE 2\r\nTHIRD\r\n");

    // No value stands for a cancelled dialog.
    host_.queue_file(std::nullopt);
    m.Cmd_ADD.user_click(); // Cancel changes nothing
    EXPECT_EQ(m.Txt_MAIL.Text(), "LINE 1\r\nLINE 2\r\nTHIRD\r\n");

    m.Txt_SUBJ.Text("");
    host_.queue_file(path("Flplan/Outfiles/NODOT"));
    m.Cmd_ADD.user_click(); // no "." in the name: the whole name
    EXPECT_EQ(m.Txt_SUBJ.Text(), "NODOT");
    host_.queue_file(path("Flplan/Outfiles/BINARY.BIN"));
    m.Cmd_ADD.user_click();
    // THIRD appears twice because NODOT was added twice, the second time to test the subject.
    const std::string before = "LINE 1\r\nLINE 2\r\nTHIRD\r\nTHIRD\r\n";
    EXPECT_EQ(m.Txt_MAIL.Text().compare(0, before.size(), before), 0);
    // NUL and 0xFF pass unchanged, and the lone CR comes out as CR LF. The comparison stops there,
    // before the file's last byte.
    EXPECT_EQ(m.Txt_MAIL.Text().substr(before.size(), 5), std::string("\x00\x01\xff\r\n", 5));
    host_.queue_file(path("Flplan/Outfiles/MISSING.TXT"));
    m.Cmd_ADD.user_click(); // a file that cannot be read is said, and changes nothing
    // The list holds this one box, so the earlier additions and the cancelled dialog showed none.
    EXPECT_EQ(boxes(), std::vector<std::string>{"Can not open File MISSING.TXT (missing) !   "});
    EXPECT_EQ(m.Txt_MAIL.Text().compare(0, before.size(), before), 0);

    m.Cmd_CLR_Mail.user_click();
    // Joined, the three texts are empty just when each of them is.
    EXPECT_EQ(m.Txt_MAIL.Text() + m.Txt_SUBJ.Text() + m.Txt_TO.Text(), "");
}

// An address-book entry named "Surname, Name" (or with any character that would split or end
// the entry) is quoted by TO/CC and reaches the server as one recipient; an entry that holds no
// address is named when the send is refused.
TEST_F(MailerTest, ANameWithACommaIsQuotedAndSentAsOneRecipient) {
    write("CONFIG\\DEFAULT.adr", Record("M\xFCller, Zo\xEB", "zm@example.org", "") + "\r\n" +
                                     Record("Ops Desk", "ops@example.org", "") + "\r\n" +
                                     Record("Say \"Hi\"", "hi@example.org", "") + "\r\n");
    write("CONFIG\\EMAIL.CFG", mailer_test::kCfg);
    travenor::testing::SmtpSink sink;
    const int port = sink.start();
    ASSERT_NE(port, 0);
    auto& m = open(false);
    for (int row : {0, 1, 2}) {
        host_.queue_modal([&](ui::Form&) {
            book().Lst_ADR.ListIndex(row);
            book().Cmd_OK.user_click();
        });
        m.Cmd_TO.user_click();
    }
    // Quotes are added where the name needs them: around the comma, and around inner quotes, which
    // also get a backslash. "Ops Desk" stays bare.
    EXPECT_EQ(m.Txt_TO.Text(),
              "\"M\xFCller, Zo\xEB\" <zm@example.org>, Ops Desk <ops@example.org>, "
              "\"Say \\\"Hi\\\"\" <hi@example.org>");
    m.Txt_SUBJ.Text("KLAX-ED_045");
    m.Txt_MAIL.Text("PLAN\r\n");
    pref().Txt_SMTP.Text("127.0.0.1");
    // Set directly, since the sink's port is known only at run time and kCfg names 2525.
    fman().mail_port = port;
    m.Cmd_SEND.user_click();
    EXPECT_EQ(m.Lbl_STATUS.Caption(), "EMAIL sent!");
    // Waits for the message to be recorded before its recipients are read; one message carries all
    // three.
    ASSERT_TRUE(sink.wait_for(1, 5));
    EXPECT_EQ(
        sink.messages()[0].rcpt_to,
        (std::vector<std::string>{"<zm@example.org>", "<ops@example.org>", "<hi@example.org>"}));
    // Typed without quotes, the comma splits the name off its address: the part is named.
    m.Txt_TO.Text("M\xFCller, Zo\xEB <zm@example.org>");
    m.Cmd_SEND.user_click();
    EXPECT_EQ(m.Lbl_STATUS.Caption(),
              "EMAIL NOT sent! [Returned Error Value : 1005] Refused : M\xFCller");
    // Still the one message from before: the valid second part was not sent on its own.
    EXPECT_EQ(sink.messages().size(), 1u);
}

// Loading the mailer also loads the address book and the preferences, both hidden; DONE has to
// unload all three.
TEST_F(MailerTest, DoneUnloadsTheThreeWindows) {
    auto& m = open();
    EXPECT_TRUE(book().Loaded());
    EXPECT_TRUE(pref().Loaded());
    EXPECT_FALSE(book().Visible());
    // The window ends 800 below the status label.
    EXPECT_EQ(m.Height(), m.Lbl_STATUS.Top() + m.Lbl_STATUS.Height() + 800);
    m.Cmd_DONE.user_click();
    EXPECT_FALSE(m.Loaded());
    EXPECT_FALSE(book().Loaded());
    EXPECT_FALSE(pref().Loaded());
}

} // namespace
