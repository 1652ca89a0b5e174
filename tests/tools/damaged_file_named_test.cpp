// A damaged file is named, or read as if undamaged: every kind of file the eight programs read,
// in every form of damage a user hands a program (cut in half, cut at a line end, NULs, a
// 100,000-character line, bytes put in, random bytes, empty, 20 MB), is given to the program that
// reads it, on one demo installation per program, run in this process under the test host as a
// user drives it (or, for the index builder, its build called as the program calls it). Either a
// box or a status text names the damaged file, or everything the run shows (boxes, windows,
// tables, figures, outputs) is byte for byte what it shows on the undamaged file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "navindex/create_indices.h"
#include "platform/fs/paths.h"
#include "platform/request/index_handler.h"
#include "platform/ui/program.h"
#include "platform/ui/script_driver.h"
#include "platform/ui/test_host.h"
#include "shared/time/dates.h"
#include "tests/support/demo_install.h"
#include "tests/support/slurp.h"
#include "tools/xvk-drive/programs.h"

namespace damage_sweep {

namespace fs = std::filesystem;

enum class Form {
    cut_in_half,
    cut_at_line_end,
    nuls,
    long_line,
    bytes_put_in,
    random,
    empty,
    huge
};

struct FormName {
    Form form;
    const char* name;
};
const FormName kForms[] = {
    {Form::cut_in_half, "cut in half"},
    {Form::cut_at_line_end, "cut at a line end"},
    {Form::nuls, "NULs"},
    {Form::long_line, "a 100,000-character line"},
    {Form::bytes_put_in, "bytes put in"},
    {Form::random, "random bytes"},
    {Form::empty, "empty"},
    {Form::huge, "20 MB"},
};

// A kind of file and the run that reads it. `script` is a script of the repository ("@path") or
// its lines; the index builder's files take none (its build is run). `made_by` makes the file
// once, before the installation is kept (an export the script imports), with the same program.
// `lands` lists the files (";" between) whose bytes the run shows too: what an import puts in
// place.
// `stands` lists what of the damage leaves a file of the kind's own format, which no reader can
// tell from one written so: `kWholeLines` for a format of one record a line with nothing that
// counts or ends them (a file cut at a line end is a shorter list), `kNoneListed` for one whose
// empty file is its way of listing nothing (an alternates file without defaults), `kTextLines`
// for a list of free text whose every line of text is an entry as it stands (cut anywhere,
// however long, whatever printable bytes it holds), `kTemplateText` for the operator's text
// that is printed as it stands (cut anywhere, whatever printable bytes it holds), as long as
// its lines are of text a page can hold.
enum Stands : unsigned {
    kNothing = 0,
    kWholeLines = 1,
    kNoneListed = 2,
    kTextLines = 4,
    kTemplateText = 8
};

struct FileKind {
    const char* program;
    const char* file; // below the installation, as the demo spells it
    const char* script;
    const char* made_by = "";
    const char* lands = "";
    unsigned stands = kNothing;
};

// The demo flight TVA 0052 Boston - Dublin planned on its first route with the grid winds: its
// short plan, flight plan, warnings, notes and ATC message, and the route log (every leg's
// figures).
constexpr const char* kPlan = "choose frm_MANAGER.Lst_Flight 11\n"
                              "toolbar frm_MANAGER.Toolbar1 6\n"
                              "dump frm_MANAGER.Lst_COMP\n"
                              "click frm_MANAGER.Opt_DB\n"
                              "click frm_MANAGER.Cmd_Calc\n"
                              "dump Frm_DBG.Lst_MAIN\n"
                              "dump Frm_REPORT.Lst_OS\n"
                              "dump Frm_REPORT.Lst_OUT\n"
                              "dump Frm_REPORT.Lst_WARN\n"
                              "dump Frm_REPORT.Lst_ALTWARN\n"
                              "dump Frm_REPORT.Lst_NOTE\n"
                              "toolbar Frm_REPORT.Toolbar1 ATC\n"
                              "dump Frm_REPORT.Txt_OUT\n"
                              "quit\n";
constexpr const char* kRelease = "@tests/tools/scripts/xvk2003_demo_release.xvk";
// The latest weather reports of Dublin: METAR, short and long TAF.
constexpr const char* kWeather = "toolbar frm_MANAGER.Toolbar1 18\n"
                                 "set Frm_METAR.Chk_STAF 1\n"
                                 "set Frm_METAR.Chk_LTAF 1\n"
                                 "set Frm_METAR.Txt_ICAO eidw\n"
                                 "click Frm_METAR.Cmd_ADD\n"
                                 "dump Frm_METAR.Txt_METAR\n"
                                 "dump Frm_METAR.Chk_METAR\n"
                                 "dump Frm_METAR.Chk_STAF\n"
                                 "dump Frm_METAR.Chk_LTAF\n"
                                 "click Frm_METAR.Cmd_OK\n"
                                 "quit\n";
// The demo flight's sequence file brought back into the main window.
constexpr const char* kSequence = "choose frm_MANAGER.Lst_Flight 11\n"
                                  "file Flplan\\Segment\\TVA0052_349-001.SEQ\n"
                                  "menu frm_MANAGER.mnu_GETSEQ\n"
                                  "dump frm_MANAGER.Txt_FltNr\n"
                                  "dump frm_MANAGER.Lst_COMP\n"
                                  "dump frm_MANAGER.Txt_Pass\n"
                                  "dump frm_MANAGER.Txt_Cargo\n"
                                  "dump frm_MANAGER.Txt_FU_TAXI\n"
                                  "dump frm_MANAGER.Lst_AltApt\n"
                                  "dump Frm_REPORT.Lst_OUT\n"
                                  "quit\n";
// The mailer's address book, its first entry taken as the recipient.
constexpr const char* kAddressBook = "menu frm_MANAGER.mnu_Mail\n"
                                     "click Frm_MAILER.Cmd_TO\n"
                                     "dump Frm_ADDRESS.Lst_ADR\n"
                                     "choose Frm_ADDRESS.Lst_ADR 0\n"
                                     "click Frm_ADDRESS.Cmd_OK\n"
                                     "dump Frm_MAILER.Txt_TO\n"
                                     "click Frm_MAILER.Cmd_DONE\n"
                                     "quit\n";
// The demo flight planned with its STOPS/EROPS scenario.
constexpr const char* kScenario = "choose frm_MANAGER.Lst_Flight 11\n"
                                  "click frm_MANAGER.Cmd_EROPS\n"
                                  "file Flplan\\EROPS\\KBOSEIDW.000\n"
                                  "click Frm_STOPS.Cmd_OPEN\n"
                                  "click Frm_STOPS.Cmd_STOPOK\n"
                                  "click frm_MANAGER.Cmd_Calc\n"
                                  "dump Frm_DBG.Lst_ETOP\n"
                                  "dump Frm_REPORT.Lst_OS\n"
                                  "dump Frm_REPORT.Lst_WARN\n"
                                  "quit\n";
constexpr const char* kRouteMap = "@tests/tools/scripts/xvk_rout_map.xvk";
constexpr const char* kTracks = "@tests/tools/scripts/xvk_rout_tracks.xvk";
// An outbound trunc route of Dublin opened for editing.
constexpr const char* kTruncRoute = "file Flplan\\Trunc\\O@EIDW_EGDOGAL.001\n"
                                    "menu Frm_ROUT.mnu_RTROpen\n"
                                    "dump Frm_ROUT\n"
                                    "dump Frm_ROUT.Txt_APT1\n"
                                    "dump Frm_RDBG.LstSID\n"
                                    "dump Frm_RDBG.LstRTD\n"
                                    "dump Frm_RDBG.LstARD\n"
                                    "quit\n";
constexpr const char* kRouterStart = "dump Frm_ROUT.Cbo_AREA\n"
                                     "dump Frm_ROUT.Cbo_CRSMode\n"
                                     "quit\n";
constexpr const char* kEditor = "menu frm_ACFTED.mnu_load\n"
                                "choose Frm_New.Lst_ACFT 0\n"
                                "click Frm_New.Cmd_OK\n"
                                "dump frm_ACFTED\n"
                                "dump frm_ACFTED.Lst_LISTS\n"
                                "quit\n";
constexpr const char* kExportPlan = "@tests/demo/xvk_fs_plan/plan.xvk";
constexpr const char* kChart = "@tests/tools/scripts/ortelia_demo.xvk";
constexpr const char* kIndexBuild = "";
// The aircraft editor's export of the demo aircraft, imported again.
constexpr const char* kAircraftExport = "menu frm_ACFTED.mnu_AcftEXP\n"
                                        "choose Frm_New.Lst_ACFT 0\n"
                                        "click Frm_New.Cmd_OK\n"
                                        "quit\n";
constexpr const char* kAircraftImport = "menu frm_ACFTED.mnu_ACFTImp\n"
                                        "choose Frm_New.Lst_ACFT 0\n"
                                        "click Frm_New.Cmd_OK\n"
                                        "quit\n";
constexpr const char* kAircraftLands =
    "Aircraft/A320-DEM-TVA.AIR;Aircraft/A320-DEM-TVA/NCR.CRS;Aircraft/A320-DEM-TVA/NCR.CLI;"
    "Aircraft/A320-DEM-TVA/NCR.DEC;Aircraft/A320-DEM-TVA/NCR.FLS;Aircraft/A320-DEM-TVA/NCR.HLD";
// The set-up tool's export of the schedule and the aircraft file, imported again.
constexpr const char* kSetExport = "click Frm_DataSet.Opt_EXP\n"
                                   "file Service\\DEMO.XVX\n"
                                   "click Frm_DataSet.Cmd_New\n"
                                   "file Flplan\\Company\\Schedule.sdl\n"
                                   "click Frm_DataSet.Cmd_ADD\n"
                                   "file Aircraft\\A320-DEM-TVA.AIR\n"
                                   "click Frm_DataSet.Cmd_ADD\n"
                                   "click Frm_DataSet.Command3\n";
constexpr const char* kSetImport = "click Frm_DataSet.Opt_IMP\n"
                                   "file Service\\DEMO.XVX\n"
                                   "answer No\n"
                                   "click Frm_DataSet.Cmd_PROC\n"
                                   "events 1\n"
                                   "dump Frm_DataSet.Lbl_Title\n"
                                   "click Frm_DataSet.Command3\n";

const FileKind kKinds[] = {
    // The main program: grids, performance tables, aircraft and fleet records, settings,
    // schedules, routes, alternates, rule files, airports, scenarios, report templates,
    // releases and sequences, weather reports, address books.
    {"XVK2003", "Weather/UWX/20261215.18U", kPlan},
    {"XVK2003", "Aircraft/A320-DEM-TVA/NCR.CRS", kPlan},
    {"XVK2003", "Aircraft/A320-DEM-TVA/NCR.CLI", kPlan},
    {"XVK2003", "Aircraft/A320-DEM-TVA/NCR.DEC", kPlan},
    {"XVK2003", "Aircraft/A320-DEM-TVA/NCR.FLS", kPlan},
    {"XVK2003", "Aircraft/A320-DEM-TVA/NCR.HLD", kPlan},
    {"XVK2003", "Aircraft/A320-DEM-TVA/LRC.CRS", kPlan},
    {"XVK2003", "Aircraft/A320-DEM-TVA/OEI.CRS", kPlan},
    {"XVK2003", "Aircraft/A320-DEM-TVA.AIR", kPlan, "", "", kWholeLines},
    {"XVK2003", "Aircraft/AIRLN.dat", kPlan},
    {"XVK2003", "XVK.INI", kPlan},
    {"XVK2003", "Flplan/Company/Schedule.sdl", kPlan, "", "", kWholeLines | kNoneListed},
    {"XVK2003", "Flplan/Flightplans/KBOSEIDW.001", kPlan},
    {"XVK2003", "Flplan/Airports/EIDW.ALT", kPlan, "", "", kNoneListed},
    {"XVK2003", "Flplan/Alternate/EIDWG28_EINNI24.001", kRelease},
    {"XVK2003", "NAVDB/CRT/US.CRT", kPlan},
    {"XVK2003", "NAVDB/apt.dat", kPlan, "", "", kWholeLines},
    {"XVK2003", "Flplan/EROPS/KBOSEIDW.000", kScenario},
    {"XVK2003", "Flplan/Reports/Company.OS", kPlan, "", "", kTemplateText},
    {"XVK2003", "Flplan/Reports/Company.FLP", kPlan, "", "", kTemplateText},
    {"XVK2003", "Flplan/Reports/Company.WPT", kPlan, "", "", kTemplateText},
    {"XVK2003", "Flplan/Segment/TVA0052_349-001.RLS", kRelease},
    {"XVK2003", "Flplan/Segment/TVA0052_349-001.SEQ", kSequence},
    {"XVK2003", "Weather/METAR/20261215.18M", kWeather},
    {"XVK2003", "Weather/METAR/20261215.18S", kWeather},
    {"XVK2003", "Weather/METAR/20261215.18L", kWeather},
    {"XVK2003", "CONFIG/DEFAULT.adr", kAddressBook, "", "", kWholeLines | kNoneListed},
    // The route builder: settings, routes, trunc routes, track messages.
    {"XVK_ROUT", "AREA.INI", kRouterStart, "", "", kTextLines},
    {"XVK_ROUT", "Flplan/Flightplans/EIDWKBOS.001", kRouteMap},
    {"XVK_ROUT", "Flplan/Trunc/O@EIDW_EGDOGAL.001", kTruncRoute},
    {"XVK_ROUT", "Weather/OTS_IMP/20261216NATPAGE.HTM", kTracks},
    {"XVK_ROUT", "XVK.INI", kRouterStart},
    // The index builder: the record files of the navigation data.
    {"XVK_NAVIND", "NAVDB/nav.dat", kIndexBuild, "", "", kWholeLines},
    {"XVK_NAVIND", "NAVDB/awy.dat", kIndexBuild, "", "", kWholeLines},
    {"XVK_NAVIND", "NAVDB/fir.dat", kIndexBuild, "", "", kWholeLines},
    {"XVK_NAVIND", "NAVDB/def.dat", kIndexBuild, "", "", kWholeLines},
    // The aircraft editor: the aircraft file and its performance tables.
    {"XVK_ACED", "Aircraft/A320-DEM-TVA.AIR", kEditor},
    {"XVK_ACED", "Aircraft/A320-DEM-TVA/NCR.CRS", kEditor},
    {"XVK_ACED", "XVK.INI", kEditor},
    // Containers: the aircraft editor's export and the set-up tool's data set.
    {"XVK_ACED", "Aircraft/A320-DEM-TVA.XVX", kAircraftImport, kAircraftExport, kAircraftLands},
    {"XVK_DSET", "Service/DEMO.XVX", kSetImport, kSetExport,
     "Flplan/Company/Schedule.sdl;Aircraft/A320-DEM-TVA.AIR"},
    {"XVK_DSET", "XVK.INI", kSetImport, kSetExport},
    // The simulator export: releases.
    {"XVK_FS", "Flplan/Segment/TVA0052_349-001.RLS", kExportPlan},
    {"XVK_FS", "XVK.INI", kExportPlan},
    // The plotter: its control file and chart data.
    {"ortelia", "ORTELIA/ortelia.ctl", kChart},
    {"ortelia", "ORTELIA/ORTELIA.DAT", kChart},
};

// ---- the forms of damage, each deterministic ----

// The byte after the first line end at or after `from`; `size` when none follows.
std::size_t Line_End_After(const std::string& s, std::size_t from) {
    const std::size_t lf = s.find('\n', from);
    return lf == std::string::npos ? s.size() : lf + 1;
}

std::string Damaged(const std::string& whole, Form form, std::uint32_t seed) {
    const std::size_t half = whole.size() / 2;
    switch (form) {
    case Form::cut_in_half:
        return whole.substr(0, half);
    case Form::cut_at_line_end: {
        const std::size_t end = Line_End_After(whole, half);
        return whole.substr(0, end < whole.size() ? end : half);
    }
    case Form::nuls: {
        std::string s = whole;
        for (std::size_t i = half; i < half + 8 && i < s.size(); ++i) s[i] = '\0';
        return s;
    }
    case Form::long_line: {
        std::string s = whole;
        s.insert(Line_End_After(whole, half), std::string(100000, 'X') + "\r\n");
        return s;
    }
    case Form::bytes_put_in: {
        std::string s = whole;
        s.insert(std::min<std::size_t>(200, half), "X7#&");
        return s;
    }
    case Form::random: {
        std::mt19937 gen(seed);
        std::string s(whole.size(), '\0');
        for (char& c : s) c = static_cast<char>(gen() & 0xFF);
        return s;
    }
    case Form::empty:
        return {};
    case Form::huge: // the file again and again for 1 MB; the rest, up to 20 MB, a hole (NULs)
    {
        std::string s;
        while (s.size() < (1u << 20)) s += whole.empty() ? std::string("x") : whole;
        return s;
    }
    }
    return whole;
}

constexpr std::uintmax_t kHugeBytes = 20u << 20;

std::uint32_t Seed(const std::string& text) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : text) h = (h ^ c) * 16777619u;
    return h;
}

