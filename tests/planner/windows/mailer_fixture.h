// A main-program context on a temporary installation with the mailer loaded, its sender
// replaced by a recorder unless a test wants the real mail library.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "planner/data/program.h"
#include "planner/windows/frm_mailer.h"
#include "platform/ui/test_host.h"

namespace mailer_test {

namespace fs = std::filesystem;

// One call of the recording sender. The sender receives string views, so the texts are copied here
// to outlast the call.
struct SentCall {
    std::string server;
    std::int32_t port = 0, flags = 0;
    std::string user, password, from, to, subject, text;
};

// Three fields at 1/30, 31/40 and 71/30 of a 100-character record.
inline std::string Record(const std::string& name, const std::string& email,
                          const std::string& notes) {
    // Each replace swaps as many characters as it inserts, so the length stays 100 while the texts
    // fit 30, 40 and 30. A longer name or address would run into the next field. The line end is
    // left to the caller.
    std::string r(100, ' ');
    r.replace(0, name.size(), name);
    r.replace(30, email.size(), email);
    r.replace(70, notes.size(), notes);
    return r;
}

// Port 2525 differs from the default 25, so a test can tell whether the file was read. The closing
// CR LF lets tests append lines.
inline const char* kCfg = "AUTHOR=dispatch@example.org\r\nPORT=2525\r\nFLAGS=0\r\n"
                          "ADDRESSBOOK=\r\nSMTP=localhost\r\nUSER=\r\nPASSWORD=\r\n"
                          "ADDRECLEN=100\r\nADDFIELD=RECIPIENT NAME :00130\r\n"
                          "ADDFIELD=EMAIL ADDRESS :03140\r\nADDFIELD=NOTES :07130\r\n";

// Call order in a test: write() the files, open(), then act. The accessors dereference pointers
// that open() fills, so they cannot be used before it.
class MailerTest : public ::testing::Test {
public:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Process id, suite and test name keep tests running side by side apart; the removal below
        // clears what an earlier run with the same name left.
        dir_ = fs::temp_directory_path() / ("travenor_mailer_" + std::to_string(::getpid()) + "_" +
                                            info->test_suite_name() + "_" + info->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "CONFIG");
        fs::create_directories(dir_ / "Flplan" / "Outfiles");
    }
    void TearDown() override {
        // The mailer goes before the program it was built on, and the folder last.
        mailer_.reset();
        prg_.reset();
        fs::remove_all(dir_);
    }
    // The context and the loaded mailer, after the files were laid out.
    planner::Frm_MAILER& open(bool recording = true) {
        ui::ProgramOptions o;
        o.install_dir = dir_.string();
        // The same host serves a second open() too, so tests that reopen clear its boxes
        // themselves.
        o.host = &host_;
        prg_ = std::make_unique<planner::Program>(o);
        prg_->Init_State();
        mailer_ = std::make_unique<planner::Frm_MAILER>(*prg_);
        // Without the recorder the mailer keeps its own sender.
        if (recording)
            mailer_->Set_Sender(
                [this](std::string_view server, std::int32_t port, std::int32_t flags,
                       std::string_view user, std::string_view password, std::string_view from,
                       std::string_view to, std::string_view subject, std::string_view text) {
                    calls_.push_back({std::string(server), port, flags, std::string(user),
                                      std::string(password), std::string(from), std::string(to),
                                      std::string(subject), std::string(text)});
                    // Read at the time of the call, so a test can change result_ after open().
                    return result_;
                });
        mailer_->Load();
        return *mailer_;
    }
    // `rel` may use the suite's backslashes.
    void write(std::string rel, const std::string& bytes) {
        for (char& c : rel)
            if (c == '\\') c = '/';
        const fs::path p = dir_ / rel;
        fs::create_directories(p.parent_path());
        // Replaces an existing file, keeps CR LF as given, and closes at the end of the statement,
        // so the bytes are there for the next Load().
        std::ofstream(p, std::ios::binary) << bytes;
    }
    // A missing file reads as "", the same as an empty one.
    std::string read(const std::string& rel) const {
        std::ifstream in(dir_ / rel, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    std::string path(const std::string& rel) const { return (dir_ / rel).string(); }
    planner::MDL_FMAN& fman() { return prg_->fman; }
    planner::Frm_MAILER& mailer() { return *mailer_; }
    planner::Frm_ADDRESS& book() { return mailer_->Address_Book(); }
    planner::Frm_MAILPREF& pref() { return mailer_->Preferences(); }
    // The texts of the message boxes shown so far.
    std::vector<std::string> boxes() const {
        std::vector<std::string> out;
        for (const auto& b : host_.boxes()) out.push_back(b.text);
        return out;
    }
    // Fills the message so that every check of SEND passes.
    void complete_message() {
        mailer().Txt_TO.Text("ops@example.org");
        mailer().Txt_SUBJ.Text("KLAX-ED_045");
        mailer().Txt_MAIL.Text("PLAN\r\n");
        pref().Txt_FROM.Text("dispatch@example.org");
        pref().Txt_SMTP.Text("localhost");
    }

    fs::path dir_;
    ui::TestHost host_;
    std::unique_ptr<planner::Program> prg_;
    std::unique_ptr<planner::Frm_MAILER> mailer_;
    std::vector<SentCall> calls_;
    std::int32_t result_ = 0;
};

} // namespace mailer_test
