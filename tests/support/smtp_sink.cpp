/*
 * Plays the server's half of an SMTP dialogue on a background thread. start() opens the socket and
 * launches serve(), which takes one connection at a time and passes it to session(); that pulls
 * lines through LineReader and picks a reply by the first word. Finished messages and raw command
 * lines go into lists shared with the test's thread under mutex_, and arrived_ wakes a caller of
 * wait_for(). Setting stopping_ ends the accept loop and a waiting reader alike, so stop() can
 * join the thread.
 */
#include "tests/support/smtp_sink.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstring>

namespace travenor::testing {

namespace {

using Clock = std::chrono::steady_clock;

// Only the line is folded to upper case, so `word` must be given in capitals. The character after
// it must be a space, a colon or the end: "mail from:<a@b>" matches MAIL, "DATAX" does not match
// DATA.
bool starts_with_word(const std::string& line, const char* word) {
    const std::size_t n = std::strlen(word);
    if (line.size() < n) return false;
    for (std::size_t i = 0; i < n; ++i)
        if (std::toupper(static_cast<unsigned char>(line[i])) != word[i]) return false;
    return line.size() == n || line[n] == ' ' || line[n] == ':';
}

void send_all(int fd, const std::string& text) {
    std::size_t at = 0;
    while (at < text.size()) {
        // send() may take only part of the text, hence the loop. MSG_NOSIGNAL makes a client that
        // hung up an error return here instead of a SIGPIPE that would end the test process.
        const ssize_t n = ::send(fd, text.data() + at, text.size() - at, MSG_NOSIGNAL);
        if (n <= 0) return;
        at += static_cast<std::size_t>(n);
    }
}

// Reads CR LF ended lines from one connection, giving up when the client is silent too long,
// hangs up or the sink stops.
class LineReader {
public:
    LineReader(int fd, int seconds, const std::atomic<bool>& stopping)
        : fd_(fd), seconds_(seconds), stopping_(stopping) {}

