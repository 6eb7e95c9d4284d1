// The server's event filter on bound controls: modifier clicks set defaults with one undo step, a
// mouse gesture records a step when it changed the value, wheel and key gestures form one step,
// nothing while the device compares; the channel context menu; the channel numbers of pair mode.
#include "UndoFixtures.h"

#include "KernelLayer/values/ValueTableIds.h"
#include "forms/ChannelGroup.h"
#include "forms/ChannelStrip.h"
#include "forms/MainMixerLayerWindow.h"
#include "memAPI2/ConsoleChannelNumbers.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QTimer>
#include <QWheelEvent>

namespace {

// Binds one control to a fader and puts that fader on a start value at least 30 away from its
// default. The few steps a test makes therefore cannot land on the default, and a set to default
// shows as a change. value() reads channel 2, the channel of the default argument.
struct GestureFixture : UndoFixture {
  TestStepControl control;
  long start = 0;
  GestureFixture(int channel = 2)
  {
    control.setNamedAddress(QStringLiteral("FEkInputFader"));
    s().assignServerChannel(&control, channel);
    const long def = s().getIndParamDefault(kElInputFader, 0, channel);
    // A default of faderMin() + 60 gives a start of faderMin() + 20; a default of faderMin() + 50
    // or less gives faderMin() + 80.
    start = def > faderMin() + 50 ? faderMin() + 20 : faderMin() + 80;
    setFader(channel, start);
    // step() counts from the control's own value, so that has to equal the model's before the
    // first gesture.
    control.value = start;
  }
  long value() const { return fader(2); }
};

}  // namespace

// Kind 2 tells Shift apart and takes the alternative default where there is one; kind 1 sets the
// ordinary default with or without Shift. A consumed click does not reach the widget, which is
// what presses checks.
TEST(Gestures, ControlClickSetsTheDefaultKindWithOneUndoStep)
{
  struct Case {
    int kind;
    bool shift;
    bool consumed;
  };
  // Kind 0: the click reaches the widget as a plain click, which changes nothing and leaves no step.
  const Case cases[] = {{2, true, true}, {2, false, true}, {1, true, true}, {1, false, true}, {0, false, false}};
  for (const Case& c : cases) {
    // Kind 2 with Shift is traced as 21, without it as 20.
    SCOPED_TRACE(c.kind * 10 + c.shift);
    GestureFixture f;
    f.control.setNumDefaultKind(c.kind);
    const long def = f.s().getIndParamDefault(kElInputFader, 0, 2);
    // Starts as the ordinary default, so alt holds a defined value even when the element has no
    // alternative one.
    long alt = def;
    const bool hasAlt = f.s().getIndParamAltDefault(kElInputFader, 0, 2, &alt);
    click(f.control, Qt::ControlModifier | (c.shift ? Qt::ShiftModifier : Qt::NoModifier));
    EXPECT_EQ(f.control.presses, c.consumed ? 0 : 1);
    if (c.kind == 0) {
      EXPECT_EQ(f.value(), f.start);
      EXPECT_TRUE(f.s().undoData().isEmpty());
      continue;
    }
    ASSERT_EQ(f.s().undoData().size(), 1);
    const QList<TParamInfo> step = recordsOf(f.s().undoData().last());
    ASSERT_EQ(step.size(), 1);
    // The step holds the value from before the click, the one an undo has to put back.
    EXPECT_EQ(step[0].value, f.start);
    if (c.kind == 2 && c.shift && hasAlt)
      EXPECT_EQ(f.value(), alt);
    else
      EXPECT_EQ(f.value(), def);
  }
}

// A disabled UI does not keep the press from the widget, hence presses is 1 after the first part
// although no step was recorded.
TEST(Gestures, DisabledControlsAndComparingRecordNothing)
{
  GestureFixture f;
  f.control.setDisabledUI(true);
  click(f.control, Qt::NoModifier);
  wheel(f.control, 120);
  EXPECT_TRUE(f.s().undoData().isEmpty());
  EXPECT_EQ(f.control.presses, 1);

  f.control.setDisabledUI(false);
  f.setComparing(true);
  ASSERT_TRUE(f.s().isNowComparing());
  click(f.control, Qt::NoModifier);
  click(f.control, Qt::ControlModifier);
  wheel(f.control, 120);
  EXPECT_TRUE(f.s().undoData().isEmpty());
  f.setComparing(false);
  // The same control records again once comparing ends, which shows that the empty stack above
  // came from the comparing state and not from a lost binding.
  drag(f.control, {QPoint(6, 2)});
  EXPECT_EQ(f.s().undoData().size(), 1);
  // Other buttons record nothing.
  click(f.control, Qt::NoModifier, Qt::RightButton);
  EXPECT_EQ(f.s().undoData().size(), 1);
}

