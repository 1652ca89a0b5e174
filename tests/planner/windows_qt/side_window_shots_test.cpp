// The main program's windows a user reaches after planning the demo transatlantic flight
// (TVA 0052, Boston to Dublin, with its STOPS/EROPS scenario), in both builds: the scenario
// editor, the report window with each report kind and its map, the in-flight and PBR dialog,
// the mailer with its preferences and its address book, the file delete dialog. Each is drawn by
// the Qt backend offscreen, kept as a PNG in the temporary folder for a look ("_L" for the 800x600
// build), and checked not blank, with every caption and text line whole and every text box
// showing the start of its text. (The weather key of the report window shows the weather window;
// the FMS key does nothing, so it has no picture of its own.)
#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include <unistd.h>

#include "planner/mainwin/main_program.h"
#include "platform/qt/caption_check.h"
#include "platform/qt/form_window.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/screenshot.h"
#include "platform/ui/script_driver.h"
#include "platform/ui/test_host.h"
#include "shared/time/dates.h"
#include "tests/platform/qt/line_view.h"
#include "tests/platform/qt/test_app.h"

namespace {

namespace fs = std::filesystem;

// A script handed to the driver one line at a time. A line "#shot FORM FILE" (a comment to the
// driver) calls `on_shot` when the driver reads it, that is after it played the lines before,
// while a modal window they opened is still up.
class ShotScript : public std::streambuf {
public:
    ShotScript(const std::string& text,
               std::function<void(const std::string&, const std::string&)> on_shot)
        : on_shot_(std::move(on_shot)) {
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) lines_.push_back(line);
    }

protected:
    int_type underflow() override {
        if (next_ >= lines_.size()) return traits_type::eof();
        line_ = lines_[next_++] + "\n";
        std::istringstream mark(line_);
        std::string word, form, file;
        if (mark >> word >> form >> file && word == "#shot") on_shot_(form, file);
        setg(line_.data(), line_.data(), line_.data() + line_.size());
        return traits_type::to_int_type(line_[0]);
    }

private:
    std::function<void(const std::string&, const std::string&)> on_shot_;
    std::vector<std::string> lines_;
    std::size_t next_ = 0;
    std::string line_;
};

class SideWindowShots : public ::testing::TestWithParam<bool> {
protected:
    static void SetUpTestSuite() {
        qtui_test::app();
        demo_ =
            new fs::path(fs::temp_directory_path() / ("shots_side_" + std::to_string(::getpid())));
        fs::remove_all(*demo_);
        const std::string make = std::string("'") + TRAVENOR_SOURCE_DIR + "/tools/make-demo' '" +
                                 TRAVENOR_BUILD_DIR + "' '" + demo_->string() + "' > /dev/null";
        ASSERT_EQ(std::system(make.c_str()), 0) << "tools/make-demo failed";
    }
    static void TearDownTestSuite() {
        fs::remove_all(*demo_);
        delete demo_;
        demo_ = nullptr;
    }
    void SetUp() override {
        ASSERT_NE(demo_, nullptr);
        // Each build plans on its own copy: planning leaves files behind.
        work_ = *demo_;
        work_ += GetParam() ? "_L" : "_M";
        fs::remove_all(work_);
        fs::copy(*demo_, work_, fs::copy_options::recursive);
        ui::ProgramOptions o;
        o.install_dir = work_.string();
        o.small_screen = GetParam();
        o.host = &host_;
        // The demo flight's day at noon, so no departure-time question follows the clock.
        o.local_time = shared::Days_From_Civil(2020, 3, 27) * shared::kSecondsPerDay + 12 * 3600;
        prg_ = planner::make_main_program(o);
    }
    void TearDown() override {
        qt_.close_windows();
        prg_.reset();
        fs::remove_all(work_);
    }
    void Run(const std::string& text) {
        ShotScript lines(
            text, [this](const std::string& form, const std::string& file) { Shot(form, file); });
        std::istream script(&lines);
        std::ostringstream out, err;
        ASSERT_EQ(ui::ScriptDriver(*prg_, host_, out, err).run(script), 0)
            << err.str() << out.str();
    }
    // The shown window as the Qt backend draws it, saved for a look; its captions whole.
    void Shot(const std::string& form, const std::string& file) {
        SCOPED_TRACE(file);
        ++shots_;
        ui::Form* f = prg_->form(form);
        ASSERT_NE(f, nullptr) << form;
        EXPECT_TRUE(f->Visible()) << form << " is not shown";
        const QImage image = qtui::form_image(qt_, *f);
        ASSERT_FALSE(image.isNull());
        const fs::path shots = fs::temp_directory_path() / "travenor_window_shots";
        fs::create_directories(shots);
        const std::string name = file + (GetParam() ? "_L" : "") + ".png";
        EXPECT_TRUE(image.save(QString::fromStdString((shots / name).string())));
        EXPECT_GT(qtui_test::pixels_unlike_corner(image), 2000);
        // Controls side by side in one container never cover one another.
        if (overlap_checked_.count(form)) {
            const auto& all = f->controls();
            for (std::size_t i = 0; i < all.size(); ++i)
                for (std::size_t j = i + 1; j < all.size(); ++j) {
                    const ui::Control& a = *all[i];
                    const ui::Control& b = *all[j];
                    if (!a.Visible() || !b.Visible() || a.Container() != b.Container()) continue;
                    if (a.Width() <= 0 || a.Height() <= 0 || b.Width() <= 0 || b.Height() <= 0)
                        continue;
                    const bool apart =
                        a.Left() + a.Width() <= b.Left() || b.Left() + b.Width() <= a.Left() ||
                        a.Top() + a.Height() <= b.Top() || b.Top() + b.Height() <= a.Top();
                    EXPECT_TRUE(apart)
                        << form << ": " << a.Name() << " and " << b.Name() << " overlap";
                }
        }
        // Each text box shows the start of the text the program put there ("DEMO DISPATCHER").
        for (QLineEdit* line : qt_.window(*f).findChildren<QLineEdit*>()) {
            if (!line->isVisibleTo(&qt_.window(*f)) || line->text().isEmpty()) continue;
            EXPECT_TRUE(qtui_test::shows_start(*line))
                << form << "." << line->objectName().toStdString() << " \""
                << line->text().toStdString() << "\" does not show its start";
        }
        // The airport field holds a whole airport record, shown as far as its words fit.
        for (const qtui::HiddenCaption& c : qtui::hidden_captions(qt_.window(*f)))
            if (c.control != QStringLiteral("Lbl_PBR_APT"))
                ADD_FAILURE() << form << "." << c.control.toStdString() << " \""
                              << c.text.toStdString() << "\" is not whole: " << c.why.toStdString();
    }

