// The display's special keys as native key events.
#include "platform/carbon/DisplayKeyTable.h"

#include <X11/keysym.h>

// clang-format off
const DisplayKeyRow kDisplayKeyRows[] = {
    // Function keys: character 16, the function keys' own codes.
    {XK_F1, 16, 122, false}, {XK_F2, 16, 120, false}, {XK_F3, 16, 99, false}, {XK_F4, 16, 118, false},
    {XK_F5, 16, 96, false}, {XK_F6, 16, 97, false}, {XK_F7, 16, 98, false}, {XK_F8, 16, 100, false},
    {XK_F9, 16, 101, false}, {XK_F10, 16, 109, false}, {XK_F11, 16, 103, false}, {XK_F12, 16, 111, false},
    // Editing and moving.
    {XK_Return, 13, 36, false}, {XK_Tab, 9, 48, false}, {XK_ISO_Left_Tab, 9, 48, false}, {XK_space, 32, 49, false},
    {XK_BackSpace, 8, 51, false}, {XK_Escape, 27, 53, false}, {XK_Delete, 127, 117, false}, {XK_Help, 5, 114, false},
    {XK_Home, 1, 115, false}, {XK_End, 4, 119, false}, {XK_Prior, 11, 116, false}, {XK_Next, 12, 121, false},
    {XK_Left, 28, 123, false}, {XK_Right, 29, 124, false}, {XK_Down, 31, 125, false}, {XK_Up, 30, 126, false},
    // The keypad.
    {XK_KP_0, '0', 82, true}, {XK_KP_1, '1', 83, true}, {XK_KP_2, '2', 84, true}, {XK_KP_3, '3', 85, true},
    {XK_KP_4, '4', 86, true}, {XK_KP_5, '5', 87, true}, {XK_KP_6, '6', 88, true}, {XK_KP_7, '7', 89, true},
    {XK_KP_8, '8', 91, true}, {XK_KP_9, '9', 92, true}, {XK_KP_Decimal, '.', 65, true}, {XK_KP_Multiply, '*', 67, true},
    {XK_KP_Add, '+', 69, true}, {XK_KP_Subtract, '-', 78, true}, {XK_KP_Divide, '/', 75, true},
    {XK_KP_Equal, '=', 81, true}, {XK_KP_Enter, 3, 76, true}, {XK_Clear, 27, 71, true}, {XK_KP_Begin, 27, 71, true},
};
// clang-format on

const int kDisplayKeyRowCount = int(sizeof(kDisplayKeyRows) / sizeof(kDisplayKeyRows[0]));