// ---- the installation, put back after each run ----

struct Kept {
    std::string bytes;
    fs::file_time_type time;
};

class Installation {
public:
    explicit Installation(fs::path root) : root_(std::move(root)) {
        for (const auto& e : fs::recursive_directory_iterator(root_)) {
            const fs::path rel = fs::relative(e.path(), root_);
            if (e.is_directory()) {
                folders_.push_back(rel);
            } else if (e.is_regular_file() && e.file_size() > kLargest) {
                large_[rel] = {e.file_size(), e.last_write_time()}; // the program files
            } else if (e.is_regular_file()) {
                kept_[rel] = {test_support::Slurp(e.path()), e.last_write_time()};
            }
        }
    }
    const fs::path& root() const { return root_; }
    const std::string& whole(const fs::path& rel) const { return kept_.at(rel).bytes; }

    // Every file as it was, byte for byte and with its time; what a run added removed.
    void Restore() const {
        std::vector<fs::path> extra;
        for (const auto& e : fs::recursive_directory_iterator(root_)) {
            const fs::path rel = fs::relative(e.path(), root_);
            if (e.is_directory()) {
                if (std::find(folders_.begin(), folders_.end(), rel) == folders_.end())
                    extra.push_back(e.path());
                continue;
            }
            if (const auto l = large_.find(rel); l != large_.end()) {
                EXPECT_EQ(e.file_size(), l->second.first) << rel << " was changed";
                continue;
            }
            const auto k = kept_.find(rel);
            if (k == kept_.end()) {
                extra.push_back(e.path());
            } else if (e.file_size() != k->second.bytes.size() ||
                       e.last_write_time() != k->second.time) {
                Put(rel, k->second);
            }
        }
        for (const fs::path& p : extra) fs::remove_all(p);
        for (const fs::path& rel : folders_) fs::create_directories(root_ / rel);
        for (const auto& [rel, k] : kept_)
            if (!fs::exists(root_ / rel)) Put(rel, k);
    }

