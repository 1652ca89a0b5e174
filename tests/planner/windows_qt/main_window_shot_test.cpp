// The main window of both builds after the start-up on the demo installation, drawn by the Qt
// backend offscreen and kept as a PNG in the temporary folder for a look ("_L" for the 800x600
// build): every caption whole and clear of its frame's title line, the five alternates rows in
// view, the cruise mode's name and code in its box, and a title over each weight box.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include <unistd.h>

#include "planner/data/frm_manager.h"
#include "planner/mainwin/main_program.h"
#include "platform/qt/caption_check.h"
#include "platform/qt/form_window.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/screenshot.h"
#include "platform/ui/script_driver.h"
#include "platform/ui/test_host.h"
#include "tests/platform/qt/test_app.h"
#include "tests/support/demo_install.h"

namespace {

namespace fs = std::filesystem;

class MainWindowShot : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        qtui_test::app();
        work_ = fs::temp_directory_path() /
                ("shots_main_" + std::to_string(::getpid()) + (GetParam() ? "_L" : "_M"));
        fs::remove_all(work_);
        ASSERT_TRUE(travenor::testing::copy_demo_installation(TRAVENOR_SOURCE_DIR,
                                                              TRAVENOR_BUILD_DIR, work_))
            << "no demo installation";
        ui::ProgramOptions o;
        o.install_dir = work_.string();
        o.small_screen = GetParam();
        o.host = &host_;
        prg_ = planner::make_main_program(o);
        std::istringstream script("");
        std::ostringstream out, err;
        ASSERT_EQ(ui::ScriptDriver(*prg_, host_, out, err).run(script), 0) << err.str();
    }
    void TearDown() override {
        qt_.close_windows();
        prg_.reset();
        fs::remove_all(work_);
    }
    // The application comes before the host's windows.
    const bool app_ = (qtui_test::app(), true);
    fs::path work_;
    ui::TestHost host_;
    qtui::QtHost qt_;
    std::unique_ptr<ui::Program> prg_;
};

TEST_P(MainWindowShot, CaptionsRowsAndWeightTitlesShowWhole) {
    auto* m = dynamic_cast<planner::frm_MANAGER*>(prg_->form("frm_MANAGER"));
    ASSERT_NE(m, nullptr);
    const QImage shot = qtui::form_image(qt_, *m);
    const fs::path shots = fs::temp_directory_path() / "travenor_window_shots";
    fs::create_directories(shots);
    EXPECT_TRUE(shot.save(QString::fromStdString(
        (shots / (GetParam() ? "frm_MANAGER_L.png" : "frm_MANAGER.png")).string())));
    qtui::FormWindow& w = qt_.window(*m);

    // The airport lines, the fleet and the cruise-mode boxes show a whole record as far as it
    // fits, by design.
    for (const qtui::HiddenCaption& c : qtui::hidden_captions(w)) {
        if (c.control == "Lbl_DEPAPT" || c.control == "Lbl_DESAPT") continue;
        ADD_FAILURE() << c.control.toStdString() << " \"" << c.text.toStdString()
                      << "\" is not whole: " << c.why.toStdString();
    }

    // An airport line shows the record's code and name, ending at a whole word: no cut piece
    // of the position block stands after the name.
    for (const ui::Label* model : {&m->Lbl_DEPAPT, &m->Lbl_DESAPT}) {
        const std::string& name = model->Name();
        auto* label = w.findChild<QLabel*>(QString::fromStdString(name));
        ASSERT_NE(label, nullptr) << name;
        const QString shown = label->text();
        const QString whole = QString::fromLatin1(model->Caption());
        ASSERT_GE(whole.size(), 49) << name;
        EXPECT_TRUE(whole.startsWith(shown)) << name;
        EXPECT_TRUE(shown.size() == whole.size() || whole[shown.size()] == QLatin1Char(' '))
            << name << " shows \"" << shown.toStdString() << "\"";
        EXPECT_LE(label->fontMetrics().horizontalAdvance(shown), label->contentsRect().width())
            << name;
        EXPECT_TRUE(shown.contains(QStringLiteral("LONDON HEATHROW")) ||
                    shown.contains(QStringLiteral("FRANKFURT MAIN")))
            << name << " shows \"" << shown.toStdString() << "\"";
    }

    auto* alternates = w.findChild<QListWidget*>(QStringLiteral("Lst_AltApt"));
    ASSERT_NE(alternates, nullptr);
    EXPECT_EQ(alternates->count(), 5);
    EXPECT_EQ(alternates->verticalScrollBar()->maximum(), 0) << "the five rows are not all shown";

    auto* mode = w.findChild<QComboBox*>(QStringLiteral("Cbo_CRUMod"));
    ASSERT_NE(mode, nullptr);
    ASSERT_GE(mode->currentText().size(), 30);
    QStyleOptionComboBox option;
    option.initFrom(mode);
    option.editable = mode->isEditable();
    option.frame = mode->hasFrame();
    option.currentText = mode->currentText();
    const QRect field = mode->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                      QStyle::SC_ComboBoxEditField, mode);
    // The mode's name and its file: "NORMAL CRUISE M78      NCR.CRS", drawn a pixel in from
    // each side of the field.
    const QString name = mode->currentText().left(30).trimmed();
    EXPECT_LE(mode->fontMetrics().horizontalAdvance(name), field.width() - 2) << name.toStdString();

    // Each weight box has a title right above it in its frame.
    for (const ui::TextBox* box :
         {&m->Txt_ZFWEXP, &m->Txt_ZFWMAX, &m->Txt_TKOMAX, &m->Txt_LNDMAX}) {
        bool titled = false;
        for (const ui::Control* c : m->controls()) {
            const auto* l = dynamic_cast<const ui::Label*>(c);
            if (!l || !l->Visible() || l->Container() != box->Container() || l->Caption().empty())
                continue;
            const int bottom = l->Top() + l->Height();
            titled |= bottom <= box->Top() && bottom > box->Top() - 300 &&
                      l->Left() < box->Left() + box->Width() &&
                      box->Left() < l->Left() + l->Width();
        }
        EXPECT_TRUE(titled) << box->Name() << " has no title";
    }
}

