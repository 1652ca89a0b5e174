// The organised-track window's import side: the import folder list, the browser for a saved
// message, and the import of a NAT message into track files.
#include "platform/fs/input_file.h"
#include "platform/process/launcher.h"
#include "platform/ui/host.h"
#include "routebuilder/core/program.h"
#include "routebuilder/tracks/frm_ots.h"
#include "routebuilder/tracks/nat_import.h"
#include "routebuilder/tracks/ots_dates.h"
#include "shared/numbers/count.h"
#include "shared/numbers/format.h"
#include "shared/numbers/val.h"
#include "shared/text/columns.h"
#include "shared/time/day_of_year.h"

#include <cctype>

namespace routebuilder {
namespace {

// Searched for with exact case, so a page named "nat.html" is not imported.
constexpr std::string_view kNatPage = "NAT.html";
// A day's track message is some kilobytes, its saved page some more: nothing near this.
constexpr std::uintmax_t kMaxTrackMessageBytes = 4u << 20;

// The cast to unsigned char is needed: std::tolower is undefined for the negative values a plain
// char can hold.
std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

// Path and pattern are both set before Refresh, so the list is read once more with the current
// choice of Chk_All.
void Frm_OTS::Get_IMP() {
    File_OTS.Path(import_folder());
    File_OTS.Pattern(Chk_All.Value() == ui::vbChecked ? "*.html" : "*NAT.html");
    File_OTS.Refresh();
}

void Frm_OTS::Chk_All_Click() {
    Get_IMP();
}

// Choosing a page decides whether it may be imported and shows the day of year its name carries.
// For "20240301NAT.html" the parts are 2024, 03 and 01, which gives 31 + 29 + 1 = 61, shown as
// "061".
void Frm_OTS::File_OTS_Click() {
    if (File_OTS.ListIndex() < 0) return;
    // Switched on first, because an earlier choice of a "pac.html" page may have left the button
    // off.
    Cmd_OTS_INP.Enabled(true);
    const std::string name = File_OTS.FileName();
    // The length test guards the subtraction: for a shorter name size() - 8 would wrap round and
    // substr would throw.
    if (name.size() >= 8 && Lower(name.substr(name.size() - 8)) == "pac.html") {
        Cmd_OTS_INP.Enabled(false);
        return;
    }
    shared::CivilDate date;
    const auto part = [&](int start, int length) {
        // Digits only: a name part such as "9e99" is no date, never a cast of a huge figure.
        return shared::Val_Whole(shared::Mid(name, start, length), 0, 9999).value_or(0);
    };
    // A name without a usable date leaves the day field as it was; the import button stays
    // enabled.
    if (!tracks::Serial_Date(part(1, 4), part(5, 2), part(7, 2), date)) return;
    Txt_DayOY.Text(shared::Format(tracks::Day_Of_Year(date), "000"));
    Txt_DayOY.ForeColor(kButtonText);
}

void Frm_OTS::File_OTS_DblClick() {
    // The path below is built from import_folder(), so the listed name must come from that same
    // folder.
    if (File_OTS.Path() != import_folder() || File_OTS.ListIndex() < 0) return;
    const std::string file = import_folder() + "\\" + File_OTS.FileName();
    if (!platform::process::start_with_file(host().launcher(), browser_cmd, p_.installation(),
                                            file))
        host().MsgBox("The page " + File_OTS.FileName() +
                          " could not be opened in the browser !   ",
                      ui::vbExclamation | ui::vbOKOnly);
}

// Imports the chosen page in two passes over the same text: a trial that writes nothing, then the
// real one, which saves track by track through the window's fields.
void Frm_OTS::Cmd_OTS_INP_Click() {
    if (File_OTS.Path() != import_folder() || File_OTS.ListIndex() < 0) return;
    const std::string path = import_folder() + "\\" + File_OTS.FileName();
    if (path.find(kNatPage) == std::string::npos) return;
    const shared::UtcSeconds now = Get_UTC();
    Caption("OTS ROUTES - actual Day of Year: " + shared::Day_Of_Year_Text(now));
    // Cleared before the page is read, so an import that fails leaves no kind or TMI of the
    // previous message behind.
    tmi_west.clear();
    tmi_east.clear();
    msg_kind.clear();
    std::string text;
    // A name that is not plain never reaches the file system; it is reported like a missing page.
    const platform::fs::ReadResult read =
        platform::fs::is_plain_name(File_OTS.FileName())
            ? platform::fs::read_regular_file(p_.installation().place(path), text,
                                              kMaxTrackMessageBytes)
            : platform::fs::ReadResult::missing;
    if (read == platform::fs::ReadResult::too_large) {
        host().MsgBox("The page " + File_OTS.FileName() +
                          " is too large for a track message (more than 4 MB) : no track file "
                          "is written !   ",
                      ui::vbExclamation | ui::vbOKOnly, "IMPORT ERROR ..");
        return;
    }
    if (read != platform::fs::ReadResult::ok) {
        host().MsgBox("The page " + File_OTS.FileName() + " can not be read (" +
                          std::string(platform::fs::read_result_text(read)) +
                          ") : no track file is written !   ",
                      ui::vbExclamation | ui::vbOKOnly, "IMPORT ERROR ..");
        return;
    }
    // Today's UTC date stands in until the message gives its own.
    set_date = shared::Civil_Of(now);
    tracks::TrackFields f = fields();
    // A track file is named and dated by its TMI: a message cut before the TMI of its tracks
    // writes none of them.
    {
        // The trial works on a copy, so f still holds the window's fields for the real pass. One
        // track without a TMI is enough to set `untold`, and it stays set.
        tracks::TrackFields trial = f;
        bool untold = false;
        const tracks::ImportState probe = tracks::Nat_Import(
            text, shared::Civil_Of(now).year, trial,
            [&untold](tracks::TrackFields&, const std::string&, const std::string&,
                      const std::string& tmi) { untold = untold || tmi.empty(); });
        // Other kinds of message pass here and are told further down.
        if (probe.msg_kind == "NAT" && untold) {
            host().MsgBox("The NAT message " + File_OTS.FileName() +
                              " is cut short : its tracks have no TMI, no track file is "
                              "written !   ",
                          ui::vbExclamation | ui::vbOKOnly, "IMPORT ERROR ..");
            return;
        }
    }
    const tracks::ImportState st =
        tracks::Nat_Import(std::move(text), shared::Civil_Of(now).year, f,
                           [this](tracks::TrackFields& track, const std::string& id,
                                  const std::string& direction, const std::string& tmi) {
                               // O_Save is given no fields, so the track must be in the window
                               // first. Reading the fields back lets the import go on from what
                               // the window then holds.
                               show_fields(track);
                               O_Save(id, direction, tmi);
                               track = fields();
                           });
    if (st.set_date) set_date = *st.set_date;
    msg_kind = st.msg_kind;
    tmi_east = st.tmi_east;
    tmi_west = st.tmi_west;
    Lbl_WPT.Caption(msg_kind);
    Lst_OTS.Clear();
    if (msg_kind != "NAT") {
        // An empty page, or one of random bytes, holds no message: an import of nothing is
        // said, not passed over.
        host().MsgBox("The page " + File_OTS.FileName() +
                          " holds no NAT track message : no track file is written !   ",
                      ui::vbExclamation | ui::vbOKOnly, "IMPORT ERROR ..");
        return;
    }
    for (const std::string& l : st.lines) Lst_OTS.AddItem(l);
    show_fields(f);
    // Track list and edit fields are emptied before Get_OTS is called, which comes last, after the
    // tracks have gone through O_Save.
    Lst_OTS_T.Clear();
    Cmd_O_CLEAR_Click();
    Get_OTS();
}

} // namespace routebuilder
