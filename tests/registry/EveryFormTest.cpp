// Every form of the editor builds whole. Each window class the registry opens is made as the
// registry makes it, and every table of its form data must be built row for row without a report
// of the builder; then every window is opened through the server's openers and the effect editor is
// rebuilt for each effect type: no bound object may hold a named address that does not parse whole.
// A fault names the form and the row (the builder's report) or the object and its address.
#include "RegistryFixtures.h"

#include "KernelLayer/proxies/MemProxy.h"
#include "Widgets/CReverbGraph/CReverbGraph.h"
#include "forms/AddOnForms.h"
#include "forms/ChannelStrip.h"
#include "forms/EditorWindowFlags.h"
#include "forms/GEQCurve.h"
#include "forms/HelperWindows.h"
#include "forms/MainMixerLayerWindow.h"
#include "forms/MeterWindowHelper.h"
#include "forms/SelectedChannel.h"
#include "forms/StereoTool.h"
#include "forms/SurroundEditor.h"
#include "forms/TimeDisplay.h"
#include "forms/data/ChannelStripForm.h"
#include "forms/data/CompressorForms.h"
#include "forms/data/GEQCurveForm.h"
#include "forms/data/GenericEditorForm.h"
#include "forms/data/LibraryForm.h"
#include "forms/data/MeterWindowForm.h"
#include "forms/data/ReelvaneForm.h"
#include "forms/data/ReverbForms.h"
#include "forms/data/SelectedChannelForm.h"
#include "forms/data/SelectedChannelSectionForms.h"
#include "forms/data/StereoPanelForm.h"
#include "forms/data/SurroundEditorForm.h"
#include "forms/data/VeQForm.h"
#include "forms/genericEditor.h"
#include "memAPI2/MemTypes.h"
#include "memAPI2/effects/fx_types.h"
#include "online/OnlineFixtures.h"
#include "support/PrintedLines.h"

#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace {

using NS_FormTable::TFormChild;
using EId = TMemAPIBasic::EEditorIdentifier;

// The builder's report of a form that does not build whole.
const QString kBuilderReport = QStringLiteral("does not build whole");

struct TTable {
  const TFormChild* rows;
  int count;
};

struct TForm {
  const char* name;
  std::function<QWidget*()> make;
  std::vector<TTable> tables;
};

template <class T>
std::function<QWidget*()> maker()
{
  return [] { return new T(nullptr, nullptr, NS_EditorWindowFlags::kMainWindow); };
}

std::vector<TTable> selectedChannelTables()
{
  std::vector<TTable> tables{{NS_SelectedChannelForm::kChildren, NS_SelectedChannelForm::kChildCount}};
  using namespace NS_SelectedChannelSections;
  for (const TSectionForm* form : {&kInsertForm, &kSendsForm, &kGroupsForm})
    for (int i = 0; i < form->sectionCount; ++i)
      tables.push_back({form->sections[i].rows, form->sections[i].count});
  return tables;
}

// Every window class of the registry with the tables of forms/data it is built from.
std::vector<TForm> everyForm()
{
  using namespace NS_CompressorForms;
  using namespace NS_ReverbForms;
  // clang-format off
  return {
      {"genericEditor", maker<genericEditor>(), {{NS_GenericEditorForm::kChildren, NS_GenericEditorForm::kChildCount}}},
      {"LibraryHelper",
       maker<LibraryHelper>(),
       {{NS_LibraryForm::kFilePanelChildren, NS_LibraryForm::kFilePanelChildCount},
        {NS_LibraryForm::kInternalPanelChildren, NS_LibraryForm::kInternalPanelChildCount},
        {NS_LibraryForm::kCommandChildren, NS_LibraryForm::kCommandChildCount}}},
      {"Reelvane", maker<Reelvane>(), {{NS_ReelvaneForm::kChildren, NS_ReelvaneForm::kChildCount}}},
      {"VeqHelper", maker<VeqHelper>(), {{NS_VeQForm::kChildren, NS_VeQForm::kChildCount}}},
      {"Tolk60", maker<Tolk60>(), {{kTolk60Children, kTolk60ChildCount}}},
      {"Tolk60s", maker<Tolk60s>(), {{kTolk60sChildren, kTolk60sChildCount}}},
      {"SSComp", maker<SSComp>(), {{kSSCompChildren, kSSCompChildCount}}},
      {"SSCompSingle", maker<SSCompSingle>(), {{kSSCompSingleChildren, kSSCompSingleChildCount}}},
      {"ReverbHallHelper", maker<ReverbHallHelper>(), {{kHallChildren, kHallChildCount}}},
      {"ReverbRoomHelper", maker<ReverbRoomHelper>(), {{kRoomChildren, kRoomChildCount}}},
      {"ReverbPlateHelper", maker<ReverbPlateHelper>(), {{kPlateChildren, kPlateChildCount}}},
      {"StereoTool", maker<StereoTool>(), {{NS_StereoPanelForm::kChildren, NS_StereoPanelForm::kChildCount}}},
      {"MainMixerLayerWindow", maker<MainMixerLayerWindow>(), {}},
      {"ChannelStrip", maker<ChannelStrip>(), {{NS_ChannelStripForm::kChildren, NS_ChannelStripForm::kChildCount}}},
      {"SelectedChannel", maker<SelectedChannel>(), selectedChannelTables()},
      {"SurroundEditor", maker<SurroundEditor>(), {{NS_SurroundEditorForm::kChildren, NS_SurroundEditorForm::kChildCount}}},
      {"TimeDisplay", maker<TimeDisplay>(), {}},
      {"GEQCurve", maker<GEQCurve>(), {{NS_GEQCurveForm::kChildren, NS_GEQCurveForm::kChildCount}}},
      {"MeterWindowHelper", maker<MeterWindowHelper>(), {{NS_MeterWindowForm::kChildren, NS_MeterWindowForm::kChildCount}}},
  };
  // clang-format on
}

