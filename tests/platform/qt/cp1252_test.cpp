/*
 * Checks that text survives the way from code page bytes to Qt strings and back, and that
 * characters the code page lacks become question marks.
 */
#include "platform/qt/cp1252.h"

#include <QList>
#include <gtest/gtest.h>

namespace {

struct Case {
    std::string bytes;
    char32_t unicode;
};

TEST(Cp1252, MapsEachByteToItsCharacter) {
    // 0x81 and 0x8D keep their own number as character. The zero byte is built by count, since a
    // plain "\0" literal would give an empty string.
    const Case cases[] = {
        {"A", U'A'},      {"\x80", 0x20AC}, {"\x85", 0x2026}, {"\x9F", 0x0178},
        {"\xA0", 0x00A0}, {"\xB0", 0x00B0}, {"\xFF", 0x00FF}, {"\x81", 0x0081},
        {"\x8D", 0x008D}, {"\x96", 0x2013}, {"\x99", 0x2122}, {std::string(1, '\0'), 0},
    };
    for (const Case& c : cases) {
        const QString s = qtui::from_cp1252(c.bytes);
        ASSERT_EQ(s.toUcs4().size(), 1) << int(static_cast<unsigned char>(c.bytes[0]));
        EXPECT_EQ(s.toUcs4()[0], c.unicode) << int(static_cast<unsigned char>(c.bytes[0]));
        EXPECT_EQ(qtui::to_cp1252(s), c.bytes);
    }
}

TEST(Cp1252, EveryByteSurvivesARoundTrip) {
    std::string all;
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
    EXPECT_EQ(qtui::to_cp1252(qtui::from_cp1252(all)), all);
}

TEST(Cp1252, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    const QString text = QString::fromUtf8("a\u4E2D\u20ACb\U0001F600");
    // The literal is split because "\x80b" would be read as a single hex escape.
    EXPECT_EQ(qtui::to_cp1252(text), "a?\x80"
                                     "b?");
}

} // namespace
