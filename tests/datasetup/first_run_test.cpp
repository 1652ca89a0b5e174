/*
 * Checks the set-up that runs by itself when XVK.CFG is present. The fixture writes that container
 * from small entries; start() then imports it, makes the folders, activates the cycle named in
 * NAVDB\Cycle.inf, writes the control file, starts the index builder, deletes XVK.CFG and ends the
 * program. The tests follow this run to its end, or break one step and check that the program
 * stays open with XVK.CFG kept for another try. Control-file lines are also tested directly,
 * without a program.
 */
#include "dataset_fixture.h"

#include "datasetup/control_file.h"

namespace datasetup_test {
namespace {

// One whole schedule record: a set-up file lands only a schedule of whole records.
const std::string kScheduleLine = "TVA   0002 EDDF 10.00  EGLL 11.20  1234567 2026.10.25  "
                                  "2027.03.27  TRAVENOR AIRWAYS     A320-DEM-TVAS\r\n";

// Folders a finished set-up must leave, relative to the installation. UtLib is the one that
// depends on the export utility being there.
const char* const kFolders[] = {"Service",
                                "Service/Requestlog",
                                "NAVDB",
                                "NAVDB/CRT",
                                "Aircraft",
                                "UtLib",
                                "Flplan",
                                "Flplan/Airports",
                                "Flplan/Alternate",
                                "Flplan/Company",
                                "Flplan/EROPS",
                                "Flplan/Flightplans",
                                "Flplan/FS2K",
                                "Flplan/FS2K/Route",
                                "Flplan/OTS",
                                "Flplan/Outfiles",
                                "Flplan/Segment",
                                "Flplan/Reports",
                                "Flplan/Trunc",
                                "Weather",
                                "Weather/METAR",
                                "Weather/OTS_IMP",
                                "Weather/UWX"};

// Closes the stop messages. The two carriage returns set it apart from the reason before it, and
// the blanks at the end count, since the whole text is compared.
const std::string kAdvice = "\r\rWe recommend complete new Installation of XVK Software..  ";

// One container entry: its folder line, its file line, its lines.
std::string entry(const std::string& folder, const std::string& name, const std::string& lines) {
    // The folder must end in a backslash because the name is joined straight to it: "\NAVDB\" and
    // "Cycle.inf" give XVX=\NAVDB\Cycle.inf.
    return "XVP=" + folder + "\r\nXVX=" + folder + name + "\r\n" + lines;
}

// Holds what goes into the container. Tests change the members or the disk first, then call
// put_setup(), then start(); a change made after put_setup() does not reach XVK.CFG.
struct FirstRun : DataSet {
    // One whole nav record, 160 characters and its line end.
    std::string nav = std::string(160, 'N') + "\r\n";
    // The cycle that the imported NAVDB\Cycle.inf names, which is the one the set-up tries to
    // activate.
    std::string cycle_id = "200303";

