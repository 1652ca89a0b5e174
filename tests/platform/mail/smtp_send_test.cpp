// The mail library against the test SMTP sink on 127.0.0.1.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/mail/smtp_send.h"
#include "tests/support/smtp_sink.h"

namespace {

using namespace platform::mail;
using travenor::testing::SinkMode;
using travenor::testing::SinkOptions;
using travenor::testing::SmtpSink;

// One NUL character, which as user name means no login, just like an empty string. It is built by
// count because a plain "\0" literal would convert to an empty string.
const std::string nul(1, '\0');

// Sends to the sink without a login and from a fixed sender, so a test names just what it varies.
std::int32_t send(const SmtpSink& sink, std::string_view user, std::string_view to,
                  std::string_view subject, std::string_view text, Limits limits = {5, 5}) {
    return send_smtp_mail("127.0.0.1", sink.port(), 0, user, nul, "Dispatch <dispatch@example.org>",
                          to, subject, text, limits);
}

// Tells whether a command beginning with the word reached the sink, so "MAIL" also matches "MAIL
// FROM:...". The commands are held in a local variable so that begin and end belong to the same
// container.
bool saw(const SmtpSink& sink, const std::string& word) {
    const auto cmds = sink.all_commands();
    return std::any_of(cmds.begin(), cmds.end(), [&](const std::string& c) {
        return c.size() >= word.size() && c.compare(0, word.size(), word) == 0;
    });
}

std::string body_of(const std::string& data) {
    return data.substr(data.find("\r\n\r\n") + 4);
}

TEST(SmtpSend, TwoRecipientsSubjectAndTextArrive) {
    SmtpSink sink;
    ASSERT_NE(sink.start(), 0);
    // In SMTP a line with a single dot ends the message, so a leading dot is doubled on the way
    // and taken off again by the receiver. Lines with one and with two leading dots show that
    // neither is lost or added.
    const std::string text = "Caf\xE9 ready\r\n.dot at the start\r\n..two dots\nend";
    ASSERT_EQ(send(sink, nul, "Ops Desk <ops@example.org>, crew@example.org", "KLAX-ED_045", text),
              0);
    // Must come before the message is read: the assertion ends the test if none arrived, so at(0)
    // is not reached without one.
    ASSERT_TRUE(sink.wait_for(1, 5));
    const auto m = sink.messages().at(0);
    EXPECT_EQ(m.mail_from, "<dispatch@example.org>");
    EXPECT_EQ(m.rcpt_to, (std::vector<std::string>{"<ops@example.org>", "<crew@example.org>"}));
    EXPECT_NE(m.data.find("\r\nSubject: KLAX-ED_045\r\n"), std::string::npos);
    EXPECT_NE(m.data.find("\r\nTo: Ops Desk <ops@example.org>, crew@example.org\r\n"),
              std::string::npos);
    EXPECT_NE(m.data.find("\r\nContent-Type: text/plain; charset=windows-1252\r\n"),
              std::string::npos);
    EXPECT_EQ(body_of(m.data), "Caf\xE9 ready\r\n.dot at the start\r\n..two dots\r\nend\r\n");
}

TEST(SmtpSend, RefusedRecipientIsAnError) {
    SmtpSink sink({SinkMode::RefuseRcpt});
    ASSERT_NE(sink.start(), 0);
    const auto rc = send(sink, nul, "ops@example.org", "s", "t");
    EXPECT_NE(rc, 0);
    EXPECT_EQ(rc, 55); // the server's refusal: libcurl's failed send, not one of ours
    // The refusal comes before the message text is sent, so the sink has nothing to keep.
    EXPECT_TRUE(sink.messages().empty());
}

TEST(SmtpSend, SilentServerEndsWithTheTimeOut) {
    SmtpSink sink({SinkMode::Silent});
    ASSERT_NE(sink.start(), 0);
    // 28 is libcurl's code for an operation that timed out. The limits are smaller than the
    // default so that the test ends soon.
    EXPECT_EQ(send(sink, nul, "ops@example.org", "s", "t", {1, 1}), 28);
}

TEST(SmtpSend, LoginOnlyOverTls) {
    for (bool offer : {false, true}) {
        SCOPED_TRACE(offer ? "STARTTLS offered and refused" : "no STARTTLS offered");
        SmtpSink sink({SinkMode::Accept, offer});
        ASSERT_NE(sink.start(), 0);
        // 64 is libcurl's code for a required TLS level that could not be had. It is expected both
        // when the server offers no STARTTLS and when it offers it but refuses the command.
        EXPECT_EQ(send_smtp_mail("127.0.0.1", sink.port(), 0, "pilot", "secret",
                                 "dispatch@example.org", "ops@example.org", "s", "t", {5, 5}),
                  64);
        EXPECT_FALSE(saw(sink, "AUTH"));
        EXPECT_FALSE(saw(sink, "MAIL"));
        // AUTH would carry the password in base64, where this search could not find it, so the
        // check above that no AUTH was sent is needed as well.
        for (const auto& c : sink.all_commands()) EXPECT_EQ(c.find("secret"), std::string::npos);
        EXPECT_EQ(saw(sink, "STARTTLS"), offer);
    }
}

TEST(SmtpSend, NoLoginAsksForStarttlsWhereOffered) {
    for (bool offer : {false, true}) {
        SCOPED_TRACE(offer);
        SmtpSink sink({SinkMode::Accept, offer});
        ASSERT_NE(sink.start(), 0);
        // Without a login TLS is wished for but not required: where the sink offers STARTTLS and
        // refuses it, the mail still goes out. Both forms of an absent user are sent, which makes
        // the two messages counted below.
        for (const std::string& user : {nul, std::string()})
            EXPECT_EQ(send(sink, user, "ops@example.org", "s", "t"), 0);
        EXPECT_EQ(saw(sink, "STARTTLS"), offer);
        EXPECT_FALSE(saw(sink, "AUTH"));
        EXPECT_EQ(sink.messages().size(), 2u);
    }
}

TEST(SmtpSend, LineBreaksCannotAddHeadersOrRecipients) {
    SmtpSink sink;
    ASSERT_NE(sink.start(), 0);
    ASSERT_EQ(send(sink, nul, "Ops <ops@example.org>\r\nBcc: spy@evil.example",
                   "Plan\r\nBcc: spy@evil.example", "t"),
              0);
    ASSERT_TRUE(sink.wait_for(1, 5));
    const auto m = sink.messages().at(0);
    // The address inside the header text must not become a second RCPT command, whatever the To
    // header shows.
    EXPECT_EQ(m.rcpt_to, std::vector<std::string>{"<ops@example.org>"});
    EXPECT_NE(m.data.find("\r\nTo: Ops <ops@example.org>  Bcc: spy@evil.example\r\n"),
              std::string::npos);
    EXPECT_NE(m.data.find("\r\nSubject: Plan  Bcc: spy@evil.example\r\n"), std::string::npos);
    // The text may stand within the To and Subject lines, but no line may begin with it.
    EXPECT_EQ(m.data.find("\r\nBcc:"), std::string::npos);
}

TEST(SmtpSend, RefusedInputNeverConnects) {
    SmtpSink sink;
    // The sink really listens, so a connection made in spite of a refusal would leave commands
    // behind for the last check to find.
    ASSERT_NE(sink.start(), 0);
    const auto p = sink.port();
    struct Case {
        const char* server;
        int port;
        const char* to;
        std::int32_t rc;
    };
    // Ports run from 1 to 65535, so 0, 65536 and a negative number are refused. Each row has one
    // fault, with the other values good, so the code returned can come from that fault alone. In a
    // URL, which is how libcurl is given its server, "/" would end the host and "@" would end a
    // user name.
    const Case cases[] = {
        {"127.0.0.1", 0, "ops@example.org", mail_bad_port},
        {"127.0.0.1", 65536, "ops@example.org", mail_bad_port},
        {"127.0.0.1", -25, "ops@example.org", mail_bad_port},
        {"", p, "ops@example.org", mail_bad_server},
        {"127.0.0.1/x", p, "ops@example.org", mail_bad_server},
        {"user@127.0.0.1", p, "ops@example.org", mail_bad_server},
        {"127.0.0.1", p, " ; ,", mail_no_recipient},
        {"127.0.0.1", p, "Ops <ops@example.org", mail_bad_recipient},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.server) + " " + std::to_string(c.port) + " " + c.to);
        EXPECT_EQ(send_smtp_mail(c.server, c.port, 0, nul, nul, "dispatch@example.org", c.to, "s",
                                 "t", {5, 5}),
                  c.rc);
    }
    EXPECT_TRUE(sink.all_commands().empty());
}

