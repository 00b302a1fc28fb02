/*
 * Builds the table that pairs key numbers with the key codes Linux desktops report, and reads such
 * a code from a Qt key event. Both sides use the same scale, so a code from an event can be looked
 * up in the table directly.
 */
#include "platform/key_codes.h"

#include <QKeyEvent>
#include <linux/input-event-codes.h>

namespace veltora::detail {

const QList<NativeKey>& nativeKeys() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const QList<NativeKey> keys = [] {
        // clang-format off
        QList<NativeKey> all;
        // Only a run's first number is written down, so the order inside it matters: a key left
        // out or swapped would shift the others. The 26 letters from 0x04 reach 0x1D, and the
        // digits go on at 0x1E.
        all += keyRun(0x04, {KEY_A, KEY_B, KEY_C, KEY_D, KEY_E, KEY_F, KEY_G, KEY_H, KEY_I, KEY_J, KEY_K, KEY_L,
                             KEY_M, KEY_N, KEY_O, KEY_P, KEY_Q, KEY_R, KEY_S, KEY_T, KEY_U, KEY_V, KEY_W, KEY_X,
                             KEY_Y, KEY_Z});
        all += keyRun(0x1E, {KEY_1, KEY_2, KEY_3, KEY_4, KEY_5, KEY_6, KEY_7, KEY_8, KEY_9, KEY_0});
        all += keyRun(0x28, {KEY_ENTER, KEY_ESC, KEY_BACKSPACE, KEY_TAB, KEY_SPACE, KEY_MINUS, KEY_EQUAL,
                             KEY_LEFTBRACE, KEY_RIGHTBRACE, KEY_BACKSLASH});
        all += keyRun(0x33, {KEY_SEMICOLON, KEY_APOSTROPHE, KEY_GRAVE, KEY_COMMA, KEY_DOT, KEY_SLASH, KEY_CAPSLOCK});
        all += keyRun(0x3A, {KEY_F1, KEY_F2, KEY_F3, KEY_F4, KEY_F5, KEY_F6, KEY_F7, KEY_F8, KEY_F9, KEY_F10, KEY_F11,
                             KEY_F12});
        all += keyRun(0x46, {KEY_SYSRQ, KEY_SCROLLLOCK, KEY_PAUSE, KEY_INSERT, KEY_HOME, KEY_PAGEUP, KEY_DELETE,
                             KEY_END, KEY_PAGEDOWN, KEY_RIGHT, KEY_LEFT, KEY_DOWN, KEY_UP});
        all += keyRun(0x53, {KEY_NUMLOCK, KEY_KPSLASH, KEY_KPASTERISK, KEY_KPMINUS, KEY_KPPLUS, KEY_KPENTER, KEY_KP1,
                             KEY_KP2, KEY_KP3, KEY_KP4, KEY_KP5, KEY_KP6, KEY_KP7, KEY_KP8, KEY_KP9, KEY_KP0,
                             KEY_KPDOT, KEY_102ND, KEY_COMPOSE});
        all += keyRun(0x68, {KEY_F13, KEY_F14, KEY_F15, KEY_F16, KEY_F17, KEY_F18, KEY_F19, KEY_F20, KEY_F21, KEY_F22,
                             KEY_F23, KEY_F24});
        all += keyRun(0xE0, {KEY_LEFTCTRL, KEY_LEFTSHIFT, KEY_LEFTALT, KEY_LEFTMETA, KEY_RIGHTCTRL, KEY_RIGHTSHIFT,
                             KEY_RIGHTALT, KEY_RIGHTMETA});
        // clang-format on
        for (NativeKey& key : all) {
            // KEY_A is 30 in the kernel's header and becomes 38 here.
            key.nativeCode += 8; // X11 and Wayland count from there.
        }
        return all;
    }();
    return keys;
}

quint32 nativeCodeOf(const QKeyEvent& event) {
    // Under X11 and Wayland this already includes the offset of 8, so nothing is added.
    return event.nativeScanCode();
}

} // namespace veltora::detail
