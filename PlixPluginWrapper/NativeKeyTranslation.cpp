/*
 * Turns a native keyboard event into a toolkit key press and reports whether the widget took it.
 * SendKeyEvent reads character, key code and modifiers from the event, translates the modifiers
 * first because the key lookup needs the resulting state, and then sends the press synchronously.
 * The lookup works in the tables' classic numbers throughout; toolkitKey and modifiersOf convert
 * to the toolkit's own values only when the press is built.
 */
#include "PlixPluginWrapper/NativeKeyTranslation.h"

#include "PlixPluginWrapper/NativeKeyTables.h"
#include "platform/carbon/EventParameters.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

constexpr int kKeyUnknown = 0xFFFF;
constexpr int kShiftBit = 0x100;
constexpr int kKeyTab = 0x1001;
constexpr int kKeyBacktab = 0x1002;
constexpr int kKeyClear = 0x100B;
constexpr int kKeypadClearCode = 71;

// The toolkit's modifiers for the state bits of the tables.
Qt::KeyboardModifiers modifiersOf(int state)
{
  Qt::KeyboardModifiers modifiers;
  if (state & 0x0100)
    modifiers |= Qt::ShiftModifier;
  if (state & 0x0200)
    modifiers |= Qt::ControlModifier;
  if (state & 0x0400)
    modifiers |= Qt::AltModifier;
  if (state & 0x0800)
    modifiers |= Qt::MetaModifier;
  if (state & 0x4000)
    modifiers |= Qt::KeypadModifier;
  return modifiers;
}

// The tables hold the toolkit's classic key numbers (0x1000 and up for the special keys); the
// toolkit of today numbers the same keys from 0x01000000.
int toolkitKey(int key)
{
  // The offset within the block is kept: Tab, 0x1001, becomes 0x01000001. Character keys lie below
  // the block and pass unchanged, as 'A' (0x41) does.
  if (key >= 0x1000 && key <= 0x10FF)
    return 0x01000000 + (key - 0x1000);
  return key;
}

}  // namespace

int TranslateKeyModifierMacToQt(int modifiers)
{
  int state = 0;
  // One shared bit is enough for a row to match, and the search goes on after a match, so
  // modifiers held together add up in the state.
  for (const TKeySymPair* row = modifier_syms; row->toolkit; ++row)
    if (row->native & modifiers)
      state |= row->toolkit;
  return state;
}

int TranslateKeyCodeMacToQt(int state, int character, int keyCode)
{
  // Must come before the search of key_syms, which compares the character alone and could not tell
  // this key from another that sends 27.
  if (character == 27 && keyCode == kKeypadClearCode)
    return kKeyClear;
  if (character >= '0' && character <= '9')
    return character;
  if (character >= 'A' && character <= 'Z')
    return character;
  // Both cases of a letter give one key: 'q' is 113 - 97 + 65 = 81, the code of 'Q'.
  if (character >= 'a' && character <= 'z')
    return character - 'a' + 'A';
  for (const TKeySymPair* row = key_syms; row->toolkit; ++row)
    if (row->native == character) {
      if (row->toolkit == kKeyTab && (state & kShiftBit))
        return kKeyBacktab;
      return row->toolkit;
    }
  for (const TKeySymPair* row = keyscan_syms; row->toolkit; ++row)
    if (row->native == keyCode)
      return row->toolkit;
  return kKeyUnknown;
}

int SendKeyEvent(OpaqueEventRef* event, QWidget* widget)
{
  if (!event || !widget)
    return 0;
  const UInt32 eventClass = GetEventClass(event);
  const UInt32 kind = GetEventKind(event);
  if (eventClass == kEventClassKeyboard && kind == kEventRawKeyDown) {
    char character = 0;
    UInt32 keyCode = 0;
    UInt32 modifiers = 0;
    GetEventParameter(event, kEventParamKeyMacCharCodes, typeChar, nullptr, sizeof character, nullptr, &character);
    GetEventParameter(event, kEventParamKeyCode, typeUInt32, nullptr, sizeof keyCode, nullptr, &keyCode);
    GetEventParameter(event, kEventParamKeyModifiers, typeUInt32, nullptr, sizeof modifiers, nullptr, &modifiers);
    // The sign is kept, so a byte above 0x7F reaches key_syms as a negative number: 0xE4 arrives
    // as -28.
    const int code = static_cast<signed char>(character);
    const int state = TranslateKeyModifierMacToQt(int(modifiers));
    const int key = TranslateKeyCodeMacToQt(state, code, int(keyCode));
    if (key == kKeyUnknown)
      return 0;
    const QString text = QString(QChar::fromLatin1(character));
    QKeyEvent press(QEvent::KeyPress, toolkitKey(key), modifiersOf(state), text, false, 1);
    // An ignored key press travels up to the window and stops there: only an acceptance counts.
    return QApplication::sendEvent(widget, &press) && press.isAccepted() ? 1 : 0;
  }
  if (eventClass == kEventClassTextInput && kind == kEventTextInputUnicodeForKeyEvent) {
    EventRef raw = nullptr;
    if (GetEventParameter(event, kEventParamTextInputSendKeyboardEvent, typeEventRef, nullptr, sizeof raw, nullptr,
                          &raw) != noErr ||
        !raw)
      return 0;
    // A raw event nested inside another text event is not followed further.
    if (GetEventClass(raw) != kEventClassKeyboard)
      return 0;
    // The nested event has the keyboard class, so this call cannot recurse a second time.
    return SendKeyEvent(raw, widget);
  }
  return 0;
}
