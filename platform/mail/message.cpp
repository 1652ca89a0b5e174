#include "platform/mail/message.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace platform::mail {

namespace {

bool is_blank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && is_blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && is_blank(s.back())) s.remove_suffix(1);
    return s;
}

// A bare address as SMTP takes it: one "@" with text on both sides, no blanks, no control
// characters and none of the characters that delimit addresses.
bool plain_address(std::string_view a) {
    const auto at = a.find('@');
    if (at == std::string_view::npos || at == 0 || at + 1 == a.size()) return false;
    if (a.find('@', at + 1) != std::string_view::npos) return false;
    for (char ch : a) {
        const auto c = static_cast<unsigned char>(ch);
        if (c <= 32 || c == 127 || ch == '<' || ch == '>' || ch == ',' || ch == ';' || ch == '"' ||
            ch == '(' || ch == ')' || ch == '[' || ch == ']' || ch == '\\')
            return false;
    }
    return true;
}

// Where the next of `delimiters` stands outside a quoted string ("...", with "\" escaping the
// character after it); npos when none does.
std::size_t find_unquoted(std::string_view s, std::string_view delimiters, std::size_t from = 0) {
    bool quoted = false;
    for (std::size_t i = from; i < s.size(); ++i) {
        const char ch = s[i];
        if (quoted && ch == '\\') {
            ++i;
        } else if (ch == '"') {
            quoted = !quoted;
        } else if (!quoted && delimiters.find(ch) != std::string_view::npos) {
            return i;
        }
    }
    return std::string_view::npos;
}

// A display name without its enclosing quotes and escapes.
std::string unquoted(std::string_view name) {
    if (name.size() < 2 || name.front() != '"' || name.back() != '"') return std::string(name);
    std::string out;
    for (std::size_t i = 1; i + 1 < name.size(); ++i) {
        if (name[i] == '\\' && i + 2 < name.size()) ++i;
        out += name[i];
    }
    return out;
}

bool needs_encoding(std::string_view s) {
    if (s.size() > 900) return true;
    for (char ch : s)
        if (static_cast<unsigned char>(ch) >= 128) return true;
    return false;
}

// Where an encoded word may stand: a subject takes any printable character unencoded but "=",
// "?" and "_"; a display name only letters, digits and "!*+-/".
enum class WordPlace { text, phrase };

bool literal_in_word(char ch, WordPlace place) {
    const auto c = static_cast<unsigned char>(ch);
    if (place == WordPlace::text) return c > 32 && c < 127 && ch != '=' && ch != '?' && ch != '_';
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') ||
           ch == '!' || ch == '*' || ch == '+' || ch == '-' || ch == '/';
}

// The text as encoded words ("=?windows-1252?Q?...?="), each at most 66 characters, separated by
// blanks where the header may be folded; used for text that is not plain ASCII or too long.
std::string encoded_words(std::string_view s, WordPlace place) {
    static constexpr std::string_view head = "=?windows-1252?Q?";
    static constexpr std::string_view tail = "?=";
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out, word;
    auto flush = [&] {
        if (word.empty()) return;
        if (!out.empty()) out += ' ';
        out += head;
        out += word;
        out += tail;
        word.clear();
    };
    for (char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        std::string piece;
        if (c == ' ') {
            piece = "_";
        } else if (literal_in_word(ch, place)) {
            piece = std::string(1, ch);
        } else {
            piece = {'=', hex[c >> 4], hex[c & 15]};
        }
        if (head.size() + word.size() + piece.size() + tail.size() > 66) flush();
        word += piece;
    }
    flush();
    return out;
}

// One sender or recipient entry for its header: a display name that is not plain ASCII (typed
// with or without quotes) becomes encoded words before the address; anything else stays as typed.
std::string entry_header_text(std::string_view entry) {
    const auto open = find_unquoted(entry, "<");
    if (open == std::string_view::npos) return std::string(entry);
    const std::string_view name = trim(entry.substr(0, open));
    if (!needs_encoding(name)) return std::string(entry);
    return encoded_words(unquoted(name), WordPlace::phrase) + " " + std::string(entry.substr(open));
}

