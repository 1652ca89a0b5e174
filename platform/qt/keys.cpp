/*
 * Translates Qt's key values into the model's numbers by fixed ranges and switches, keeping no
 * state. The results of vb_key_code and vb_shift are what key_down_types takes, so a Qt key must
 * be translated before it is asked about. A key without a code comes out as 0, for which
 * key_down_types says false.
 */
#include "platform/qt/keys.h"

#include "platform/ui/types.h"

namespace qtui {

int vb_shift(Qt::KeyboardModifiers m) {
    int s = 0;
    if (m & Qt::ShiftModifier) s |= ui::vbShiftMask;
    if (m & Qt::ControlModifier) s |= ui::vbCtrlMask;
    if (m & Qt::AltModifier) s |= ui::vbAltMask;
    return s;
}

int vb_key_code(int key, Qt::KeyboardModifiers m) {
    // Qt gives keypad and main keys the same value, so the modifier is tested first: Key_5 becomes
    // 101 with it and 53 without. Keypad keys not listed here, such as Home, go on to the general
    // cases below.
    if (m & Qt::KeypadModifier) {
        if (key >= Qt::Key_0 && key <= Qt::Key_9) return 96 + (key - Qt::Key_0);
        switch (key) {
        case Qt::Key_Asterisk:
            return 106;
        case Qt::Key_Plus:
            return 107;
        case Qt::Key_Minus:
            return 109;
        case Qt::Key_Period:
        case Qt::Key_Comma:
            return 110;
        case Qt::Key_Slash:
            return 111;
        case Qt::Key_Enter:
            return ui::vbKeyReturn;
        default:
            break;
        }
    }
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return 'A' + (key - Qt::Key_A);
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return '0' + (key - Qt::Key_0);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return ui::vbKeyF1 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace:
        return ui::vbKeyBack;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as Backtab; the shift itself comes from vb_shift.
    case Qt::Key_Backtab:
        return ui::vbKeyTab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return ui::vbKeyReturn;
    case Qt::Key_Shift:
        return ui::vbKeyShift;
    case Qt::Key_Control:
        return ui::vbKeyControl;
    case Qt::Key_Escape:
        return ui::vbKeyEscape;
    case Qt::Key_Space:
        return ui::vbKeySpace;
    case Qt::Key_PageUp:
        return ui::vbKeyPageUp;
    case Qt::Key_PageDown:
        return ui::vbKeyPageDown;
    case Qt::Key_End:
        return ui::vbKeyEnd;
    case Qt::Key_Home:
        return ui::vbKeyHome;
    case Qt::Key_Left:
        return ui::vbKeyLeft;
    case Qt::Key_Up:
        return ui::vbKeyUp;
    case Qt::Key_Right:
        return ui::vbKeyRight;
    case Qt::Key_Down:
        return ui::vbKeyDown;
    case Qt::Key_Insert:
        return ui::vbKeyInsert;
    case Qt::Key_Delete:
        return ui::vbKeyDelete;
    case Qt::Key_Plus:
        return 187;
    case Qt::Key_Minus:
        return 189;
    case Qt::Key_Comma:
        return 188;
    case Qt::Key_Period:
        return 190;
    default:
        return 0;
    }
}

bool key_down_types(int key, int shift) {
    // Tested before the modifiers, so Ctrl+A gives true where Ctrl+5 gives false.
    if (key >= 'A' && key <= 'Z') return true;
    if (shift & (ui::vbCtrlMask | ui::vbAltMask)) return false;
    // With Shift, a digit key types a sign that depends on the keyboard layout.
    if (key >= '0' && key <= '9' && !(shift & ui::vbShiftMask)) return true;
    return key == ui::vbKeySpace || key == ui::vbKeyReturn || key == ui::vbKeyEscape ||
           key == ui::vbKeyBack || key == ui::vbKeyTab;
}

} // namespace qtui
