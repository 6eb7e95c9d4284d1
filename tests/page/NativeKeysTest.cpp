// Native key events as toolkit key presses: the three tables and the sending.
#include "PageFixtures.h"

#include "PlixPluginWrapper/NativeKeyTables.h"
#include "PlixPluginWrapper/NativeKeyTranslation.h"
#include "platform/carbon/EventParameters.h"

#include <QKeyEvent>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// Records the key presses it gets and accepts them.
class KeyRecorder : public QWidget {
public:
  struct Press {
    int key;
    Qt::KeyboardModifiers modifiers;
    QString text;
  };
  // Kept in order of arrival; the tests read them by index.
  QList<Press> presses;

protected:
  void keyPressEvent(QKeyEvent* event) override
  {
    presses.append({event->key(), event->modifiers(), event->text()});
    // Acceptance decides the result of SendKeyEvent: 1 with this widget, 0 with a plain QWidget
    // that ignores the key.
    event->accept();
  }
};

// Builds a native key-down event from a one-byte character, a key code and a modifier mask. The
// caller owns the result and must call ReleaseEvent on it.
EventRef rawKeyDown(char character, UInt32 keyCode, UInt32 modifiers)
{
  EventRef event = nullptr;
  CreateEvent(kEventClassKeyboard, kEventRawKeyDown, &event);
  SetEventParameter(event, kEventParamKeyMacCharCodes, typeChar, 1, &character);
  SetEventParameter(event, kEventParamKeyCode, typeUInt32, sizeof keyCode, &keyCode);
  SetEventParameter(event, kEventParamKeyModifiers, typeUInt32, sizeof modifiers, &modifiers);
  return event;
}

struct KeyCase {
  const char* name;
  // Holds the value of a signed char, so bytes above 127 are negative: -23 is the byte 0xE9.
  int character;
  int keyCode;
  int modifiers;  // native
  int state;  // toolkit modifier state
  int key;  // toolkit key
};

// Left and right modifiers give the same state: 0x0200 and 0x2000 both become 0x0100. Letters come
// out in upper case whatever was typed. The function keys share character 16, so the key code
// decides: 122 gives 0x1030, 96 gives 0x1034. A key found nowhere gives 0xFFFF.
const KeyCase kKeys[] = {
    {"plain a", 'a', 0, 0, 0, 'A'},
    {"command s", 's', 1, 0x0100, 0x0200, 'S'},
    {"shift Z", 'Z', 6, 0x0200, 0x0100, 'Z'},
    {"right shift alone", 'q', 12, 0x2000, 0x0100, 'Q'},
    {"control option x", 'x', 7, 0x1000 | 0x0800, 0x0800 | 0x0400, 'X'},
    {"right control right option", 'k', 40, 0x8000 | 0x4000, 0x0800 | 0x0400, 'K'},
    {"digit", '7', 26, 0, 0, '7'},
    {"keypad digit", '7', 89, 0x10000, 0x4000, '7'},
    {"keypad enter", 3, 76, 0x10000, 0x4000, 0x1005},
    {"keypad clear", 27, 71, 0x10000, 0x4000, 0x100B},
    {"escape", 27, 53, 0, 0, 0x1000},
    {"tab", 9, 48, 0, 0, 0x1001},
    {"shift tab", 9, 48, 0x0200, 0x0100, 0x1002},
    {"return", 13, 36, 0, 0, 0x1004},
    {"delete", 127, 117, 0, 0, 0x1007},
    {"left arrow", 28, 123, 0, 0, 0x1012},
    {"help", 5, 114, 0, 0, 0x1058},
    {"colon", ':', 41, 0x0200, 0x0100, ':'},
    {"caret", '^', 22, 0, 0, '^'},
    {"space", ' ', 49, 0, 0, ' '},
    {"F1", 16, 122, 0, 0, 0x1030},
    {"F5", 16, 96, 0, 0, 0x1034},
    {"F12", 16, 111, 0, 0, 0x103B},
    {"high character by key code only", -23, 96, 0, 0, 0x1034},
    {"unlisted key", 16, 50, 0, 0, 0xFFFF},
    {"unlisted high character", -23, 0xFFFF, 0, 0, 0xFFFF},
};

class NativeKeys : public ::testing::TestWithParam<KeyCase> {};

}  // namespace

TEST_P(NativeKeys, Translate)
{
  const KeyCase& k = GetParam();
  // The modifiers are translated first because the key can depend on them: tab is 0x1001 with
  // state 0 but 0x1002 with state 0x0100.
  const int state = TranslateKeyModifierMacToQt(k.modifiers);
  EXPECT_EQ(state, k.state);
  EXPECT_EQ(TranslateKeyCodeMacToQt(state, k.character, k.keyCode), k.key);
}

// Test names may not hold spaces, so only letters and digits are kept: "shift Z" becomes "shiftZ".
// Rows must still differ after that, since duplicate test names are refused.
INSTANTIATE_TEST_SUITE_P(Keys, NativeKeys, ::testing::ValuesIn(kKeys), [](const auto& info) {
  std::string name;
  for (const char* p = info.param.name; *p; ++p)
    if (std::isalnum(static_cast<unsigned char>(*p)))
      name += *p;
  return name;
});

