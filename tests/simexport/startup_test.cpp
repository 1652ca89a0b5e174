// Start-up: the new XVK_FS.ini, the registry pass into both sections, the user folders and
// the debug log.
#include "tests/simexport/fs_fixture.h"

#include <algorithm>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "shared/settings/ini_items.h"

namespace fs_test {
namespace {

// Byte-for-byte text of the settings file after a first start with nothing installed. [USER] holds
// the three programme folders and the two extra user folders that [SYSTEM] lacks. The 21 lines are
// 7 for [SYSTEM], 12 less one for [USER], and the blank line that ends each section, so a new key
// or a changed order has to be entered here too.
const char* const kNewIni =
    "[SYSTEM]\r\nFS98_PATH=\r\nFS2000_PATH=\r\nFS2002_PATH=\r\nFS2004_PATH=\r\nFSX_PATH=\r\n"
    "USER_PATH=\r\n\r\n[USER]\r\nFS98_PATH=\r\nFS2000_PATH=\r\nFS2002_PATH=\r\nFS2004_PATH=\r\n"
    "FSX_PATH=\r\nAPLC32_PATH=\r\nEFIS_PATH=\r\nPS_PATH=\r\nUSER_PATH=\r\nUSER_PATH_X=\r\n"
    "USER_PATH_9=\r\n\r\n";

// Reads one value back from the file on disk, through the same lookup the settings layer offers,
// so a test sees what was stored and not what the program holds in memory. An entry with nothing
// after its "=" reads "", while a key that is absent reads "0"; the tests rely on that difference.
std::string Value(const sfs::path& inst, const char* section, const char* key) {
    return shared::settings::GET_INI_ITEM(platform::fs::Installation(inst), "XVK_FS.ini", section,
                                          key);
}

TEST_F(FsTest, FirstStartCreatesTheTwentyOneLines) {
    Registry({});
    Start();
    // Compared as a whole text, so order, blank lines and CR LF ends count as well as the keys.
    EXPECT_EQ(Ini(), kNewIni);
    EXPECT_EQ(m().main_title, "The XVK PC Flight Simulation Support Tool");
    EXPECT_EQ(m().rte_ofs, 50);
    EXPECT_EQ(m().Freq_DEP, simexport::kFreqDefDep);
    EXPECT_EQ(m().Freq_DEP.size(), 64u);
    EXPECT_EQ(w().Lst_Fail.ListCount(), 4);
    // List counts from 0, so this is the third of the four entries.
    EXPECT_EQ(w().Lst_Fail.List(2), "Cabine Decompression");
    EXPECT_EQ(w().Cbo_Pos.Text(), "Act. Departure RWY");
    EXPECT_TRUE(sfs::is_directory(inst() / "Flplan" / "FS2K"));
    // The ATC form is loaded during start-up but stays hidden.
    EXPECT_TRUE(p().atc().Loaded());
    EXPECT_FALSE(p().atc().Visible());
    EXPECT_EQ(w().Width(), 11150);
    EXPECT_EQ(w().Height(), 8120);
}

// An installation folder that is not there: one box naming it, the utility ends as failed and
// makes no folder there.
TEST_F(FsTest, AMissingInstallationFolderIsNamedAndEndsTheUtilityAsFailed) {
    // The fixture has already made the folder, so it has to go before Start.
    sfs::remove_all(inst());
    Start();
    ASSERT_EQ(host.boxes().size(), 1u);
    EXPECT_EQ(host.boxes()[0].text,
              "Could not set the correct Application Path!   \r" + inst().string());
    EXPECT_EQ(host.boxes()[0].title, "SET PATH ERROR");
    EXPECT_TRUE(host.ended());
    EXPECT_EQ(host.exit_status(), 1);
    // Start-up otherwise makes the plan folder, so its absence shows that the program stopped
    // before that step.
    EXPECT_FALSE(sfs::exists(inst() / "Flplan"));
}

// A registered folder travels from the registry to [SYSTEM], from there to the empty [USER] entry,
// and then to the path in memory and the controls. All stages are checked, because a backslash
// stripped in only one of them would leave the copies unequal.
TEST_F(FsTest, RegisteredFolderLosesOneTrailingBackslash) {
    const std::string fs9 = Folder("FS9", {"FS9.exe"});
    Registry({{"FS2004", fs9 + "\\"}});
    Start();
    EXPECT_EQ(Value(inst(), "SYSTEM", "FS2004_PATH"), fs9);
    EXPECT_EQ(Value(inst(), "USER", "FS2004_PATH"), fs9);
    EXPECT_EQ(m().FS2004_PATH, fs9);
    EXPECT_EQ(w().Chk_USR2004.Value(), ui::vbChecked);
    EXPECT_TRUE(w().Chk_USR2004.Enabled());
    EXPECT_TRUE(w().Chk_GpsProcs.Enabled());
    EXPECT_TRUE(w().mnu_fs2k4.Checked());
}

TEST_F(FsTest, SecondTrailingBackslashStays) {
    const std::string fs9 = Folder("FS9", {"FS9.exe"});
    // The C++ literal is two backslashes; one is taken off, so the stored value still ends in one.
    Registry({{"FS2004", fs9 + "\\\\"}});
    Start();
    EXPECT_EQ(Value(inst(), "SYSTEM", "FS2004_PATH"), fs9 + "\\");
}

// Two ways a [USER] entry counts as filled: a folder of the user's own, and a key that is gone
// altogether. In both, the registered folder must not replace what is there.
TEST_F(FsTest, RegistryFillsOnlyAnEmptyUserEntry) {
    const std::string fs9 = Folder("FS9", {"FS9.exe"});
    const std::string other = Folder("Elsewhere");
    Registry({{"FS2004", fs9}, {"FS2002", Folder("FS8", {"FS2002.exe"})}});
    User_Ini({{"FS2004_PATH", other}});
    // A key deleted by hand reads "0": not empty, so the registry does not fill it.
    std::string ini = Ini();
    // The search starts at [USER], so the key of the same name in [SYSTEM] stays. The 14
    // characters removed are the 12 of "FS2002_PATH=" and its CR LF, which takes out the whole
    // line and leaves no blank one.
    ini.replace(ini.find("FS2002_PATH=\r\n", ini.find("[USER]")), 14, "");
    Put(inst() / "XVK_FS.ini", ini);
    Start();
    EXPECT_EQ(Value(inst(), "USER", "FS2004_PATH"), other);
    EXPECT_EQ(Value(inst(), "USER", "FS2002_PATH"), "0");
    // The entry keeps its text in the file, but the folder behind it was made without a programme
    // file, and the path in memory stays empty. A stored value is therefore no proof that a
    // simulator is in use.
    EXPECT_EQ(m().FS2004_PATH, "");
    EXPECT_EQ(m().FS2002_PATH, "");
    EXPECT_FALSE(w().mnu_fs2k4.Checked());
    EXPECT_FALSE(w().CmdLoad.Enabled());
}

// [SYSTEM] records what the registry said, even a path that names a file, while [USER] takes only
// a usable folder. The value of three blanks comes out as an empty entry in [SYSTEM].
TEST_F(FsTest, RegistryValuesThatAreNoSimulatorFolder) {
    const std::string file = Folder("Files", {"FS9.exe"}) + "/FS9.exe";
    Registry({{"FS2004", file}, {"FS2002", top_.string() + "/missing"}, {"FS98", "   "}});
    Start();
    EXPECT_EQ(Value(inst(), "SYSTEM", "FS2004_PATH"), file);
    EXPECT_EQ(Value(inst(), "USER", "FS2004_PATH"), "");
    EXPECT_EQ(Value(inst(), "USER", "FS2002_PATH"), "");
    EXPECT_EQ(Value(inst(), "SYSTEM", "FS98_PATH"), "");
    EXPECT_FALSE(w().CmdLoad.Enabled());
}

// Unlike the simulator entries, these [USER] values do not survive a start: both are preset to
// another folder and come back as subfolders of the registered documents folder. The subfolders
// are created first, and the stored paths join them with a backslash.
TEST_F(FsTest, UserFoldersReplacedAtEveryStart) {
    const std::string docs = Folder("Docs");
    sfs::create_directories(sfs::path(docs) / "Flight Simulator Files");
    sfs::create_directories(sfs::path(docs) / "Flight Simulator X Files");
    const std::string mine = Folder("Mine");
    Registry({}, docs);
    User_Ini({{"USER_PATH_9", mine}, {"USER_PATH_X", mine}});
    Start();
    EXPECT_EQ(m().USER_PATH, docs);
    EXPECT_EQ(Value(inst(), "USER", "USER_PATH"), docs);
    EXPECT_EQ(m().USER_PATH_9, docs + "\\Flight Simulator Files");
    EXPECT_EQ(Value(inst(), "USER", "USER_PATH_9"), docs + "\\Flight Simulator Files");
    EXPECT_EQ(Value(inst(), "USER", "USER_PATH_X"), docs + "\\Flight Simulator X Files");
    EXPECT_TRUE(w().mnu_userpath.Checked());
    EXPECT_TRUE(w().mnu_userpath_x.Checked());
}

// A rewrite goes through a new file renamed over the old one: the file number tells a write.
std::uintmax_t File_Number(const sfs::path& p) {
    // A file that cannot be examined gives 0, which the caller rules out before comparing;
    // otherwise two failed calls would look like an unchanged file.
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 ? static_cast<std::uintmax_t>(st.st_ino) : 0;
}

TEST_F(FsTest, ALaterStartWithTheSameFoldersLeavesTheSettingsFileAlone) {
    const std::string docs = Folder("Docs");
    sfs::create_directories(sfs::path(docs) / "Flight Simulator Files");
    sfs::create_directories(sfs::path(docs) / "Flight Simulator X Files");
    const std::string fs9 = Folder("FS9", {"FS9.exe"});
    Registry({{"FS2004", fs9}, {"FSX", Folder("FSX", {"fsx.exe"})}}, docs);
    Start();
    const std::string first = Ini();
    EXPECT_EQ(Value(inst(), "SYSTEM", "FS2004_PATH"), fs9);
    EXPECT_EQ(Value(inst(), "SYSTEM", "USER_PATH"), docs);
    // The old file still exists while its replacement is written, so the two cannot share a number
    // and one rewrite is certain to show.
    const std::uintmax_t written = File_Number(inst() / "XVK_FS.ini");
    ASSERT_NE(written, 0u);
    // Every [SYSTEM] and [USER] value of this start is already there: no write at all.
    prg.reset();
    Start();
    EXPECT_EQ(Ini(), first);
    EXPECT_EQ(File_Number(inst() / "XVK_FS.ini"), written);
    // A folder that moved is written, with the others as they were.
    const std::string moved = Folder("FS9b", {"FS9.exe"});
    // Only the FS2004 folder differs from the first start, so any rewrite comes from that one
    // value.
    Registry({{"FS2004", moved}, {"FSX", Folder("FSX", {"fsx.exe"})}}, docs);
    prg.reset();
    Start();
    EXPECT_NE(File_Number(inst() / "XVK_FS.ini"), written);
    EXPECT_EQ(Value(inst(), "SYSTEM", "FS2004_PATH"), moved);
    EXPECT_EQ(Value(inst(), "SYSTEM", "USER_PATH"), docs);
    // The [USER] entry was filled at the first start and is no longer empty, so the new registry
    // folder reaches [SYSTEM] alone.
    EXPECT_EQ(Value(inst(), "USER", "FS2004_PATH"), fs9);
}

// The writes of XVK_FS.ini while `run` runs: each puts a new file in its place, by a rename or
// a creation. The events of the file written first lie between, so that two writes never merge
// into one event.
int Settings_Writes(const sfs::path& folder, const std::function<void()>& run) {
    // The watch is set before the run, and the kernel queues the events until they are read. Being
    // non-blocking, the read fails once the queue is drained, which ends the loop instead of
    // waiting forever. A failed set-up returns -1, which neither expected count (1 or 0) can
    // match.
    const int fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd < 0 || ::inotify_add_watch(fd, folder.c_str(),
                                      IN_MOVED_TO | IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE) < 0)
        return -1;
    run();
    int writes = 0;
    // One read returns several whole events, which are used in place, so the buffer needs the
    // alignment of the event structure.
    alignas(inotify_event) char buf[4096];
    for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;)
        for (char* p = buf; p < buf + n;) {
            const auto* e = reinterpret_cast<const inotify_event*>(p);
            // Changes and closings are watched only to keep writes apart and are not counted, nor
            // is anything under another name, such as a temporary file. Events without a name have
            // length 0.
            if ((e->mask & (IN_MOVED_TO | IN_CREATE)) != 0 && e->len > 0 &&
                std::string(e->name) == "XVK_FS.ini")
                ++writes;
            // The length covers the name and its padding, so this lands exactly on the next event.
            p += sizeof(inotify_event) + e->len;
        }
    ::close(fd);
    return writes;
}

