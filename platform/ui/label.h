// Static text, also used as a hidden holder of a record (its caption).
#pragma once

#include <string>

#include "platform/ui/control.h"

namespace ui {

enum Alignment : int { vbLeftJustify = 0, vbRightJustify = 1, vbCenter = 2 };

struct LabelState {
    std::string caption;
    int alignment = vbLeftJustify;
    bool auto_size = false, word_wrap = false, transparent = false;
    bool use_mnemonic = true; // an "&" marks the access key, "&&" shows one "&"
};

class Label : public StatefulControl<LabelState> {
public:
    Label() : StatefulControl(ControlKind::Label) {}
    const std::string& Caption() const { return s_.caption; }
    void Caption(std::string text);
    int Alignment() const { return s_.alignment; }
    void Alignment(int a);
    bool AutoSize() const { return s_.auto_size; }
    void AutoSize(bool on) { s_.auto_size = on; }
    bool WordWrap() const { return s_.word_wrap; }
    void WordWrap(bool on) { s_.word_wrap = on; }
    // BackStyle 0: transparent, 1: opaque.
    int BackStyle() const { return s_.transparent ? 0 : 1; }
    void BackStyle(int style) { s_.transparent = style == 0; }
    // Off for a label that shows a text of the data, in which "&" is a character like any.
    bool UseMnemonic() const { return s_.use_mnemonic; }
    void UseMnemonic(bool on);
    void user_click() override; // raises Click (labels take no focus)
};

} // namespace ui