// "Name: value" folded before blanks so that each line is at most 78 characters where a blank
// allows it; a run without blanks longer than that stays whole on its line.
std::string folded(std::string_view name, std::string_view value) {
    static constexpr std::size_t limit = 78;
    const std::string line = std::string(name) + ": " + std::string(value);
    std::string out;
    std::size_t start = 0;
    const std::size_t first_break = name.size() + 2;
    while (line.size() - start > limit) {
        const std::size_t lowest = start == 0 ? first_break : start + 1;
        std::size_t cut = line.rfind(' ', start + limit);
        if (cut == std::string::npos || cut < lowest) cut = line.find(' ', start + limit);
        if (cut == std::string::npos || cut < lowest) break;
        out.append(line, start, cut - start);
        out += "\r\n";
        start = cut;
    }
    out.append(line, start, std::string::npos);
    out += "\r\n";
    return out;
}

// The longest line of a text whose lines end in CR LF, without its line end.
std::size_t longest_line(std::string_view lines) {
    std::size_t longest = 0;
    for (std::size_t at = 0; at < lines.size();) {
        auto end = lines.find("\r\n", at);
        if (end == std::string_view::npos) end = lines.size();
        longest = std::max(longest, end - at);
        at = end + 2;
    }
    return longest;
}

std::string message_domain(std::string_view sender) {
    const auto at = sender.find('@');
    return at == std::string_view::npos ? std::string("localhost")
                                        : std::string(sender.substr(at + 1));
}

} // namespace

std::string one_line(std::string_view text) {
    std::string s(text);
    for (char& c : s)
        if (c == '\r' || c == '\n') c = ' ';
    return s;
}

bool entry_address(std::string_view entry, std::string& address) {
    address.clear();
    entry = trim(entry);
    // A "<" inside a quoted display name is part of the name.
    const auto open = find_unquoted(entry, "<");
    std::string_view a = entry;
    if (open != std::string_view::npos) {
        const auto close = entry.find('>', open + 1);
        if (close == std::string_view::npos) return false;
        a = trim(entry.substr(open + 1, close - open - 1));
    }
    if (!plain_address(a)) return false;
    address = std::string(a);
    return true;
}

std::int32_t split_recipients(std::string_view text, std::vector<std::string>& entries,
                              std::vector<std::string>& addresses) {
    entries.clear();
    addresses.clear();
    const std::string line = one_line(text);
    std::string_view rest = line;
    while (true) {
        // A quoted display name may hold either separator ("Surname, Name" <...>).
        const auto cut = find_unquoted(rest, ";,");
        const std::string_view entry = trim(rest.substr(0, cut));
        if (!entry.empty()) {
            std::string address;
            if (!entry_address(entry, address)) {
                entries.clear();
                addresses.clear();
                return mail_bad_recipient;
            }
            entries.emplace_back(entry);
            addresses.push_back(std::move(address));
        }
        if (cut == std::string_view::npos) break;
        rest.remove_prefix(cut + 1);
    }
    return addresses.empty() ? mail_no_recipient : mail_sent;
}

std::string refused_entry(std::string_view text) {
    const std::string line = one_line(text);
    std::string_view rest = line;
    while (true) {
        const auto cut = find_unquoted(rest, ";,");
        const std::string_view entry = trim(rest.substr(0, cut));
        std::string address;
        if (!entry.empty() && !entry_address(entry, address)) return std::string(entry);
        if (cut == std::string_view::npos) return "";
        rest.remove_prefix(cut + 1);
    }
}

std::string quoted_display_name(std::string_view name) {
    static constexpr std::string_view specials = "()<>[]:;@\\,.\"";
    if (name.find_first_of(specials) == std::string_view::npos) return std::string(name);
    std::string out = "\"";
    for (char ch : name) {
        if (ch == '"' || ch == '\\') out += '\\';
        out += ch;
    }
    out += '"';
    return out;
}