// Every simulator and both user folders found at the first start: the new file with all their
// values is written once, and a second start with the same folders writes nothing.
TEST_F(FsTest, FirstStartWritesTheSettingsFileOnce) {
    const std::string docs = Folder("Docs");
    sfs::create_directories(sfs::path(docs) / "Flight Simulator Files");
    sfs::create_directories(sfs::path(docs) / "Flight Simulator X Files");
    Registry({{"FS98", Folder("FS6", {"FLTSIM98.exe"})},
              {"FS2000", Folder("FS7", {"FS2000.exe"})},
              {"FS2002", Folder("FS8", {"FS2002.exe"})},
              {"FS2004", Folder("FS9", {"FS9.exe"})},
              {"FSX", Folder("FSX", {"fsx.exe"})}},
             docs);
    // Start runs inside the watched call; eight [USER] values filled one by one would give more
    // than one write here.
    EXPECT_EQ(Settings_Writes(inst(), [this] { Start(); }), 1);
    for (const char* key : {"FS98_PATH", "FS2000_PATH", "FS2002_PATH", "FS2004_PATH", "FSX_PATH",
                            "USER_PATH", "USER_PATH_9", "USER_PATH_X"})
        EXPECT_NE(Value(inst(), "USER", key), "") << key;
    EXPECT_EQ(Value(inst(), "SYSTEM", "FS2004_PATH"), Value(inst(), "USER", "FS2004_PATH"));
    EXPECT_TRUE(w().mnu_fs2k4.Checked());
    prg.reset();
    // The program is closed first, so this is a full second start over the finished file.
    EXPECT_EQ(Settings_Writes(inst(), [this] { Start(); }), 0);
}

