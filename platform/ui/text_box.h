// An edit box. Setting Text from code raises Change exactly as typing would, and only when the
// text changes.
#pragma once

#include <string>

#include "platform/ui/control.h"

namespace ui {

struct TextBoxState {
    std::string text;
    bool locked = false, multi_line = false;
    int max_length = 0; // 0: no limit
    char password_char = 0;
    int alignment = 0, scroll_bars = 0;
    int sel_start = 0, sel_length = 0;
};

class TextBox : public StatefulControl<TextBoxState> {
public:
    TextBox() : StatefulControl(ControlKind::TextBox) {}
    const std::string& Text() const { return s_.text; }
    void Text(std::string text);
    // Locked: shown and focusable, but the user cannot edit it.
    bool Locked() const { return s_.locked; }
    void Locked(bool on);
    bool MultiLine() const { return s_.multi_line; }
    void MultiLine(bool on);
    int MaxLength() const { return s_.max_length; }
    void MaxLength(int n) { s_.max_length = n; }
    char PasswordChar() const { return s_.password_char; }
    void PasswordChar(char c);
    int Alignment() const { return s_.alignment; }
    void Alignment(int a);
    int ScrollBars() const { return s_.scroll_bars; }
    void ScrollBars(int s) { s_.scroll_bars = s; }
    int SelStart() const { return s_.sel_start; }
    void SelStart(int pos);
    int SelLength() const { return s_.sel_length; }
    void SelLength(int n);
    std::string SelText() const;
    // Replaces the selection (or inserts at SelStart) and raises Change.
    void SelText(const std::string& text);

    bool can_focus() const override { return true; }
    // The user typed: the focus comes here first, then Text is set (a locked box refuses,
    // MaxLength cuts the text).
    void user_edit(const std::string& text);
};

} // namespace ui
