// A small SMTP listener for the tests: it answers the dialogue on 127.0.0.1 only, on a port the
// system picks, and records what each client sent. It needs no certificate: STARTTLS is offered
// on request, recorded and answered 454, so a client carries on in the clear or gives up.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace travenor::testing {

enum class SinkMode {
    Accept,     // takes every message
    RefuseRcpt, // answers 550 to every RCPT
    Silent,     // accepts the connection and never answers
};

struct SinkOptions {
    SinkMode mode = SinkMode::Accept;
    bool offer_starttls = false;
    int read_seconds = 10; // a client silent this long is dropped
};

struct SinkMessage {
    std::string mail_from;             // the MAIL FROM argument, e.g. "<a@b>"
    std::vector<std::string> rcpt_to;  // the RCPT TO arguments
    std::string data;                  // the message, dots unstuffed, without the final "."
    std::vector<std::string> commands; // every command line of the session, in order
};

// The file form of a message, as tools/smtp-sink writes it: "MAIL FROM:" line, one "RCPT TO:"
// line per recipient, a blank line, then the data as received. CR LF line ends.
std::string sink_file_text(const SinkMessage& m);

class SmtpSink {
public:
    explicit SmtpSink(SinkOptions options = {});
    SmtpSink(const SmtpSink&) = delete;
    SmtpSink& operator=(const SmtpSink&) = delete;
    ~SmtpSink();

    // Binds 127.0.0.1 on an ephemeral port and starts serving in its own thread; the port, or 0
    // when the socket could not be opened.
    int start();
    void stop();
    int port() const { return port_; }

    // Every session so far, finished or not: commands of sessions that sent no message count too.
    std::vector<SinkMessage> messages() const;
    std::vector<std::string> all_commands() const;
    // Waits until `count` messages arrived or `seconds` passed; true when they did.
    bool wait_for(std::size_t count, int seconds) const;

private:
    void serve();
    void session(int fd);

    SinkOptions options_;
    int listen_fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
    mutable std::mutex mutex_;
    mutable std::condition_variable arrived_;
    std::vector<SinkMessage> messages_;
    std::vector<std::string> commands_;
};

} // namespace travenor::testing