// The net result decides, not the number of writes: going there and back writes twice and still
// leaves no step.
TEST(Gestures, AMouseGestureLeavesAStepOnlyWhenItChangedTheValue)
{
  struct Case {
    const char* what;
    QList<QPoint> moves;
    long change;  // of the value, from the start
  };
  // Each move right of x = 2 adds one and each move left of it takes one away: x = 6 and 9 give
  // +2, x = 6 and 0 give 1 - 1 = 0, and a drag that stays at x = 2 gives 0.
  const Case cases[] = {
      {"a click", {}, 0},
      {"a straight vertical drag", {QPoint(2, 12), QPoint(2, 30)}, 0},
      {"a sideways drag", {QPoint(6, 2), QPoint(9, 4)}, 2},
      {"there and back", {QPoint(6, 2), QPoint(0, 2)}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GestureFixture f;
    drag(f.control, c.moves);
    EXPECT_EQ(f.value(), f.start + c.change);
    if (c.change == 0) {
      EXPECT_TRUE(f.s().undoData().isEmpty()) << "Ctrl+Z would seem dead";
      continue;
    }
    ASSERT_EQ(f.s().undoData().size(), 1);
    // One undo takes back both writes of the sideways drag.
    f.s().doUndo();
    EXPECT_EQ(f.value(), f.start);
  }
}

// The redo step left by the drag and its undo is the witness here: it has to survive gestures that
// record nothing.
TEST(Gestures, AGestureThatChangesNothingKeepsTheRedoSteps)
{
  GestureFixture f;
  drag(f.control, {QPoint(6, 2)});
  ASSERT_EQ(f.s().undoData().size(), 1);
  f.s().doUndo();
  ASSERT_EQ(f.s().redoData().size(), 1);
  click(f.control, Qt::NoModifier);
  EXPECT_EQ(f.s().redoData().size(), 1) << "a click that changed nothing is no new edit";
  // Control and click on a control that stands at its default already changes nothing either.
  f.control.setNumDefaultKind(1);
  // Written straight to the model, past the event filter, so reaching the default this way leaves
  // both stacks as they are.
  f.setFader(2, f.s().getIndParamDefault(kElInputFader, 0, 2));
  click(f.control, Qt::ControlModifier);
  EXPECT_TRUE(f.s().undoData().isEmpty());
  EXPECT_EQ(f.s().redoData().size(), 1);
}

// The ten writes share one step that holds the value from before the first of them, so a single
// undo goes from start + 10 back to start.
TEST(Gestures, TenWheelStepsMakeOneUndoStep)
{
  GestureFixture f;
  for (int i = 0; i < 10; ++i)
    wheel(f.control, 120);
  EXPECT_EQ(f.value(), f.start + 10);
  ASSERT_EQ(f.s().undoData().size(), 1);
  f.s().doUndo();
  EXPECT_EQ(f.value(), f.start);
  // The step ends when the gesture pauses longer than the timer.
  ASSERT_NE(f.s().undoTimer(), nullptr);
  EXPECT_TRUE(f.s().undoTimer()->isSingleShot());
  // A flash time of 1000 ms gives 501 ms; the added one keeps the interval above zero when the
  // flash time is 0.
  EXPECT_EQ(f.s().undoTimer()->interval(), QApplication::cursorFlashTime() / 2 + 1);
  // The timer needs a running event loop to fire. A null last object means that no step is left
  // open for later wheel events to join.
  EXPECT_TRUE(runUntil([&] { return f.s().lastUndoObject() == nullptr; }));
  // A wheel step that changes nothing records nothing.
  wheel(f.control, 0);
  EXPECT_TRUE(f.s().undoData().isEmpty());
  f.s().newUndoAction();
  wheel(f.control, -120);
  EXPECT_EQ(f.s().undoData().size(), 1);
}

namespace {

// Runs the next menu that opens: records its item texts and enabled flags, then picks the item
// with the text (or closes the menu when none is given).
struct MenuDriver {
  // Filled together with enabled, so the same index in both lists is the same item; separators are
  // left out of both.
  QStringList texts;
  QList<bool> enabled;
  // Call it before the right click: the zero timer fires inside the menu's own event loop, so the
  // lists are filled when rightClick() returns. The driver must outlive the timer, because the
  // lambda keeps a pointer to it.
  void pickNext(const QString& pick)
  {
    QTimer::singleShot(0, [this, pick] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      // Without a popup the lists stay empty, which is how a test sees that no menu opened.
      if (!menu)
        return;
      QAction* chosen = nullptr;
      for (QAction* a : menu->actions()) {
        if (a->isSeparator())
          continue;
        texts << a->text();
        enabled << a->isEnabled();
        if (a->text() == pick)
          chosen = a;
      }
      if (chosen) {
        // Chosen as the user does: highlighted and Return.
        menu->setActiveAction(chosen);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(menu, &enter);
      } else {
        // An open menu would keep its event loop running, and rightClick() would not return.
        menu->close();
      }
    });
  }
};

// Calls the filter directly instead of sending the event, so that its result, whether the event
// was consumed, reaches the test.
bool rightClick(TMemAPIBasic& server, QWidget& w)
{
  QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(2, 2), QPoint(2, 2));
  return server.doEventFilter(&w, &e, 0);
}

}  // namespace

