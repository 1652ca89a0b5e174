// A test SMTP server on 127.0.0.1 for end-to-end scripts: it prints the port it listens on, writes
// each message it receives to OUTDIR/message-N.txt (envelope lines, a blank line, the message)
// and ends after COUNT messages or SECONDS seconds, whichever comes first.
//   smtp-sink [--refuse] [--silent] [--starttls] [--count COUNT] [--seconds SECONDS] OUTDIR
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "tests/support/smtp_sink.h"

namespace {

int usage() {
    std::fprintf(stderr, "usage: smtp-sink [--refuse] [--silent] [--starttls] [--count COUNT] "
                         "[--seconds SECONDS] OUTDIR\n");
    return 2;
}

// Accepts a whole decimal number from 1 to 86400 and leaves value untouched otherwise. "5x" fails
// on the remaining character, and a number too large for long is clamped by strtol and then fails
// the upper bound.
bool positive(const char* text, int& value) {
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || v < 1 || v > 86400) return false;
    value = static_cast<int>(v);
    return true;
}

} // namespace

// Returns 0 when COUNT messages were written, 1 when time ran out first or the port could not be
// opened, and 2 for a wrong command line.
int main(int argc, char** argv) {
    using travenor::testing::SinkMode;
    travenor::testing::SinkOptions options;
    int count = 1, seconds = 60;
    std::filesystem::path out;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--refuse") {
            options.mode = SinkMode::RefuseRcpt;
        } else if (a == "--silent") {
            options.mode = SinkMode::Silent;
        } else if (a == "--starttls") {
            options.offer_starttls = true;
        } else if (a == "--count" && i + 1 < argc) {
            if (!positive(argv[++i], count)) return usage();
        } else if (a == "--seconds" && i + 1 < argc) {
            if (!positive(argv[++i], seconds)) return usage();
        } else if (!a.empty() && a[0] != '-' && out.empty()) {
            out = a;
        } else {
            return usage();
        }
    }
    // The folder must already exist; it is not created here.
    if (out.empty() || !std::filesystem::is_directory(out)) return usage();

    travenor::testing::SmtpSink sink(options);
    const int port = sink.start();
    if (port == 0) {
        std::fprintf(stderr, "smtp-sink: cannot listen on 127.0.0.1\n");
        return 1;
    }
    std::printf("%d\n", port);
    // Output into a pipe is buffered in full, so without the flush a script waiting for the port
    // would not see it in time.
    std::fflush(stdout);

    // The steady clock keeps the limit unaffected by changes to the system time.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    std::size_t written = 0;
    while (written < static_cast<std::size_t>(count) && std::chrono::steady_clock::now() < end) {
        sink.wait_for(written + 1, 1);
        const auto messages = sink.messages();
        // Writes all messages that have arrived since the last pass: with one written and three
        // received, files 2 and 3 follow.
        for (; written < messages.size(); ++written) {
            const auto name = out / ("message-" + std::to_string(written + 1) + ".txt");
            std::ofstream f(name, std::ios::binary);
            f << travenor::testing::sink_file_text(messages[written]);
        }
    }
    sink.stop();
    return written >= static_cast<std::size_t>(count) ? 0 : 1;
}
