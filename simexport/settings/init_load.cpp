// Init_Load: the folders in use read again from [USER], each tested for its program file,
// and the panels and outputs enabled for what is present.
#include <algorithm>
#include <cctype>

#include "platform/ui/types.h"
#include "simexport/app/frm_xvk_fs.h"
#include "simexport/app/program.h"
#include "simexport/settings/settings_file.h"

namespace simexport {

namespace {

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

void On(std::initializer_list<ui::Control*> controls) {
    for (ui::Control* c : controls) c->Enabled(true);
}

void Tick(ui::CheckBox& box) {
    box.Value(ui::vbChecked);
}

} // namespace

void frm_XVK_FS::Init_Load() {
    MDL_FS& m = s();
    const platform::fs::Installation& inst = prg_.installation();
    Log("\r\nInit_Load: ");
    m.Lib_Encoded = Lib_Encoding(inst);
    Log("SUB.lib loaded");
    m.APLC_PATH.clear();
    if (inst.file_exists("C:\\APLC.exe")) {
        Log("APLC.exe found");
        m.APLC_PATH = "C:";
    }
    m.APLC32_PATH.clear();
    m.EFIS_PATH.clear();
    m.PS_PATH.clear();

    for (ui::CheckBox* b : {&Chk_USR2002, &Chk_USR2004, &Chk_USRFSX}) {
        b->Enabled(false);
        b->Value(ui::vbUnchecked);
    }
    Chk_USRFSX.Visible(false);
    for (ui::OptionButton* o : {&Opt_FS2k, &Opt_FS98}) {
        o->Enabled(false);
        o->Value(false);
    }
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &Chk_Alternate, &Chk_EFIS98, &Chk_EfisAlt, &Chk_EfisGA, &Chk_ACSGPS, &Chk_GpsProcs,
             &CmdADV, &Cmd_EXEC, &Cmd_FS2K_Pref, &Picture1, &Picture2, &Picture3, &CmdLoad})
        c->Enabled(false);
    m.ACS_Flags = 0;

    // Each folder in use comes from [USER]; its menu entry stays ticked only while it is valid.
    auto check = [this](ui::Menu& entry, std::string& value, std::string_view key,
                        const auto& valid) {
        value = Get("USER", key);
        entry.Checked(true);
        if (value.empty() || !valid(value)) {
            value.clear();
            entry.Checked(false);
        }
    };
    auto file = [this](std::string_view name) {
        return [this, name](const std::string& folder) { return Has_File(folder, name); };
    };
    auto lower_file = [this](std::string_view name) {
        return [this, name](const std::string& folder) { return Has_File(Lower(folder), name); };
    };
    auto folder = [this, &inst](const std::string& f) {
        return inst.folder_exists(f) && !Derived_Link(f);
    };
    check(mnu_fsx, m.FSX_PATH, "FSX_PATH", lower_file("fsx.exe"));
    check(mnu_fs2k4, m.FS2004_PATH, "FS2004_PATH", lower_file("fs9.exe"));
    check(mnu_fs2k2, m.FS2002_PATH, "FS2002_PATH", lower_file("fs2002.exe"));
    check(mnu_fs2k, m.FS2000_PATH, "FS2000_PATH", file("FS2000.exe"));
    check(mnu_fs98, m.FS98_PATH, "FS98_PATH", file("FLTSIM98.exe"));
    check(mnu_userpath, m.USER_PATH_9, "USER_PATH_9", folder);
    check(mnu_userpath_x, m.USER_PATH_X, "USER_PATH_X", folder);
    Log("FS paths checked");

    const bool loaded = plan_loaded();
    check(mnu_efis, m.EFIS_PATH, "EFIS_PATH", file("EFIS98.exe"));
    if (!m.EFIS_PATH.empty() &&
        (!m.FS2002_PATH.empty() || !m.FS2000_PATH.empty() || !m.FS98_PATH.empty())) {
        On({&Picture2, &Chk_EFIS98, &Chk_EfisAlt, &Chk_EfisGA});
        Tick(Chk_EFIS98);
    }
    check(mnu_Aplc32, m.APLC32_PATH, "APLC32_PATH", file("APLC32.exe"));
    if (!m.APLC32_PATH.empty() && !m.FS98_PATH.empty()) {
        On({&Opt_FS98, &Picture1});
        if (loaded) CmdADV.Enabled(true);
    }
    check(mnu_PS13, m.PS_PATH, "PS_PATH", file("PS.exe"));
    if (!m.PS_PATH.empty()) {
        On({&CmdLoad, &Chk_PS1, &Chk_PSVIA, &Picture2, &Picture1});
        Tick(Chk_PS1);
        Tick(Chk_PSVIA);
        if (loaded) Cmd_EXEC.Enabled(true);
    } else {
        for (ui::CheckBox* b : {&Chk_PS1, &Chk_PSVIA}) {
            b->Value(ui::vbUnchecked);
            b->Enabled(false);
        }
    }
    Log("EFIS - APLC32 - PS checked");
    // Every folder in use is a root of its own: the writers into it never follow a link out.
    // The user plan folders derived from the documents folder are reached from it without a
    // link; one the user chose is followed as named.
    std::vector<std::string> named = {m.FSX_PATH,    m.FS2004_PATH, m.FS2002_PATH,
                                      m.FS2000_PATH, m.FS98_PATH,   m.USER_PATH,
                                      m.EFIS_PATH,   m.APLC32_PATH, m.PS_PATH};
    std::vector<std::string> derived;
    for (const bool fsx : {false, true}) {
        const std::string& user = fsx ? m.USER_PATH_X : m.USER_PATH_9;
        (user == Derived_User_Folder(fsx) ? derived : named).push_back(user);
    }
    inst.folder_roots(named, derived);

    // FS2000, FS2002 and FS2004 share one rule; the two later ones add their copy box. The
    // FS2000/2 adventure is offered only with its compiler, which alone can make one of it.
    auto simulator = [&](const std::string& path, int acs_bit, ui::CheckBox* copy) {
        if (path.empty()) return;
        On({&CmdLoad, &Picture2, &Picture3});
        if (loaded) Cmd_EXEC.Enabled(true);
        if (!m.APLC_PATH.empty()) {
            On({&Opt_FS2k, &Picture1});
            Opt_FS2k.Value(true);
            if (loaded) CmdADV.Enabled(true);
        }
        if (Has_File(path, "ACSGPSda.exe")) {
            Chk_ACSGPS.Enabled(true);
            m.ACS_Flags |= acs_bit;
        }
        if (copy != nullptr) {
            Chk_GpsProcs.Enabled(true);
            Tick(*copy);
            copy->Enabled(true);
        }
    };
    simulator(m.FS2000_PATH, kAcsFS2000, nullptr);
    simulator(m.FS2002_PATH, kAcsFS2002, &Chk_USR2002);
    Log("ACSGPS checked");
    simulator(m.FS2004_PATH, kAcsFS2004, &Chk_USR2004);
    if (!m.USER_PATH_X.empty()) {
        On({&CmdLoad, &Picture2, &Picture3, &Chk_GpsProcs, &Chk_USRFSX});
        Chk_USRFSX.Visible(true);
        Tick(Chk_USRFSX);
        if (loaded) Cmd_EXEC.Enabled(true);
    }
    if (!m.FS98_PATH.empty()) {
        On({&CmdLoad, &Picture2});
        if (m.FS2000_PATH.empty() || !Opt_FS2k.Enabled()) Opt_FS98.Value(true);
        if (Has_File(m.FS98_PATH, "ACSGPSda.exe")) {
            Chk_ACSGPS.Enabled(true);
            Tick(Chk_ACSGPS);
            m.ACS_Flags |= kAcsFS98;
        }
        if (loaded) Cmd_EXEC.Enabled(true);
        Chk_GpsProcs.Enabled(true);
        Tick(Chk_GpsProcs);
    }
    // The copy boxes' clicks above leave "&CUSTOM FLIGHTS" disabled whenever the FS X box was
    // ticked; it serves whenever a simulator whose flights it gathers is known, after a load or
    // a changed folder as after start-up.
    if (!m.FS2002_PATH.empty() || !m.FS2000_PATH.empty() || !m.FS2004_PATH.empty())
        Cmd_FS_FLT.Enabled(true);
}

} // namespace simexport
