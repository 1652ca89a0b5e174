/*
 * Decodes message box styles and supplies what hosts share, leaving the actual boxes to the
 * derived class. MsgBox and InputBox settle the title, then pass control to the virtual
 * message_box and input_box. The style helpers keep no state.
 */
#include "platform/ui/host.h"

namespace ui {

int message_buttons(int style) {
    return style & 7;
}

int message_icon(int style) {
    return style & 0x70;
}

// Rows are button sets, columns the default button. Shorter sets repeat their last answer, so
// every column holds a real button: vbYesNo with vbDefaultButton2 reads row 4, column 1, vbNo.
int message_default_answer(int style) {
    static constexpr int answers[6][3] = {
        {vbOK, vbOK, vbOK},      {vbOK, vbCancel, vbCancel}, {vbAbort, vbRetry, vbIgnore},
        {vbYes, vbNo, vbCancel}, {vbYes, vbNo, vbNo},        {vbRetry, vbCancel, vbCancel},
    };
    int set = message_buttons(style);
    // The mask lets 6 and 7 through, which have no row; they count as vbOKOnly.
    if (set > 5) set = 0;
    const int which = (style & vbDefaultButton3) ? 2 : (style & vbDefaultButton2) ? 1 : 0;
    return answers[set][which];
}

const char* dialog_kind_name(DialogKind kind) {
    switch (kind) {
    case DialogKind::Open:
        return "open";
    case DialogKind::Save:
        return "save";
    case DialogKind::Font:
        return "font";
    case DialogKind::Printer:
        return "printer";
    case DialogKind::Help:
        return "help";
    }
    return "?";
}

Host::Host() = default;

Host::~Host() = default;

// Created at the first call and owned by the host, so the reference lasts as long as the host.
platform::process::Launcher& Host::launcher() {
    if (!system_launcher_) system_launcher_ = std::make_unique<platform::process::SystemLauncher>();
    return *system_launcher_;
}

int Host::MsgBox(const std::string& text, int style, const std::string& title) {
    return message_box(MessageRequest{text, title.empty() ? app_title_ : title, style});
}

int Host::MsgBoxTitled(const std::string& text, int style, const std::string& title) {
    return message_box(MessageRequest{text, title, style});
}

std::string Host::InputBox(const std::string& prompt, const std::string& title,
                           const std::string& default_text) {
    std::optional<std::string> answer =
        input_box(prompt, title.empty() ? app_title_ : title, default_text);
    // Cancelling and confirming an empty text look the same here; input_box itself tells them
    // apart.
    return answer ? *answer : std::string();
}

std::vector<FontFace> Host::font_faces() {
    std::vector<FontFace> faces;
    for (std::string& name : printer_fonts()) faces.push_back(FontFace{std::move(name)});
    return faces;
}

} // namespace ui