    bool next(std::string& line) {
        // The time allowed is for a whole line: bytes that trickle in do not extend it.
        const auto deadline = Clock::now() + std::chrono::seconds(seconds_);
        while (true) {
            // The buffer is searched before anything is received, because one recv() can bring
            // several lines; what follows the first CR LF stays for the next call.
            if (const auto eol = buffer_.find("\r\n"); eol != std::string::npos) {
                line = buffer_.substr(0, eol);
                buffer_.erase(0, eol + 2);
                return true;
            }
            if (stopping_ || Clock::now() > deadline) return false;
            pollfd p{fd_, POLLIN, 0};
            // Waiting in slices of 100 ms lets the loop notice stopping_ and the deadline while
            // the client is silent.
            if (::poll(&p, 1, 100) <= 0) continue;
            char chunk[4096];
            const ssize_t n = ::recv(fd_, chunk, sizeof chunk, 0);
            if (n <= 0) return false;
            buffer_.append(chunk, static_cast<std::size_t>(n));
        }
    }

private:
    int fd_;
    int seconds_;
    const std::atomic<bool>& stopping_;
    std::string buffer_;
};

} // namespace

std::string sink_file_text(const SinkMessage& m) {
    std::string s = "MAIL FROM:" + m.mail_from + "\r\n";
    for (const auto& r : m.rcpt_to) s += "RCPT TO:" + r + "\r\n";
    s += "\r\n";
    s += m.data;
    return s;
}

SmtpSink::SmtpSink(SinkOptions options) : options_(options) {}

SmtpSink::~SmtpSink() {
    stop();
}

int SmtpSink::start() {
    listen_fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (listen_fd_ < 0) return 0;
    int one = 1;
    ::setsockopt(listen_fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 has the system choose a free port; getsockname() below reads back which one it was.
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    if (::bind(listen_fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(listen_fd_, 4) != 0 ||
        ::getsockname(listen_fd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        ::close(listen_fd_);
        listen_fd_ = -1;
        return 0;
    }
    port_ = ntohs(addr.sin_port);
    // The socket is already listening here, so a client may connect as soon as start() has
    // returned.
    thread_ = std::thread([this] { serve(); });
    return port_;
}

void SmtpSink::stop() {
    stopping_ = true;
    // The thread is joined before the socket is closed, as serve() still polls the descriptor
    // until then. A second call, such as the destructor's after an explicit stop(), finds nothing
    // left to do.
    if (thread_.joinable()) thread_.join();
    if (listen_fd_ >= 0) ::close(listen_fd_);
    listen_fd_ = -1;
}

std::vector<SinkMessage> SmtpSink::messages() const {
    std::lock_guard lock(mutex_);
    return messages_;
}

std::vector<std::string> SmtpSink::all_commands() const {
    std::lock_guard lock(mutex_);
    return commands_;
}

bool SmtpSink::wait_for(std::size_t count, int seconds) const {
    std::unique_lock lock(mutex_);
    // The condition is tested before waiting, so messages that arrived before the call count too.
    return arrived_.wait_for(lock, std::chrono::seconds(seconds),
                             [&] { return messages_.size() >= count; });
}

void SmtpSink::serve() {
    while (!stopping_) {
        pollfd p{listen_fd_, POLLIN, 0};
        if (::poll(&p, 1, 100) <= 0) continue;
        const int fd = ::accept(listen_fd_, nullptr, nullptr);
        if (fd < 0) continue;
        session(fd);
        ::close(fd);
    }
}

void SmtpSink::session(int fd) {
    LineReader reader(fd, options_.read_seconds, stopping_);
    // Not even the greeting is sent, but lines are still read, so that a hang-up, the time limit
    // or stop() ends the session.
    if (options_.mode == SinkMode::Silent) {
        std::string ignored;
        while (reader.next(ignored)) {
        }
        return;
    }
    send_all(fd, "220 sink.test ESMTP\r\n");
    SinkMessage current;
    std::string line;
    while (reader.next(line)) {
        {
            // Recorded before the reply goes out: a client that has its answer can rely on the
            // command being listed.
            std::lock_guard lock(mutex_);
            commands_.push_back(line);
        }
        current.commands.push_back(line);
        if (starts_with_word(line, "EHLO")) {
            // In a reply of several lines a hyphen after the code announces another line and a
            // space marks the last.
            send_all(fd, std::string("250-sink.test\r\n") +
                             (options_.offer_starttls ? "250-STARTTLS\r\n" : "") +
                             "250 AUTH PLAIN LOGIN\r\n");
        } else if (starts_with_word(line, "HELO")) {
            send_all(fd, "250 sink.test\r\n");
        } else if (starts_with_word(line, "STARTTLS")) {
            send_all(fd, "454 TLS not available\r\n");
        } else if (starts_with_word(line, "AUTH")) {
            send_all(fd, "535 Authentication refused\r\n");
        } else if (starts_with_word(line, "MAIL")) {
            // "MAIL FROM:<a@b>" leaves "<a@b>". Without a colon, npos + 1 wraps to 0 and the whole
            // line is kept.
            current.mail_from = line.substr(line.find(':') + 1);
            send_all(fd, "250 OK\r\n");
        } else if (starts_with_word(line, "RCPT")) {
            if (options_.mode == SinkMode::RefuseRcpt) {
                send_all(fd, "550 No such user\r\n");
            } else {
                current.rcpt_to.push_back(line.substr(line.find(':') + 1));
                send_all(fd, "250 OK\r\n");
            }
        } else if (starts_with_word(line, "DATA")) {
            send_all(fd, "354 End data with <CR><LF>.<CR><LF>\r\n");
            std::string data;
            bool ended = false;
            while (reader.next(line)) {
                if (line == ".") {
                    ended = true;
                    break;
                }
                // Undoes the client's dot stuffing: "..x" becomes ".x". The lone "." was caught
                // above, before this could empty it.
                if (!line.empty() && line[0] == '.') line.erase(0, 1);
                data += line + "\r\n";
            }
            // A message cut off before its final dot is not recorded.
            if (!ended) return;
            current.data = data;
            send_all(fd, "250 OK queued\r\n");
            {
                std::lock_guard lock(mutex_);
                // Stored after the reply was sent, so a client may be done a moment earlier;
                // wait_for() covers that gap.
                messages_.push_back(current);
            }
            arrived_.notify_all();
            // The command list starts afresh as well, so a second message on the same connection
            // holds only the commands since the first; commands_ keeps them all.
            current = SinkMessage{};
        } else if (starts_with_word(line, "RSET")) {
            current = SinkMessage{};
            send_all(fd, "250 OK\r\n");
        } else if (starts_with_word(line, "NOOP")) {
            send_all(fd, "250 OK\r\n");
        } else if (starts_with_word(line, "QUIT")) {
            send_all(fd, "221 Bye\r\n");
            return;
        } else {
            send_all(fd, "502 Command not implemented\r\n");
        }
    }
}

} // namespace travenor::testing
