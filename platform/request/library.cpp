/*
 * Keeps the texts a program hands over and reports host, user and operating system names as
 * Windows-1252 text. The name texts pass through as_suite_text, and get_system_info lays the
 * finished ones out as fixed 256-byte buffers. The working folder is held twice, here and as the
 * base of the index handler, and both change together.
 */
#include "platform/request/library.h"

#include <chrono>
#include <cstdlib>
#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>
#include <vector>

#include "platform/text/cp1252.h"

namespace platform::request {
namespace {

std::string account_name() {
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when the system states no limit, hence the fallback size.
    std::vector<char> buf(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd pw{};
    passwd* result = nullptr;
    // A missing account is reported as 0 with a null result, so both are tested. pw_name points
    // into buf, so the name must be copied into the returned string before buf goes away.
    if (::getpwuid_r(::geteuid(), &pw, buf.data(), buf.size(), &result) == 0 && result != nullptr &&
        result->pw_name != nullptr)
        return result->pw_name;
    return {};
}

// Text that is not valid UTF-8 is taken to be code-page bytes already; converting it would turn
// its high bytes into question marks.
std::string as_suite_text(const std::string& native) {
    return text::is_valid_utf8(native) ? text::utf8_to_cp1252(native) : native;
}

void fill_buffer(std::string& buffer, std::string_view value) {
    buffer.assign(256, ' ');
    // At most 255 bytes are taken, so the NUL always fits: "ABC" gives three letters, a NUL at
    // index 3 and 252 blanks.
    const std::size_t n = value.size() < 255 ? value.size() : 255;
    buffer.replace(0, n, value.substr(0, n));
    buffer[n] = '\0';
}

} // namespace

std::int64_t system_utc_seconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

// working_ is declared before index_, so it copies `installation` before index_ moves from it.
// Swapping the two members would break this.
Library::Library(fs::Installation installation)
    : working_(installation), index_(std::move(installation)) {}

std::int32_t Library::set_locale(std::string_view name) {
    locale_ = std::string(index_key(name));
    return 0;
}

std::string version_text(std::string_view program, int major, int minor, int revision) {
    std::string s = std::string(program) + " V" + std::to_string(major) + "." +
                    std::to_string(minor) + "." + std::to_string(revision);
    s += '\0';
    return s;
}

std::int32_t Library::set_program_version(std::string_view version_text) {
    version_ = std::string(index_key(version_text));
    return 0;
}

std::int32_t Library::set_working_folder(std::string_view folder) {
    const fs::Path path = working_.resolve(index_key(folder));
    // Checked before anything is assigned, so a failed call leaves both working_ and the index
    // base alone.
    if (!fs::folder_exists(path)) return -1;
    working_ = fs::Installation(path);
    index_.set_base(working_);
    return 0;
}

SystemInfo Library::system_info() const {
    SystemInfo info;
    // The zero fill and the size less one keep a final NUL even if a long host name is cut without
    // one.
    char host[256] = {};
    if (::gethostname(host, sizeof host - 1) == 0) info.computer = as_suite_text(host);
    utsname u{};
    if (::uname(&u) == 0) {
        std::string system = u.sysname;
        system.append(" ").append(u.release);
        info.system = as_suite_text(system);
    }
    // A replacement name is used as given, without conversion; even an empty one keeps the account
    // and USER from being consulted.
    if (user_override_) {
        info.user = *user_override_;
    } else {
        info.user = as_suite_text(account_name());
        if (info.user.empty()) {
            const char* env = std::getenv("USER");
            if (env != nullptr) info.user = as_suite_text(env);
        }
    }
    return info;
}

void Library::get_system_info(std::string& first, std::string& second, std::string& third) const {
    const SystemInfo info = system_info();
    fill_buffer(first, info.computer);
    fill_buffer(second, info.user);
    fill_buffer(third, info.system);
}

} // namespace platform::request
