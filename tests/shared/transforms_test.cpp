/*
 * Checks the line encoding and the UTC clock reading. ENCD and ENCOUT are their own inverses, so
 * one call with kEncoded encodes a line and a second reads it back, and the length never changes
 * in the cases here. The flag decides whether anything happens at all. The clock test swaps in a
 * fixed time through the library, so it doesn't depend on the machine.
 */
#include "platform/request/library.h"
#include "platform/request/transforms.h"
#include "shared/enc/is_enc.h"
#include "shared/enc/line_transforms.h"
#include "shared/time/utc_clock.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Byte values 1 to 255 in order; NUL is left out.
std::string all_bytes() {
    std::string s;
    for (int c = 1; c < 256; ++c) s.push_back(static_cast<char>(c));
    return s;
}

TEST(ENCD, EncodedFlagTransformsOthersPassUnchanged) {
    const std::string line = "EGLL  LONDON HEATHROW   05128430-00046140";
    const std::string enc = shared::ENCD(line, shared::kEncoded);
    EXPECT_EQ(enc, platform::request::navdata_transform(line));
    EXPECT_NE(enc, line);
    EXPECT_EQ(enc.size(), line.size());
    EXPECT_EQ(shared::Is_Encoded_Line(enc), shared::kEncoded);
    EXPECT_EQ(shared::ENCD(enc, shared::kEncoded), line); // the same call reads it back
    for (std::int16_t ste : {0, 1, -2}) EXPECT_EQ(shared::ENCD(line, ste), line) << ste;
}

TEST(ENCOUT, RoundTripsEveryByteAndLength) {
    const std::string bytes = all_bytes();
    // Steps of 17 run from the empty line to exactly 255, so the last round covers every byte
    // value.
    for (std::size_t len = 0; len <= bytes.size(); len += 17) {
        const std::string line = bytes.substr(0, len);
        const std::string enc = shared::ENCOUT(line, 0, shared::kEncoded);
        EXPECT_EQ(enc.size(), line.size());
        EXPECT_EQ(shared::ENCOUT(enc, 0, shared::kEncoded), line);
        EXPECT_EQ(shared::ENCOUT(line, 0, shared::kPlain), line);
    }
    EXPECT_EQ(shared::ENCOUT("", 3, shared::kEncoded), "");
}

TEST(ENCOUT, ModeIsCountLessOne) {
    struct Case {
        std::int16_t c;
        int mode;
    };
    // Counts of 0 and below give mode 0. For -32768, taking one off in 16 bits would wrap to
    // 32767, so the result has to be 0 without that.
    const Case cases[] = {{0, 0}, {-1, 0}, {-32768, 0}, {1, 0}, {5, 4}, {32767, 32766}};
    for (const auto& k : cases) EXPECT_EQ(shared::ENCOUT_Mode(k.c), k.mode) << k.c;
    // Writers pass list counts, readers 0: both must meet on the same stored line.
    const std::string line = "SEGMENT LINE 0012.5";
    EXPECT_EQ(shared::ENCOUT(shared::ENCOUT(line, 5, shared::kEncoded), 0, shared::kEncoded), line);
}

TEST(GetUTCSec, ComesFromTheLibraryClockIn64Bits) {
    platform::request::Library lib{
        platform::fs::Installation(std::filesystem::temp_directory_path())};
    // Beyond 2147483647, the largest signed 32-bit value, so a narrowing to 32 bits on the way
    // would show.
    const std::int64_t after_2038 = 4102444800; // 2100-01-01
    lib.set_clock([] { return std::int64_t{4102444800}; });
    EXPECT_EQ(shared::Get_UTC_Sec(lib), after_2038);
    EXPECT_EQ(shared::Date_Str(shared::Get_UTC_Sec(lib), 4), "2100.01.01");
}

} // namespace