    static constexpr const char* kScenario = "choose frm_MANAGER.Lst_Flight 11\n"
                                             "set frm_MANAGER.Txt_DATE 27.03.20\n"
                                             "click frm_MANAGER.Opt_WC\n"
                                             "set frm_MANAGER.Txt_WC -25\n"
                                             "click frm_MANAGER.Cmd_EROPS\n"
                                             "file Flplan\\EROPS\\KBOSEIDW.000\n"
                                             "click Frm_STOPS.Cmd_OPEN\n";
    static inline fs::path* demo_ = nullptr;
    fs::path work_;
    ui::TestHost host_;
    qtui::QtHost qt_;
    std::unique_ptr<ui::Program> prg_;
    int shots_ = 0;
    // Windows whose controls all stand apart (elsewhere a picture may lie behind other controls).
    const std::set<std::string> overlap_checked_ = {"Frm_MAILPREF", "Frm_ADDRESS", "Frm_STOPS"};
};

TEST_P(SideWindowShots, ScenarioEditorReportsAndMailer) {
    std::string script = std::string(kScenario) + "#shot Frm_STOPS Frm_STOPS\n" +
                         "click Frm_STOPS.Cmd_STOPOK\nclick frm_MANAGER.Cmd_Calc\n";
    for (const std::string kind : {"COMP", "SHORT", "FLP", "EROPS", "ATC"})
        script +=
            "toolbar Frm_REPORT.Toolbar1 " + kind + "\n#shot Frm_REPORT Frm_REPORT_" + kind + "\n";
    // The weather key shows the weather window beside the report.
    script += "toolbar Frm_REPORT.Toolbar1 METAR\n#shot Frm_METAR Frm_REPORT_METAR\n"
              "choose Frm_REPORT.LstMAP 12\n#shot Frm_REPORT Frm_REPORT_MAP\n"
              "click Frm_REPORT.Cmd_MAIL\n#shot Frm_MAILER Frm_MAILER\n"
              "click Frm_MAILER.Cmd_TO\n#shot Frm_ADDRESS Frm_ADDRESS\n"
              "click Frm_ADDRESS.Cmd_OK\n"
              // A name with a comma typed without quotes: the refused part is named.
              "set Frm_MAILER.Txt_TO M\xC3\xBCller, Zo\xC3\xAB <zm@example.org>\n"
              "click Frm_MAILER.Cmd_SEND\n#shot Frm_MAILER Frm_MAILER_REFUSED\n"
              "menu Frm_MAILER.mnu_SaveDef\n#shot Frm_MAILPREF Frm_MAILPREF\n"
              "click Frm_MAILPREF.Cmd_OK\nclick Frm_MAILER.Cmd_DONE\n";
    Run(script);
    EXPECT_EQ(shots_, 12);
}

TEST_P(SideWindowShots, InFlightAndPbrDialog) {
    Run(std::string(kScenario) + "click Frm_STOPS.Cmd_STOPOK\nclick frm_MANAGER.Cmd_Calc\n" +
        "click Frm_REPORT.Cmd_OK\nclick frm_MANAGER.Cmd_INFLT\n#shot Frm_INFLT Frm_INFLT\n" +
        "click frm_MANAGER.Cmd_PBR\n#shot Frm_INFLT Frm_INFLT_PBR\n");
    EXPECT_EQ(shots_, 2);
}

// The file delete dialog on the output folder: its folder list shows the folder's path.
TEST_P(SideWindowShots, DeleteFilesDialog) {
    Run("menu frm_MANAGER.mnu_DEL_E_PLN\n#shot Frm_Del_File Frm_Del_File\n"
        "click Frm_Del_File.Command2\n");
    EXPECT_EQ(shots_, 1);
}

INSTANTIATE_TEST_SUITE_P(BothBuilds, SideWindowShots, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Small" : "Large"; });

} // namespace
