/*
 * Checks one mail's inputs, has build_message turn them into envelope and text, then runs a single
 * blocking libcurl transfer that uploads the result. Port, server and message are checked in that
 * order before libcurl is touched, so those refusals need no network. During the transfer libcurl
 * calls back to pull the message text and, when the caller wants the refused recipient, to show
 * the dialogue. Both callbacks work on locals of send_smtp_mail, which must outlive the transfer.
 */
#include "platform/mail/smtp_send.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstring>
#include <memory>
#include <mutex>
#include <random>
#include <string>

namespace platform::mail {

namespace {

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// An empty box reaches the library as one NUL character.
bool given(std::string_view s) {
    return !s.empty() && !(s.size() == 1 && s[0] == '\0');
}

// Takes four random values and writes each as eight hex digits, lowest four bits first, so
// 0x1234abcd becomes "dcba4321". The 32 characters are digits and letters only, as Stamp::unique
// requires.
std::string unique_part() {
    std::random_device rd;
    static constexpr char hex[] = "0123456789abcdef";
    std::string s;
    for (int i = 0; i < 4; ++i) {
        auto v = rd();
        for (int k = 0; k < 8; ++k, v >>= 4) s += hex[v & 15];
    }
    return s;
}

// The view owns nothing: the string behind it must stay alive and unchanged until the transfer
// ends.
struct Upload {
    std::string_view data;
    std::size_t at = 0;
};

size_t read_upload(char* buffer, size_t size, size_t count, void* user) {
    auto* up = static_cast<Upload*>(user);
    // Takes no more than the buffer holds or the text has left. With 40000 bytes and a 16384-byte
    // buffer the calls return 16384, 16384, 7232 and then 0, which tells libcurl the upload is
    // complete.
    const size_t n = std::min(size * count, up->data.size() - up->at);
    std::memcpy(buffer, up->data.data() + up->at, n);
    up->at += n;
    return n;
}

// Follows the SMTP dialogue for the address a server refused: the last RCPT sent, when the
// server's next answer is a refusal (4xx or 5xx). Only RCPT lines are looked at, never a login.
struct RcptWatch {
    std::string last;
    std::string refused;
    bool waiting = false;
};

int watch_dialogue(CURL*, curl_infotype type, char* data, size_t size, void* user) {
    auto* w = static_cast<RcptWatch*>(user);
    const std::string_view line(data, size);
    if (type == CURLINFO_HEADER_OUT) {
        // Any other outgoing line clears the flag, so the answer to it is not charged to the last
        // recipient.
        w->waiting = line.starts_with("RCPT TO:");
        if (w->waiting) {
            std::string_view a = line.substr(8);
            while (!a.empty() && (a.back() == '\r' || a.back() == '\n')) a.remove_suffix(1);
            if (a.size() >= 2 && a.front() == '<' && a.back() == '>') a = a.substr(1, a.size() - 2);
            w->last = std::string(a);
        }
    } else if (type == CURLINFO_HEADER_IN && w->waiting) {
        // The first digit of an SMTP reply gives its class: 250 passes, 550 is a refusal. The
        // first refused address is kept and later ones do not replace it.
        if (!line.empty() && (line[0] == '4' || line[0] == '5') && w->refused.empty())
            w->refused = w->last;
        w->waiting = false;
    }
    return 0;
}

void global_init() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Overwrites a credential copy before its memory goes back.
void wipe(std::string& s) {
    // The volatile pointer keeps the compiler from dropping these writes as dead stores. The clear
    // comes last because the loop needs the size.
    volatile char* p = s.data();
    for (std::size_t i = 0; i < s.size(); ++i) p[i] = 0;
    s.clear();
}

} // namespace

// The accepted characters are this narrow because send_smtp_mail pastes the text into a URL, where
// "/", "@" or an extra ":" would change the host or the port.
bool valid_server(std::string_view server) {
    server = trimmed(server);
    if (server.empty() || server.size() > 253) return false;
    if (server.front() == '[') {
        // The shortest bracketed text accepted has four characters, such as "[::]".
        if (server.size() < 4 || server.back() != ']') return false;
        for (char c : server.substr(1, server.size() - 2))
            if (!(std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.'))
                return false;
        return true;
    }
    if (server.front() == '-' || server.front() == '.') return false;
    for (char c : server) {
        const auto u = static_cast<unsigned char>(c);
        if (!(std::isalnum(u) || c == '-' || c == '.' || c == '_')) return false;
    }
    return true;
}

std::int32_t send_smtp_mail(std::string_view server, std::int32_t port, std::int32_t /*flags*/,
                            std::string_view user, std::string_view password,
                            std::string_view sender, std::string_view recipients,
                            std::string_view subject, std::string_view text, const Limits& limits,
                            std::string* refused) {
    if (refused) refused->clear();
    if (port < 1 || port > 65535) return mail_bad_port;
    if (!valid_server(server)) return mail_bad_server;
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    Message msg;
    if (const auto rc = build_message(sender, recipients, subject, text, {now, unique_part()}, msg);
        rc != mail_sent) {
        if (refused && rc == mail_bad_recipient) *refused = refused_entry(recipients);
        return rc;
    }

    global_init();
    std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) return mail_no_curl;
    CURL* h = curl.get();

    const bool tls_at_once = port == 465;
    const bool login = given(user);
    const std::string url = std::string(tls_at_once ? "smtps://" : "smtp://") +
                            std::string(trimmed(server)) + ":" + std::to_string(port) + "/";
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> rcpts(nullptr, curl_slist_free_all);
    for (const auto& r : msg.envelope.recipients) {
        curl_slist* next = curl_slist_append(rcpts.get(), ("<" + r + ">").c_str());
        if (!next) return mail_no_curl;
        // Appending to a list that is not empty returns the same head, so a reset without the
        // release would free the list just extended. When the append fails, rcpts still owns the
        // old nodes and frees them on return.
        rcpts.release();
        rcpts.reset(next);
    }
    const std::string from = "<" + msg.envelope.sender + ">";
    Upload up{msg.data};

    curl_easy_setopt(h, CURLOPT_URL, url.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    // A "*" keeps libcurl off every proxy, including one named in the environment.
    curl_easy_setopt(h, CURLOPT_NOPROXY, "*");
    curl_easy_setopt(h, CURLOPT_USE_SSL, login ? CURLUSESSL_ALL : CURLUSESSL_TRY);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, limits.connect_seconds);
    curl_easy_setopt(h, CURLOPT_SERVER_RESPONSE_TIMEOUT, limits.stall_seconds);
    // Less than 1 byte per second for stall_seconds ends the transfer as a time-out.
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, limits.stall_seconds);
    curl_easy_setopt(h, CURLOPT_MAIL_FROM, from.c_str());
    // libcurl copies its string options but not this list, so rcpts has to live until the transfer
    // is over.
    curl_easy_setopt(h, CURLOPT_MAIL_RCPT, rcpts.get());
    curl_easy_setopt(h, CURLOPT_READFUNCTION, read_upload);
    curl_easy_setopt(h, CURLOPT_READDATA, &up);
    curl_easy_setopt(h, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(h, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(msg.data.size()));

    RcptWatch watch;
    if (refused) {
        curl_easy_setopt(h, CURLOPT_DEBUGFUNCTION, watch_dialogue);
        curl_easy_setopt(h, CURLOPT_DEBUGDATA, &watch);
        curl_easy_setopt(h, CURLOPT_VERBOSE, 1L);
    }

    std::string name, secret;
    if (login) {
        name = std::string(user);
        if (given(password)) secret = std::string(password);
        curl_easy_setopt(h, CURLOPT_USERNAME, name.c_str());
        curl_easy_setopt(h, CURLOPT_PASSWORD, secret.c_str());
    }
    const CURLcode rc = curl_easy_perform(h);
    curl.reset();
    wipe(secret);
    wipe(name);
    // Empty unless an RCPT line was answered with 4xx or 5xx, so a failed connection or login
    // names no recipient.
    if (rc != CURLE_OK && refused) *refused = watch.refused;
    return rc == CURLE_OK ? mail_sent : static_cast<std::int32_t>(rc);
}

} // namespace platform::mail
