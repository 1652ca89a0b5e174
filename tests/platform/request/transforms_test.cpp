/*
 * Checks two byte transforms that each undo themselves: applying one twice gives back the input. A
 * table pairs the single-byte and whole-string form of each, so the first two tests put both
 * through the same checks. The last test covers the in-place forms, the mode argument and the
 * difference between the two transforms.
 */
#include <gtest/gtest.h>

#include "platform/request/transforms.h"

namespace platform::request {
namespace {

using Byte = unsigned char (*)(unsigned char);
using Whole = std::string (*)(std::string_view);

std::string nav(std::string_view s) {
    return navdata_transform(s);
}
// A function pointer carries no default arguments, so the optional mode has to be dropped here for
// the table's Whole type to fit.
std::string file(std::string_view s) {
    return file_transform(s);
}

struct Transform {
    const char* name;
    Byte byte;
    Whole whole;
};
const Transform kTransforms[] = {{"navdata", navdata_byte, nav}, {"file", file_byte, file}};

// These four bytes must map to themselves and no other byte may turn into one of them, so encoding
// neither adds nor removes a line end or a NUL.
bool special(unsigned char c) {
    return c == 0 || c == 10 || c == 13 || c == 26;
}

TEST(Transforms, EveryByteValue) {
    for (const auto& t : kTransforms) {
        for (int i = 0; i < 256; ++i) {
            const auto c = static_cast<unsigned char>(i);
            const unsigned char e = t.byte(c);
            // Being its own inverse also means that no two bytes share an encoded value.
            EXPECT_EQ(t.byte(e), c) << t.name << " " << i;
            if (special(c)) {
                EXPECT_EQ(e, c) << t.name << " " << i; // NUL, LF, CR and 26 stay
            } else {
                EXPECT_FALSE(special(e)) << t.name << " " << i;
            }
            if (i >= 32 && i <= 126) {
                EXPECT_GE(e, 128) << t.name << " " << i;
            }
        }
    }
}

TEST(Transforms, RoundTripOverAllBytesAndLengths) {
    for (const auto& t : kTransforms) {
        for (std::size_t len = 0; len <= 300; ++len) {
            std::string line(len, '\0');
            // The step 7 is odd and so shares no factor with 256: any 256 successive positions
            // give 256 different bytes. The length shifts the start, so at 300 the line begins
            // with 44, 51, 58.
            for (std::size_t i = 0; i < len; ++i)
                line[i] = static_cast<char>((i * 7 + len) % 256); // all 256 values once len >= 256
            const std::string enc = t.whole(line);
            ASSERT_EQ(enc.size(), len) << t.name;
            for (std::size_t i = 0; i < len; ++i) {
                const auto in = static_cast<unsigned char>(line[i]);
                const auto out = static_cast<unsigned char>(enc[i]);
                if (!special(in)) {
                    ASSERT_FALSE(special(out)) << t.name << " " << len << " " << i;
                }
            }
            ASSERT_EQ(t.whole(enc), line) << t.name << " " << len;
        }
    }
}

TEST(Transforms, InPlaceFormsModeAndTheEncodedFileTest) {
    const std::string line = "EGLL LONDON HEATHROW           0512345-0004567";
    std::string a = line;
    navdata_transform_in_place(a);
    EXPECT_EQ(a, navdata_transform(line));
    EXPECT_GE(static_cast<unsigned char>(a[0]), 128); // an encoded file starts with 128 or more
    navdata_transform_in_place(a);
    EXPECT_EQ(a, line);

    std::string b = line;
    file_transform_in_place(b, 4);
    EXPECT_EQ(b, file_transform(line, 0)); // the mode does not change the result
    EXPECT_GE(static_cast<unsigned char>(b[0]), 128);
    // The second pass above has decoded a, so this sets plain text against encoded text; the next
    // line compares the two encodings.
    EXPECT_NE(a, b);
    EXPECT_NE(navdata_transform(line), file_transform(line)); // two different transforms
    std::string empty;
    file_transform_in_place(empty);
    EXPECT_EQ(empty, "");
}

} // namespace
} // namespace platform::request