TEST(ChannelMenu, CaptionsByChannelAndPairMode)
{
  UndoFixture f;
  f.s().setIndParam(4, 0, 0, 1, TServerValues::dirtyAllFlags(), kPostNone);  // pair mode of channels 0-31
  struct Case {
    int channel;
    const char* open;
  };
  // In pair mode an even channel below 32 shows channel / 2 + 1 and an odd one channel / 2 + 17: 4
  // gives CH3 and 5 gives CH19. Channel 33 lies beyond that block and shows 33 + 1.
  const Case cases[] = {{4, "Open CH3"},   {5, "Open CH19"},  {56, "Open STEREO"},
                        {33, "Open CH34"}, {44, "Open CH45"}, {50, "Open CH51"}};
  for (const Case& c : cases) {
    ChannelStrip strip;
    strip.setChannel(c.channel);
    // The click goes to a child of the strip, so the channel has to be found from the strip around
    // it.
    TestStepControl control(&strip);
    MenuDriver menu;
    menu.pickNext(QString());
    EXPECT_TRUE(rightClick(f.s(), control));
    EXPECT_EQ(menu.texts, (QStringList{QStringLiteral("Copy"), QStringLiteral("Paste"), QString::fromLatin1(c.open)}));
    EXPECT_EQ(menu.enabled, (QList<bool>{true, false, true}));  // nothing copied yet
  }
}

// The order matters: the copy fills the buffer both pastes take from, and the failed paste has to
// leave it filled for the second one.
TEST(ChannelMenu, CopyPasteOpenAndTheirFailures)
{
  UndoFixture f;
  // Takes over the user dialogs for as long as it exists, so warnings land in a list and not on
  // the screen.
  RecordingDialogs dialogs;
  ChannelStrip input, bus;
  input.setChannel(3);
  bus.setChannel(48);
  MenuDriver copy;
  copy.pickNext(QStringLiteral("Copy"));
  EXPECT_TRUE(rightClick(f.s(), input));
  EXPECT_TRUE(f.s().hasChannelCopyBuffer());
  EXPECT_TRUE(dialogs.warnings.isEmpty());

  // Pasting an input channel onto a bus fails with -7 and says why.
  MenuDriver paste;
  paste.pickNext(QStringLiteral("Paste"));
  EXPECT_TRUE(rightClick(f.s(), bus));
  // Paste is enabled on the bus as well, since something was copied; the mismatch shows only when
  // pasting.
  EXPECT_EQ(paste.enabled.value(1), true);
  ASSERT_EQ(dialogs.warnings.size(), 1);
  EXPECT_EQ(dialogs.warnings[0],
            QStringLiteral("Paste operation failure code: -7.\n\n  Incompatible data types (e.g. Channel --> BUS)."));

  // A successful paste clears undo and redo.
  f.s().pushUndoObject(TServerUndo::save4undo(nullptr, 0), true, true, false);
  ChannelStrip other;
  other.setChannel(6);
  MenuDriver paste2;
  paste2.pickNext(QStringLiteral("Paste"));
  EXPECT_TRUE(rightClick(f.s(), other));
  EXPECT_TRUE(f.s().undoData().isEmpty());
  EXPECT_EQ(dialogs.warnings.size(), 1);

  QList<int> opened;
  QObject::connect(&f.s(), &TServerValues::channelEditorRequested, [&](int ch) { opened << ch; });
  MenuDriver open;
  open.pickNext(QStringLiteral("Open CH4"));
  EXPECT_TRUE(rightClick(f.s(), input));
  // The caption counts from one and the signal from zero, so "Open CH4" reports 3.
  EXPECT_EQ(opened, QList<int>{3});
}