// The first start has only the FSX user folder: its box is ticked and the button goes grey. The
// second adds FS2002 while the box stays ticked, so the tick alone must not keep the button
// disabled.
TEST_F(FsTest, CustomFlightsButtonAfterTheFsxBoxWasTicked) {
    const std::string docs = Folder("Docs");
    sfs::create_directories(sfs::path(docs) / "Flight Simulator X Files");
    Registry({}, docs);
    Start();
    EXPECT_EQ(w().Chk_USRFSX.Value(), ui::vbChecked);
    EXPECT_FALSE(w().Cmd_FS_FLT.Enabled());
    prg.reset();
    host.clear_events();
    Registry({{"FS2002", Folder("FS8", {"FS2002.exe"})}}, docs);
    Start();
    // Start-up enables it again once an FS2000, FS2002 or FS2004 folder is known.
    EXPECT_EQ(w().Chk_USRFSX.Value(), ui::vbChecked);
    EXPECT_TRUE(w().Cmd_FS_FLT.Enabled());
}

TEST_F(FsTest, DebugLogOfAStartWithNothingInstalled) {
    Registry({});
    Start();
    // The whole log is compared, which also fixes the order of the start-up steps: ATC form,
    // registry pass, user folder, then the library and folder checks. A new or moved log entry has
    // to be entered here.
    EXPECT_EQ(Log(), "The XVK PC Flight Simulation Support Tool Debug Log\r\n\r\n"
                     "Form ATC loaded..\r\n"
                     "Get REG's for MSFS: \r\n"
                     "FS98PATH: \r\nFS98-USER found: \r\n"
                     "FS2KPATH: \r\nFS2K-USER found: \r\n"
                     "FS2K2PATH: \r\nFS2K2-USER found: \r\n"
                     "FS2K4PATH: \r\nFS2K4-USER found: \r\n"
                     "FSX_PATH: \r\nFSX_USER found: \r\n"
                     "IEPATH: xdg-open\r\n"
                     "USER_PATH: \r\n"
                     "\r\nInit_Load: \r\n"
                     "SUB.lib loaded\r\n"
                     "FS paths checked\r\n"
                     "EFIS - APLC32 - PS checked\r\n"
                     "ACSGPS checked\r\n"
                     "\r\nForm Load done!\r\n\r\n");
}

