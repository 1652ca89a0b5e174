// Qt keys as the model's key codes and shift bits.
#pragma once

#include <Qt>

namespace qtui {

// The key code of a Qt key (letters and digits as their upper-case characters, the keypad
// keys as 96-111); 0 for keys the model has no code for.
int vb_key_code(int qt_key, Qt::KeyboardModifiers modifiers);
int vb_shift(Qt::KeyboardModifiers modifiers);
// Whether Form::user_key_down already raises KeyPress for this key, so that the character
// it types must not be sent again.
bool key_down_types(int key_code, int shift);

} // namespace qtui