TEST(ChannelMenu, NoMenuOutsideAChannelAndTheEventIsConsumed)
{
  UndoFixture f;
  QWidget plain;
  TestStepControl control(&plain);
  MenuDriver menu;
  menu.pickNext(QString());
  EXPECT_TRUE(rightClick(f.s(), control));
  // No menu loop has run the zero timer, so it runs here, while the driver it points to still
  // exists.
  QCoreApplication::processEvents();
  EXPECT_TRUE(menu.texts.isEmpty());
}

// Both parts share one mixer: the first moves it from layer 2 to layer 1 through the menu, the
// second reads the check mark from there.
TEST(ChannelMenu, LayerAndViewSubmenusOfAChannelGroup)
{
  UndoFixture f;
  MainMixerLayerWindow mixer(nullptr, "mixer", {});
  mixer.setSlaveWindow(true);
  mixer.setLayer(2);
  auto* group = new ChannelGroup(&mixer, 2, &mixer, ChannelGroup::kUniqueName);
  group->addChannelStrip(7, f.s());
  ChannelStrip* strip = group->firstStrip();
  ASSERT_TRUE(strip);
  // The console channel the strip stands for (its layer gives it on a console that follows).
  strip->setChannel(7);
  TestStepControl onStrip(strip);
  TestStepControl onGroup(group);

  // Runs the next menu: keeps its items and those of its submenus, triggers one submenu item.
  struct SubmenuDriver {
    QStringList top;
    QStringList layers;
    QList<bool> layerChecks;
    QStringList views;
    void run(const QString& submenu, const QString& item)
    {
      QTimer::singleShot(0, [this, submenu, item] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
          return;
        QAction* pick = nullptr;
        for (QAction* a : menu->actions()) {
          if (a->isSeparator())
            continue;
          top << a->text();
          if (!a->menu())
            continue;
          // The submenus' actions are read without opening them, so one pass over the open menu
          // collects everything.
          for (QAction* s : a->menu()->actions()) {
            if (a->text() == "Layer") {
              layers << s->text();
              layerChecks << s->isChecked();
            } else {
              views << s->text();
            }
            // Both captions must match, so an item of the same text in another submenu is not
            // taken.
            if (a->text() == submenu && s->text() == item)
              pick = s;
          }
        }
        // Triggered after the loop, so layerChecks hold the marks from before the pick. Triggering
        // an action from code does not close the menu, hence the close() below.
        if (pick)
          pick->trigger();
        menu->close();
      });
    }
  };

  SubmenuDriver onChannel;
  onChannel.run(QStringLiteral("Layer"), QStringLiteral("25-48 Layer"));
  EXPECT_TRUE(rightClick(f.s(), onStrip));
  EXPECT_EQ(onChannel.top, (QStringList{"Copy", "Paste", "Open CH8", "Layer", "View"}));
  EXPECT_EQ(onChannel.layers, (QStringList{" 1-24 Layer", "25-48 Layer", "Master Layer"}));
  EXPECT_EQ(onChannel.layerChecks, (QList<bool>{false, false, true}));
  // The View submenu offers the strips' sections.
  EXPECT_EQ(onChannel.views.size(), group->GetNumLayers());
  for (const QString& view : onChannel.views)
    EXPECT_TRUE(view.startsWith("Show ") && view.endsWith(" in Layer")) << view.toStdString();
  EXPECT_EQ(mixer.activeLayer(), 1);

  // On the group outside a strip: only the submenus.
  SubmenuDriver onGroupOnly;
  // Empty texts match no item: the menu is read and closed.
  onGroupOnly.run(QString(), QString());
  EXPECT_TRUE(rightClick(f.s(), onGroup));
  EXPECT_EQ(onGroupOnly.top, (QStringList{"Layer", "View"}));
  EXPECT_EQ(onGroupOnly.layerChecks, (QList<bool>{false, true, false}));
  EXPECT_EQ(TMemAPIBasic::findChannelGroup(&mixer), group);
  EXPECT_EQ(TMemAPIBasic::findChannelGroup(&onStrip), group);
}

