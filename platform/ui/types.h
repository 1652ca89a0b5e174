// Shared constants and small value types of the control model: message-box styles and answers,
// key codes, mouse pointers, colours and fonts.
#pragma once

#include <cstdint>
#include <string>

namespace ui {

// Message-box style bits, combined with |: one button set, one icon, one default button.
enum MsgStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton1 = 0,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
};

// The answer of a message box or of an OK/Cancel dialog.
enum Answer : int {
    vbOK = 1,
    vbCancel = 2,
    vbAbort = 3,
    vbRetry = 4,
    vbIgnore = 5,
    vbYes = 6,
    vbNo = 7,
};

// Names of answers ("OK", "Cancel", ...) and back; answer_from_name returns 0 for an unknown name.
const char* answer_name(int answer);
int answer_from_name(const std::string& name);

// Shift-state bits of key and mouse events.
enum ShiftMask : int { vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4 };

// Mouse buttons of mouse events.
enum MouseButton : int { vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4 };

// Key codes of KeyDown/KeyUp (letters and digits are their upper-case character codes).
enum KeyCode : int {
    vbKeyBack = 8,
    vbKeyTab = 9,
    vbKeyReturn = 13,
    vbKeyShift = 16,
    vbKeyControl = 17,
    vbKeyEscape = 27,
    vbKeySpace = 32,
    vbKeyPageUp = 33,
    vbKeyPageDown = 34,
    vbKeyEnd = 35,
    vbKeyHome = 36,
    vbKeyLeft = 37,
    vbKeyUp = 38,
    vbKeyRight = 39,
    vbKeyDown = 40,
    vbKeyInsert = 45,
    vbKeyDelete = 46,
    vbKeyF1 = 112,
    vbKeyF2 = 113,
    vbKeyF3 = 114,
    vbKeyF4 = 115,
    vbKeyF5 = 116,
    vbKeyF6 = 117,
    vbKeyF7 = 118,
    vbKeyF8 = 119,
    vbKeyF9 = 120,
    vbKeyF10 = 121,
    vbKeyF11 = 122,
    vbKeyF12 = 123,
};

// Mouse pointer shapes of the screen and of controls.
enum MousePointer : int {
    vbDefault = 0,
    vbArrow = 1,
    vbCrosshair = 2,
    vbIbeam = 3,
    vbSizeAll = 5,
    vbHourglass = 11,
    vbArrowHourglass = 13,
};

// A colour as 0x00BBGGRR, the layout the window code computes with RGB().
using Color = std::uint32_t;
constexpr Color RGB(int r, int g, int b) {
    return static_cast<Color>((r & 255) | ((g & 255) << 8) | ((b & 255) << 16));
}
// The sixteen colours of the classic palette, by their index 0-15.
Color QBColor(int index);
inline constexpr Color vbBlack = 0x000000;
inline constexpr Color vbWhite = 0xFFFFFF;
inline constexpr Color vbRed = 0x0000FF;
inline constexpr Color vbGreen = 0x00FF00;
inline constexpr Color vbBlue = 0xFF0000;
inline constexpr Color vbYellow = 0x00FFFF;
inline constexpr Color vbCyan = 0xFFFF00;
inline constexpr Color vbMagenta = 0xFF00FF;

// Twips per pixel at 96 dots per inch, the unit the test host and the window layouts assume.
inline constexpr int twips_per_pixel = 15;

// The decoration around a window's client area, which a form's Width and Height include: the
// border on each side and the caption bar. A window whose controls reach W x H twips needs
// window_width_for(W) x window_height_for(H).
inline constexpr int frame_border_twips = 4 * twips_per_pixel;
inline constexpr int frame_caption_twips = 22 * twips_per_pixel;
constexpr int window_width_for(int client_width) {
    return client_width + 2 * frame_border_twips;
}
constexpr int window_height_for(int client_height) {
    return client_height + 2 * frame_border_twips + frame_caption_twips;
}

// A font as the window code sets it. Rotation is in degrees, counter-clockwise.
struct Font {
    std::string name = "MS Sans Serif";
    double size = 8.25; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    double rotation = 0;
    bool operator==(const Font&) const = default;
};

} // namespace ui
