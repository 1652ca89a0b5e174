// The mail library: one plain-text message sent by SMTP through the user's server, in one call
// that blocks until the server has taken the message, refused it or a time-out ended the dialogue.
//
// TLS: on port 465 the connection is TLS from the start. Otherwise a login (a user name other
// than empty or the single NUL of an empty box) happens only after STARTTLS; a server that does
// not offer it, or refuses it, ends the send with 64 before any credential is sent. Without a
// login STARTTLS is used when the server offers it and the message goes in the clear when it
// does not. Server certificates are always verified against the system's trust store.
//
// Header fields never carry a line break: CR and LF in the sender, the recipients or the subject
// become blanks. Recipients are split at ";" and "," outside quoted display names; the address
// inside "<...>" goes into the envelope, every entry into the one To header. The text is
// Windows-1252 and is declared so.
//
// `flags` is carried for the callers' settings and has no meaning yet: every value sends alike.
// Nothing of the arguments (least of all the password) is logged or kept after the call.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/mail/message.h"

namespace platform::mail {

struct Limits {
    long connect_seconds = 30; // to reach the server
    long stall_seconds = 60;   // for each answer of the server and for a stalled upload
};

// Returns 0 when the server accepted the message, else an error value (see MailError). When the
// send fails on a recipient, `refused` (if given) receives it: the entry as typed when it is no
// address (mail_bad_recipient), or the address the server refused; else it is left empty.
std::int32_t send_smtp_mail(std::string_view server, std::int32_t port, std::int32_t flags,
                            std::string_view user, std::string_view password,
                            std::string_view sender, std::string_view recipients,
                            std::string_view subject, std::string_view text,
                            const Limits& limits = Limits{}, std::string* refused = nullptr);

// True when `server` (blanks around it trimmed) is a host name, an IPv4 address or a bracketed
// IPv6 address, and nothing else that could change where the connection goes.
bool valid_server(std::string_view server);

} // namespace platform::mail
