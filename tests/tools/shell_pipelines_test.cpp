// The shell scripts of the tests and tools run under `set -euo pipefail`: a command that stops
// reading its pipe early (head, grep -q or -m, an awk program that exits before its END) lets
// the command before it die of a broken pipe now and then, and the script then fails without a
// word. No pipeline of them may end in such a reader; each reads its input whole.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/slurp.h"

namespace {

namespace fs = std::filesystem;

// The command after each pipe sign of a script (outside quotes), with the line it starts on.
struct Reader {
    int line;
    std::string text;
};

std::vector<Reader> pipe_readers(const std::string& script) {
    std::vector<Reader> readers;
    char quote = 0;
    int line = 1;
    for (std::size_t i = 0; i < script.size(); ++i) {
        const char c = script[i];
        if (c == '\n') ++line;
        if (quote) {
            if (c == quote)
                quote = 0;
            else if (quote == '"' && c == '\\')
                ++i;
            continue;
        }
        if (c == '\\') {
            if (i + 1 < script.size() && script[i + 1] == '\n') ++line;
            ++i;
            continue;
        }
        if (c == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(script[i - 1])))) {
            while (i + 1 < script.size() && script[i + 1] != '\n') ++i;
            continue;
        }
        if (c == '\'' || c == '"') {
            quote = c;
            continue;
        }
        if (c != '|') continue;
        if (i + 1 < script.size() && (script[i + 1] == '|' || script[i + 1] == '&')) {
            ++i;
            continue;
        }
        if (i > 0 && script[i - 1] == '|') continue;
        // The reader: to the end of its command, its quoted arguments whole.
        std::size_t j = i + 1;
        while (j < script.size() &&
               (std::isspace(static_cast<unsigned char>(script[j])) ||
                (script[j] == '\\' && j + 1 < script.size() && script[j + 1] == '\n')))
            ++j;
        std::string text;
        char q = 0;
        for (; j < script.size(); ++j) {
            const char d = script[j];
            if (q) {
                if (d == q) q = 0;
            } else if (d == '\'' || d == '"') {
                q = d;
            } else if (d == '|' || d == ';' || d == '\n' || d == ')' || d == '&') {
                break;
            }
            text += d;
        }
        readers.push_back({line, text});
    }
    return readers;
}

// Why `reader` may stop before the end of its input, or empty.
std::string stops_early(const std::string& reader) {
    auto word = [&](const char* w) {
        const std::size_t n = std::char_traits<char>::length(w);
        return reader.compare(0, n, w) == 0 && (reader.size() == n || reader[n] == ' ');
    };
    if (word("head")) return "head";
    if (word("grep")) {
        for (std::size_t k = reader.find(" -"); k != std::string::npos;
             k = reader.find(" -", k + 1)) {
            const std::size_t end = reader.find(' ', k + 1);
            const std::string opt =
                reader.substr(k + 1, end == std::string::npos ? end : end - k - 1);
            if (opt.size() < 2 || opt[1] == '-') {
                if (opt == "--quiet" || opt == "--silent" || opt.rfind("--max-count", 0) == 0)
                    return "grep " + opt;
                continue;
            }
            if (opt.find_first_of("qm") != std::string::npos) return "grep " + opt;
        }
        return "";
    }
    if (word("awk")) {
        const std::size_t exit = reader.find("exit");
        if (exit == std::string::npos) return "";
        const std::size_t end = reader.find("END");
        if (end != std::string::npos && end < exit) return "";
        return "awk exit before END";
    }
    return "";
}

TEST(ShellPipelines, EveryReaderReadsItsInputWhole) {
    const fs::path top = TRAVENOR_SOURCE_DIR;
    std::vector<fs::path> scripts;
    for (const char* dir : {"tests/demo", "tools", "fuzz", ".ci"}) {
        if (!fs::is_directory(top / dir)) continue;
        for (const auto& e : fs::recursive_directory_iterator(top / dir)) {
            if (!e.is_regular_file()) continue;
            const std::string text = test_support::Slurp(e.path());
            if (text.rfind("#!/usr/bin/env bash", 0) == 0 || text.rfind("#!/bin/bash", 0) == 0 ||
                text.rfind("#!/bin/sh", 0) == 0)
                scripts.push_back(e.path());
        }
    }
    ASSERT_GT(scripts.size(), 20u);
    for (const fs::path& p : scripts) {
        for (const Reader& r : pipe_readers(test_support::Slurp(p))) {
            const std::string why = stops_early(r.text);
            EXPECT_EQ(why, "") << fs::relative(p, top).string() << ":" << r.line << ": " << r.text;
        }
    }
}

// The check itself: each early reader is found, each whole reader passes, quotes and `||` kept
// apart from pipes.
TEST(ShellPipelines, TheCheckFindsEachEarlyReader) {
    struct Case {
        const char* script;
        std::vector<std::string> found;
    };
    const std::vector<Case> cases = {
        {"tr -d x <f | head -1\n", {"head"}},
        {"cat f | grep -q word || fail\n", {"grep -q"}},
        {"cat f | grep -qx word\n", {"grep -qx"}},
        {"cat f | grep -m1 '^a=' | cut -d= -f2\n", {"grep -m1", ""}},
        {"cat f | awk '/x/ { print; exit }'\n", {"awk exit before END"}},
        {"cat f |\n    awk '$0 == m { on = 1 }\n on { print; exit }'\n", {"awk exit before END"}},
        {"cat f | awk '{ n++ } END { if (!n) exit 1 }'\n", {""}},
        {"cat f | grep word >/dev/null || fail\n", {""}},
        {"cat f | sed -n 1p\n", {""}},
        {"a || b && c\n", {}},
        {"echo 'a | head' \"b | grep -q\"\n", {}},
        {"x=1 # a | head\n", {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> found;
        for (const Reader& r : pipe_readers(c.script)) found.push_back(stops_early(r.text));
        EXPECT_EQ(found, c.found) << c.script;
    }
}

} // namespace