    void SetUp() override {
        DataSet::SetUp();
        put("XVK_NAVIND", "program file");
        // Mixes a lone carriage return with CR LF, so the control file written from it shows that
        // both end a line.
        put("ORTELIA/ORTELIA_XVK.ct0", "; plotter\r\nNatTrackDir  C:\\old\rZoom 3\r\n");
    }
    // The set-up file of a new installation: its settings file, its cycle and Cycle.inf.
    std::string setup_file(const std::string& extra = "") const {
        // cycle_id goes into NAVDB\Cycle.inf alone, while the cycle folder stays xvk200303, so
        // another id names a folder the container does not bring. XVK.INI comes along because the
        // installation needs its settings file once XVK.CFG is gone.
        return entry("\\", "XVK.INI", "[PREFERENCES]\r\n") +
               entry("\\NAVDB\\", "Cycle.inf", cycle_id + "\r\n") +
               entry("\\NAVDB\\xvk200303\\", "nav.dat", nav) +
               entry("\\NAVDB\\xvk200303\\", "Cycle.inf", "200303\r\n") + extra +
               entry("\\Flplan\\Company\\", "Schedule.sdl", kScheduleLine);
    }
    void put_setup(const std::string& extra = "") { put("XVK.CFG", setup_file(extra)); }
    // Gives the first box with this title, or null if there is none. The pointer leads into the
    // host's list, so use it before that list changes.
    const ui::MessageRequest* box_titled(const std::string& title) {
        for (const auto& b : host.boxes())
            if (b.title == title) return &b;
        return nullptr;
    }
    // The event must equal the whole line; a longer one that merely begins with it does not count.
    bool started(const std::string& line) {
        for (const std::string& e : host.events())
            if (e == line) return true;
        return false;
    }
};

// The parameter says whether the export utility XVK_FS is installed.
struct FirstRunFolders : FirstRun, ::testing::WithParamInterface<bool> {};

TEST_P(FirstRunFolders, CompletesANewInstallationWithoutAClick) {
    const bool with_export = GetParam();
    if (with_export) put("XVK_FS", "program file");
    // A file the container does not hold, in a folder it writes to: the import must add to the
    // folder and not clear it.
    put("Flplan/Company/old.cpy", "kept");
    put_setup();
    start();
    for (const char* folder : kFolders)
        EXPECT_EQ(fsys::is_directory(root / folder), with_export || folder != std::string("UtLib"))
            << folder;
    EXPECT_EQ(slurp(root / "Flplan/Company/Schedule.sdl"), kScheduleLine);
    EXPECT_EQ(slurp(root / "Flplan/Company/old.cpy"), "kept");
    EXPECT_EQ(slurp(root / "NAVDB/nav.dat"), nav);
    EXPECT_EQ(slurp(root / "NAVDB/Cycle.inf"), "200303\r\n");
    EXPECT_NE(slurp(root / "NAVDB/navcycle.ini").find("Active_Cycle=xvk200303\r\n"),
              std::string::npos);
    const std::string folder = p().installation().folder();
    // The three template lines come out with CR LF, and the path starts at column 21: 11
    // characters of NatTrackDir and 9 blanks.
    EXPECT_EQ(slurp(root / "ORTELIA/ortelia.ctl"),
              "; plotter\r\nNatTrackDir         " + folder + "\\weather\\OTS_IMP\r\nZoom 3\r\n");
    EXPECT_FALSE(fsys::exists(root / "XVK.CFG"));
    EXPECT_TRUE(started("START XVK_NAVIND"));
    EXPECT_TRUE(host.boxes().empty());
    EXPECT_TRUE(program->finished());
    EXPECT_EQ(host.mouse_pointer(), ui::vbDefault);
    // The next start is in normal mode.
    ui::TestHost next_host;
    // Made directly and not through make(), so that nothing is added to the folder: the imported
    // XVK.INI has to be enough.
    auto next = datasetup::make_program({root.string(), false, &next_host, {}});
    next->start();
    EXPECT_TRUE(static_cast<datasetup::Program&>(*next).frm_dataset().Opt_IMP.Enabled());
    EXPECT_FALSE(next->finished());
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutTheExportUtility, FirstRunFolders, ::testing::Bool());

TEST(ControlFile, FourKeysReplacedEveryLineEndedByCrLf) {
    const std::string dir = "C:\\XVK";
    struct Case {
        const char* line;
        std::string out;
    } cases[] = {
        {"NatTrackDir  D:\\old", "NatTrackDir         C:\\XVK\\weather\\OTS_IMP"},
        {"nattrackdir  D:\\old", "nattrackdir  D:\\old"},
        {"NatFileType TXT", "NatFileType         HTML"},
        {"DataFolder=x", "DataFolder          C:\\XVK\\ORTELIA"},
        {"RouteDir  x", "RouteDir            C:\\XVK\\Flplan\\FS2K"},
        {"RouteDir x", "RouteDir x"},
        {"RouteDirX", "RouteDirX"},
        {"PS12Dir   PS1\\PS12", "PS12Dir   PS1\\PS12"},
        {"", ""},
    };
    // Keys match by case and with what follows them: RouteDir needs two blanks, so "RouteDir x"
    // stays as it is, while DataFolder is also replaced before an equals sign. A line that does
    // not match comes back unchanged.
    for (const Case& c : cases) EXPECT_EQ(datasetup::control_line(c.line, dir), c.out) << c.line;
    // CR, CR LF and LF each end one line, and the last line needs no end.
    EXPECT_EQ(datasetup::template_lines("a\rb\r\nc\nd"),
              (std::vector<std::string>{"a", "b", "c", "d"}));
    // The final line end does not open another line: two line ends give two lines, the second one
    // empty.
    EXPECT_EQ(datasetup::template_lines("a\r\n\r\n"), (std::vector<std::string>{"a", ""}));
    EXPECT_TRUE(datasetup::template_lines("").empty());
}

// One case: the answer given to the question about old folders, and whether Airway has a CRT
// folder inside.
struct OldVersion {
    int answer;
    bool airway_crt;
};
struct FirstRunOldVersion : FirstRun, ::testing::WithParamInterface<OldVersion> {};

TEST_P(FirstRunOldVersion, FoldersRemovedOnOkOnly) {
    const OldVersion c = GetParam();
    put("Nav/nav.old", "x");
    put("Airway/awy.old", "x");
    // Airway counts as outdated only with this sub-folder. Without it the folder and its awy.old
    // must survive even an OK.
    if (c.airway_crt) put("Airway/CRT/crt.old", "x");
    put("FIR/fir.old", "x");
    put("Procs/proc.old", "x");
    fsys::create_directories(root / "Procs/sub"); // a sub-folder keeps its folder
    put_setup();
    // The hook below reads the caption through f(), which needs a program to exist; start() then
    // uses this one.
    make();
    host.queue_answer(c.answer);
    std::vector<std::string> seen;
    // Notes the status line whenever the program lets pending events run, which is how texts that
    // are soon replaced can be checked.
    host.events_hook = [&] { seen.push_back(f().Lbl_Title.Caption()); };
    start();
    host.events_hook = nullptr;
    ASSERT_FALSE(host.boxes().empty());
    EXPECT_EQ(host.boxes()[0].text,
              "Old XVK Version found: going to remove outdated data folders..!   ");
    EXPECT_EQ(host.boxes()[0].title, "SETUP DATA ..");
    EXPECT_EQ(ui::message_buttons(host.boxes()[0].style), ui::vbOKCancel);
    EXPECT_EQ(ui::message_icon(host.boxes()[0].style), ui::vbQuestion);
    const bool ok = c.answer == ui::vbOK;
    EXPECT_EQ(fsys::exists(root / "Nav"), !ok);
    // With CRT and OK the whole of Airway goes, sub-folder included, unlike Procs, which loses its
    // files but stays because of sub.
    EXPECT_EQ(fsys::exists(root / "Airway"), !ok || !c.airway_crt);
    EXPECT_EQ(fsys::exists(root / "Airway/awy.old"), !ok || !c.airway_crt);
    EXPECT_EQ(fsys::exists(root / "FIR"), !ok);
    EXPECT_TRUE(fsys::exists(root / "Procs/sub"));
    EXPECT_EQ(fsys::exists(root / "Procs/proc.old"), !ok);
    std::vector<std::string> status;
    if (ok) {
        // With OK this makes five texts when Airway has its CRT folder and four when not, the last
        // being the emptied status line.
        status.push_back("Removing NAV folder ..");
        if (c.airway_crt) status.push_back("Removing Airway folder ..");
        status.push_back("Removing FIR folder ..");
        status.push_back("Removing Procs folder ..");
        status.push_back("");
    }
    // Then the import's pending events, one per file.
    ASSERT_GE(seen.size(), status.size());
    // Cuts off the texts noted during the import, so that just the folder steps are compared.
    seen.resize(status.size());
    EXPECT_EQ(seen, status);
    EXPECT_FALSE(fsys::exists(root / "XVK.CFG")) << "the set-up went on to its end";
}

INSTANTIATE_TEST_SUITE_P(OkAndCancel, FirstRunOldVersion,
                         ::testing::Values(OldVersion{ui::vbCancel, true},
                                           OldVersion{ui::vbOK, true},
                                           OldVersion{ui::vbOK, false}));

TEST_F(FirstRun, IndexesDeletedAfterTheirBoxInTheAutomaticRun) {
    // These files are not in the container, so they can only be removed by the deletion that the
    // box announces.
    put("NAVDB/nav.ind", "old");
    put("NAVDB/map.ind", "old");
    put_setup();
    start();
    const auto* box = box_titled("IMPORT CYCLE-FILE ..");
    // Checked before use, because box_titled gives null when no such box was shown.
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text, "Cycle-File import: going to delete old index files!   ");
    EXPECT_EQ(ui::message_icon(box->style), ui::vbExclamation);
    EXPECT_FALSE(fsys::exists(root / "NAVDB/nav.ind"));
    EXPECT_FALSE(fsys::exists(root / "NAVDB/map.ind"));
}

TEST_F(FirstRun, TheManualRunAfterAStopLeavesOutImportAndCycle) {
    // A set-up stopped by a missing cycle folder, then run by hand: no import, no index
    // deletion, no cycle, "All completed !".
    put("ORTELIA/ORTELIA_XVK.ct0", "DataFolder x\r\n");
    put("NAVDB/nav.ind", "old");
    // Names cycle 209999 but brings no folder for it, so the import succeeds and the activation
    // after it stops the run.
    put("XVK.CFG", entry("\\NAVDB\\", "Cycle.inf", "209999\r\n"));
    start();
    // Two boxes in this order show that the import had already dealt with the indexes when the
    // cycle step failed.
    ASSERT_EQ(host.boxes().size(), 2u); // the index box, then the stop
    EXPECT_EQ(host.boxes()[1].title, "SETUP DATA ..");
    EXPECT_EQ(host.boxes()[1].text,
              "Navigation cycle folder " + full("navdb\\xvk209999") + " not found  " + kAdvice);
    EXPECT_FALSE(program->finished());
    EXPECT_FALSE(f().Cmd_PROC.Enabled());
    EXPECT_FALSE(f().Command3.Enabled());
    // New contents after the stop act as markers: a second import would write 209999 again and
    // delete this index.
    put("NAVDB/nav.ind", "new");
    put("NAVDB/Cycle.inf", "changed\r\n");
    // Removed so that finding it again proves that the manual run does write the control file.
    fsys::remove(root / "ORTELIA/ortelia.ctl");
    f().Opt_Setup.user_click();
    EXPECT_TRUE(f().Cmd_PROC.Enabled());
    host.clear_boxes();
    f().Cmd_PROC.user_click();
    EXPECT_TRUE(host.boxes().empty());
    EXPECT_EQ(f().Lbl_Title.Caption(), "All completed !");
    EXPECT_EQ(slurp(root / "NAVDB/nav.ind"), "new");
    EXPECT_EQ(slurp(root / "NAVDB/Cycle.inf"), "changed\r\n") << "the container was not imported";
    EXPECT_TRUE(fsys::exists(root / "ORTELIA/ortelia.ctl"));
    EXPECT_TRUE(fsys::exists(root / "XVK.CFG"));
    EXPECT_FALSE(program->finished());
    EXPECT_EQ(host.mouse_pointer(), ui::vbDefault);

    // Without XVK.CFG the manual run stops at once.
    fsys::remove(root / "XVK.CFG");
    f().Opt_Setup.user_click();
    f().Cmd_PROC.user_click();
    // The list was cleared before the first manual run, which showed no box, so this one comes
    // from the second.
    ASSERT_EQ(host.boxes().size(), 1u);
    EXPECT_EQ(host.boxes()[0].text, "Missing Files XVK.CFG for DATA Setup  " + kAdvice);
    EXPECT_EQ(host.boxes()[0].title, "SETUP DATA ..");
    EXPECT_EQ(ui::message_icon(host.boxes()[0].style), ui::vbExclamation);
    EXPECT_FALSE(f().Opt_Setup.Value()) << "stopped";
}

// One way to make a step fail. The name also picks the extra preparation in the test and becomes
// the test's name.
struct StopCase {
    const char* name;
    // Entries added to the container. In "refused" the path \..\outside would lead out of the
    // installation.
    std::string extra;
    // Becomes cycle_id; the test puts a line end after it, so the empty case gives a Cycle.inf
    // with one blank line.
    std::string cycle_inf;
    std::string message; // the installation folder goes before its first backslash
};
struct FirstRunStops : FirstRun, ::testing::WithParamInterface<StopCase> {};

const StopCase kStops[] = {
    {"refused", entry("\\", "..\\outside", "x\r\n"), "200303",
     "Some missing Files during DATA Setup  "},
    {"path", "", "..\\..\\x", "Navigation cycle folder \\navdb\\xvk..\\..\\x not found  "},
    {"missing", "", "200399", "Navigation cycle folder \\navdb\\xvk200399 not found  "},
    {"empty", "", "", "No navigation cycle named in \\NAVDB\\Cycle.inf  "},
    {"unreadable", "", "200303",
     "Navigation data not installed: \\navdb\\xvk200303\\zz.dat could not be copied  "},
};

TEST_P(FirstRunStops, AStepThatCannotFinishStopsAndKeepsTheSetupFile) {
    const StopCase& c = GetParam();
    put("NAVDB/nav.dat", "old nav\r\n");
    // Must be set before put_setup(), which builds the container from it.
    cycle_id = c.cycle_inf;
    put_setup(c.extra);
    const std::string cfg = slurp(root / "XVK.CFG");
    if (std::string(c.name) == "unreadable") {
        // A file of the cycle folder that the import leaves alone and the copy cannot read.
        put("NAVDB/xvk200303/zz.dat", "z\r\n");
        make_unreadable(root / "NAVDB/xvk200303/zz.dat");
    }
    start();
    const auto* box = box_titled("SETUP DATA ..");
    ASSERT_NE(box, nullptr);
    const std::string folder = p().installation().folder();
    std::string expected = c.message;
    // Puts the real folder before the first backslash, so \navdb\xvk200399 becomes the full path.
    // The message of "refused" has no backslash and is left as it is.
    if (const auto at = expected.find('\\'); at != std::string::npos) expected.insert(at, folder);
    EXPECT_EQ(box->text, expected + kAdvice);
    EXPECT_EQ(ui::message_icon(box->style), ui::vbExclamation);
    EXPECT_EQ(slurp(root / "XVK.CFG"), cfg);
    // The data in use before the set-up must still be there, whichever step failed.
    EXPECT_EQ(slurp(root / "NAVDB/nav.dat"), "old nav\r\n");
    EXPECT_FALSE(started("START XVK_NAVIND"));
    EXPECT_FALSE(program->finished());
    EXPECT_FALSE(f().Opt_Setup.Value());
    // The place \..\outside would lead to when taken from the installation folder.
    EXPECT_FALSE(fsys::exists(root.parent_path() / "outside"));
    for (const auto& e : fsys::directory_iterator(root / "NAVDB"))
        EXPECT_NE(e.path().filename().string()[0], '.') << "temporary file left";
}

// googletest accepts only letters, digits and underscores in these names and wants them unique, so
// a new case needs such a name.
INSTANTIATE_TEST_SUITE_P(Mends, FirstRunStops, ::testing::ValuesIn(kStops),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FirstRun, WithoutTheIndexBuilderItSaysSoAndEnds) {
    // SetUp() put the index builder there; taking it away makes only the last step fail, after the
    // cycle is already in place.
    fsys::remove(root / "XVK_NAVIND");
    put_setup();
    start();
    ASSERT_EQ(host.boxes().size(), 1u);
    EXPECT_EQ(host.boxes()[0].title, "SETUP DATA ..");
    EXPECT_NE(host.boxes()[0].text.find("XVK_NAVIND.exe"), std::string::npos);
    EXPECT_EQ(slurp(root / "NAVDB/nav.dat"), nav);
    // Unlike a stop, this case uses up XVK.CFG and ends the program, since the data itself is
    // installed.
    EXPECT_FALSE(fsys::exists(root / "XVK.CFG"));
    EXPECT_TRUE(program->finished());
}

TEST_F(FirstRun, AControlFileTemplateThatCannotBeReadLeavesTheOldFile) {
    put("ORTELIA/ortelia.ctl", "old control\r\n");
    // The template exists but cannot be read, so the set-up has nothing to write from and must not
    // empty or replace the old control file.
    make_unreadable(root / "ORTELIA/ORTELIA_XVK.ct0");
    put_setup();
    start();
    EXPECT_EQ(slurp(root / "ORTELIA/ortelia.ctl"), "old control\r\n");
    EXPECT_TRUE(program->finished()) << "the set-up goes on";
    EXPECT_FALSE(fsys::exists(root / "XVK.CFG"));
    for (const auto& e : fsys::directory_iterator(root / "ORTELIA"))
        EXPECT_NE(e.path().filename().string()[0], '.') << "temporary file left";
}

} // namespace
} // namespace datasetup_test
