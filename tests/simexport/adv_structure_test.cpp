// The structural check of whole adventure scripts, first on small scripts that break each of its
// rules, then on the demo flight's expected scripts.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/fs/files.h"
#include "tests/simexport/script_structure.h"

namespace {

using Lines = std::vector<std::string>;

TEST(AdvStructure, FindsEachKindOfFault) {
    const struct {
        Lines script;
        Lines problems;
    } cases[] = {
        {{"while x   ; loop", "  If a Then", "  elseif b then", "  else", "  endif", "endwhile",
          "goto final", "final:", "gosub sub", "on n gosub sub, sub", "sub:", "return",
          "play \"w5_bye; \""},
         {}},
        {{"while x", "if a then", "endwhile", "endif"},
         {"line 3: endwhile without while", "line 1: while not closed"}},
        {{"if a then", "  while b", "endif"},
         {"line 3: endif without if", "line 1: if not closed", "line 2: while not closed"}},
        {{"if a", "else", "elseif b then"},
         {"line 1: if without then", "line 2: else outside an if",
          "line 3: elseif b then outside an if"}},
        {{"goto misap", "goto final", "final:", "final:", "; welcome:"},
         {"line 2: goto final has 2 labels", "line 1: goto misap has 0 labels"}},
        {{"gosub comset", "on navtyp gosub cht0, cht2", "cht0:"},
         {"line 2: gosub cht2 not defined", "line 1: gosub comset not defined"}},
        // A value that is not there, and a quotation mark typed into a text.
        {{"o=   ", "h=0", "scroll \" via K\"1 \",", "x = 1 ; a=", "if a=b then", "endif"},
         {"line 1: o= assigns nothing", "line 3: quotation marks not in pairs"}},
    };
    for (const auto& c : cases) EXPECT_EQ(script_check::Problems(c.script), c.problems);
}

} // namespace

namespace {

// The demo flight's expected scripts, which the demo check compares with what is written.
TEST(AdvStructure, DemoFlightScriptsAreSound) {
    for (const char* name : {"tmp.apl", "tmp.txt", "tmp_drawn.apl", "tmp_drawn.txt"}) {
        std::string text;
        ASSERT_TRUE(platform::fs::read_file(
            std::filesystem::path(TRAVENOR_SOURCE_DIR "/tests/demo/xvk_fs_adventure") / name, text))
            << name;
        const Lines lines = script_check::Split_Lines(text);
        EXPECT_EQ(script_check::Problems(lines), Lines{}) << name;
        // The whole adventure: both arrivals down to the alternate's missed approach.
        for (const char* label :
             {"final:", "welcome:", "misap:", "alternate:", "finala:", "welcomea:", "misapa:"})
            EXPECT_NE(std::find(lines.begin(), lines.end(), label), lines.end())
                << name << " " << label;
    }
}

} // namespace
