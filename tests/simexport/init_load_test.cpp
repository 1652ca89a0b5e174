// Init_Load: which folders count, and what each combination enables, ticks and selects.
#include "tests/simexport/fs_fixture.h"

namespace fs_test {
namespace {

// Packs three states into one word: "on" or "off", then "+" when ticked, then "(hidden)". A greyed
// box gets no "+" and so reads like an unticked one.
std::string Box(const ui::CheckBox& b) {
    std::string s = b.Enabled() ? "on" : "off";
    if (b.Value() == ui::vbChecked) s += "+";
    if (!b.Visible()) s += "(hidden)";
    return s;
}

// The star marks the selected button even when it is disabled, so "off*" is a possible result:
// FS98 without APLC32 gives it below.
std::string Opt(const ui::OptionButton& o) {
    return std::string(o.Enabled() ? "on" : "off") + (o.Value() ? "*" : "");
}

// The states the rules decide, in one line.
std::string Summary(const simexport::frm_XVK_FS& w, const simexport::MDL_FS& m) {
    auto on = [](const ui::Control& c) { return c.Enabled() ? "1" : "0"; };
    // Neighbouring controls are joined without a separator. "pics=011" means the first picture is
    // off and the other two are on, and "efis=on+onon" is three boxes of which only the first is
    // ticked.
    return std::string("load=") + on(w.CmdLoad) + " pics=" + on(w.Picture1) + on(w.Picture2) +
           on(w.Picture3) + " fs2k=" + Opt(w.Opt_FS2k) + " fs98=" + Opt(w.Opt_FS98) +
           " u2002=" + Box(w.Chk_USR2002) + " u2004=" + Box(w.Chk_USR2004) +
           " ufsx=" + Box(w.Chk_USRFSX) + " acs=" + Box(w.Chk_ACSGPS) +
           " gps=" + Box(w.Chk_GpsProcs) + " efis=" + Box(w.Chk_EFIS98) + Box(w.Chk_EfisAlt) +
           Box(w.Chk_EfisGA) + " ps=" + Box(w.Chk_PS1) + Box(w.Chk_PSVIA) + " adv=" + on(w.CmdADV) +
           " exec=" + on(w.Cmd_EXEC) + " flt=" + on(w.Cmd_FS_FLT) +
           " acsflags=" + std::to_string(m.ACS_Flags);
}

// The folders are tags looked up by name, so their order within a case does not matter.
struct Case {
    const char* name;
    std::vector<std::string> folders; // FS98 FS2000 FS2002 FS2004 APLC32 EFIS PS UX ACS98 ACS2004
    bool aplc_on_c;
    const char* expected;
};

// Each case lays out its folders afresh, starts the program and compares all states at once, so a
// rule that touches an unexpected control shows up too.
TEST_F(FsTest, FolderCombinationsAgainstTheRules) {
    const Case cases[] = {
        {"nothing",
         {},
         false,
         "load=0 pics=000 fs2k=off fs98=off u2002=off u2004=off ufsx=off(hidden) acs=off gps=off "
         "efis=offoffoff ps=offoff adv=0 exec=0 flt=1 acsflags=0"},
        {"FS98 and FS2002 without FS2000",
         {"FS98", "FS2002"},
         false,
         "load=1 pics=011 fs2k=off fs98=off* u2002=on+ u2004=off ufsx=off(hidden) acs=off gps=on+ "
         "efis=offoffoff ps=offoff adv=0 exec=0 flt=1 acsflags=0"},
        // Without its compiler no FS2000/2 adventure is offered.
        {"FS2000 without APLC.exe on C:",
         {"FS2000"},
         false,
         "load=1 pics=011 fs2k=off fs98=off u2002=off u2004=off ufsx=off(hidden) acs=off gps=off "
         "efis=offoffoff ps=offoff adv=0 exec=0 flt=1 acsflags=0"},
        {"FS2000 with APLC.exe on C:",
         {"FS2000"},
         true,
         "load=1 pics=111 fs2k=on* fs98=off u2002=off u2004=off ufsx=off(hidden) acs=off gps=off "
         "efis=offoffoff ps=offoff adv=0 exec=0 flt=1 acsflags=0"},
        {"only the FS X user folder",
         {"UX"},
         false,
         "load=1 pics=011 fs2k=off fs98=off u2002=off u2004=off ufsx=on+ acs=off gps=on "
         "efis=offoffoff ps=offoff adv=0 exec=0 flt=0 acsflags=0"},
        {"ACS GPS in FS98 and FS2004",
         {"FS98", "FS2004", "ACS98", "ACS2004"},
         false,
         "load=1 pics=011 fs2k=off fs98=off* u2002=off u2004=on+ ufsx=off(hidden) acs=on+ gps=on+ "
         "efis=offoffoff ps=offoff adv=0 exec=0 flt=1 acsflags=9"},
        {"EFIS with FS98, FS98 adventure with APLC32",
         {"FS98", "EFIS", "APLC32"},
         false,
         "load=1 pics=110 fs2k=off fs98=on* u2002=off u2004=off ufsx=off(hidden) acs=off gps=on+ "
         "efis=on+onon ps=offoff adv=0 exec=0 flt=1 acsflags=0"},
        {"EFIS alone",
         {"EFIS"},
         false,
         "load=0 pics=000 fs2k=off fs98=off u2002=off u2004=off ufsx=off(hidden) acs=off gps=off "
         "efis=offoffoff ps=offoff adv=0 exec=0 flt=1 acsflags=0"},
        {"PS1.3 alone",
         {"PS"},
         false,
         "load=1 pics=110 fs2k=off fs98=off u2002=off u2004=off ufsx=off(hidden) acs=off gps=off "
         "efis=offoffoff ps=on+on+ adv=0 exec=0 flt=1 acsflags=0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::error_code ec;
        // Folders left by the case before would still be found by the next start. The error code
        // form is used so that a failed removal does not throw.
        sfs::remove_all(top_ / "sims", ec);
        sfs::remove_all(inst(), ec);
        auto has = [&c](const char* f) {
            return std::find(c.folders.begin(), c.folders.end(), f) != c.folders.end();
        };
        std::map<std::string, std::string> user;
        struct Sim {
            const char* tag;
            const char* key;
            const char* file;
            const char* acs;
        };
        // The tag selects the row, the key is the entry in the user file, and the last column is
        // the tag that adds the ACS program. It is empty for simulators that have none.
        const Sim sims[] = {{"FS98", "FS98_PATH", "FLTSIM98.exe", "ACS98"},
                            {"FS2000", "FS2000_PATH", "FS2000.exe", ""},
                            {"FS2002", "FS2002_PATH", "FS2002.exe", ""},
                            {"FS2004", "FS2004_PATH", "FS9.exe", "ACS2004"},
                            {"APLC32", "APLC32_PATH", "APLC32.exe", ""},
                            {"EFIS", "EFIS_PATH", "EFIS98.exe", ""},
                            {"PS", "PS_PATH", "PS.exe", ""}};
        for (const Sim& s : sims) {
            // An absent simulator gets no entry at all, not an empty one.
            if (!has(s.tag)) continue;
            std::vector<std::string> files{s.file};
            // The ACS program goes into the simulator's own folder, so an ACS tag without its
            // simulator would have no effect.
            if (*s.acs && has(s.acs)) files.push_back("ACSGPSda.exe");
            user[s.key] = Folder(s.tag, files);
        }
        // Unlike the simulators, this folder is left empty, since no program file is needed for it
        // to count.
        if (has("UX")) user["USER_PATH_X"] = Folder("UX");
        // Takes the place of drive C, which is why the path is expected as "C:" and not as the
        // test folder.
        const std::string drive =
            Folder("DriveC",
                   c.aplc_on_c ? std::vector<std::string>{"APLC.exe"} : std::vector<std::string>{});
        // With no registry entries, the user file alone decides which folders are known.
        Registry({}, "", drive);
        User_Ini(user);
        Start();
        EXPECT_EQ(Summary(w(), m()), c.expected);
        EXPECT_EQ(m().APLC_PATH, c.aplc_on_c ? "C:" : "");
        // Ends the program before the next round deletes the folders it was started on.
        prg.reset();
    }
}

// The registry names a good folder and the user file an empty one. The path must stay empty: a
// failed user entry is not replaced by the registry's.
TEST_F(FsTest, UserEntryWithoutItsProgramFileWinsOverTheRegistry) {
    Registry({{"FS2002", Folder("FS8", {"FS2002.exe"})}});
    User_Ini({{"FS2002_PATH", Folder("Empty")}});
    Start();
    EXPECT_EQ(m().FS2002_PATH, "");
    EXPECT_FALSE(w().mnu_fs2k2.Checked());
    EXPECT_FALSE(w().Chk_USR2002.Enabled());
}

TEST_F(FsTest, EmptyFolderValueIsNeverTested) {
    // "\fs9.exe" in the installation folder would pass for an FS2004 folder of "".
    Put(inst() / "FS9.exe", "x");
    // PS.exe sets the same trap for the second path, so the rule is shown for more than one
    // simulator.
    Put(inst() / "PS.exe", "x");
    Registry({});
    Start();
    EXPECT_EQ(m().FS2004_PATH, "");
    EXPECT_EQ(m().PS_PATH, "");
    EXPECT_FALSE(w().mnu_fs2k4.Checked());
    EXPECT_FALSE(w().mnu_PS13.Checked());
}

TEST_F(FsTest, InitLoadDisablesThePlanButtonAndTheAlternateBox) {
    Registry({});
    User_Ini({{"FS2002_PATH", Folder("FS8", {"FS2002.exe"})}});
    Start();
    // Both controls are switched on by hand first, so that finding them off afterwards proves
    // Init_Load did it and not the start.
    w().Cmd_FS2K_Pref.Enabled(true);
    w().Chk_Alternate.Enabled(true);
    w().Init_Load();
    EXPECT_FALSE(w().Cmd_FS2K_Pref.Enabled());
    EXPECT_FALSE(w().Chk_Alternate.Enabled());
    // With an alternate chosen, Custom_Init brings the box back, enabled and ticked, after
    // Init_Load has switched it off.
    m().Alt_Choice = 1;
    w().Custom_Init();
    EXPECT_TRUE(w().Chk_Alternate.Enabled());
    EXPECT_EQ(w().Chk_Alternate.Value(), ui::vbChecked);
}

} // namespace
} // namespace fs_test