TEST(NativeKeyTables, EndRowsAndNoShadowedEntries)
{
  int modifiers = 0;
  // A row whose toolkit value is 0 ends each of the three tables; without it these loops would run
  // past the array.
  for (const TKeySymPair* row = modifier_syms; row->toolkit; ++row)
    ++modifiers;
  EXPECT_EQ(modifiers, 8);

  QSet<int> characters;
  int count = 0;
  for (const TKeySymPair* row = key_syms; row->toolkit; ++row, ++count) {
    // A search that stops at the first match would never reach a second row for the same
    // character.
    EXPECT_FALSE(characters.contains(row->native)) << "character " << row->native << " listed twice";
    characters.insert(row->native);
    EXPECT_TRUE(row->native < '0' || row->native > '9') << "digits never reach the table";
    // Letters need no rows either: 'a' gives 'A' in kKeys without one.
    EXPECT_TRUE(row->native < 'A' || row->native > 'Z');
    EXPECT_TRUE(row->native < 'a' || row->native > 'z');
  }
  // 48 rows in all; adding or removing one means changing this sum.
  EXPECT_EQ(count, 15 + 7 + 16 + 10);

  QSet<int> codes;
  int function = 0x1030;
  for (const TKeySymPair* row = keyscan_syms; row->toolkit; ++row) {
    EXPECT_FALSE(codes.contains(row->native));
    codes.insert(row->native);
    // Each row must be one higher than the last, so twelve rows run from 0x1030 to 0x103B.
    EXPECT_EQ(row->toolkit, function++) << "F1 to F12 in order";
  }
  EXPECT_EQ(codes.size(), 12);
}

TEST(NativeKeyEvents, ARawKeyDownArrivesAsAKeyPress)
{
  KeyRecorder widget;
  // The same input as "command s" in kKeys: its state 0x0200 reaches the widget as
  // ControlModifier.
  EventRef event = rawKeyDown('s', 1, 0x0100);
  EXPECT_EQ(SendKeyEvent(event, &widget), 1);
  ReleaseEvent(event);
  ASSERT_EQ(widget.presses.size(), 1);
  EXPECT_EQ(widget.presses[0].key, int(Qt::Key_S));
  EXPECT_EQ(widget.presses[0].modifiers, Qt::ControlModifier);
  // The key is the upper-case Key_S, but the text keeps the character as typed.
  EXPECT_EQ(widget.presses[0].text, QStringLiteral("s"));

  // The raw event inside a text-input event.
  EventRef raw = rawKeyDown('\t', 48, 0x0200);
  EventRef text = nullptr;
  CreateEvent(kEventClassTextInput, kEventTextInputUnicodeForKeyEvent, &text);
  SetEventParameter(text, kEventParamTextInputSendKeyboardEvent, typeEventRef, sizeof raw, &raw);
  ReleaseEvent(raw);  // the text event holds it
  EXPECT_EQ(SendKeyEvent(text, &widget), 1);
  ReleaseEvent(text);
  ASSERT_EQ(widget.presses.size(), 2);
  // Shift turns the tab into 0x1002, which arrives as Key_Backtab and not as Key_Tab.
  EXPECT_EQ(widget.presses[1].key, int(Qt::Key_Backtab));
  EXPECT_EQ(widget.presses[1].modifiers, Qt::ShiftModifier);
}

TEST(NativeKeyEvents, KeysThatAreNotSent)
{
  KeyRecorder widget;
  // Character 16 with key code 50 translates to 0xFFFF, so there is no key to send.
  EventRef unlisted = rawKeyDown(16, 50, 0);
  EXPECT_EQ(SendKeyEvent(unlisted, &widget), 0);
  ReleaseEvent(unlisted);

  EventRef other = nullptr;
  CreateEvent(kEventClassMouse, kEventMouseDown, &other);
  EXPECT_EQ(SendKeyEvent(other, &widget), 0);
  ReleaseEvent(other);

  EventRef emptyText = nullptr;
  CreateEvent(kEventClassTextInput, kEventTextInputUnicodeForKeyEvent, &emptyText);
  EXPECT_EQ(SendKeyEvent(emptyText, &widget), 0) << "no raw event inside";
  ReleaseEvent(emptyText);
  // None of the three events got as far as the widget.
  EXPECT_TRUE(widget.presses.isEmpty());

  // A widget that does not take the key.
  QWidget plain;
  EventRef key = rawKeyDown('a', 0, 0);
  // Here 0 has another cause: the key can be translated, but a plain QWidget ignores it.
  EXPECT_EQ(SendKeyEvent(key, &plain), 0);
  ReleaseEvent(key);
}

TEST(NativeKeyEvents, PageHandsKeysToTheFocusWidgetOrTheEditor)
{
  ConnectedPage c;
  EventRef key = rawKeyDown('a', 0, 0);
  void* message = key;
  // Focus left over from an earlier test would send the key elsewhere and spoil the next check.
  ASSERT_EQ(QApplication::focusWidget(), nullptr);
  EXPECT_EQ(c.page->TranslateAccelerator(&message), S_FALSE) << "no focus widget, no editor page";

  NativeHostWindow window;
  const tagRECT rect{0, 0, 400, 300};
  ASSERT_EQ(c.page->Activate(window.handle(), &rect, false), S_OK);
  EXPECT_EQ(c.page->TranslateAccelerator(&message), S_FALSE) << "the wrapper lets the key go on to the host";

  auto* recorder = new KeyRecorder;
  recorder->setParent(c.page->workspace());
  recorder->setFocusPolicy(Qt::StrongFocus);
  // The recorder never calls setFocus(); it grabs the keyboard instead. A grab holds for the whole
  // application, so it is released below before other tests run.
  recorder->grabKeyboard();
  EXPECT_EQ(c.page->TranslateAccelerator(&message), S_OK);
  EXPECT_EQ(recorder->presses.size(), 1);
  recorder->releaseKeyboard();
  // All three calls use this one event, so it can be released only after the last.
  ReleaseEvent(key);
}
