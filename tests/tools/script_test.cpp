// End-to-end scripts: every tests/tools/scripts/NAME.xvk runs through xvk-drive on a fresh
// temporary installation, and its standard output must equal NAME.out byte for byte.
// Header comments of a script:
//   # program: PROGRAM        the program file to run (required)
//   # install: DIR            a fixture installation (relative to the repository) to copy first;
//                             "demo" lays out the demo installation of this build (tools/make-demo)
//   # status: N               the expected exit status (default 0)
//   # copy: FILE DIR            copies a file of the repository into a folder of the
//                             installation (after the installation is laid out); repeatable
//   # today: YYYY-MM-DD       runs xvk-drive with --today, for output that follows the clock
// The installation folder's path prints as INSTALL in the expected output.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Header {
    std::string program, install, today;
    int status = 0;
    std::vector<std::pair<std::string, std::string>> copies; // repository file, folder
};

Header read_header(const fs::path& script) {
    Header h;
    std::ifstream in(script, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        auto value = [&](const std::string& key) -> std::optional<std::string> {
            const std::string tag = "# " + key + ": ";
            if (line.rfind(tag, 0) != 0) return std::nullopt;
            return line.substr(tag.size());
        };
        if (auto v = value("program")) h.program = *v;
        if (auto v = value("install")) h.install = *v;
        if (auto v = value("status")) h.status = std::stoi(*v);
        if (auto v = value("today")) h.today = *v;
        if (auto v = value("copy")) {
            const auto blank = v->find(' ');
            h.copies.emplace_back(v->substr(0, blank),
                                  blank == std::string::npos ? "" : v->substr(blank + 1));
        }
    }
    return h;
}

TEST(Scripts, EveryScriptPrintsItsExpectedEvents) {
    const fs::path dir = fs::path(TRAVENOR_SOURCE_DIR) / "tests" / "tools" / "scripts";
    std::vector<fs::path> scripts;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().extension() == ".xvk") scripts.push_back(e.path());
    ASSERT_FALSE(scripts.empty());
    for (const fs::path& script : scripts) {
        SCOPED_TRACE(script.filename().string());
        const Header h = read_header(script);
        ASSERT_FALSE(h.program.empty()) << "no '# program:' line";
        // One folder per process: other builds of the suite may run the same scripts beside it.
        const fs::path work = fs::temp_directory_path() / ("xvk_script_" + script.stem().string() +
                                                           "_" + std::to_string(::getpid()));
        fs::remove_all(work);
        const fs::path install = work / "install";
        fs::create_directories(install);
        if (h.install == "demo") {
            const std::string make = std::string("'") + TRAVENOR_SOURCE_DIR +
                                     "/tools/make-demo' '" + TRAVENOR_BUILD_DIR + "' '" +
                                     install.string() + "' > /dev/null";
            ASSERT_EQ(std::system(make.c_str()), 0) << "tools/make-demo failed";
        } else if (!h.install.empty()) {
            fs::copy(fs::path(TRAVENOR_SOURCE_DIR) / h.install, install,
                     fs::copy_options::recursive);
        }
        for (const auto& [file, folder] : h.copies) {
            const fs::path from = fs::path(TRAVENOR_SOURCE_DIR) / file;
            fs::create_directories(install / folder);
            fs::copy_file(from, install / folder / from.filename(),
                          fs::copy_options::overwrite_existing);
        }
        const std::string today = h.today.empty() ? "" : " --today " + h.today;
        const std::string cmd = std::string("'") + XVK_DRIVE_EXE + "' --install '" +
                                install.string() + "'" + today + " " + h.program + " '" +
                                script.string() + "' > '" + (work / "out.txt").string() + "' 2> '" +
                                (work / "err.txt").string() + "'";
        const int raw = std::system(cmd.c_str());
        EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, h.status) << slurp(work / "err.txt");
        fs::path expected = script;
        expected.replace_extension(".out");
        // The installation folder prints as INSTALL, so that no output names the temporary one.
        std::string out = slurp(work / "out.txt");
        for (std::size_t at; (at = out.find(install.string())) != std::string::npos;)
            out.replace(at, install.string().size(), "INSTALL");
        EXPECT_EQ(out, slurp(expected));
        fs::remove_all(work);
    }
}

} // namespace