// One huge line in XVK_FS.ini: said once, not read into every lookup of a value, and neither
// rewritten nor cut down.
TEST_F(FsTest, ASettingsFileBeyondTheCapIsSaidAndLeftAsItIs) {
    // The value alone is 1,048,576 bytes; the section line, the key and the line ends add 17,
    // which puts the file just past 1 MB.
    const std::string huge = "[SYSTEM]\r\nNOTE=" + std::string(1u << 20, 'x') + "\r\n";
    Put(inst() / "XVK_FS.ini", huge);
    Start();
    ASSERT_EQ(host.boxes().size(), 1u);
    EXPECT_EQ(host.boxes()[0].text, "File " + (inst() / "XVK_FS.ini").string() +
                                        " is too large for a settings file (more than 1 MB): its "
                                        "folders are not read and it is not changed ..!   ");
    EXPECT_EQ(host.boxes()[0].title, "FILE ERROR ..");
    // Comparing inside EXPECT_TRUE keeps a failure from printing both megabyte-long texts.
    EXPECT_TRUE(Read(inst() / "XVK_FS.ini") == huge);
    EXPECT_NE(Log().find("Form Load done!"), std::string::npos);
}

TEST_F(FsTest, SettingsFileThatCannotBeWrittenLeavesTheValuesOfAMissingFile) {
    const std::string fs9 = Folder("FS9", {"FS9.exe"});
    Registry({{"FS2004", fs9}});
    // A folder in the settings file's place: nothing can be read or written there.
    sfs::create_directories(inst() / "XVK_FS.ini");
    Start();
    // The registered folder is a good one, yet it is not used: values reach the program by way of
    // the settings file, and nothing could be stored there.
    EXPECT_EQ(m().FS2004_PATH, "");
    EXPECT_FALSE(w().CmdLoad.Enabled());
    EXPECT_NE(Log().find("XVK_FS.ini could not be created\r\n"), std::string::npos);
    EXPECT_NE(Log().find("XVK_FS.ini not written: [SYSTEM] FS2004_PATH\r\n"), std::string::npos);
    EXPECT_NE(Log().find("Form Load done!"), std::string::npos);
    // Said once, naming the file.
    ASSERT_EQ(host.boxes().size(), 1u);
    // The log names the entry that was not written, but the user sees a single box however many
    // values fail.
    EXPECT_EQ(host.boxes()[0].text, "File " + (inst() / "XVK_FS.ini").string() +
                                        " could not be written: the simulator folders are not "
                                        "kept ..!   ");
    EXPECT_EQ(host.boxes()[0].title, "FILE ERROR ..");
}

