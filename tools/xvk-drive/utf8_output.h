// The driver's output in UTF-8: the suite keeps its texts in Windows-1252, a terminal and the
// expected-output files read UTF-8, so every byte written is converted on its way out.
#pragma once

#include <ostream>
#include <streambuf>
#include <string>

namespace xvkdrive {

// A stream buffer that writes Windows-1252 bytes to `target` as UTF-8. It holds no state between
// bytes (each byte is one character), so it can sit on an unbuffered stream such as std::cerr.
class Utf8Output : public std::streambuf {
public:
    explicit Utf8Output(std::streambuf* target) : target_(target) {}

protected:
    int_type overflow(int_type ch) override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;
    int sync() override;

private:
    std::streambuf* target_;
};

// Switches `stream` to UTF-8 output for as long as it lives, and restores it after.
class Utf8Stream {
public:
    explicit Utf8Stream(std::ostream& stream);
    ~Utf8Stream();
    Utf8Stream(const Utf8Stream&) = delete;
    Utf8Stream& operator=(const Utf8Stream&) = delete;

private:
    std::ostream& stream_;
    std::streambuf* previous_;
    Utf8Output buffer_;
};

} // namespace xvkdrive
