// The "Path Preferences" menu: eight entries derive a folder from a chosen program file, two
// pick a folder for the user's flights with Frm_USER_PATH.
#include <algorithm>
#include <cctype>

#include "platform/ui/host.h"
#include "platform/ui/types.h"
#include "simexport/app/frm_xvk_fs.h"
#include "simexport/app/program.h"
#include "simexport/settings/frm_user_path.h"

namespace simexport {

namespace {

// What follows once a program file is chosen: InitLoad runs Init_Load after the store, Nothing
// only stores and ticks, and FsxTest, checked before the store, also demands that fsx.exe be
// present in the derived folder.
enum class After { InitLoad, Nothing, FsxTest };

// One row per program-file entry. The member pointers let a single routine serve them all;
// look_for must itself be in lower case where lower_case is set, or the search could not match.
struct Entry {
    ui::Menu frm_XVK_FS::*menu;
    std::string MDL_FS::*value;
    const char* key;
    const char* title;
    const char* file_name;
    const char* look_for;
    bool lower_case; // the name is looked for in the lower-cased path
    const char* filter;
    After after;
};

constexpr const char* kProgramFilter = "Program-Files (*.EXE)|*.EXE";
constexpr const char* kExeFilter = "EXE-Files (*.exe)|*.exe";

const Entry kEntries[] = {
    {&frm_XVK_FS::mnu_Aplc32, &MDL_FS::APLC32_PATH, "APLC32_PATH",
     "Search in APLC 32 - Path: APLC32.exe", "APLC32.exe", "APLC32.exe", false, kProgramFilter,
     After::InitLoad},
    {&frm_XVK_FS::mnu_efis, &MDL_FS::EFIS_PATH, "EFIS_PATH", "Search in EFIS 98 - Path: EFIS98.EXE",
     "EFIS98.exe", "EFIS98.exe", false, kProgramFilter, After::InitLoad},
    {&frm_XVK_FS::mnu_PS13, &MDL_FS::PS_PATH, "PS_PATH", "Search in PS13 - Path: PS.EXE", "PS.EXE",
     "PS.EXE", false, kExeFilter, After::InitLoad},
    {&frm_XVK_FS::mnu_fs2k, &MDL_FS::FS2000_PATH, "FS2000_PATH",
     "Search in FS 2000 - Path: FS2000.EXE)", "FS2000.exe", "fs2000.exe", true, kExeFilter,
     After::Nothing},
    {&frm_XVK_FS::mnu_fs2k2, &MDL_FS::FS2002_PATH, "FS2002_PATH",
     "Search in FS 2002 - Path: FS2002.EXE)", "FS2002.exe", "fs2002.exe", true, kExeFilter,
     After::Nothing},
    {&frm_XVK_FS::mnu_fs2k4, &MDL_FS::FS2004_PATH, "FS2004_PATH",
     "Search in FS 2004 - Path: FS9.EXE", "FS9.exe", "fs9.exe", true, kExeFilter, After::Nothing},
    {&frm_XVK_FS::mnu_fs98, &MDL_FS::FS98_PATH, "FS98_PATH", "Search FS 98 - Path (FLTSIM98.EXE)",
     "FLTSIM98.exe", "fltsim98.exe", true, kExeFilter, After::Nothing},
    {&frm_XVK_FS::mnu_fsx, &MDL_FS::FSX_PATH, "FSX_PATH", "Search in FS X - Path: FSX.EXE",
     "fsx.exe", "fsx.exe", false, kExeFilter, After::FsxTest},
};

// Changes each byte in place, so the length stays the same and a position found in the lowered
// copy is valid in the original path too.
std::string Lower_Name(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

} // namespace

// Finds the row by the address of the menu; a menu outside the table does nothing. Cancelling the
// dialog keeps the old folder, but once a file is chosen the old value goes first, so a file that
// fails a later test leaves the entry empty and unticked.
void frm_XVK_FS::Program_File_Entry(ui::Menu& menu) {
    const Entry* e = nullptr;
    for (const Entry& x : kEntries)
        if (&(this->*x.menu) == &menu) e = &x;
    if (e == nullptr) return;
    std::string& value = s().*(e->value);
    CMDialog1.CancelError(true);
    CMDialog1.DialogTitle(e->title);
    CMDialog1.InitDir(prg_.installation().folder());
    CMDialog1.Filter(e->filter);
    CMDialog1.FileName(e->file_name);
    CMDialog1.FilterIndex(1);
    CMDialog1.Flags(0);
    if (!CMDialog1.ShowOpen()) return;
    const std::string chosen = CMDialog1.FileName();
    value.clear();
    const bool cleared = Put("USER", e->key, "");
    menu.Checked(false);
    if (!cleared) {
        host().MsgBox("The path could not be stored in XVK_FS.ini!", ui::vbExclamation,
                      "FILE ERROR ..");
        return;
    }
    // With C:\Sim\FS9.exe the lowered name is found at 7; the first 7 characters, C:\Sim\, lose
    // their backslash and C:\Sim is stored. Without lower_case the name must match letter for
    // letter.
    const std::size_t at = (e->lower_case ? Lower_Name(chosen) : chosen).find(e->look_for);
    if (at == std::string::npos) return;
    // The folder keeps the letter case of the chosen path, without its last backslash.
    std::string folder = chosen.substr(0, at);
    // A match at position 0 gives an empty folder, on which pop_back would be undefined.
    if (!folder.empty()) folder.pop_back();
    if (e->after == After::FsxTest && !Has_File(folder, "fsx.exe")) return;
    if (!Put("USER", e->key, folder)) {
        host().MsgBox("The path could not be stored in XVK_FS.ini!", ui::vbExclamation,
                      "FILE ERROR ..");
        return;
    }
    // Memory and tick follow only after the store succeeded; Init_Load reads the folder back from
    // [USER].
    value = folder;
    menu.Checked(true);
    if (e->after == After::InitLoad) Init_Load();
}

// Load comes first because Form_Load clears the accepted_ of an earlier use. The folder is read
// before Unload and stored only if it exists.
void frm_XVK_FS::User_Path_Entry(bool fsx) {
    Frm_USER_PATH& picker = prg_.user_path();
    picker.Load();
    picker.Caption(fsx ? "Select User Path for FS X Flights and Plans.."
                       : "Select User Path for FS 2004 Flights and Plans..");
    picker.ShowModal();
    // The close box is no choice: only "&O K" hands a folder back.
    if (picker.accepted()) {
        const std::string folder = picker.Chosen_Folder();
        if (!folder.empty() && prg_.installation().folder_exists(folder)) {
            const char* key = fsx ? "USER_PATH_X" : "USER_PATH_9";
            if (Put("USER", key, folder))
                (fsx ? s().USER_PATH_X : s().USER_PATH_9) = folder;
            else
                host().MsgBox("The path could not be stored in XVK_FS.ini!", ui::vbExclamation,
                              "FILE ERROR ..");
        }
    }
    picker.Unload();
    // Runs even when nothing was chosen: it reads both user folders again from [USER] and sets the
    // boxes to match.
    Init_Load();
}

} // namespace simexport