TEST_F(FsTest, DamagedSettingsFileIsReadAsTheProfileReaderReadsIt) {
    const std::string fs9 = Folder("FS9", {"FS9.exe"});
    Registry({});
    // The zero byte is added by count, since a string built from a plain literal would end at it.
    const std::string binary = std::string("\x01\xff", 2) + std::string(1, '\0') + "garbage";
    // There are two [USER] sections. The FS2004 folder under the first is found despite the
    // damaged lines before it; the 300-character PS_PATH stands only under the second and leaves
    // the program without a folder.
    Put(inst() / "XVK_FS.ini", binary + "\r\nno equals sign\r\n[USER]\r\nFS2004_PATH=" + fs9 +
                                   "\r\n[USER]\r\nPS_PATH=" + std::string(300, 'x') + "\r\n");
    Start();
    EXPECT_EQ(m().FS2004_PATH, fs9);
    EXPECT_EQ(m().PS_PATH, "");
    EXPECT_TRUE(w().CmdLoad.Enabled());
    // Nothing but the settings file, the log and the plan folder appear beside the
    // installation's XVK.INI and registry.ini.
    std::vector<std::string> names;
    for (const auto& e : sfs::directory_iterator(inst())) names.push_back(e.path().filename());
    // Directory order is unspecified, so the names are sorted; by byte value capitals come before
    // small letters, which gives the order expected below.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Flplan", "XVK.INI", "XVK_FS.ini", "registry.ini",
                                               "xvk_fs_tool.log"}));
}

// One library file and the flag it must produce. The data is a std::string so that it can hold
// zero bytes, and present tells a missing file from an empty one. Expected is -1 for encoded and 0
// for plain.
struct LibCase {
    const char* name;
    bool present;
    std::string data;
    int expected;
};

TEST_F(FsTest, ScriptLibraryEncodingFromTheFirstNonBlankLine) {
    // The first non-blank line decides alone: "encoded" stays -1 although a plain label follows.
    // With no such line, or no file, the answer is also -1. Within that line the first character
    // counts, so three blanks before \x90 give 0, as does a leading zero byte. The long case skips
    // a megabyte of blanks before it meets \xC8.
    const LibCase cases[] = {
        {"missing", false, "", -1},
        {"empty", true, "", -1},
        {"blank lines only", true, "   \r\n\r\n  \r\n", -1},
        {"plain", true, "\r\n  \r\n:LABEL\r\n", 0},
        {"leading blank counts as plain", true, "\r\n   \x90\x91\r\n", 0},
        {"encoded", true, "\r\n\x90\x91\x92\r\n:LABEL\r\n", -1},
        {"binary", true, std::string("\0\x80\xff\r\n", 5), 0},
        {"long", true, std::string(1 << 20, ' ') + "\r\n" + std::string(100000, '\xC8'), -1},
    };
    Registry({});
    for (const LibCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the previous case's file, so that "missing" really has none; removing a file that
        // is not there is no error.
        sfs::remove(inst() / "UtLib" / "SUB.lib");
        if (c.present) Put(inst() / "UtLib" / "SUB.lib", c.data);
        Start();
        EXPECT_EQ(m().Lib_Encoded, c.expected);
        // Closes the program so that the next case starts afresh and reads its own library.
        prg.reset();
    }
}

} // namespace
} // namespace fs_test