TEST(SmtpSend, ServerNames) {
    // Blanks around a name are allowed but not within it, and an IPv6 address needs both brackets.
    // A port is refused here because it is passed as a value of its own.
    for (const char* ok : {"localhost", " smtp.example.org ", "127.0.0.1", "[::1]", "mail_1.x"})
        EXPECT_TRUE(valid_server(ok)) << ok;
    for (const char* bad : {"", "  ", "a b", "host:25", "host/path", "-x", "[::1", "h\r\nx"})
        EXPECT_FALSE(valid_server(bad)) << bad;
}

#ifdef SMTP_SINK_EXE
// The sink as a program: it prints its port, and the file it writes holds what was sent, with
// the date and message id (which differ on each send) taken out.
std::string through_sink_program(std::string_view from, std::string_view to,
                                 std::string_view subject, std::string_view text) {
    namespace fs = std::filesystem;
    // The process id keeps test programs that run at the same time out of each other's folder. A
    // folder left by an earlier process with the same id is removed first.
    const fs::path dir =
        fs::temp_directory_path() / ("smtp_sink_test_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // popen hands the command to a shell, so the paths are quoted to stay one word each. With a
    // count of 1 the sink ends by itself after the message, which pclose below waits for.
    const std::string cmd =
        std::string("'") + SMTP_SINK_EXE + "' --count 1 --seconds 20 '" + dir.string() + "'";
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return "(no sink)";
    int port = 0;
    // Reading blocks until the sink has printed its port. If no number comes, port 0 makes the
    // send fail with mail_bad_port instead of reaching some other server.
    if (std::fscanf(p, "%d", &port) != 1) port = 0;
    EXPECT_EQ(send_smtp_mail("127.0.0.1", port, 0, nul, nul, from, to, subject, text, {5, 5}), 0);
    // Comes before the file is read: once the sink has ended, the file is complete. The status 0
    // also shows that it ended normally.
    EXPECT_EQ(::pclose(p), 0);
    std::ifstream f(dir / "message-1.txt", std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    std::string got = s.str();
    for (const std::string name : {"Date", "Message-ID"}) {
        const auto at = got.find("\r\n" + name + ": ");
        EXPECT_NE(at, std::string::npos) << name;
        // Erases from the start of the header line through its own line break. For "\r\nDate:
        // X\r\n" at 0 the next break is at 9, so 9 characters go from position 2: 7 of text and 2
        // of break.
        if (at != std::string::npos) got.erase(at + 2, got.find("\r\n", at + 2) - at);
    }
    fs::remove_all(dir);
    return got;
}

TEST(SmtpSinkProgram, WritesTheMessageItReceived) {
    // The file holds the envelope commands, an empty line and then the message. The leading dot of
    // ".end" is single again.
    EXPECT_EQ(through_sink_program("dispatch@example.org",
                                   "Ops Desk <ops@example.org>, crew@example.org", "KLAX-ED_045",
                                   "Fuel 12345\r\n.end"),
              "MAIL FROM:<dispatch@example.org>\r\n"
              "RCPT TO:<ops@example.org>\r\n"
              "RCPT TO:<crew@example.org>\r\n"
              "\r\n"
              "From: dispatch@example.org\r\n"
              "To: Ops Desk <ops@example.org>, crew@example.org\r\n"
              "Subject: KLAX-ED_045\r\n"
              "MIME-Version: 1.0\r\n"
              "Content-Type: text/plain; charset=windows-1252\r\n"
              "Content-Transfer-Encoding: 8bit\r\n"
              "\r\n"
              "Fuel 12345\r\n"
              ".end\r\n");
}

// Quoted-printable back to bytes: soft line breaks removed, "=XX" made the byte.
std::string from_quoted_printable(const std::string& s) {
    // Each encoded group is three characters long: the branch skips two and the loop's own step
    // the third. "=E9" is read as hexadecimal 233 and stored as that one byte.
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '=') {
            out += s[i];
        } else if (s.compare(i + 1, 2, "\r\n") == 0) {
            i += 2;
        } else {
            out += static_cast<char>(std::stoi(s.substr(i + 1, 2), nullptr, 16));
            i += 2;
        }
    }
    return out;
}

