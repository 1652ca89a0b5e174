// The cruising-level rule files as a calculation reads them: the rows of a route name the
// country of each leg, and every pass goes through the route's countries again. While held (a
// calculation), each file is read once and what it gave is kept; outside a hold every load
// reads its file, so an edit made between two calculations is taken up by the next one.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace planner {

// The rules of a file: its header line and its rule lines.
struct Rules {
    std::string head;
    std::vector<std::string> lines;
};

// What reading a code's file gave: its rules, none (no such file), or a refusal.
struct Rules_Read {
    std::optional<Rules> rules;
    std::string refused;
};

class Rule_Files {
public:
    // The kept read of `code`, when held and read in this hold.
    const Rules_Read* find(const std::string& code) const;
    // Keeps the read of `code` while held; returns it.
    const Rules_Read& keep(const std::string& code, Rules_Read read);

    // Counts the loads that filled the rule list, so that its readers can tell a new one.
    void filled() { ++fills_; }
    std::uint64_t fills() const { return fills_; }

    // Holds nest; the outermost one ends what was kept.
    class Hold {
    public:
        explicit Hold(Rule_Files& f) : f_(f) { ++f_.holds_; }
        ~Hold() {
            if (--f_.holds_ == 0) f_.kept_.clear();
        }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        Rule_Files& f_;
    };

private:
    int holds_ = 0;
    std::uint64_t fills_ = 0;
    std::map<std::string, Rules_Read> kept_;
    Rules_Read last_; // the read of an unheld load
};

} // namespace planner
