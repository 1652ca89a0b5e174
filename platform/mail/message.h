// Building one plain-text mail from the mailer's texts: the envelope (sender and recipients for
// the SMTP dialogue) and the message itself (headers and body with CR LF line ends). No network
// here, so the rules can be tested and fuzzed on their own.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

namespace platform::mail {

// Result values of send_smtp_mail besides 0 (sent). Values below 1000 are libcurl's CURLcode
// (for example 7 no connection, 28 time-out, 55 or 26 a failed upload, 64 TLS required but not
// available, 67 login refused, 55/56 the server closed the line, 60 a certificate that did not
// verify); values from 1000 are ours, for input refused before any connection is made.
enum MailError : std::int32_t {
    mail_sent = 0,
    mail_bad_port = 1001,      // the port lies outside 1-65535
    mail_bad_server = 1002,    // no server, or a server text that is not a host name or address
    mail_bad_sender = 1003,    // no sender address, or one that is not an address
    mail_no_recipient = 1004,  // the recipients text names no address
    mail_bad_recipient = 1005, // an unclosed "<", an empty "<>" or a text that is not an address
    mail_no_curl = 1006,       // the SMTP transfer could not be set up
};

struct Envelope {
    std::string sender;                  // bare address for MAIL FROM
    std::vector<std::string> recipients; // bare addresses for RCPT TO, in the order typed
};

struct Message {
    Envelope envelope;
    std::string data; // headers, a blank line and the body, every line ended by CR LF
};

// What stamps a message: the date header's time (UTC seconds) and the message id's unique part.
struct Stamp {
    std::int64_t utc_seconds = 0;
    std::string unique; // letters and digits only
};

// A header field's text with every CR and LF made a blank, so typed or pasted text cannot start
// another header line.
std::string one_line(std::string_view text);

// The address of one sender or recipient entry: the text inside "<...>" when it has one, else the
// whole entry; blanks around it trimmed. Empty when the entry holds no usable address.
bool entry_address(std::string_view entry, std::string& address);

// Splits a recipients text at ";" and "," outside quoted display names; empty entries are skipped.
// Returns 0 or an error value; on success `entries` holds the trimmed entries as typed and
// `addresses` their addresses.
std::int32_t split_recipients(std::string_view text, std::vector<std::string>& entries,
                              std::vector<std::string>& addresses);

// The first entry of a recipients text (split as above) that holds no usable address, as typed;
// empty when every entry holds one. What a refusal with mail_bad_recipient names.
std::string refused_entry(std::string_view text);

// A display name as a recipient entry takes it: quoted (with "\" before any quote or backslash)
// when it holds a character that would otherwise end or split the entry, such as "," in
// "Surname, Name"; else as it stands.
std::string quoted_display_name(std::string_view name);

// The body with every line end (CR LF, bare CR or bare LF) made CR LF and a CR LF at the end.
std::string body_lines(std::string_view text);

// Lines ended by CR LF as quoted-printable: every byte outside printable ASCII, "=" and a blank
// at a line's end as "=XX", and soft line breaks so that no encoded line exceeds 76 characters.
std::string quoted_printable(std::string_view lines);

// "Tue, 15 Dec 2026 12:53:21 +0000"
std::string date_header(std::int64_t utc_seconds);

// Builds the envelope and the message text. Returns 0, or an error value and leaves `out` empty.
std::int32_t build_message(std::string_view sender, std::string_view recipients,
                           std::string_view subject, std::string_view text, const Stamp& stamp,
                           Message& out);

} // namespace platform::mail