TEST(SmtpSinkProgram, NamesAreEncodedHeadersFoldedAndALongLineQuotedPrintable) {
    // A line of 1,200 characters: over the 998 octets a line of a message may hold.
    std::string long_line = "\xE9";
    while (long_line.size() < 1200) long_line += "0123456789";
    // The loop grows from 1 in steps of 10 and stops at 1201, so the last digit is cut off.
    long_line.resize(1200);
    const std::string text = "Fuel = 12345 \r\n" + long_line + "\r\n.end";
    const std::string got = through_sink_program(
        "Zo\xE9 Durand <zoe@example.org>",
        "Jos\xE9 <jose@example.org>, Ops Desk <ops@example.org>, crew.one@example.org, "
        "crew.two@example.org, \"Fran\xE7ois\" <fr@example.org>",
        "KLAX-ED_045", text);
    // The first empty line ends the envelope part, so the search starts behind it to find the one
    // that ends the headers.
    const auto head_end = got.find("\r\n\r\n", got.find("\r\n\r\n") + 4);
    ASSERT_NE(head_end, std::string::npos);
    // The first To line has 77 characters, and the next address would take it past 78. The second
    // has 74 and breaks between the encoded name and its address.
    EXPECT_EQ(got.substr(0, head_end + 4),
              "MAIL FROM:<zoe@example.org>\r\n"
              "RCPT TO:<jose@example.org>\r\n"
              "RCPT TO:<ops@example.org>\r\n"
              "RCPT TO:<crew.one@example.org>\r\n"
              "RCPT TO:<crew.two@example.org>\r\n"
              "RCPT TO:<fr@example.org>\r\n"
              "\r\n"
              "From: =?windows-1252?Q?Zo=E9_Durand?= <zoe@example.org>\r\n"
              "To: =?windows-1252?Q?Jos=E9?= <jose@example.org>, Ops Desk <ops@example.org>,\r\n"
              " crew.one@example.org, crew.two@example.org, =?windows-1252?Q?Fran=E7ois?=\r\n"
              " <fr@example.org>\r\n"
              "Subject: KLAX-ED_045\r\n"
              "MIME-Version: 1.0\r\n"
              "Content-Type: text/plain; charset=windows-1252\r\n"
              "Content-Transfer-Encoding: quoted-printable\r\n"
              "\r\n");
    const std::string body = got.substr(head_end + 4);
    // Each encoded line holds at most 75 characters and its soft break "=".
    EXPECT_EQ(body.substr(0, 97), "Fuel =3D 12345=20\r\n"
                                  "=E9012345678901234567890123456789012345678901234567890"
                                  "123456789012345678901=\r\n");
    for (std::size_t at = 0, end; at < body.size(); at = end + 2) {
        end = body.find("\r\n", at);
        // Unlike the header part, the body must end with a line break, so a line without one is an
        // error.
        ASSERT_NE(end, std::string::npos);
        EXPECT_LE(end - at, 76u) << body.substr(at, end - at);
        // The cast matters where char is signed: E9 would be negative there and pass as less than
        // 128.
        for (std::size_t i = at; i < end; ++i)
            EXPECT_LT(static_cast<unsigned char>(body[i]), 128) << body.substr(at, end - at);
    }
    EXPECT_EQ(from_quoted_printable(body), text + "\r\n");
}
#endif

} // namespace
