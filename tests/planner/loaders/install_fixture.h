// A temporary installation made from the demo data and the loaders' fixtures, with a main
// program context on it whose loaders are installed and whose windows are loaded.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "shared/enc/line_transforms.h"
#include "tests/planner/demo_install_test.h"

namespace loaders_test {

namespace fs = std::filesystem;
using planner_test::kNow;
using planner_test::Source;

// An alternate row as the alternates panel stores it: Shannon, flown direct, 130 NM.
inline const std::string kEinn =
    "EINN*130" + std::string(41, ' ') +
    "05270200-0089248200040EI A EINN              A    105     SHANNON";

class LoadTest : public planner_test::DemoInstallTest {
protected:
    LoadTest() : DemoInstallTest("travenor_load_") {}

    // The start-up's loading steps: main page, airports, airlines and aircraft.
    void Start_Up() {
        planner::MAINPAGE(ld());
        std::string missing;
        planner::Load_APT(ld(), missing);
        ASSERT_EQ(missing, "");
        ASSERT_TRUE(planner::AIRLN_Load(ld()));
    }

    void Write(const std::string& rel, const std::vector<std::string>& lines,
               bool encoded = false) {
        const fs::path p = root_ / rel;
        fs::create_directories(p.parent_path());
        std::ofstream out(p, std::ios::binary | std::ios::trunc);
        for (const auto& l : lines) out << (encoded ? shared::ENCOUT(l, 0, -1) : l) << "\r\n";
    }
    std::vector<std::string> Read(const std::string& rel) {
        std::ifstream in(root_ / rel, std::ios::binary);
        std::vector<std::string> lines;
        std::string l;
        while (std::getline(in, l)) {
            if (!l.empty() && l.back() == '\r') l.pop_back();
            lines.push_back(l);
        }
        return lines;
    }
};

} // namespace loaders_test