    void Write(const fs::path& rel, const std::string& bytes, std::uintmax_t size = 0) const {
        {
            std::ofstream out(root_ / rel, std::ios::binary | std::ios::trunc);
            out << bytes;
        }
        // Extended with a hole: the size a reader sees, without writing it.
        if (size > bytes.size()) fs::resize_file(root_ / rel, size);
    }

private:
    void Put(const fs::path& rel, const Kept& k) const {
        Write(rel, k.bytes);
        fs::last_write_time(root_ / rel, k.time);
    }

    static constexpr std::uintmax_t kLargest = 4u << 20;
    fs::path root_;
    std::map<fs::path, Kept> kept_;
    std::map<fs::path, std::pair<std::uintmax_t, fs::file_time_type>> large_;
    std::vector<fs::path> folders_;
};

// ---- a run of the program that reads a kind ----

std::string Script_Text(const char* script) {
    if (script[0] != '@') return script;
    return test_support::Slurp(fs::path(TRAVENOR_SOURCE_DIR) / (script + 1));
}

// Noon of the demo's day, as the demo's own runs take it (demo/day).
std::int64_t Demo_Noon() {
    std::istringstream day(test_support::Slurp(fs::path(TRAVENOR_SOURCE_DIR) / "demo" / "day"));
    int y = 0, m = 0, d = 0;
    char dash = 0;
    day >> y >> dash >> m >> dash >> d;
    return shared::Days_From_Civil(y, m, d) * shared::kSecondsPerDay + 12 * 3600;
}

