/*
 * Looks up and changes values in bracketed KEY=value text held as a list of lines. The line
 * readers at the top split a line into views of it, and both find and set go through them, so a
 * lookup and a change agree on which line counts. A write runs from reading the file through
 * parse, set and serialise to an atomic replacement. Reads from a file parse it anew on every call
 * and then cut the result to the caller's buffer size.
 */
#include "platform/profile/profile.h"

#include "platform/text/compare.h"
#include "platform/text/lines.h"

namespace platform::profile {
namespace {

std::string key_line(std::string_view key, std::string_view value) {
    std::string line;
    line.reserve(key.size() + value.size() + 1);
    line.append(key).append("=").append(value);
    return line;
}

// The result is a view into the caller's text and lives no longer than that text. Blanks here are
// the space and the tab.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// The section name of a "[name]" line, or empty when the line is no section header.
std::optional<std::string_view> section_of(std::string_view line) {
    const std::string_view t = trim(line);
    if (t.empty() || t.front() != '[') return std::nullopt;
    const std::size_t close = t.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    return trim(t.substr(1, close - 1));
}

// The key of a "KEY=value" line, or empty when the line holds no '=' or is a comment.
std::optional<std::string_view> key_of(std::string_view line, std::string_view* value) {
    const std::string_view t = trim(line);
    if (t.empty() || t.front() == ';') return std::nullopt;
    // The first '=' divides the line, so "A=b=c" has the key "A" and the value "b=c". `value` is
    // written only when a key is returned.
    const std::size_t eq = t.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    if (value != nullptr) *value = trim(t.substr(eq + 1));
    return trim(t.substr(0, eq));
}

std::string unquote(std::string_view v) {
    // The length check keeps a lone quote from being taken as both ends of a pair. One pair goes:
    // ""x"" comes back as "x" with its inner quotes.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    return std::string(v);
}

std::string cut(std::string_view v, std::size_t buffer_size) {
    const std::size_t nul = v.find('\0');
    if (nul != std::string_view::npos) v = v.substr(0, nul);
    // One place is kept for the terminating NUL, so 256 leaves 255 characters. The test for 0
    // stops the unsigned subtraction from wrapping round to a huge limit; sizes 0 and 1 both give
    // an empty string.
    const std::size_t max = buffer_size > 0 ? buffer_size - 1 : 0;
    if (v.size() > max) v = v.substr(0, max);
    return std::string(v);
}

} // namespace

Profile Profile::parse(std::string_view data) {
    Profile p;
    p.lines_ = text::split_lines(data).lines;
    return p;
}

std::optional<std::string> Profile::find(std::string_view section, std::string_view key) const {
    const std::string_view want_section = trim(section);
    const std::string_view want_key = trim(key);
    bool in_section = false;
    bool seen_section = false;
    for (const std::string& line : lines_) {
        if (const auto name = section_of(line)) {
            if (seen_section && in_section) break; // only the first matching section counts
            in_section = text::equal_nocase(*name, want_section);
            if (in_section) seen_section = true;
            continue;
        }
        // Lines ahead of the first header belong to no section and are never matched.
        if (!in_section) continue;
        std::string_view value;
        const auto k = key_of(line, &value);
        if (k && text::equal_nocase(*k, want_key)) return unquote(value);
    }
    return std::nullopt;
}

void Profile::set(std::string_view section, std::string_view key, std::string_view value) {
    const std::string_view want_section = trim(section);
    const std::string_view want_key = trim(key);
    // The value goes in as given, while find strips outer blanks and one pair of quotes. A value
    // that must keep its outer blanks therefore has to be passed with quotes around it.
    std::string entry = key_line(want_key, value);
    // The line count stands for "section not found", as no index can reach it.
    std::size_t section_line = lines_.size();
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const auto name = section_of(lines_[i]);
        if (name && text::equal_nocase(*name, want_section)) {
            section_line = i;
            break;
        }
    }
    if (section_line == lines_.size()) {
        std::string header = "[";
        header.append(want_section).append("]");
        lines_.push_back(std::move(header));
        lines_.push_back(std::move(entry));
        return;
    }
    // Follows the last line of the section that is not blank, comments included, so a new key
    // lands before the blank lines that part it from the next section. With the header at 0, an
    // entry at 1, a blank at 2 and the next header at 3, the key is inserted at 2. An empty
    // section gets it right below its header.
    std::size_t last_entry = section_line;
    for (std::size_t i = section_line + 1; i < lines_.size(); ++i) {
        // Stopping at the next header keeps the search in the first matching section, the one find
        // reads.
        if (section_of(lines_[i])) break;
        const auto k = key_of(lines_[i], nullptr);
        if (k && text::equal_nocase(*k, want_key)) {
            // The key keeps the spelling it has in the file.
            lines_[i] = key_line(*k, value);
            return;
        }
        if (!trim(lines_[i]).empty()) last_entry = i;
    }
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(last_entry + 1), std::move(entry));
}

