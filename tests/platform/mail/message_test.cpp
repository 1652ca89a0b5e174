/*
 * Checks how a mail is put together before it is sent: a recipient text is split into bare
 * addresses, display names are quoted or encoded, and build_message turns the parts into an
 * envelope plus the finished header and body text. The tests that build a message pass the same
 * fixed stamp, so the text is the same on each run, and then cut single headers or the body out of
 * it. Return code 0 means success, and the mail_ constants tell the refusals apart.
 */
#include <gtest/gtest.h>

#include "platform/mail/message.h"

namespace {

using namespace platform::mail;

// Fixed so that the two headers made from it can be compared literally: the number becomes "Fri,
// 15 Jan 2027 08:00:00 +0000" in Date, and both parts stand in Message-ID.
const Stamp stamp{1800000000, "abc123"};

// Gives the rest of the line after "name: ", or "(none)". The name must follow a line break, so
// the first header of a message is not found this way, and of a folded header only its first line
// comes back.
std::string header(const std::string& data, const std::string& name) {
    const auto at = data.find("\r\n" + name + ": ");
    if (at == std::string::npos) return "(none)";
    // Skips the line break, the name and the colon with its blank: for "To" that is 2 + 2 + 2 = 6
    // characters past the match.
    const auto from = at + 2 + name.size() + 2;
    return data.substr(from, data.find("\r\n", from) - from);
}

TEST(MailMessage, RecipientsTable) {
    struct Case {
        const char* text;
        std::int32_t rc;
        std::vector<std::string> addresses;
        const char* refused = ""; // the entry a refusal names
    };
    const Case cases[] = {
        {"Ops Desk <ops@example.org>, crew@example.org",
         0,
         {"ops@example.org", "crew@example.org"}},
        {" a@x.org ;; ,b@y.org; ", 0, {"a@x.org", "b@y.org"}},
        {"A <a@x.org>;B < b@y.org >", 0, {"a@x.org", "b@y.org"}},
        // A quoted display name holds separators and brackets of its own.
        {"\"M\xFCller, Zo\xEB\" <zm@example.org>; b@y.org", 0, {"zm@example.org", "b@y.org"}},
        {"\"Ops; Desk <east>\" <ops@example.org>", 0, {"ops@example.org"}},
        {"\"Say \\\"Hi, there\\\"\" <hi@example.org>", 0, {"hi@example.org"}},
        {"", mail_no_recipient, {}},
        {" ; , ;", mail_no_recipient, {}},
        {"Ops <ops@example.org", mail_bad_recipient, {}, "Ops <ops@example.org"},
        {"Ops Desk <>", mail_bad_recipient, {}, "Ops Desk <>"},
        {"Ops Desk", mail_bad_recipient, {}, "Ops Desk"},
        {"a@x.org, b y@x.org", mail_bad_recipient, {}, "b y@x.org"},
        {"@x.org", mail_bad_recipient, {}, "@x.org"},
        {"M\xFCller, Zo\xEB <zm@example.org>", mail_bad_recipient, {}, "M\xFCller"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<std::string> entries, addresses;
        EXPECT_EQ(split_recipients(c.text, entries, addresses), c.rc);
        EXPECT_EQ(addresses, c.addresses);
        EXPECT_EQ(refused_entry(c.text), c.refused);
    }
}

// Blanks alone need no quotes, but commas, angle brackets, quotes, backslashes and dots do. Inside
// the quotes a backslash goes before each quote and backslash of the name.
TEST(MailMessage, DisplayNamesAreQuotedWhereTheyWouldSplitTheEntry) {
    const struct {
        const char *name, *quoted;
    } cases[] = {
        {"Ops Desk", "Ops Desk"},
        {"M\xFCller, Zo\xEB", "\"M\xFCller, Zo\xEB\""},
        {"Say \"Hi\"", "\"Say \\\"Hi\\\"\""},
        {"A\\B", "\"A\\\\B\""},
        {"J. Smith", "\"J. Smith\""},
        {"Ops <east>", "\"Ops <east>\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(quoted_display_name(c.name), c.quoted);
        // Quoted, the entry is one recipient with the whole name.
        const std::string entry = quoted_display_name(c.name) + " <o@example.org>";
        std::vector<std::string> entries, addresses;
        ASSERT_EQ(split_recipients(entry, entries, addresses), 0);
        EXPECT_EQ(entries, std::vector<std::string>{entry});
    }
    Message m;
    // In the finished header the quotes are gone: the name is an encoded word, where the comma is
    // "=2C" and the blank "_", so it can no longer be taken for a separator.
    ASSERT_EQ(build_message("d@example.org", "\"M\xFCller, Zo\xEB\" <zm@example.org>", "s", "t",
                            stamp, m),
              0);
    EXPECT_EQ(header(m.data, "To"), "=?windows-1252?Q?M=FCller=2C_Zo=EB?= <zm@example.org>");
}

TEST(MailMessage, HeadersAndBody) {
    Message m;
    ASSERT_EQ(build_message("Dispatch <dispatch@example.org>",
                            "Ops Desk <ops@example.org>, crew@example.org", "KLAX-ED_045",
                            "line 1\r\n.dot line\nbare lf\rbare cr", stamp, m),
              0);
    // The envelope holds bare addresses, while the From and To headers keep the display names.
    EXPECT_EQ(m.envelope.sender, "dispatch@example.org");
    EXPECT_EQ(m.envelope.recipients,
              (std::vector<std::string>{"ops@example.org", "crew@example.org"}));
    EXPECT_EQ(header(m.data, "From"), "Dispatch <dispatch@example.org>");
    EXPECT_EQ(header(m.data, "To"), "Ops Desk <ops@example.org>, crew@example.org");
    EXPECT_EQ(header(m.data, "Subject"), "KLAX-ED_045");
    // Searching backwards from position 0 can match just at the start, so this also proves that
    // Date is the first header, which header() cannot find.
    EXPECT_EQ(m.data.rfind("Date: Fri, 15 Jan 2027 08:00:00 +0000\r\n", 0), 0u);
    EXPECT_EQ(header(m.data, "Message-ID"), "<1800000000.abc123@example.org>");
    EXPECT_EQ(header(m.data, "Content-Type"), "text/plain; charset=windows-1252");
    const auto body = m.data.substr(m.data.find("\r\n\r\n") + 4);
    // A lone line feed and a lone carriage return each become a full line break, and the last line
    // gets one too. The leading dot is not doubled in the built text.
    EXPECT_EQ(body, "line 1\r\n.dot line\r\nbare lf\r\nbare cr\r\n");
}

TEST(MailMessage, LineBreaksInHeaderFieldsBecomeBlanks) {
    Message m;
    // Sender and recipient are both bad here, and the code returned is the sender's.
    ASSERT_EQ(build_message("me@example.org\r\nBcc: spy@evil.example",
                            "ops@example.org\r\nBcc: spy@evil.example",
                            "Plan\r\nBcc: spy@evil.example", "x", stamp, m),
              mail_bad_sender);
    ASSERT_EQ(build_message("me@example.org", "ops@example.org\r\nBcc: spy@evil.example",
                            "Plan\r\nBcc: spy@evil.example", "x", stamp, m),
              mail_bad_recipient);
    // After the comma the injected text is an entry of its own, and its blank makes it no address.
    ASSERT_EQ(build_message("me@example.org", "ops@example.org,\r\nBcc: spy@evil.example",
                            "Plan\r\nBcc: spy@evil.example", "x", stamp, m),
              mail_bad_recipient);
    // With the address in angle brackets the text behind it does not count as address, so the mail
    // is accepted. Carriage return and line feed each turn into a blank, hence the two blanks
    // expected below, and the one at the end is trimmed.
    ASSERT_EQ(build_message("me@example.org", "Ops <ops@example.org>\r\nBcc: spy@x.org\n",
                            "Plan\r\nBcc: spy@x.org", "x", stamp, m),
              0);
    EXPECT_EQ(header(m.data, "Subject"), "Plan  Bcc: spy@x.org");
    EXPECT_EQ(header(m.data, "To"), "Ops <ops@example.org>  Bcc: spy@x.org");
    EXPECT_EQ(header(m.data, "Bcc"), "(none)");
    EXPECT_EQ(m.envelope.recipients, std::vector<std::string>{"ops@example.org"});
}

TEST(MailMessage, NonAsciiSubjectIsEncodedWords) {
    Message m;
    ASSERT_EQ(build_message("me@example.org", "ops@example.org", "Caf\xE9 =?", "x", stamp, m), 0);
    // Besides the byte E9, "=" and "?" must be encoded as "=3D" and "=3F", as they are the marks
    // of the encoded word itself.
    EXPECT_EQ(header(m.data, "Subject"), "=?windows-1252?Q?Caf=E9_=3D=3F?=");
    const std::string longer(200, 'a');
    // Too long for a single line once encoded, so the subject must be spread over several.
    ASSERT_EQ(build_message("me@example.org", "ops@example.org", "\xE9" + longer, "", stamp, m), 0);
    const auto head = m.data.substr(0, m.data.find("\r\n\r\n"));
    // Walks from line break to line break. The header part was cut before its closing break, so
    // the last line ends at head.size(), and next + 2 then ends the loop.
    for (std::size_t at = 0, next; at < head.size(); at = next + 2) {
        next = head.find("\r\n", at);
        if (next == std::string::npos) next = head.size();
        EXPECT_LE(next - at, 78u) << head.substr(at, next - at);
    }
    EXPECT_EQ(m.data.substr(m.data.size() - 4), "\r\n\r\n"); // an empty text is one empty line
}

TEST(MailMessage, DisplayNamesThatAreNotAsciiAreEncodedWords) {
    struct Case {
        const char* entry;
        const char* header;
    };
    // Quotes around a name vanish when it is encoded, and apostrophe and parentheses are encoded
    // along with the letters: "(Ops)" becomes "=28Ops=29". A plain ASCII name or a bare address
    // passes unchanged.
    const Case cases[] = {
        {"Zo\xE9 <z@example.org>", "=?windows-1252?Q?Zo=E9?= <z@example.org>"},
        {"\"Zo\xE9 Durand\" <z@example.org>", "=?windows-1252?Q?Zo=E9_Durand?= <z@example.org>"},
        {"O'Brien (Ops) \xC4 <o@example.org>",
         "=?windows-1252?Q?O=27Brien_=28Ops=29_=C4?= <o@example.org>"},
        {"Ops Desk <ops@example.org>", "Ops Desk <ops@example.org>"},
        {"crew@example.org", "crew@example.org"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        Message m;
        // The same entry serves as sender and recipient, so both headers must be encoded alike.
        ASSERT_EQ(build_message(c.entry, c.entry, "s", "t", stamp, m), 0);
        EXPECT_EQ(header(m.data, "From"), c.header);
        EXPECT_EQ(header(m.data, "To"), c.header);
    }
}

// Every line of the message's header part at most 78 characters.
void expect_short_header_lines(const std::string& data) {
    const auto head = data.substr(0, data.find("\r\n\r\n"));
    for (std::size_t at = 0, next; at < head.size(); at = next + 2) {
        next = head.find("\r\n", at);
        if (next == std::string::npos) next = head.size();
        EXPECT_LE(next - at, 78u) << head.substr(at, next - at);
    }
}

TEST(MailMessage, LongRecipientListIsFoldedAtBlanks) {
    std::string to;
    // Gives 424 characters, far beyond one line. The separator after the last entry leaves an
    // empty entry, which must not count as a thirteenth recipient.
    for (int i = 0; i < 12; ++i)
        to += "Crew Member " + std::to_string(i) + " <crew" + std::to_string(i) + "@example.org>, ";
    Message m;
    ASSERT_EQ(build_message("me@example.org", to, "s", "t", stamp, m), 0);
    expect_short_header_lines(m.data);
    const auto at = m.data.find("\r\nTo: ") + 2;
    std::string unfolded = m.data.substr(at, m.data.find("\r\nSubject: ") - at);
    EXPECT_NE(unfolded.find("\r\n "), std::string::npos);
    // Folding puts a line break before a blank that was already there, so just the two characters
    // of the break are erased and the blank stays.
    for (auto p = unfolded.find("\r\n "); p != std::string::npos; p = unfolded.find("\r\n "))
        unfolded.erase(p, 2);
    EXPECT_EQ(unfolded, "To: " + to.substr(0, to.size() - 2));
    EXPECT_EQ(m.envelope.recipients.size(), 12u);
}

TEST(MailMessage, OnlyABodyLineOverTheLineLimitMakesTheBodyQuotedPrintable) {
    // The limit is 998 characters without the line break: 998 still goes out as "8bit", 999 is the
    // first length that is encoded.
    for (std::size_t length : {998u, 999u, 1200u}) {
        SCOPED_TRACE(length);
        Message m;
        ASSERT_EQ(build_message("me@example.org", "ops@example.org", "s",
                                "short\r\n" + std::string(length, 'x'), stamp, m),
                  0);
        const bool encoded = length > 998;
        EXPECT_EQ(header(m.data, "Content-Transfer-Encoding"),
                  encoded ? "quoted-printable" : "8bit");
        const auto body = m.data.substr(m.data.find("\r\n\r\n") + 4);
        if (!encoded) {
            EXPECT_EQ(body, "short\r\n" + std::string(length, 'x') + "\r\n");
        } else {
            // An encoded line holds 75 characters and the "=" of its soft break, so no run of 76
            // may be left anywhere.
            EXPECT_EQ(body.rfind("short\r\n" + std::string(75, 'x') + "=\r\n", 0), 0u);
            EXPECT_EQ(body.find(std::string(76, 'x')), std::string::npos);
        }
    }
}

TEST(MailMessage, QuotedPrintableTable) {
    struct Case {
        const char* lines;
        const char* encoded;
    };
    // A blank or tab is encoded just before a line break and kept elsewhere; "=" is encoded in any
    // place. The line breaks themselves stay.
    const Case cases[] = {
        {"a=b \t x\r\n", "a=3Db \t x\r\n"}, {"trailing \r\n", "trailing=20\r\n"},
        {"tab\t\r\n", "tab=09\r\n"},        {"Caf\xE9\r\n\r\n", "Caf=E9\r\n\r\n"},
        {".dot\r\n", ".dot\r\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(quoted_printable(c.lines), c.encoded) << c.lines;
}

TEST(MailMessage, SenderMustBeAnAddress) {
    Message m;
    for (const char* from : {"", "dispatch", "Dispatch <dispatch@example.org", "<>"}) {
        SCOPED_TRACE(from);
        EXPECT_EQ(build_message(from, "ops@example.org", "s", "t", stamp, m), mail_bad_sender);
        // The same message object serves all rows, so this also shows that no refusal leaves text
        // in it.
        EXPECT_TRUE(m.data.empty());
    }
}

} // namespace