// PBR and in-flight planning name what the two bordered labels of the route frame hold: the
// titles stand whole on the main window, left of their labels, in the caption of the mode.
TEST_P(MainWindowShot, PbrAndInflightTitlesStandBesideTheirLabels) {
    auto* m = dynamic_cast<planner::frm_MANAGER*>(prg_->form("frm_MANAGER"));
    ASSERT_NE(m, nullptr);
    struct Mode {
        const char* button;
        const char* airport_title;
        const char* point_title;
        const char* dialog; // what the user chooses in the dialog
    };
    for (const Mode& mode :
         {Mode{"Cmd_PBR", "PBR to :", "Decision :",
               "choose Frm_INFLT.Lst_RTG 12\nclick Frm_INFLT.Cmd_PBR_APT\n"
               "set Frm_APT.txtICAO EINN\nclick Frm_APT.Cmd_OK\nclick Frm_INFLT.Cmd_IN_OK\n"},
          Mode{"Cmd_INFLT", "IFLT to :", "From :", ""}}) {
        std::istringstream script(std::string("choose frm_MANAGER.Lst_Flight 11\n"
                                              "select frm_MANAGER.Lst_COMP 0 on\n"
                                              "click frm_MANAGER.") +
                                  mode.button + "\n" + mode.dialog);
        std::ostringstream out, err;
        ASSERT_EQ(ui::ScriptDriver(*prg_, host_, out, err).run(script), 0) << err.str();
        const QImage shot = qtui::form_image(qt_, *m);
        const fs::path shots = fs::temp_directory_path() / "travenor_window_shots";
        fs::create_directories(shots);
        EXPECT_TRUE(
            shot.save(QString::fromStdString((shots / (std::string("frm_MANAGER_") + mode.button +
                                                       (GetParam() ? "_L" : "") + ".png"))
                                                 .string())));
        qtui::FormWindow& w = qt_.window(*m);
        for (const qtui::HiddenCaption& c : qtui::hidden_captions(w))
            if (c.control == "Lbl_PBRTIT" || c.control == "Lbl_DESPT_TIT")
                ADD_FAILURE() << c.control.toStdString()
                              << " is not whole: " << c.why.toStdString();
        const std::pair<const char*, const char*> titles[] = {{"Lbl_PBRTIT", mode.airport_title},
                                                              {"Lbl_DESPT_TIT", mode.point_title}};
        const char* labels[] = {"Lbl_PBR", "Lbl_DESPT"};
        for (int i = 0; i < 2; ++i) {
            auto* title = w.findChild<QLabel*>(QString::fromLatin1(titles[i].first));
            auto* label = w.findChild<QLabel*>(QString::fromLatin1(labels[i]));
            ASSERT_NE(title, nullptr) << titles[i].first;
            ASSERT_NE(label, nullptr) << labels[i];
            EXPECT_TRUE(title->isVisibleTo(&w)) << titles[i].first;
            EXPECT_EQ(title->text().toStdString(), titles[i].second);
            // On the label's line, ending before it.
            const QRect t = title->geometry(), l = label->geometry();
            EXPECT_LE(t.right(), l.left()) << titles[i].first;
            EXPECT_LT(t.top(), l.bottom()) << titles[i].first;
            EXPECT_LT(l.top(), t.bottom()) << titles[i].first;
            EXPECT_LE(title->fontMetrics().horizontalAdvance(title->text()),
                      title->contentsRect().width())
                << titles[i].first;
        }
        if (*mode.dialog) {
            // The chosen airport and decision point stand in the labels beside their titles.
            auto* airport = w.findChild<QLabel*>(QStringLiteral("Lbl_PBR"));
            auto* point = w.findChild<QLabel*>(QStringLiteral("Lbl_DESPT"));
            ASSERT_NE(airport, nullptr);
            ASSERT_NE(point, nullptr);
            EXPECT_TRUE(airport->text().startsWith(QStringLiteral("EINN"))) << "PBR airport";
            EXPECT_TRUE(point->text().contains(QStringLiteral("5330N"))) << "decision point";
        }
        host_.clear_events();
    }
}

INSTANTIATE_TEST_SUITE_P(BothBuilds, MainWindowShot, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Small" : "Large"; });

} // namespace
