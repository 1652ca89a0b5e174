// A check of the ATC flight plan message against the public field layout of the ICAO filed
// flight plan (FPL) for the items the planner writes: 7, 8, 9, 10, 13, 15, 16, 18 and 19. It
// checks fields, not line lengths. The result is empty for a well-formed message, else the
// first fault found.
#pragma once

#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace fpl_check {

inline std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> parts;
    std::string cur;
    for (char c : text) {
        if (c == sep) {
            parts.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    parts.push_back(cur);
    return parts;
}

inline bool Match(const std::string& s, const char* re) {
    return std::regex_match(s, std::regex(re));
}

// "KEY/value" groups of items 18 and 19, in order; text before the first key is a fault.
inline bool Keyed(const std::string& item, const std::vector<std::string>& keys,
                  std::vector<std::pair<std::string, std::string>>& out, std::string& fault) {
    for (const std::string& tok : Split(item, ' ')) {
        const auto slash = tok.find('/');
        bool is_key = false;
        if (slash != std::string::npos)
            for (const auto& k : keys) is_key = is_key || tok.substr(0, slash) == k;
        if (is_key) {
            out.push_back({tok.substr(0, slash), tok.substr(slash + 1)});
        } else if (out.empty()) {
            fault = "text before the first indicator: " + tok;
            return false;
        } else {
            out.back().second += " " + tok;
        }
    }
    return true;
}

// True when the keys appear in the order of `keys`, each at most once, with `required` present.
inline bool In_Order(const std::vector<std::pair<std::string, std::string>>& got,
                     const std::vector<std::string>& keys, const std::vector<std::string>& required,
                     std::string& fault) {
    std::size_t at = 0;
    for (const auto& g : got) {
        while (at < keys.size() && keys[at] != g.first) ++at;
        if (at == keys.size()) {
            fault = g.first + "/ out of order";
            return false;
        }
        ++at;
    }
    for (const auto& r : required) {
        bool found = false;
        for (const auto& g : got) found = found || g.first == r;
        if (!found) {
            fault = r + "/ missing";
            return false;
        }
    }
    return true;
}

inline const char* kSpeedLevel = "(N\\d{4}|K\\d{4}|M\\d{3})(F\\d{3}|S\\d{4})";

inline std::string Item15(const std::string& item) {
    if (item.empty()) return "item 15 empty";
    const auto toks = Split(item, ' ');
    const std::string point_change = std::string("[A-Z0-9]{2,5}/") + kSpeedLevel;
    for (std::size_t k = 0; k < toks.size(); ++k) {
        const std::string& t = toks[k];
        if (t.empty()) return "item 15: not single blanks";
        if (k == 0) {
            if (!Match(t, kSpeedLevel)) return "item 15 speed/level: " + t;
            continue;
        }
        if (t == "DCT" || Match(t, "[A-Z0-9]{2,7}") || Match(t, point_change.c_str())) continue;
        return "item 15 element: " + t;
    }
    return {};
}

// `rule_only`: item 8 may be the flight rules letter alone (an empty flight type).
inline std::string Check(const std::string& text, bool rule_only = false) {
    if (text.size() < 2 || text.substr(text.size() - 2) != "\r\n") return "no CR LF at the end";
    std::vector<std::string> lines = Split(text.substr(0, text.size() - 1), '\n');
    for (auto& l : lines) {
        if (l.empty() || l.back() != '\r') return "a line without CR LF";
        l.pop_back();
    }
    if (lines.empty() || lines[0].rfind("(FPL", 0) != 0) return "does not open with (FPL";
    std::size_t end = 0;
    while (end < lines.size() && (lines[end].empty() || lines[end].back() != ')')) ++end;
    if (end == lines.size()) return "no closing )";
    // After the message: nothing, or the information-only banner.
    const std::vector<std::string> rest(lines.begin() + static_cast<long>(end) + 1, lines.end());
    const std::string stars = "   " + std::string(61, '*');
    const std::vector<std::string> banner = {
        "", stars, "   !!! NOT FOR REAL FLIGHTS OR NAVIGATION - INFORMATION ONLY !!!", stars};
    if (!rest.empty() && rest != banner) return "text after the closing )";
    std::string body;
    for (std::size_t i = 0; i <= end; ++i) {
        const std::string& l = lines[i];
        if (i > 0 && !l.empty() && l[0] != '-' && l[0] != ' ')
            return "a line that neither opens an item nor continues one";
        body += l;
    }
    body = body.substr(1, body.size() - 2); // inside the parentheses
    if (body.find('(') != std::string::npos || body.find(')') != std::string::npos)
        return "parenthesis inside the message";
    const auto items = Split(body, '-');
    if (items.size() != 10 || items[0] != "FPL")
        return "expected 9 items after FPL, found " + std::to_string(items.size() - 1);
    if (!Match(items[1], "[A-Z0-9]{1,7}")) return "item 7: " + items[1];
    if (!Match(items[2], rule_only ? "[IVYZ]" : "[IVYZ][SNGMX]")) return "item 8: " + items[2];
    if (!Match(items[3], "[A-Z0-9]{2,4}/[LMHJ]")) return "item 9: " + items[3];
    if (!Match(items[4], "[A-Z0-9]+/[A-Z0-9]+")) return "item 10: " + items[4];
    if (!Match(items[5], "[A-Z]{4}([01]\\d|2[0-3])[0-5]\\d")) return "item 13: " + items[5];
    if (auto f = Item15(items[6]); !f.empty()) return f;
    if (!Match(items[7], "[A-Z]{4}\\d{2}[0-5]\\d( [A-Z]{4}){0,2}")) return "item 16: " + items[7];

    std::string fault;
    std::vector<std::pair<std::string, std::string>> i18, i19;
    const std::vector<std::string> k18 = {"EET", "REG", "SEL"};
    if (!Keyed(items[8], k18, i18, fault) || !In_Order(i18, k18, {"REG"}, fault))
        return "item 18: " + fault;
    // One message tells one flight: no boundary is reached after the total EET of item 16.
    const std::string total = items[7].substr(4, 4);
    for (const auto& [k, v] : i18) {
        if (k == "EET")
            for (const auto& e : Split(v, ' ')) {
                if (!Match(e, "[A-Z]{4}\\d{2}[0-5]\\d")) return "item 18 EET/: " + e;
                if (e.substr(4) > total) return "item 18 EET/: " + e + " after the total " + total;
            }
        if (k == "REG" && !Match(v, "[A-Z0-9]{1,7}")) return "item 18 REG/: " + v;
        if (k == "SEL" && !Match(v, "[A-Z ]{1,7}")) return "item 18 SEL/: " + v;
    }
    const std::vector<std::string> k19 = {"E", "P", "R", "S", "J", "D", "A", "C"};
    if (!Keyed(items[9], k19, i19, fault) || !In_Order(i19, k19, {"E", "P", "C"}, fault))
        return "item 19: " + fault;
    for (const auto& [k, v] : i19) {
        if (k == "E" && !Match(v, "\\d{4}")) return "item 19 E/: " + v;
        if (k == "P" && !Match(v, "TBN|\\d{1,3}")) return "item 19 P/: " + v;
    }
    return {};
}

} // namespace fpl_check