// The bound objects of the window (itself among them) whose named address does not parse whole,
// each as its object name and address.
QStringList addressFaults(QObject* window)
{
  static const char* const kWhat[] = {"", "does not resolve", "ends inside a range", "holds too many ranges"};
  QList<QObject*> objects = window->findChildren<QObject*>();
  objects.prepend(window);
  QStringList faults;
  for (QObject* o : objects)
    // A reverb graph's address is the prefix of its knobs' addresses: the knobs are looked at.
    if (auto* proxy = dynamic_cast<TMemProxy*>(o);
        proxy && !qobject_cast<CReverbGraph*>(o) && proxy->addressParse() != TMemProxy::kAddressWhole)
      faults << QStringLiteral("%1 \"%2\" %3")
                    .arg(o->objectName(), proxy->namedAddress(), QString::fromLatin1(kWhat[proxy->addressParse()]));
  return faults;
}

std::string lines(const QStringList& list)
{
  return list.join(QLatin1Char('\n')).toStdString();
}

TEST(EveryForm, EachWindowClassBuildsEveryRowOfItsTablesWithoutAReport)
{
  for (const TForm& form : everyForm()) {
    SCOPED_TRACE(form.name);
    PrintedLines printed;
    std::unique_ptr<QWidget> window(form.make());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(printed.count(kBuilderReport), 0) << printed.summary();
    for (const TTable& table : form.tables)
      for (int i = 0; i < table.count; ++i) {
        const QString name = QString::fromLatin1(table.rows[i].name);
        QWidget* child = window->findChild<QWidget*>(name);
        EXPECT_NE(child, nullptr) << "row " << i << " \"" << table.rows[i].name << "\" is not built";
        if (child && table.rows[i].parent) {
          EXPECT_EQ(child->parentWidget()->objectName(), QString::fromLatin1(table.rows[i].parent))
              << "row " << i << " \"" << table.rows[i].name << "\"";
        }
      }
    EXPECT_TRUE(addressFaults(window.get()).isEmpty()) << lines(addressFaults(window.get()));
  }
}

TEST(EveryForm, EveryWindowTheServerOpensBindsWholeAddresses)
{
  RegistryFixture f;
  PrintedLines printed;
  TMemAPIBasic& s = f.s();
  const QRect frame(10, 10, 300, 200);
  for (int id = EId::kEditorSceneLibrary; id <= EId::kEditorReverbPlate; ++id)
    s.open_any_editor(EId(id), &frame, 0);
  s.editor_stereo();
  s.editor_mixer();
  s.editor_selectedChannel();
  s.editor_surround();
  s.editor_timecode();
  s.editor_geq();
  s.editor_meterWindow();
  runUntil([] { return false; }, 0.2);
  EXPECT_EQ(printed.count(kBuilderReport), 0) << printed.summary();
  int windows = 0;
  for (const TMemAPIBasic::TEditorList* list : {&s.editors(), &s.editors2()})
    for (const QPointer<QWidget>& window : *list)
      if (window) {
        ++windows;
        EXPECT_TRUE(addressFaults(window).isEmpty()) << window->objectName().toStdString() << "\n"
                                                     << lines(addressFaults(window));
      }
  EXPECT_GE(windows, 10);
}

TEST(EveryForm, TheEffectEditorBindsWholeAddressesForEveryEffectType)
{
  RegistryFixture f;
  TMemAPIBasic& s = f.s();
  s.editor_generic();
  genericEditor* w = findEditor<genericEditor>(s.editors());
  ASSERT_NE(w, nullptr);
  const int unit = w->unitId();
  PrintedLines printed;
  int built = 0;
  for (int type = 0; type < kFxNumTypes; ++type) {
    // A type the unit cannot hold is refused by the model, and the editor keeps the one before.
    if (s.setIndParam(87, 49, unit, long(type), TServerValues::dirtyAllFlags(), kPostNone) != kMemNoError)
      continue;
    ASSERT_TRUE(runUntil([&] { return s.getIndParam(87, 49, unit) == type; }, 10)) << type;
    w->buildUI(unit);
    ++built;
    EXPECT_TRUE(addressFaults(w).isEmpty()) << "effect type " << type << "\n" << lines(addressFaults(w));
  }
  EXPECT_GT(built, 0);
  EXPECT_EQ(printed.count(kBuilderReport), 0) << printed.summary();
}

}  // namespace
