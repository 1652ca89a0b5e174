// The commands and start-up pieces that the main program and the route builder share: the
// registry reader, the program files they start, the weather and plotter commands and the wait
// for the set-up tool, under the test host on a temporary installation folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/fs/paths.h"
#include "platform/registry/registry.h"
#include "platform/ui/test_host.h"
#include "shared/settings/registry_path.h"
#include "shared/time/local_clock.h"
#include "shared/windows/frm_del_file.h"
#include "shared/windows/setup_completion.h"
#include "shared/windows/suite_programs.h"
#include "shared/windows/weather_commands.h"

namespace {

namespace fs = std::filesystem;
using platform::registry::Root;

// Drives the shared commands against a throw-away installation and a recording UI host, so a test
// judges each command by the message boxes and program starts the host has kept. A test writes the
// files it needs with File(), calls the command, then reads the host through Texts(), boxes() or
// started(). SetUp must have set root_ before either File() or install_ is used, and TearDown
// deletes the whole folder again.
class SharedCommands : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep test processes that run side by side from
        // deleting each other's folders.
        root_ = fs::temp_directory_path() /
                ("travenor_shared_cmd_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Files left by an aborted run under the same name would upset the tests that count on a
        // program being absent.
        fs::remove_all(root_);
        fs::create_directories(root_);
        install_ = std::make_unique<platform::fs::Installation>(root_);
    }
    void TearDown() override { fs::remove_all(root_); }
    // An output stream makes no folders, so the parent comes first. The temporary stream closes at
    // the end of the statement, so the data is on disk before a command reads it, and an existing
    // file is replaced.
    void File(const std::string& rel, const std::string& data = "x") {
        fs::create_directories((root_ / rel).parent_path());
        std::ofstream(root_ / rel, std::ios::binary) << data;
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> t;
        for (const auto& b : host_.boxes()) t.push_back(b.text);
        return t;
    }

    fs::path root_;
    std::unique_ptr<platform::fs::Installation> install_;
    ui::TestHost host_;
};

TEST_F(SharedCommands, RegistryValuesAreCutAtTheirNulAndBlanksOnlyGiveTheEmptyText) {
    struct Case {
        const char* name;
        std::string ini;
        std::string expected;
    };
    // Longer than the 255 characters that are kept: of 300 letters the last 45 must go.
    const std::string long_command(300, 'b');
    for (const Case& c : {
             Case{"plain", "[Browser]\r\nCommand=firefox %1\r\n", "firefox %1"},
             Case{"blanks only", "[Browser]\r\nCommand=    \r\n", ""},
             Case{"empty", "[Browser]\r\nCommand=\r\n", ""},
             Case{"long", "[Browser]\r\nCommand=" + long_command + "\r\n", std::string(255, 'b')},
         }) {
        SCOPED_TRACE(c.name);
        // Each pass replaces the same file, so a value remembered from the pass before would fail
        // the next case.
        File("registry.ini", c.ini);
        EXPECT_EQ(shared::settings::Browser_Command(*install_), c.expected);
    }
    // A value the registry does not hold gives the empty text.
    const auto reg = platform::registry::Registry::for_installation(*install_);
    EXPECT_EQ(shared::settings::Get_REGPATH(reg, Root::ClassesRoot, "nofile\\shell", ""), "");
}

TEST_F(SharedCommands, ProgramFilesAreFoundWithOrWithoutTheirExeName) {
    // Neither file carries ".exe", and the second differs in case from the name asked for below.
    // The lookup has to drop the extension, turn the backslash and ignore case.
    File("XVK_DSET");
    File("ORTELIA/ORTELIA");
    EXPECT_TRUE(shared::Suite_Exists(*install_, "XVK_DSET.exe"));
    EXPECT_TRUE(shared::Suite_Exists(*install_, "ORTELIA\\ortelia.exe"));
    EXPECT_FALSE(shared::Suite_Exists(*install_, "XVK_NAVIND.exe"));
    EXPECT_EQ(shared::Suite_Path(*install_, "XVK_NAVIND.exe"), "");
    EXPECT_FALSE(shared::Start_Suite(host_, *install_, "XVK_NAVIND.exe"));
    EXPECT_TRUE(host_.started().empty());
}

TEST_F(SharedCommands, RequestAndPlotterStartOnlyWhenPresent) {
    // Neither program is there yet, so both commands must end without a start reaching the host.
    EXPECT_FALSE(shared::mnu_Request(host_, *install_));
    shared::mnu_NPLOT(host_, *install_);
    EXPECT_TRUE(host_.started().empty());
    File("Request");
    File("ORTELIA/ortelia");
    EXPECT_TRUE(shared::mnu_Request(host_, *install_));
    shared::mnu_NPLOT(host_, *install_);
    // An assertion that stops the test, because the next lines index both entries. The recorded
    // names end in ".exe" and use backslashes although the files on disk do neither.
    ASSERT_EQ(host_.started().size(), 2u);
    EXPECT_TRUE(host_.started()[0].ends_with("\\Request.exe")) << host_.started()[0];
    EXPECT_TRUE(host_.started()[1].ends_with("\\ORTELIA\\ortelia.exe")) << host_.started()[1];
    // A refused start of the plotter is ignored.
    host_.fail_starts(true);
    shared::mnu_NPLOT(host_, *install_);
    EXPECT_TRUE(host_.boxes().empty());
}

