// The start-up of frm_XVK_FS: the log, the data-request library, XVK_FS.ini with the folders
// the registry names, the path checks and the first values of the panels.
#include "platform/profile/profile.h"
#include "platform/ui/host.h"
#include "shared/settings/ini_items.h"
#include "shared/settings/registry_path.h"
#include "shared/windows/working_folder.h"
#include "simexport/app/frm_atc.h"
#include "simexport/app/frm_xvk_fs.h"
#include "simexport/app/program.h"
#include "simexport/app/shown_file.h"
#include "simexport/settings/settings_file.h"

namespace simexport {

namespace {

using platform::registry::Root;

constexpr const char* kSimKey = "SOFTWARE\\Microsoft\\Microsoft Games\\Flight Simulator\\";

} // namespace

void frm_XVK_FS::Log(std::string_view text) const {
    prg_.log().Debug_Log(text);
}

std::string frm_XVK_FS::Get(std::string_view section, std::string_view key) const {
    if (start_ini_) return start_ini_->Get(section, key);
    return platform::profile::get_string(prg_.installation(), kIniFile, section, key, "0",
                                         kIniValueBytes);
}

bool frm_XVK_FS::Put(std::string_view section, std::string_view key, std::string_view value) const {
    if (start_ini_) {
        start_ini_->Put(section, key, value);
        return true;
    }
    if (shared::settings::PUT_INI_ITEM(prg_.installation(), kIniFile, section, key, value))
        return true;
    Log("XVK_FS.ini not written: [" + std::string(section) + "] " + std::string(key));
    ini_unwritten_ = true;
    return false;
}

bool frm_XVK_FS::Has_File(const std::string& folder, std::string_view name) const {
    // An empty folder is absent without a test: "\fs9.exe" would be looked for in the
    // installation folder.
    if (folder.empty()) return false;
    return prg_.installation().file_exists(folder + "\\" + std::string(name));
}

void frm_XVK_FS::Form_Load() {
    MDL_FS& m = s();
    const platform::fs::Installation& inst = prg_.installation();
    m.main_title = Caption();
    prg_.library().set_program_version(version_text());
    prg_.log().file(inst, inst.resolve(kLogName));
    Log("!");
    Log(m.main_title + " Debug Log\r\n");
    // Without its folder the utility can read nothing: it has said so and ended.
    if (!shared::Working_Folder_Set(host(), prg_.library().set_working_folder(inst.folder()),
                                    inst.folder()))
        return;
    Move(Left(), Top(), 11150, 8120);
    center_on_screen();
    Picture2.Move(Picture1.Left(), Picture1.Top(), Picture2.Width(), Picture2.Height());
    Picture3.Move(Picture1.Left(), Picture1.Top(), Picture3.Width(), Picture3.Height());
    prg_.atc().Load();
    Log("Form ATC loaded..");
    m.rte_ofs = 50;
    const bool ini_too_large = platform::profile::too_large(inst.resolve(kIniFile));
    if (ini_too_large) {
        host().MsgBox("File " + Shown_File(inst, kIniFile) +
                          " is too large for a settings file (more than 1 MB): its folders are "
                          "not read and it is not changed ..!   ",
                      ui::vbExclamation, "FILE ERROR ..");
    } else {
        start_ini_.emplace();
        if (!start_ini_->Open(inst)) start_ini_.reset();
    }
    Log("Get REG's for MSFS: ");
    platform::profile::Values system;
    Simulator_Folder("6.1", "Path", "FS98_PATH", "FLTSIM98.exe",
                     "FS98PATH: ", "FS98-USER found: ", system);
    Simulator_Folder("7.0", "Path", "FS2000_PATH", "FS2000.exe",
                     "FS2KPATH: ", "FS2K-USER found: ", system);
    Simulator_Folder("8.0", "EXE Path", "FS2002_PATH", "FS2002.exe",
                     "FS2K2PATH: ", "FS2K2-USER found: ", system);
    Simulator_Folder("9.0", "EXE Path", "FS2004_PATH", "FS9.exe",
                     "FS2K4PATH: ", "FS2K4-USER found: ", system);
    Simulator_Folder("10.0", "SetupPath", "FSX_PATH", "fsx.exe",
                     "FSX_PATH: ", "FSX_USER found: ", system);
    m.IEPATH = shared::settings::Get_REGPATH(prg_.registry(), Root::ClassesRoot,
                                             "htmlfile\\shell\\open\\command", "");
    Lbl_Reg.Caption(m.IEPATH);
    Log("IEPATH: " + m.IEPATH);
    User_Folders(system);
    // [SYSTEM] is renewed at every start; the file is written once (not when it reads as it did).
    for (const auto& item : system) Put("SYSTEM", item.first, item.second);
    if (start_ini_ && !start_ini_->Write(inst)) {
        if (start_ini_->created()) Log("XVK_FS.ini could not be created");
        for (const std::string& item : start_ini_->set()) Log("XVK_FS.ini not written: " + item);
        ini_unwritten_ = true;
    }
    start_ini_.reset();
    // Without the file the folders found never reach [USER], and the plans stay disabled.
    if (ini_unwritten_ && !ini_too_large)
        host().MsgBox("File " + Shown_File(inst, kIniFile) +
                          " could not be written: the simulator folders are not kept ..!   ",
                      ui::vbExclamation, "FILE ERROR ..");
    if (!inst.folder_exists("Flplan\\FS2K")) inst.make_folder("Flplan\\FS2K");
    // Init_Load also enables "&CUSTOM FLIGHTS" when a simulator folder is known.
    Init_Load();
    Lst_Fail.Clear();
    for (const char* f :
         {"No Failures", "Fire 1 Engine", "Cabine Decompression", "Randomized Failure"})
        Lst_Fail.AddItem(f);
    Load_AptFreq();
    m.FreqDef_DEP = kFreqDefDep;
    m.FreqDef_DES = kFreqDefDes;
    m.FreqDef_ALT = kFreqDefAlt;
    m.Freq_DEP = m.FreqDef_DEP;
    m.Freq_DES = m.FreqDef_DES;
    m.Freq_ALT = m.FreqDef_ALT;
    Custom_Init();
    Cbo_Pos.Clear();
    for (const char* p : {"Act. Departure RWY", "PARKING", "GATE"}) Cbo_Pos.AddItem(p);
    Cbo_Pos.ListIndex(0);
    Log("\r\nForm Load done!\r\n");
}

void frm_XVK_FS::Simulator_Folder(std::string_view reg_key, std::string_view value_name,
                                  std::string_view key, std::string_view program_file,
                                  std::string_view label, std::string_view user_label,
                                  platform::profile::Values& system) {
    std::string r =
        shared::settings::Get_REGFOLDER(prg_.registry(), Root::LocalMachine,
                                        std::string(kSimKey) + std::string(reg_key), value_name);
    Lbl_Reg.Caption(r);
    if (!r.empty() && r.back() == '\\') r.pop_back();
    Log(std::string(label) + r);
    system.emplace_back(key, r);
    const std::string u = Get("USER", key);
    if (u.empty() && Has_File(r, program_file)) Put("USER", key, r);
    Log(std::string(user_label) + u);
}

void frm_XVK_FS::User_Folders(platform::profile::Values& system) {
    MDL_FS& m = s();
    const platform::fs::Installation& inst = prg_.installation();
    m.USER_PATH = shared::settings::Get_REGFOLDER(
        prg_.registry(), Root::CurrentUser,
        "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders", "Personal");
    Lbl_Reg.Caption(m.USER_PATH);
    Log("USER_PATH: " + m.USER_PATH);
    system.emplace_back("USER_PATH", m.USER_PATH);
    const bool docs = !m.USER_PATH.empty() && inst.folder_exists(m.USER_PATH);
    if (Get("USER", "USER_PATH").empty() && docs) Put("USER", "USER_PATH", m.USER_PATH);
    m.USER_PATH_9.clear();
    m.USER_PATH_X.clear();
    if (m.USER_PATH.empty()) return;
    for (const bool fsx : {false, true}) {
        const std::string folder = Derived_User_Folder(fsx);
        if (!inst.folder_exists(folder)) continue;
        // A link planted in the documents folder would send the plans anywhere.
        if (Derived_Link(folder)) {
            Log("Link refused: " + folder);
            host().MsgBox("Folder " + folder +
                              " is a link: it is not used, and no plan is copied into it ..!   ",
                          ui::vbExclamation, "FILE ERROR ..");
            continue;
        }
        (fsx ? m.USER_PATH_X : m.USER_PATH_9) = folder;
        Put("USER", fsx ? "USER_PATH_X" : "USER_PATH_9", folder);
    }
}

std::string frm_XVK_FS::Derived_User_Folder(bool fsx) const {
    const std::string& docs = s().USER_PATH;
    if (docs.empty()) return "";
    return docs + (fsx ? "\\Flight Simulator X Files" : "\\Flight Simulator Files");
}

bool frm_XVK_FS::Derived_Link(const std::string& folder) const {
    if (folder.empty() ||
        (folder != Derived_User_Folder(false) && folder != Derived_User_Folder(true)))
        return false;
    return prg_.installation().derived_through_link(s().USER_PATH, folder);
}

} // namespace simexport
