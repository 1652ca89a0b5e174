/*
 * Carries the preferences between a KEY=value text file and the places that use them: the planning
 * state, a menu check mark and the two name fields. PREF_Parse and PREF_Lines convert between text
 * and a Preferences struct without touching file or windows, and PREF_Read and PREF_Save wrap them
 * with file access and message boxes. PREF_Read needs the manager window to exist, because it sets
 * a menu item there. Only a missing file makes it fail; an empty or damaged one is reported and
 * reading goes on.
 */
#include "planner/data/preferences.h"

#include "planner/data/frm_manager.h"
#include "planner/data/program.h"
#include "platform/ui/host.h"
#include "shared/numbers/format.h"
#include "shared/numbers/val.h"
#include "shared/settings/settings_lines.h"

namespace planner {

namespace {

std::string number_text(double v) {
    return shared::Format(v, "000000");
}

} // namespace

void PREF_Parse(const std::vector<std::string>& lines, Preferences& p) {
    for (const std::string& line : lines) {
        const auto eq = line.find('=');
        if (eq == std::string::npos) continue;
        const std::string key = line.substr(0, eq);
        const std::string value = line.substr(eq + 1);
        // Seven characters hold a sign and six digits, so "-000800" gives -800. Position 0 is
        // valid even for an empty value, so substr cannot throw here. The number is worked out for
        // text keys too and simply goes unused.
        const double number = shared::Val(std::string_view(value).substr(0, 7));
        if (key == "PFONT")
            p.pfont = value;
        else if (key == "PILOT")
            p.pilot = value;
        else if (key == "DISP")
            p.disp = value;
        else if (key == "PROWS")
            p.prows = number;
        else if (key == "PTOP")
            p.ptop = number;
        else if (key == "PLEFT")
            p.pleft = number;
        else if (key == "PFTSZ")
            p.pftsz = number;
        else if (key == "PS1MAX")
            p.ps1max = true;
    }
}

std::vector<std::string> PREF_Lines(const Preferences& p) {
    std::vector<std::string> lines = {
        "[PREFERENCES]",
        "PFONT=" + p.pfont,
        "PILOT=" + p.pilot,
        "DISP=" + p.disp,
        "PROWS=" + number_text(p.prows),
        "PTOP=" + number_text(p.ptop),
        "PLEFT=" + number_text(p.pleft),
        "PFTSZ=" + number_text(p.pftsz),
    };
    // The parser sets the flag on seeing the key, so even "PS1MAX=FALSE" would switch it on. Off
    // can therefore be written only by leaving the line out.
    if (p.ps1max) lines.emplace_back("PS1MAX=TRUE");
    return lines;
}

bool PREF_Read(Program& prg) {
    MDL_FMAN& s = prg.fman;
    Preferences p; // the defaults
    // The defaults go in before the file check, so they also stand when the function returns
    // false.
    s.pfont = p.pfont;
    s.prows = p.prows;
    s.ptop = p.ptop;
    s.pleft = p.pleft;
    s.pftsz = p.pftsz;
    const platform::fs::Installation& inst = prg.install();
    if (!inst.file_exists(kPrefFile)) {
        prg.host().MsgBox(std::string("Incomplete Installation : File ") + kPrefFile +
                              " not found !   ",
                          ui::vbOKOnly | ui::vbCritical, "FILE OPEN ERROR ...");
        return false;
    }
    frm_MANAGER& m = prg.frm_manager();
    // The file can only switch the option on, so it has to be cleared first.
    m.mnu_ps13.Checked(false);
    p.pilot = prg.Pilot_Name(); // a name the file does not give stays as it is
    p.disp = prg.Disp_Name();
    // An unreadable file counts as one without lines: every default stays. A damaged one is
    // named once, and only its settings lines are taken.
    if (const auto text = inst.read_lines(kPrefFile)) {
        std::vector<std::string> lines;
        // Each line is tested as a list of its own, where 0 means undamaged, so one bad line does
        // not cost the good ones after it.
        for (const std::string& line : text->lines)
            if (shared::settings::First_Damaged_Settings_Line({line}) == 0) lines.push_back(line);
        // A file emptied (cut to nothing) gives every default: said, for the names it held.
        if (text->lines.empty())
            prg.host().MsgBox(std::string("File : ") + kPrefFile +
                                  " is empty : the default settings are used ..  ",
                              ui::vbOKOnly | ui::vbExclamation, "FILE ERROR ..");
        // Run over the whole text, the same test gives the number of the first damaged line for
        // the message.
        if (const std::size_t bad = shared::settings::First_Damaged_Settings_Line(text->lines))
            prg.host().MsgBox(std::string("File : ") + kPrefFile + ", line " + std::to_string(bad) +
                                  " is damaged : damaged lines are not read ..  ",
                              ui::vbOKOnly | ui::vbExclamation, "FILE ERROR ..");
        PREF_Parse(lines, p);
    }
    s.pfont = p.pfont;
    s.prows = p.prows;
    s.ptop = p.ptop;
    s.pleft = p.pleft;
    s.pftsz = p.pftsz;
    if (p.ps1max) m.mnu_ps13.Checked(true);
    prg.Pilot_Name(p.pilot);
    prg.Disp_Name(p.disp);
    const std::string user = prg.User_Name();
    // A line "PILOT=" with nothing after it clears the name, and the user name then takes its
    // place here.
    if (prg.Pilot_Name().empty()) prg.Pilot_Name(user);
    if (prg.Disp_Name().empty()) prg.Disp_Name(user);
    return true;
}

bool PREF_Save(Program& prg) {
    const MDL_FMAN& s = prg.fman;
    // Every field is filled below, so no struct default reaches the file. A new preference has to
    // be added here as well as in PREF_Parse, PREF_Lines and both copy blocks of PREF_Read.
    Preferences p;
    p.pfont = s.pfont;
    p.pilot = prg.Pilot_Name();
    p.disp = prg.Disp_Name();
    p.prows = s.prows;
    p.ptop = s.ptop;
    p.pleft = s.pleft;
    p.pftsz = s.pftsz;
    p.ps1max = prg.frm_manager().mnu_ps13.Checked();
    if (prg.install().write_lines_atomic(kPrefFile, PREF_Lines(p))) return true;
    prg.host().MsgBox(std::string("Could not write the file ") + kPrefFile + " !   ",
                      ui::vbOKOnly | ui::vbCritical, "FILE ERROR ..");
    return false;
}

} // namespace planner