TEST_F(SharedCommands, WeatherDeletesOpenTheDialogOnTheirFoldersWithBackups) {
    struct Case {
        const char* name;
        void (*command)(shared::Frm_Del_File&, const platform::fs::Installation&);
        const char* folder;
        std::vector<std::string> patterns;
    };
    // UWX offers its own pattern ahead of the general one, METAR only the general one; the order
    // matters because the first entry must also be the selected one.
    for (const Case& c : {Case{"UWX", shared::mnu_UDEL, "Weather/UWX", {"*.*U", "*.*"}},
                          Case{"METAR", shared::mnu_MDEL, "Weather/METAR", {"*.*"}}}) {
        SCOPED_TRACE(c.name);
        // Only the folder itself is made here, so the Backup folder found at the end comes from
        // the run of the command.
        fs::create_directories(root_ / c.folder);
        const shared::LocalClock clock([] { return shared::LocalTime{{2024, 3, 9}, 12, 0, 0}; });
        shared::Frm_Del_File dialog(host_, clock);
        std::vector<std::string> patterns;
        std::string pattern;
        bool frame = false;
        // Queued before the command runs, because the dialog is inspected while it is open. Hide()
        // then ends the modal state and lets the command return.
        host_.queue_modal([&](ui::Form&) {
            for (int i = 0; i < dialog.Cbo_Pattern.ListCount(); ++i)
                patterns.push_back(dialog.Cbo_Pattern.List(i));
            pattern = dialog.File1.Pattern();
            frame = dialog.Frame1.Enabled();
            dialog.Hide();
        });
        c.command(dialog, *install_);
        EXPECT_EQ(patterns, c.patterns);
        EXPECT_EQ(pattern, c.patterns.front());
        EXPECT_TRUE(frame);
        EXPECT_TRUE(fs::is_directory(root_ / c.folder / "Backup"));
    }
}

TEST_F(SharedCommands, SetupIsAwaitedUntilItsFileIsGone) {
    File("XVK.CFG");
    File("XVK_DSET");
    int polls = 0;
    std::size_t boxes_while_running = 0;
    shared::SetupWait wait;
    // Polls 1 and 2 leave the file in place; poll 3 deletes it but still reports the program as
    // running. The wait must therefore end on the missing file and not on the program's exit,
    // which is why exactly 3 polls are expected.
    wait.running = [&] {
        // Taken anew at each poll: the value 1 shows that the announcement came before the wait
        // and the completion message only after it.
        boxes_while_running = host_.boxes().size();
        if (++polls < 3) return true;
        fs::remove(root_ / "XVK.CFG");
        return true;
    };
    shared::Complete_Setup(host_, *install_, wait);
    EXPECT_EQ(polls, 3);
    EXPECT_EQ(boxes_while_running, 1u);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Going to complete Setup first ...  ",
                                                 "Setup completed !"}));
    EXPECT_EQ(host_.boxes()[1].title, "XVK"); // the program's own title
    EXPECT_EQ(ui::message_icon(host_.boxes()[1].style), ui::vbInformation);
}

TEST_F(SharedCommands, AStoppedOrMissingSetupIsNeverReportedAsCompleted) {
    File("XVK.CFG");
    // The set-up program is absent here, so the announcement is followed by the "not found" text
    // and nothing is started.
    shared::Complete_Setup(host_, *install_, {});
    EXPECT_EQ(Texts(), (std::vector<std::string>{
                           "Going to complete Setup first ...  ",
                           "Setup program XVK_DSET.exe not found: Setup not completed !   "}));
    EXPECT_TRUE(host_.started().empty());
    host_.clear_boxes();
    File("XVK_DSET");
    shared::Complete_Setup(host_, *install_, {}); // the recorded start has ended at once
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Going to complete Setup first ...  ",
                                                 "Setup not completed !   "}));
    EXPECT_EQ(host_.boxes()[1].title, "INCOMPLETE DATA ERROR ...");
    // The list of starts is not cleared between the two runs, so this 1 also confirms that the
    // first run added none.
    EXPECT_EQ(host_.started().size(), 1u);
    // Without XVK.CFG nothing happens.
    host_.clear_boxes();
    // XVK_DSET stays in place, so it is the missing XVK.CFG alone that keeps the command silent.
    fs::remove(root_ / "XVK.CFG");
    shared::Complete_Setup(host_, *install_, {});
    EXPECT_TRUE(host_.boxes().empty());
}

} // namespace