// Everything the run showed: the driver's lines, its errors and its exit status.
std::string Run_Program(const char* program_file, const char* script_text, const fs::path& root) {
    const xvkdrive::ProgramEntry* entry = nullptr;
    for (const auto& e : xvkdrive::programs())
        if (e.name == program_file) entry = &e;
    if (entry == nullptr || entry->factory == nullptr) return "no program";
    ui::TestHost host;
    host.set_printer_fonts({"Arial", "Courier New", "MS Sans Serif", "Times New Roman"});
    ui::ProgramOptions o;
    o.local_time = Demo_Noon();
    o.install_dir = root.string();
    o.small_screen = entry->small_screen;
    o.host = &host;
    std::ostringstream out, err;
    int status = 0;
    try {
        const std::unique_ptr<ui::Program> program = entry->factory(o);
        program->fix_user_name("TRAVENOR DEMO");
        ui::ScriptDriver driver(*program, host, out, err);
        std::istringstream script(Script_Text(script_text));
        status = driver.run(script);
    } catch (const std::exception& e) {
        err << "could not be set up: " << e.what() << '\n';
        status = 1;
    }
    return out.str() + err.str() + "STATUS " + std::to_string(status) + "\n";
}

// The index build as XVK_NAVIND runs it: its status texts (as boxes are, one a line), then
// every index file and RTI.dat it leaves, byte for byte.
std::string Run_Index_Build(const fs::path& root) {
    platform::fs::Installation inst(root.string());
    platform::request::IndexHandler handler(inst);
    std::string out;
    navindex::IndexBuild build(inst, handler,
                               [&out](const std::string& s) { out += "STATUS " + s + "\n"; });
    out += build.Create_Indices() ? "WHOLE\n" : "NOT WHOLE\n";
    std::vector<fs::path> made;
    for (const auto& e : fs::directory_iterator(root / "NAVDB")) {
        const std::string ext = e.path().extension().string();
        if (ext == ".ind" || e.path().filename() == "RTI.dat") made.push_back(e.path());
    }
    std::sort(made.begin(), made.end());
    for (const fs::path& p : made)
        out += "FILE " + p.filename().string() + "\n" + test_support::Slurp(p) + "\n";
    return out;
}