TEST(ChannelNumbers, ChannelIdAndPairTranslation)
{
  struct IdCase {
    bool pair;
    int channel;
    int id;
  };
  // Ids count from one. The second block splits like the first, shifted by 32: channel 32 gives 33
  // and channel 33 gives 49.
  const IdCase ids[] = {{false, 0, 1},  {false, 39, 40}, {true, 0, 1},   {true, 2, 2}, {true, 30, 16}, {true, 1, 17},
                        {true, 31, 32}, {true, 32, 33},  {true, 33, 49}, {true, 4, 3}, {true, 5, 19}};
  for (const IdCase& c : ids)
    EXPECT_EQ(TServerValues::getChannelId(c.pair, c.channel), c.id) << c.pair << " " << c.channel;

  UndoFixture f;
  struct PairCase {
    int channel;
    bool toInterleaved;
    int first, second;
    int result;
  };
  // first and second are the pair modes of channels 0-31 and 32-63. Towards interleaved, 3 becomes
  // 3 * 2 = 6 and 17 becomes (17 - 16) * 2 + 1 = 3; the other way 6 gives 3 and 3 gives 17. In the
  // second block 35 becomes 32 + 3 * 2 = 38. Channels of a block that is not paired, and -1 and
  // 64, come back unchanged.
  const PairCase pairs[] = {{-1, true, 1, 1, -1}, {3, true, 0, 1, 3},   {3, true, 1, 0, 6},   {17, true, 1, 0, 3},
                            {6, false, 1, 0, 3},  {3, false, 1, 0, 17}, {35, true, 1, 0, 35}, {35, true, 0, 1, 38},
                            {49, true, 0, 1, 35}, {64, true, 1, 1, 64}, {31, true, 1, 1, 31}, {31, false, 1, 1, 31}};
  for (const PairCase& c : pairs)
    EXPECT_EQ(f.s().translatePairCh(c.channel, c.toInterleaved, c.first, c.second), c.result) << c.channel;
  // Both directions undo each other over both blocks.
  for (int ch = 0; ch < 64; ++ch)
    EXPECT_EQ(f.s().translatePairCh(f.s().translatePairCh(ch, true, 1, 1), false, 1, 1), ch);
}

TEST(ChannelNumbers, ChannelNameTable)
{
  UndoFixture f;
  QStringList names;
  ASSERT_TRUE(f.s().stringTable(37, names));
  // Stops the test on a wrong size, because names up to index 57 are read below.
  ASSERT_EQ(names.size(), 58);
  EXPECT_EQ(f.s().maxStringIndex(37), 58);
  // The first and last name of each run, where an offset by one would show.
  const QStringList boundaries{names[0], names[39], names[40], names[47], names[48], names[55], names[56], names[57]};
  EXPECT_EQ(boundaries, (QStringList{"CH1", "CH40", "CH41", "CH48", "CH49", "CH56", "STEREO-L", "STEREO-R"}));
  for (int ch = 0; ch <= ConsoleChannel::kLastSelectable; ++ch) {
    QString text;
    QPixmap picture;
    f.s().getDisplayStringForValue(ch, kChannelNameTableId, text, picture, ch, 0);
    EXPECT_EQ(text, names[ch]);
  }
}
