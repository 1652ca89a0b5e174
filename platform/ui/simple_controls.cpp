// Labels, frames, text boxes, progress bars and timers.
#include <algorithm>

#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/text_box.h"
#include "platform/ui/timer.h"

namespace ui {

void Label::Caption(std::string text) {
    // An equal caption returns before changed(), so setting the same text again reports nothing.
    if (s_.caption == text) return;
    s_.caption = std::move(text);
    changed(Property::Caption);
}

void Label::Alignment(int a) {
    if (s_.alignment == a) return;
    s_.alignment = a;
    changed(Property::Style);
}

void Label::UseMnemonic(bool on) {
    if (s_.use_mnemonic == on) return;
    s_.use_mnemonic = on;
    changed(Property::Caption);
}

void Label::user_click() {
    if (!accepts_user()) return;
    raise(Event::Click, on_click);
}

void Frame::Caption(std::string text) {
    if (s_.caption == text) return;
    s_.caption = std::move(text);
    changed(Property::Caption);
}

void Frame::user_click() {
    if (!accepts_user()) return;
    raise(Event::Click, on_click);
}

// Cuts the selection to the new length before changed() and Change go out, so a handler finds it
// within the text: with start 4 and length 3, the new text "abcde" leaves start 4 and length 1.
// Equal text raises no Change.
void TextBox::Text(std::string text) {
    if (s_.text == text) return;
    s_.text = std::move(text);
    const int len = static_cast<int>(s_.text.size());
    s_.sel_start = std::min(s_.sel_start, len);
    s_.sel_length = std::min(s_.sel_length, len - s_.sel_start);
    changed(Property::Text);
    raise(Event::Change, on_change);
}

void TextBox::Locked(bool on) {
    if (s_.locked == on) return;
    s_.locked = on;
    changed(Property::Locked);
}

void TextBox::MultiLine(bool on) {
    if (s_.multi_line == on) return;
    s_.multi_line = on;
    changed(Property::Style);
}

void TextBox::PasswordChar(char c) {
    if (s_.password_char == c) return;
    s_.password_char = c;
    changed(Property::Style);
}

void TextBox::Alignment(int a) {
    if (s_.alignment == a) return;
    s_.alignment = a;
    changed(Property::Style);
}

// Clamps the position to the text, then shortens the selection to what is left after it. Set this
// before SelLength, whose upper limit is counted from sel_start.
void TextBox::SelStart(int pos) {
    const int len = static_cast<int>(s_.text.size());
    s_.sel_start = std::clamp(pos, 0, len);
    s_.sel_length = std::min(s_.sel_length, len - s_.sel_start);
    changed(Property::Selection);
}

void TextBox::SelLength(int n) {
    const int len = static_cast<int>(s_.text.size());
    s_.sel_length = std::clamp(n, 0, len - s_.sel_start);
    changed(Property::Selection);
}

std::string TextBox::SelText() const {
    return s_.text.substr(static_cast<std::size_t>(s_.sel_start),
                          static_cast<std::size_t>(s_.sel_length));
}

// Replaces the selection and leaves the caret after the inserted text: in "abcdef" with start 2
// and length 3, "X" gives "abXf" and start 3. The edit goes through Text(), so Change is raised
// before the caret moves.
void TextBox::SelText(const std::string& text) {
    const int start = s_.sel_start;
    std::string t = s_.text;
    t.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(s_.sel_length), text);
    s_.sel_length = 0;
    Text(std::move(t));
    // The length is read again because a Change handler may have shortened the text.
    s_.sel_start =
        std::min(start + static_cast<int>(text.size()), static_cast<int>(s_.text.size()));
    s_.sel_length = 0;
    changed(Property::Selection);
}

void TextBox::user_edit(const std::string& text) {
    if (!accepts_user()) return;
    SetFocus();
    // A locked box still takes the focus; only the edit is dropped.
    if (s_.locked) return;
    std::string t = text;
    // A max_length of 0 sets no limit. Longer text is cut, not refused, and only here: Text()
    // called from code does not check the limit.
    if (s_.max_length > 0 && static_cast<int>(t.size()) > s_.max_length)
        t.resize(static_cast<std::size_t>(s_.max_length));
    Text(std::move(t));
}

void ProgressBar::Min(double v) {
    s_.min = v;
    // Max follows a higher Min, since std::clamp needs its bounds in order: in 0 to 100 with value
    // 20, Min(150) makes all three 150.
    if (s_.max < v) s_.max = v;
    s_.value = std::clamp(s_.value, s_.min, s_.max);
    changed(Property::Range);
}

void ProgressBar::Max(double v) {
    s_.max = v;
    if (s_.min > v) s_.min = v;
    s_.value = std::clamp(s_.value, s_.min, s_.max);
    changed(Property::Range);
}

void ProgressBar::Value(double v) {
    // Clamping comes before the comparison, so 120 on a full bar of 0 to 100 reports no change.
    v = std::clamp(v, s_.min, s_.max);
    if (v == s_.value) return;
    s_.value = v;
    changed(Property::Value);
}

void Timer::Interval(int ms) {
    if (s_.interval == ms) return;
    s_.interval = ms < 0 ? 0 : ms;
    changed(Property::Interval);
}

bool Timer::tick() {
    // An interval of 0 stops the timer even while it is enabled.
    if (!Enabled() || s_.interval <= 0) return false;
    return raise(Event::Timer, on_timer);
}

} // namespace ui
