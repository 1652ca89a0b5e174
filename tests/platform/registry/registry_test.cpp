/*
 * Checks a lookup that answers questions put in registry terms (root, key, value name) from a
 * plain registry.ini, with the system supplying some of the defaults. The tests write the file
 * into a temporary folder of their own and then build a Registry on it. A missing entry and one
 * that is present but empty or unreadable are kept apart: the first may fall back to a default,
 * while the second gives an empty or absent answer. Time zone tests also change TZ for the whole
 * process and put it back afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "platform/registry/registry.h"

namespace platform::registry {
namespace {

class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the folder's real name over the X's, so this must be a writable array and
        // not a pointer to a literal.
        char tmpl[] = "/tmp/travenor-registry-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    // Each call replaces the whole file. The temporary stream closes at the end of the statement,
    // so the data is written out before a Registry is built on it.
    void put(const std::string& data) { std::ofstream(dir_ / "registry.ini") << data; }
    std::filesystem::path dir_;
};

// Sets TZ for one test and restores it afterwards.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* tz) {
        // The old value is copied before setenv, which may invalidate the pointer getenv returned.
        if (const char* old = std::getenv("TZ")) old_ = old;
        setenv("TZ", tz, 1);
        // Makes the C library take up the new TZ; setting the variable alone need not change its
        // zone data.
        tzset();
    }
    ~ScopedTimeZone() {
        if (old_.empty()) {
            unsetenv("TZ");
        } else {
            setenv("TZ", old_.c_str(), 1);
        }
        tzset();
    }

private:
    std::string old_;
};

TEST_F(RegistryTest, DefaultsWithoutAFile) {
    // One home has a Documents folder and the other does not; the second must give the home folder
    // itself.
    std::filesystem::create_directories(dir_ / "home/Documents");
    std::filesystem::create_directories(dir_ / "bare");
    const Registry reg(dir_ / "registry.ini", (dir_ / "home").string());
    EXPECT_EQ(reg.browser_command(), "xdg-open");
    EXPECT_EQ(reg.documents_folder(), (dir_ / "home/Documents").string());
    EXPECT_EQ(Registry(dir_ / "registry.ini", (dir_ / "bare").string()).documents_folder(),
              (dir_ / "bare").string());
    for (Simulator s :
         {Simulator::FS98, Simulator::FS2000, Simulator::FS2002, Simulator::FS2004, Simulator::FSX})
        EXPECT_EQ(reg.simulator_folder(s), "");
    EXPECT_EQ(reg.system_info_tool(), "");
}

TEST_F(RegistryTest, TimeZoneBiasFromTheSystem) {
    const Registry reg(dir_ / "registry.ini", "");
    struct Case {
        const char* tz;
        std::int32_t bias;
    };
    // The bias is the number of minutes to add to local time to get UTC, which has the same sign
    // as the offset in TZ: EST5 gives 5 * 60 = 300, and -5:30, east of Greenwich, gives -330.
    const Case cases[] = {{"UTC0", 0}, {"EST5", 300}, {"<+0530>-5:30", -330}, {"<-03>3", 180}};
    for (const auto& c : cases) {
        // The one Registry built above must follow each change of TZ, so the system's bias has to
        // be worked out on each call and not kept from construction.
        ScopedTimeZone tz(c.tz);
        EXPECT_EQ(reg.time_zone_bias_minutes(), c.bias) << c.tz;
        EXPECT_EQ(reg.read_number(Root::LocalMachine,
                                  "System\\CurrentControlSet\\Control\\TimeZoneInformation",
                                  "ActiveTimeBias"),
                  c.bias)
            << c.tz;
    }
}

TEST_F(RegistryTest, ValuesFromTheFileByTheirRegistryNames) {
    put("[Browser]\nCommand=firefox --new-window\n"
        "[Folders]\nDocuments=/home/pilot/Dok\xC3\xBCmente\n"
        "[TimeZone]\nActiveTimeBias=-60\n"
        "[Simulators]\nFS2004=/sims/fs9\nFSX=\n"
        "[Tools]\nSystemInfo=/usr/bin/hardinfo\n");
    const Registry reg(dir_ / "registry.ini", "/home/pilot");
    struct Case {
        Root root;
        const char* key;
        const char* value;
        std::string expected;
    };
    // The registry's own names lead to the short entries of the file: "EXE Path" under Flight
    // Simulator\9.0 reads FS2004. Unknown keys, and simulators with an empty entry or none, give
    // an empty string.
    const Case cases[] = {
        {Root::ClassesRoot, "htmlfile\\shell\\open\\command", "", "firefox --new-window"},
        {Root::CurrentUser, "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders",
         "Personal", "/home/pilot/Dok\xFCmente"}, // UTF-8 in the file, code page in the suite
        {Root::LocalMachine, "SOFTWARE\\Microsoft\\Microsoft Games\\Flight Simulator\\9.0",
         "EXE Path", "/sims/fs9"},
        {Root::LocalMachine, "software\\microsoft\\microsoft games\\flight simulator\\10.0",
         "SetupPath", ""},
        {Root::LocalMachine, "SOFTWARE\\Microsoft\\Microsoft Games\\Flight Simulator\\6.1", "Path",
         ""},
        {Root::LocalMachine, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH",
         "/usr/bin/hardinfo"},
        {Root::LocalMachine, "SOFTWARE\\Unknown", "X", ""},
        {Root::CurrentUser, "htmlfile\\shell\\open\\command", "", ""}, // wrong root
    };
    for (const auto& c : cases)
        EXPECT_EQ(reg.read_string(c.root, c.key, c.value), c.expected) << c.key;
    EXPECT_EQ(reg.time_zone_bias_minutes(), -60);
    EXPECT_EQ(reg.read_number(Root::LocalMachine, "SOFTWARE\\Unknown", "X"), std::nullopt);
}

// A bias that is there but is not a whole number of minutes within a day reads as none, not
// as the system's bias.
TEST_F(RegistryTest, AnUnreadableTimeBiasIsNone) {
    // EST5 would give 300, a value no case below expects, so a fall back to the system's bias
    // would show.
    ScopedTimeZone tz("EST5");
    struct Case {
        const char* value;
        std::optional<std::int32_t> bias;
    };
    // Blanks around the number and a leading plus are accepted, but not blanks within it or
    // letters after it. The limit is 24 * 60 - 1 = 1439, so 1440 is refused, as is a number too
    // large for 32 bits.
    const Case cases[] = {
        {" -60 ", -60},         {"+120", 120},          {"1439", 1439},
        {"-60x", std::nullopt}, {"one", std::nullopt},  {"", std::nullopt},
        {"   ", std::nullopt},  {"1440", std::nullopt}, {"99999999999999", std::nullopt},
        {"6 0", std::nullopt}};
    for (const Case& c : cases) {
        put(std::string("[TimeZone]\nActiveTimeBias=") + c.value + "\n");
        const Registry reg(dir_ / "registry.ini", "");
        EXPECT_EQ(reg.time_zone_bias_minutes(), c.bias) << '"' << c.value << '"';
        EXPECT_EQ(reg.read_number(Root::LocalMachine,
                                  "System\\CurrentControlSet\\Control\\TimeZoneInformation",
                                  "ActiveTimeBias"),
                  c.bias)
            << '"' << c.value << '"';
    }
}

TEST_F(RegistryTest, AnEmptyBrowserCommandMeansNone) {
    put("[Browser]\nCommand=\n");
    // Without the entry the answer would be xdg-open; an entry left empty must stay empty.
    EXPECT_EQ(Registry(dir_ / "registry.ini", "").browser_command(), "");
    const fs::Installation inst(dir_);
    EXPECT_EQ(Registry::for_installation(inst).browser_command(), "");
}

} // namespace
} // namespace platform::registry

namespace platform::registry {
namespace {

class DriveCTest : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/travenor-registry-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    // Writes the file anew and builds a new Registry each time, so nothing carries over from an
    // earlier call.
    std::filesystem::path folder(const std::string& ini) {
        std::ofstream(dir_ / "registry.ini") << ini;
        return Registry(dir_ / "registry.ini", "").drive_c_folder();
    }
    std::filesystem::path dir_;
};

// A missing entry, an empty one and one of blanks alone all give an empty path. Section and entry
// names match in any case, and backslashes separate folders: drivec=Sim\DriveC becomes Sim/DriveC
// under the test's folder.
TEST_F(DriveCTest, DriveRootFolderIsEmptyUnlessNamed) {
    EXPECT_EQ(folder(""), std::filesystem::path());
    EXPECT_EQ(folder("[Folders]\nDriveC=\n"), std::filesystem::path());
    EXPECT_EQ(folder("[Folders]\nDriveC=   \n"), std::filesystem::path());
    EXPECT_EQ(folder("[Folders]\nDriveC=/srv/drive_c\n"), std::filesystem::path("/srv/drive_c"));
    // A relative folder lies beside registry.ini, in the installation folder.
    EXPECT_EQ(folder("[folders]\ndrivec=Sim\\DriveC\n"), dir_ / "Sim" / "DriveC");
}

} // namespace
} // namespace platform::registry
