/*
 * Matches names against DOS wildcard patterns. A list is split at semicolons and each trimmed
 * pattern is tried in turn until one matches; a single pattern is first matched as written, then
 * once more without a trailing ".*" if the name has no dot.
 */
#include "platform/fs/wildcard.h"

#include "platform/text/compare.h"

namespace platform::fs {
namespace {

bool same(char a, char b) {
    return text::fold_upper(static_cast<unsigned char>(a)) ==
           text::fold_upper(static_cast<unsigned char>(b));
}

// Iterative match with one backtrack point per '*': linear in practice, no recursion.
bool match(std::string_view p, std::string_view n) {
    std::size_t pi = 0, ni = 0, star = std::string_view::npos, mark = 0;
    while (ni < n.size()) {
        if (pi < p.size() && p[pi] == '*') {
            star = pi++;
            mark = ni;
        } else if (pi < p.size() && (p[pi] == '?' || same(p[pi], n[ni]))) {
            ++pi;
            ++ni;
        } else if (star != std::string_view::npos) {
            // Let the last '*' take one more character and retry what follows it. With "*ab" and
            // "aab", 'b' fails against the second 'a', so matching resumes there and succeeds.
            // Earlier stars need no retry.
            pi = star + 1;
            ni = ++mark;
        } else {
            return false;
        }
    }
    while (pi < p.size() && p[pi] == '*') ++pi;
    // The name is used up, so any pattern left other than stars means no match.
    return pi == p.size();
}

} // namespace

bool wildcard_match(std::string_view pattern, std::string_view name) {
    if (match(pattern, name)) return true;
    // "NAME.*" also matches "NAME" (no extension), so "*.*" matches every name.
    if (pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == ".*" &&
        name.find('.') == std::string_view::npos)
        return match(pattern.substr(0, pattern.size() - 2), name);
    return false;
}

bool wildcard_match_any(std::string_view patterns, std::string_view name) {
    if (patterns.empty()) return true;
    std::size_t pos = 0;
    // A position equal to the size is still valid for substr and yields an empty piece, which is
    // skipped; thus ";" matches nothing, unlike an empty list.
    while (pos <= patterns.size()) {
        std::size_t end = patterns.find(';', pos);
        if (end == std::string_view::npos) end = patterns.size();
        std::string_view one = patterns.substr(pos, end - pos);
        while (!one.empty() && one.front() == ' ') one.remove_prefix(1);
        while (!one.empty() && one.back() == ' ') one.remove_suffix(1);
        if (!one.empty() && wildcard_match(one, name)) return true;
        pos = end + 1;
    }
    return false;
}

} // namespace platform::fs