std::string Profile::serialise() const {
    return text::join_crlf(lines_);
}

std::optional<std::string> find_string(const fs::Path& file, std::string_view section,
                                       std::string_view key) {
    std::string data;
    // Any failed read, whether the file is missing or over the limit, looks the same to the caller
    // as a missing key.
    if (fs::read_regular_file(file, data, kMaxFileBytes) != fs::ReadResult::ok) return std::nullopt;
    return Profile::parse(data).find(section, key);
}

bool too_large(const fs::Path& file) {
    const auto size = fs::file_size(file);
    // A file of exactly the limit still passes, and one whose size cannot be told is not reported
    // as too large.
    return size && *size > kMaxFileBytes;
}

std::string get_string(const fs::Path& file, std::string_view section, std::string_view key,
                       std::string_view default_value, std::size_t buffer_size) {
    const auto v = find_string(file, section, key);
    return cut(v ? std::string_view(*v) : default_value, buffer_size);
}

// Suits a caller that needs several values: the text is parsed once instead of on every read.
std::string get_string(const Profile& profile, std::string_view section, std::string_view key,
                       std::string_view default_value, std::size_t buffer_size) {
    const auto v = profile.find(section, key);
    return cut(v ? std::string_view(*v) : default_value, buffer_size);
}

bool put_string(const fs::Place& file, std::string_view section, std::string_view key,
                std::string_view value) {
    return put_strings(file, section, {{std::string(key), std::string(value)}});
}

bool put_strings(const fs::Place& file, std::string_view section, const Values& values) {
    std::string data;
    // A file too large to be settings is left as it is, never cut down to what was read.
    if (!file.read(data, kMaxFileBytes) && fs::exists(file.native())) return false;
    // For a file that does not exist yet this starts from empty text, and set then adds the
    // section and its keys.
    Profile p = Profile::parse(data);
    // Pairs are applied in order, so when a key occurs twice in `values` the later value stays.
    for (const auto& [key, value] : values) p.set(section, key, value);
    const std::string out = p.serialise();
    // A file that would read as it reads now is left as it is: no rewrite of the same text.
    if (out == data) return true;
    return file.write_atomic(out);
}

std::string get_string(const fs::Installation& inst, std::string_view file,
                       std::string_view section, std::string_view key,
                       std::string_view default_value, std::size_t buffer_size) {
    return get_string(inst.resolve(file), section, key, default_value, buffer_size);
}

bool put_string(const fs::Installation& inst, std::string_view file, std::string_view section,
                std::string_view key, std::string_view value) {
    return put_string(inst.place(file), section, key, value);
}

bool put_strings(const fs::Installation& inst, std::string_view file, std::string_view section,
                 const Values& values) {
    return put_strings(inst.place(file), section, values);
}

} // namespace platform::profile
