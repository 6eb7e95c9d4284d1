// A cut on the vintage equaliser made in its own window, online with the simulator: the model, the
// device and an effect-library entry stored from it all hold -3.0 dB (the server's -30), the
// equaliser window and the effect editor read the same text for it, also once the entry is
// recalled over another setting, and the flat switch brings the device's gains back to 0.
#include "online/OnlineFixtures.h"

#include "memAPI2/MemParamNumbers.h"
#include "support/EditorWorkspace.h"
#include "support/EffectTypeNumbers.h"
#include "support/HostWithSimulator.h"

#include "KernelLayer/EffectDisp/fx_engineConst.h"
#include "KernelLayer/EffectDisp/fx_tables.h"
#include "Widgets/CDial.h"
#include "Widgets/CLabelDisplay.h"
#include "Widgets/CVEQGraph/CVEQGraph.h"
#include "WindowManager/WindowRegistry.h"
#include "forms/genericEditor.h"
#include "memAPI2/CMixerMemory.h"
#include "memAPI2/library/CLibraryBase.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr int kLowGain = 2;  // band 1's gain word, kEffectParam3
constexpr int kEffectLibrary = 6;
constexpr int kEntry = 160;
constexpr unsigned short kRecall = 0x1000;
constexpr unsigned short kStore = 0x1020;

TovraSimulator::Address word(int offset)
{
  return {1, quint16(FxElem::kEffect), quint8(Param::kEffect::kEffectParam1 + offset), 0};
}

class VintageEqCut : public ::testing::Test {
protected:
  HostWithSimulator host{200};
  std::unique_ptr<EditorWorkspace> workspace;

  TMemAPI& server() { return *host.server(); }
  long model(int offset) { return server().getIndParam(FxElem::kEffect, Param::kEffect::kEffectParam1 + offset, 0); }
  void set(int element, int param, int channel, long value)
  {
    server().setIndParam(element, param, channel, value, TServerValues::dirtyAllFlags(), kPostToDevice);
  }
  // The effect editor's text and the equaliser window's text of band 1's gain.
  QString editorText(genericEditor* editor)
  {
    auto* label = editor->findChild<CLabelDisplay*>(
        QStringLiteral("valueLabel_%1").arg(fxAdrOfsToPosTbl[FxType::kVintageEq][kLowGain] + 1));
    return label ? label->modeText(0) : QString();
  }
  static QString windowText(QWidget* window)
  {
    auto* label = window->findChild<CLabelDisplay*>(QStringLiteral("G1Label"));
    return label ? label->modeText(0) : QString();
  }
  bool bothRead(genericEditor* editor, QWidget* window, const QString& compact)
  {
    return runUntil(
        [&] {
          const QString e = editorText(editor), w = windowText(window);
          return e == w && QString(e).remove(QLatin1Char(' ')) == compact;
        },
        10);
  }
  static void turn(CDial* dial, Qt::Key key, int steps)
  {
    for (int i = 0; i < steps; ++i)
      QTest::keyClick(dial, key);
  }
};

TEST_F(VintageEqCut, ACutFromTheWindowIsHeldAlikeEverywhereAndReadsAlikeInBothWindows)
{
  ASSERT_TRUE(host.connected());
  ASSERT_TRUE(runUntil([&] { return server().isOnlineState(); }));
  workspace = std::make_unique<EditorWorkspace>(host.server());
  set(FxElem::kAddOnEnable, 0, FxType::kVintageEq, 1);
  set(FxElem::kEffect, Param::kEffect::kEffectUtility, 0, 1);
  set(FxElem::kEffect, Param::kEffect::kEffectType, 0, FxType::kVintageEq);
  ASSERT_EQ(server().getIndParam(FxElem::kEffect, Param::kEffect::kEffectType, 0), FxType::kVintageEq);
  ASSERT_TRUE(runUntil([&] {
    return host.device().value({1, FxElem::kEffect, Param::kEffect::kEffectType, 0}) == FxType::kVintageEq;
  }));
  ASSERT_EQ(model(kLowGain), 0) << "the type starts flat";

  server().editor_generic();
  auto* editor = findEditor<genericEditor>(server().editors());
  ASSERT_NE(editor, nullptr);
  QWidget* window = server().editor_veq_helper(-1, 0);
  ASSERT_NE(window, nullptr);
  auto* dial = window->findChild<CDial*>(QStringLiteral("volumeDialG1"));
  ASSERT_NE(dial, nullptr);
  EXPECT_TRUE(bothRead(editor, window, QStringLiteral("0.0dB")))
      << editorText(editor).toStdString() << " / " << windowText(window).toStdString();
  EXPECT_EQ(dial->minimum(), -180);
  EXPECT_EQ(dial->maximum(), 180);

  // Thirty steps down on band 1's gain dial: -3.0 dB.
  dial->setFocus();
  turn(dial, Qt::Key_Down, 30);
  EXPECT_EQ(model(kLowGain), -30);
  EXPECT_EQ(dial->value(), -30);
  EXPECT_TRUE(runUntil([&] { return host.device().value(word(kLowGain)) == -30; }))
      << host.device().value(word(kLowGain));
  EXPECT_TRUE(bothRead(editor, window, QStringLiteral("-3.0dB")))
      << editorText(editor).toStdString() << " / " << windowText(window).toStdString();

  // Stored into an entry of the effect library through the device: the entry keeps the word.
  CLibraryBase* library = server().mixer()->GetLibrary()[kEffectLibrary];
  ASSERT_NE(library, nullptr);
  server().postFunctionRequest(kEffectLibrary, 0, 0, kEntry, kStore);
  qint32 stored = 0;
  ASSERT_TRUE(runUntil([&] {
    return underServerLock(server(), [&] {
      return library->HasValidData(kEntry) &&
             library->ExtractIndParam(kEntry, FxElem::kEffect, Param::kEffect::kEffectParam1 + kLowGain, 0, &stored) ==
                 0 &&
             stored == 0x3FE2;
    });
  })) << stored;
  EXPECT_EQ(FxTables::wordValue(FxType::kVintageEq, kLowGain, stored), -30);

  // Another setting, then the entry recalled through the device: -3.0 dB again, everywhere.
  turn(dial, Qt::Key_Up, 60);
  ASSERT_EQ(model(kLowGain), 30);
  ASSERT_TRUE(bothRead(editor, window, QStringLiteral("+3.0dB")));
  ASSERT_TRUE(runUntil([&] { return host.device().value(word(kLowGain)) == 30; }));
  server().postFunctionRequest(kEffectLibrary, 0, 0, kEntry, kRecall);
  EXPECT_TRUE(runUntil([&] { return model(kLowGain) == -30; })) << model(kLowGain);
  EXPECT_TRUE(bothRead(editor, window, QStringLiteral("-3.0dB")))
      << editorText(editor).toStdString() << " / " << windowText(window).toStdString();
  EXPECT_EQ(dial->value(), -30);

  // The flat switch writes 0 to every band gain, on the device too.
  auto* graph = window->findChild<CVEQGraph*>(QStringLiteral("VEQGraphBG"));
  ASSERT_NE(graph, nullptr);
  graph->doFlat();
  for (int band = 0; band < 6; ++band) {
    const int gain = kLowGain + 4 * band;
    EXPECT_EQ(model(gain), 0) << "band " << band + 1;
    EXPECT_TRUE(runUntil([&] { return host.device().value(word(gain)) == 0; })) << "band " << band + 1;
  }
  EXPECT_TRUE(bothRead(editor, window, QStringLiteral("0.0dB")));
}

}  // namespace