std::string body_lines(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 32 + 2);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r') {
            out += "\r\n";
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else if (c == '\n') {
            out += "\r\n";
        } else {
            out += c;
        }
    }
    if (out.size() < 2 || out.compare(out.size() - 2, 2, "\r\n") != 0) out += "\r\n";
    return out;
}

std::string quoted_printable(std::string_view lines) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(lines.size() + lines.size() / 8);
    for (std::size_t at = 0; at < lines.size();) {
        auto end = lines.find("\r\n", at);
        if (end == std::string_view::npos) end = lines.size();
        std::size_t width = 0;
        for (std::size_t i = at; i < end; ++i) {
            const char ch = lines[i];
            const auto c = static_cast<unsigned char>(ch);
            const bool blank = ch == ' ' || ch == '\t';
            const bool literal = (c > 32 && c < 127 && ch != '=') || (blank && i + 1 < end);
            const std::string piece =
                literal ? std::string(1, ch) : std::string{'=', hex[c >> 4], hex[c & 15]};
            // A soft line break ("=" at the end) keeps every encoded line within 76.
            if (width + piece.size() > 75) {
                out += "=\r\n";
                width = 0;
            }
            out += piece;
            width += piece.size();
        }
        out += "\r\n";
        at = end + 2;
    }
    return out;
}

std::string date_header(std::int64_t utc_seconds) {
    static constexpr std::array<const char*, 7> days = {"Sun", "Mon", "Tue", "Wed",
                                                        "Thu", "Fri", "Sat"};
    static constexpr std::array<const char*, 12> months = {
        "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::time_t t = static_cast<std::time_t>(utc_seconds);
    std::tm tm{};
    if (!gmtime_r(&t, &tm)) tm = std::tm{};
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s, %02d %s %04d %02d:%02d:%02d +0000",
                  days[static_cast<std::size_t>(tm.tm_wday) % 7], tm.tm_mday,
                  months[static_cast<std::size_t>(tm.tm_mon) % 12], tm.tm_year + 1900, tm.tm_hour,
                  tm.tm_min, tm.tm_sec);
    return buf;
}

std::int32_t build_message(std::string_view sender, std::string_view recipients,
                           std::string_view subject, std::string_view text, const Stamp& stamp,
                           Message& out) {
    out = Message{};
    const std::string from = std::string(trim(one_line(sender)));
    Message m;
    if (!entry_address(from, m.envelope.sender)) return mail_bad_sender;
    std::vector<std::string> entries;
    if (const auto rc = split_recipients(recipients, entries, m.envelope.recipients); rc != 0)
        return rc;

    std::string to;
    for (const auto& e : entries) {
        if (!to.empty()) to += ", ";
        to += entry_header_text(e);
    }
    const std::string subj = one_line(subject);
    const std::string body = body_lines(text);
    // The message format allows lines of 998 octets; a longer line goes out encoded.
    const bool long_lines = longest_line(body) > 998;
    std::string& d = m.data;
    d += "Date: " + date_header(stamp.utc_seconds) + "\r\n";
    d += folded("From", entry_header_text(from));
    d += folded("To", to);
    d += folded("Subject", needs_encoding(subj) ? encoded_words(subj, WordPlace::text) : subj);
    d += "Message-ID: <" + std::to_string(stamp.utc_seconds) + "." + stamp.unique + "@" +
         message_domain(m.envelope.sender) + ">\r\n";
    d += "MIME-Version: 1.0\r\n";
    d += "Content-Type: text/plain; charset=windows-1252\r\n";
    d += long_lines ? "Content-Transfer-Encoding: quoted-printable\r\n"
                    : "Content-Transfer-Encoding: 8bit\r\n";
    d += "\r\n";
    d += long_lines ? quoted_printable(body) : body;
    out = std::move(m);
    return mail_sent;
}

} // namespace platform::mail
