// A temporary folder per test, removed afterwards.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace platform::fs::testing {

class TempFolder : public ::testing::Test {
protected:
    // A derived fixture that overrides this must call it first, since dir_ is empty until then.
    void SetUp() override {
        // mkdtemp writes the final name over the X's, so this must be a writable array.
        char tmpl[] = "/tmp/travenor-fs-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    void put(const std::filesystem::path& rel, const std::string& data) {
        std::filesystem::create_directories((dir_ / rel).parent_path());
        // The temporary stream closes at the end of the statement, so the bytes can be read at
        // once.
        std::ofstream(dir_ / rel, std::ios::binary) << data;
    }
    std::string get(const std::filesystem::path& rel) {
        std::ifstream in(dir_ / rel, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::filesystem::path dir_;
};

} // namespace platform::fs::testing