std::string Run_Kind(const FileKind& k, const fs::path& root) {
    std::string out =
        *k.script == '\0' ? Run_Index_Build(root) : Run_Program(k.program, k.script, root);
    std::istringstream lands(k.lands);
    for (std::string f; std::getline(lands, f, ';');)
        out += "LANDED " + f + "\n" + test_support::Slurp(root / f) + "\n";
    return out;
}

std::string Lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

std::vector<std::string> Lines(const std::string& s) {
    std::vector<std::string> lines;
    std::istringstream in(s);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

// A box, a status text or a warning of the damaged run, not shown by the undamaged one, that
// names the file (its name, in any case). A listing of files, a file dialog or the bytes an
// import landed name it without saying anything of it.
bool Names(const std::string& damaged, const std::string& whole, const std::string& file_name) {
    const std::vector<std::string> before = Lines(whole);
    const std::string name = Lower(file_name);
    for (const std::string& l : Lines(damaged)) {
        if (l.rfind("FILE ", 0) == 0 || l.rfind("DIALOG ", 0) == 0 || l.rfind("LANDED ", 0) == 0)
            continue;
        if (std::find(before.begin(), before.end(), l) != before.end()) continue;
        if (Lower(l).find(name) != std::string::npos) return true;
    }
    return false;
}

// What a run shows, but the listing line of the damaged file itself (its size is the damage).
std::string Shown(const std::string& run, const fs::path& file) {
    const std::string own = "FILE " + file.parent_path().string() + "/" + file.filename().string();
    std::string kept;
    for (const std::string& l : Lines(run)) {
        std::string slashed = l;
        std::replace(slashed.begin(), slashed.end(), '\\', '/');
        if (slashed.rfind(own + " ", 0) == 0) continue;
        kept += l + "\n";
    }
    return kept;
}

// Whether the damage leaves a file of the kind's format (FileKind::stands).
bool Stands_As_Written(const FileKind& k, Form form, const std::string& damaged) {
    // A CR ends a line as a CR LF does for the suite's line readers, a container's among them: a
    // cut between the two is a cut at a line end.
    const bool at_line_end = !damaged.empty() && (damaged.back() == '\n' || damaged.back() == '\r');
    if ((k.stands & kWholeLines) &&
        ((form == Form::cut_at_line_end) || (form == Form::cut_in_half && at_line_end)))
        return true;
    if ((k.stands & kTextLines) && (form == Form::cut_in_half || form == Form::cut_at_line_end ||
                                    form == Form::long_line || form == Form::bytes_put_in))
        return true;
    if ((k.stands & kTemplateText) &&
        (form == Form::cut_in_half || form == Form::cut_at_line_end || form == Form::bytes_put_in))
        return true;
    return (k.stands & kNoneListed) && form == Form::empty;
}

// What the damaged run showed first where it parts from the undamaged one.
std::string First_Difference(const std::string& damaged, const std::string& whole) {
    const std::vector<std::string> a = Lines(damaged), b = Lines(whole);
    for (std::size_t i = 0; i < a.size(); ++i)
        if (i >= b.size() || a[i] != b[i])
            return "line " + std::to_string(i + 1) + ": " + a[i].substr(0, 300) +
                   "\n   undamaged: " + (i < b.size() ? b[i].substr(0, 300) : "(none)");
    return "the damaged run shows fewer lines";
}

// One demo installation for the whole suite: each program's test starts from it as the previous
// one left it (every file put back as it was by Restore).
class DamagedFileNamed : public ::testing::TestWithParam<const char*> {
protected:
    static void SetUpTestSuite() {
        work_ = fs::temp_directory_path() / ("xvk_damage_" + std::to_string(::getpid()));
        fs::remove_all(work_);
        installed_ = travenor::testing::copy_demo_installation(TRAVENOR_SOURCE_DIR,
                                                               TRAVENOR_BUILD_DIR, work_);
    }
    static void TearDownTestSuite() { fs::remove_all(work_); }
    void SetUp() override { ASSERT_TRUE(installed_) << "no demo installation in " << work_; }
    static inline fs::path work_;
    static inline bool installed_ = false;
};

TEST_P(DamagedFileNamed, OrReadAsIfWhole) {
    for (const FileKind& k : kKinds)
        if (std::string(k.program) == GetParam() && *k.made_by != '\0')
            Run_Program(k.program, k.made_by, work_);
    const Installation inst(work_);
    for (const FileKind& k : kKinds) {
        if (std::string(k.program) != GetParam()) continue;
        const fs::path rel(k.file);
        inst.Restore();
        const std::string undamaged = Run_Kind(k, inst.root());
        inst.Restore();
        // The run is one the sweep can compare: the same twice on the same files.
        ASSERT_EQ(Run_Kind(k, inst.root()), undamaged) << k.file;
        for (const FormName& f : kForms) {
            SCOPED_TRACE(std::string(k.program) + " reading " + k.file + ", " + f.name);
            inst.Restore();
            const std::string bytes = Damaged(inst.whole(rel), f.form, Seed(k.file));
            inst.Write(rel, bytes, f.form == Form::huge ? kHugeBytes : 0);
            const std::string damaged = Run_Kind(k, inst.root());
            if (Shown(damaged, rel) == Shown(undamaged, rel)) continue;
            // Run all the same: no crash, no hang, in either build.
            if (Stands_As_Written(k, f.form, bytes)) continue;
            EXPECT_TRUE(Names(damaged, undamaged, rel.filename().string()))
                << First_Difference(Shown(damaged, rel), Shown(undamaged, rel));
        }
    }
    inst.Restore();
}

INSTANTIATE_TEST_SUITE_P(EveryProgram, DamagedFileNamed,
                         ::testing::Values("XVK2003", "XVK_ROUT", "XVK_NAVIND", "XVK_ACED",
                                           "XVK_DSET", "XVK_FS", "ortelia"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

} // namespace damage_sweep
