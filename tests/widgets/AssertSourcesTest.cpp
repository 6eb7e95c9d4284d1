// The source a failed check names: the path of the file that holds it, whatever the path the
// compiler was given, or the source its call gives, for the checks that have always named another.
#include "KernelLayer/EffectDisp/fx_adrcnv.h"
#include "KernelLayer/proxies/MemProxyBasic.h"
#include "KernelLayer/serverdecl/BasicMemAPI.h"
#include "KernelLayer/serverdecl/MemAPI.h"
#include "KernelLayer/support/Utilities.h"
#include "Widgets/CHardwareWidget.h"
#include "WindowManager/MasterDock.h"
#include "forms/BRASK9KMeterWindow.h"
#include "forms/ChannelStrip.h"
#include "forms/NS_MeterCommon.h"
#include "forms/SelectedChannel.h"
#include "forms/StereoTool.h"
#include "forms/SurroundEditor.h"
#include "forms/SystemSetup.h"
#include "platform/diagnostics/SystemAssert.h"
#include "support/ConsoleHarness.h"
#include "widgets/WidgetFixtures.h"

#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

TEST(AssertSourceOfFileTest, ThePathFromTheSourceRootWithoutItsExtension)
{
  struct Case {
    const char* file;
    const char* source;
  };
  const Case cases[] = {
      {"/work/tree/KernelLayer/values/ServerValues.cpp", "KernelLayer/values/ServerValues"},
      // A build folder's path relative to the tree, as the compiler cache gives it.
      {"../KernelLayer/device/MemAPIRead.cpp", "KernelLayer/device/MemAPIRead"},
      {"KernelLayer/device/MemAPIRead.cpp", "KernelLayer/device/MemAPIRead"},
      // A header found through the folder links of a build: the header, not its includer.
      {"/work/tree/build-test/include/KernelLayer/KernelLayer/accessors/CollectionAccessor.h",
       "KernelLayer/accessors/CollectionAccessor"},
      {"include/WindowManager/WindowManager/WindowRegistry.h", "WindowManager/WindowRegistry"},
      // A checkout whose own path holds a folder name of the tree.
      {"/home/user/forms/tovra/Widgets/CReverbGraph/ReverbKnob.cpp", "Widgets/CReverbGraph/ReverbKnob"},
      {"/src/tests/widgets/AssertSourcesTest.cpp", "tests/widgets/AssertSourcesTest"},
      // A folder name that only begins like one of the tree's.
      {"/work/forms-old/platform/files/WholeFileSave.cpp", "platform/files/WholeFileSave"},
      // Nothing of the tree in it: the path as it is, without the extension.
      {"/elsewhere/Lone.cpp", "/elsewhere/Lone"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(NS_Utilities::sourceOfFile(c.file), c.source) << c.file;
}

// A bound object of no class of its own.
class BareBound : public TMemProxyBasic {
public:
  void process(const UINT8*, int, UInt32) override {}
};

class AssertSourcesTest : public ConsoleHarnessTest {};

// Each named source with one check that reports it: the report the check prints, from its start
// up to the line (or with it, where the line is the check's own).
TEST_F(AssertSourcesTest, EveryNamedSourceIsTheOneItsChecksPrint)
{
  TMemAPI& server = harness.s();
  struct Case {
    const char* report;
    std::function<void()> trigger;
  };
  const Case cases[] = {
      {"ASSERT: \"widget\" in KernelLayer/Utilities (",
       [] { EXPECT_EQ(NS_Utilities::checkForSystemLimit(nullptr, "caption"), nullptr); }},
      {"ASSERT: \"value >= 0\" in KernelLayer/MemProxy (",
       [] {
         BareBound bound;
         bound.clrEventPending();
       }},
      {"ASSERT: \"data8 != NULL\" in KernelLayer/BasicMemAPI (",
       [] {
         unsigned char packed[4] = {};
         TMemAPIBasic::convert8to7(nullptr, 1, packed);
       }},
      {"ASSERT: \"m_alternativeEffectUnitId == unitId || m_alternativeEffectUnitId == -1\" in KernelLayer/BasicMemAPI "
       "(",
       [&] {
         server.setAlternetiveEffectUnitSelection(1);
         server.setAlternetiveEffectUnitSelection(2);
         server.setAlternetiveEffectUnitSelection(-1);
       }},
      {"ASSERT: \"baseAddr >= 0 && baseAddr <= s_kNumOfGroups\" in memAPI2/wrap_memapi (2106)",
       [] { param_baseOffset(9); }},
      {"ASSERT: \"buffer\" in memAPI2/wrap_memapi (",
       [&] { EXPECT_EQ(server.buildBulkRequestMsg(nullptr, 'E', 0, "TOVRA4K "), 0); }},
      {"ASSERT: \"this->parentWidget( true )\" in Widgets/HardwareWidget (",
       [&] {
         CHardwareWidget selector(nullptr, nullptr);
         selector.assignServer(&server, 0);
         selector.changeChannel(5);
       }},
      {"ASSERT: \"m_memapi == NULL\" in ChannelStrip.ui.h (",
       [&] {
         ChannelStrip strip;
         strip.postInitialize(server);
         strip.postInitialize(server);
       }},
      {"ASSERT: \"m_memapi == NULL\" in selectedchanell (",
       [&] {
         auto* window = harness.openEditor<SelectedChannel>(TMemAPIBasic::kEditorSelectedChannel);
         ASSERT_NE(window, nullptr);
         window->postInitialize(server);
       }},
      {"ASSERT: \"m_memapi == NULL && server.valid()\" in surroundeditor (",
       [&] {
         auto* window = harness.openEditor<SurroundEditor>(TMemAPIBasic::kEditorSurround);
         ASSERT_NE(window, nullptr);
         window->postInitialize(server);
       }},
      {"ASSERT: \"context\" in ui_brask9kMeterWindow (",
       [] {
         BRASK9KMeterWindow window;
         window.meterModeChange(nullptr, 0);
       }},
      {"ASSERT: \"context\" in MeterCommon (",
       [&] { NS_MeterCommon::effect_ch_helper(nullptr, server, nullptr, 0, 1, 1, 0); }},
      {"ASSERT: \"pDW\" in StereoTool (", [] { setACD(nullptr, Qt::LeftDockWidgetArea, true); }},
      {"ASSERT: \"server.valid()\" in systemsetup (",
       [] {
         SystemSetup dialog;
         dialog.execute(nullptr);
       }},
      {"ASSERT: \"checked here\" in tests/widgets/AssertSourcesTest (", [] { SYS_ASSERT(false, "checked here"); }},
  };
  for (const Case& c : cases) {
    WarningCatcher warnings;
    c.trigger();
    EXPECT_TRUE(warnings.saw(QString::fromLatin1(c.report)))
        << c.report << "\nprinted:\n"
        << warnings.messages().join(QLatin1Char('\n')).toStdString();
  }
}

}  // namespace
