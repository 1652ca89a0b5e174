// The engine multiplier box and DEL LINE of the performance frame.
#include "tests/aircraft_editor/editor_fixture.h"

#include "shared/aircraft/performance_format.h"

namespace aced_test {

namespace {

class PerfControlsTest : public EditorTest {
protected:
    // Opens the aircraft's first performance list. The closing assertion stops a test early if no
    // header was loaded, since the tests compare against PERFILE.
    void SetUp() override {
        EditorTest::SetUp();
        Start();
        Open(kDemoId);
        w().Cmd_PERF.user_click();
        w().Lst_PERFED.ListIndex(-1);
        w().Lst_PERFED.user_choose(0);
        ASSERT_FALSE(w().PERFILE.empty());
    }
    // Moves the focus on to the line list after typing, so the checks see the box once it has lost
    // the focus.
    void Engine(const std::string& typed) {
        w().Txt_ENG.user_edit(typed);
        w().Lst_VAL.SetFocus();
    }
};

} // namespace

TEST_F(PerfControlsTest, TheMultiplierTakesOneToNine) {
    EXPECT_EQ(w().Txt_ENG.Text(), "1");
    const struct {
        const char* typed;
        // 2.6 is rounded to 3, while 0, an empty text and x fall back to 1, all without a message.
        // The 4 has to stay last: the refusals below return to it and the final header comparison
        // expects it.
        const char* box;
    } cases[] = {{"2.6", "3"}, {"0", "1"}, {"", "1"}, {"x", "1"}, {"9", "9"}, {"4", "4"}};
    const std::string header = w().PERFILE;
    for (const auto& c : cases) {
        host.clear_boxes();
        Engine(c.typed);
        EXPECT_EQ(w().Txt_ENG.Text(), c.box) << c.typed;
        EXPECT_EQ(aircraft::Header_Multiplier_Text(w().PERFILE), c.box) << c.typed;
        EXPECT_TRUE(host.boxes().empty()) << c.typed;
    }
    // Outside one digit the box goes back to the header's digit.
    for (const char* typed : {"12", "-3", "0.3"}) {
        host.clear_boxes();
        // 0.3 is refused with a message, although a plain 0 was quietly taken as 1 above.
        Engine(typed);
        ASSERT_EQ(host.boxes().size(), 1u) << typed;
        EXPECT_EQ(host.boxes()[0].title, "DATA ERROR!");
        EXPECT_EQ(w().Txt_ENG.Text(), "4") << typed;
        EXPECT_EQ(aircraft::Header_Multiplier_Text(w().PERFILE), "4") << typed;
    }
    // The factor is the single character at index 31. Comparing the whole header shows that
    // nothing around it moved or changed.
    std::string expected = header;
    expected[31] = '4';
    EXPECT_EQ(w().PERFILE, expected);
    EXPECT_EQ(w().dchanged, 2); // a new factor is a change of the list
}

TEST_F(PerfControlsTest, AMissingEngineCountIsToldAndTheFactorStillWritten) {
    w().Cmd_MAIN.user_click();
    w().Txt_ITEMS(3).user_edit("0"); // ENGINE COUNT
    // Moving the focus off the item box finishes the edit before the frame is switched.
    w().Txt_AUTHOR.SetFocus();
    w().Cmd_PERF.user_click();
    w().Lst_PERFED.user_choose(1);
    host.clear_boxes();
    Engine("2");
    ASSERT_EQ(host.boxes().size(), 1u);
    EXPECT_EQ(host.boxes()[0].text,
              "Missing Engine Count in MAIN Record!   \r\r Please enter value ..  ");
    EXPECT_EQ(host.boxes()[0].title, "DATA ERROR!");
    EXPECT_EQ(aircraft::Header_Multiplier_Text(w().PERFILE), "2");
}

TEST_F(PerfControlsTest, DelLineRemovesTheSelectedLineAndSelectsItsSuccessor) {
    const int n = w().Lst_VAL.ListCount();
    ASSERT_GE(n, 3);
    const std::string second = w().Lst_VAL.List(1);
    const std::string third = w().Lst_VAL.List(2);
    w().Lst_VAL.user_choose(1);
    w().Cmd_RECDel.user_click();
    EXPECT_EQ(w().Lst_VAL.ListCount(), n - 1);
    EXPECT_EQ(w().Lst_VAL.List(1), third);
    EXPECT_EQ(w().Lst_VAL.ListIndex(), 1);
    EXPECT_EQ(w().dchanged, 2);
    // The last line: the new last line is selected.
    const std::string before_last = w().Lst_VAL.List(n - 3);
    w().Lst_VAL.user_choose(n - 2);
    w().Cmd_RECDel.user_click();
    EXPECT_EQ(w().Lst_VAL.ListCount(), n - 2);
    EXPECT_EQ(w().Lst_VAL.ListIndex(), n - 3);
    EXPECT_EQ(w().Lst_VAL.List(n - 3), before_last);
    EXPECT_NE(w().Lst_VAL.List(1), second);
}

TEST_F(PerfControlsTest, DelLineDoesNothingOnARecordScreenOrWithoutSelection) {
    const int n = w().Lst_VAL.ListCount();
    w().Lst_VAL.ListIndex(-1);
    w().Cmd_RECDel.user_click();
    EXPECT_EQ(w().Lst_VAL.ListCount(), n);
    w().Lst_VAL.user_choose(0);
    // A line is selected here, so only the status, which is 1 on the performance frame, can hold
    // the deletion back.
    w().status = 0;
    w().Cmd_RECDel.user_click();
    EXPECT_EQ(w().Lst_VAL.ListCount(), n);
    EXPECT_EQ(w().dchanged, 0);
}

} // namespace aced_test
