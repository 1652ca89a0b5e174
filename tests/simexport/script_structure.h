// A structural check of ours over a whole adventure script: every "while" closed by
// "endwhile", every block "if" by "endif" (with "elseif" and "else" only inside one), every
// label a "goto" names defined exactly once, every "gosub" target defined, every line with its
// quotation marks in pairs and no assignment without a value. Comments (from a ";" outside
// quotes) are left out; keywords count without regard to case.
#pragma once

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace script_check {

inline std::string Lower_Text(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return out;
}

// The line without its comment and without surrounding blanks.
inline std::string Code_Of(std::string_view line) {
    bool quoted = false;
    std::size_t end = line.size();
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') quoted = !quoted;
        if (line[i] == ';' && !quoted) {
            end = i;
            break;
        }
    }
    std::string_view s = line.substr(0, end);
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return std::string(s);
}

inline bool Starts(std::string_view s, std::string_view word) {
    return s.size() >= word.size() && s.substr(0, word.size()) == word &&
           (s.size() == word.size() || s[word.size()] == ' ');
}

inline bool Is_Label(std::string_view code) {
    if (code.size() < 2 || code.back() != ':') return false;
    for (std::size_t i = 0; i + 1 < code.size(); ++i) {
        const char c = code[i];
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' ||
                        (i > 0 && c >= '0' && c <= '9');
        if (!ok) return false;
    }
    return true;
}

// "name=" with nothing but blanks after it.
inline bool Is_Empty_Assignment(std::string_view code) {
    const std::size_t eq = code.find('=');
    if (eq == std::string_view::npos || eq == 0) return false;
    if (code.find_first_not_of(' ', eq + 1) != std::string_view::npos) return false;
    for (std::size_t i = 0; i < eq; ++i) {
        const char c = code[i];
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' ||
                        (i > 0 && c >= '0' && c <= '9');
        if (!ok) return false;
    }
    return true;
}

// The problems found, each naming its line (1-based); empty when the script is sound.
inline std::vector<std::string> Problems(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    std::vector<std::pair<std::string, int>> open; // "while" or "if", line
    std::map<std::string, int> labels;             // lower-case name, count
    std::map<std::string, int> gotos, gosubs;      // target, first line
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        if (std::count(lines[i].begin(), lines[i].end(), '"') % 2 != 0)
            out.push_back("line " + std::to_string(n) + ": quotation marks not in pairs");
        const std::string code = Code_Of(lines[i]);
        if (Is_Empty_Assignment(code))
            out.push_back("line " + std::to_string(n) + ": " + code + " assigns nothing");
        const std::string low = Lower_Text(code);
        const auto close = [&](const char* kind, const char* word) {
            if (open.empty() || open.back().first != kind)
                out.push_back("line " + std::to_string(n) + ": " + word + " without " + kind);
            else
                open.pop_back();
        };
        if (code.empty()) continue;
        if (Is_Label(code)) {
            ++labels[low.substr(0, low.size() - 1)];
        } else if (Starts(low, "while")) {
            open.emplace_back("while", n);
        } else if (low == "endwhile") {
            close("while", "endwhile");
        } else if (Starts(low, "if")) {
            // Only an "if" ending in "then" opens a block.
            if (low.size() >= 5 && low.substr(low.size() - 5) == " then")
                open.emplace_back("if", n);
            else
                out.push_back("line " + std::to_string(n) + ": if without then");
        } else if (Starts(low, "elseif") || low == "else") {
            if (open.empty() || open.back().first != "if")
                out.push_back("line " + std::to_string(n) + ": " + low + " outside an if");
        } else if (low == "endif") {
            close("if", "endif");
        } else if (Starts(low, "goto")) {
            gotos.emplace(Lower_Text(Code_Of(low.substr(5))), n);
        } else if (Starts(low, "gosub")) {
            gosubs.emplace(Lower_Text(Code_Of(low.substr(6))), n);
        } else if (Starts(low, "on") && low.find(" gosub ") != std::string::npos) {
            std::string list = low.substr(low.find(" gosub ") + 7);
            std::size_t at = 0;
            while (at <= list.size()) {
                const std::size_t comma = list.find(',', at);
                const std::string name =
                    Code_Of(list.substr(at, comma == std::string::npos ? comma : comma - at));
                if (!name.empty()) gosubs.emplace(name, n);
                if (comma == std::string::npos) break;
                at = comma + 1;
            }
        }
    }
    for (const auto& [kind, n] : open)
        out.push_back("line " + std::to_string(n) + ": " + kind + " not closed");
    for (const auto& [name, n] : gotos) {
        const auto l = labels.find(name);
        const int count = l == labels.end() ? 0 : l->second;
        if (count != 1)
            out.push_back("line " + std::to_string(n) + ": goto " + name + " has " +
                          std::to_string(count) + " labels");
    }
    for (const auto& [name, n] : gosubs)
        if (labels.find(name) == labels.end())
            out.push_back("line " + std::to_string(n) + ": gosub " + name + " not defined");
    return out;
}

// The script's lines (CR LF, LF or CR ends).
inline std::vector<std::string> Split_Lines(std::string_view text) {
    std::vector<std::string> lines;
    std::string cur;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(cur);
            cur.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            cur += c;
        }
    }
    if (!cur.empty()) lines.push_back(cur);
    return lines;
}

} // namespace script_check
