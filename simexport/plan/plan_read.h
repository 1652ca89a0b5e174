// The segment-file reader behind Load_FLP, one pass each: the heading lines (flight, airports,
// alternate), the main route, the alternate, the short plan, and the leg list with the values
// read from it. It fills the window and the module state as it goes.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "shared/segment/segment_file.h"
#include "simexport/plan/plan_levels.h"

namespace simexport {

class frm_XVK_FS;
struct MDL_FS;
struct Plan_Pass;

// One file's reading: each pass returns false once the load has stopped (the window has been
// told through `stop` or `mismatch` then).
class Plan_Read {
public:
    Plan_Read(frm_XVK_FS& w, MDL_FS& m, shared::Segment_Reader& r, const std::string& error,
              std::function<void(const std::string&)> mismatch, std::function<void()> stop)
        : w_(w), m_(m), r_(r), error_(error), mismatch_(std::move(mismatch)),
          stop_(std::move(stop)) {}

    bool Heading();
    bool Main_Route();
    bool Alternate();
    bool Short_Plan();
    // Moves the leg lines into LstFPL; the values read from them then.
    void Leg_List();

    std::string header; // line 1
    std::string note;   // for the status line: what became of the alternate

private:
    bool next(std::string& out) { return r_.next(out); }
    bool mismatch(const std::string& why) {
        mismatch_(why);
        return false;
    }
    bool mismatch() { return mismatch(error_); }
    bool airport_mismatch(const char* which) {
        r_.fail("the " + std::string(which) + " airport's line is no airport record");
        return mismatch();
    }
    bool stop() {
        stop_();
        return false;
    }
    bool Main_Levels();
    // `diversion`: the level an approach starting at the diversion itself is flown at (0: an
    // approach altitude).
    void Approach_Levels(const std::string& airport, const Approach_Span& a, int last, int from,
                         int& hand_off, double& go_around, double diversion = 0);
    bool Direct_Alternate(Plan_Pass& alt);

    frm_XVK_FS& w_;
    MDL_FS& m_;
    shared::Segment_Reader& r_;
    const std::string& error_;
    std::function<void(const std::string&)> mismatch_;
    std::function<void()> stop_;
    std::vector<std::string> fpl_, rows_;
    bool direct_ = false; // the chosen alternate is flown direct: no stored route
};

} // namespace simexport
