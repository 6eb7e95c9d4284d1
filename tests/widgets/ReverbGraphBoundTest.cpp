// The reverb graph bound to a device server: the knobs' addresses and ranges, values arriving from
// the server, drags written through it, resets, updates off the GUI thread, and the effect tables of
// the three reverb types the graph edits.

#include "Widgets/CReverbGraph/CReverbGraph.h"
#include "Widgets/CReverbGraph/RevShape.h"
#include "Widgets/CReverbGraph/ReverbKnob.h"
#include "Widgets/CReverbGraph/ReverbKnobLookup.h"
#include "Widgets/CReverbGraph/ReverbUtils.h"
#include "memAPI2/effects/FxTypeNumbers.h"
#include "server/ServerFixtures.h"
#include "support/ReverbKnobRect.h"
#include "support/SendMouse.h"

#include "memAPI2/CElement.h"

#include "memAPI2/elementLUT/NS_LookupUtility.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

#include <thread>

namespace {

constexpr unsigned long kEffect = 87;
constexpr unsigned long kEffectType = 49;
constexpr unsigned long kEffectParam1 = 16;
// The engine edits unit 0 only; the other units follow what the device sends.
constexpr int kEditedUnit = 0;
constexpr int kUnit = 1;

struct BoundGraph {
  explicit BoundGraph(int boundUnit = kUnit) : unit(boundUnit)
  {
    NS_LookupUtility::AddRef();
    f = std::make_unique<ServerFixture>();
    s().setIndParamAndDirty(kEffect, kEffectType, unit, FxType::kZolanHall, TServerValues::dirtyAllFlags());
    window.resize(504, 372);
    graph = new CReverbGraph(&window, "graph");
    graph->resize(504, 372);
    graph->setNamedAddress(QStringLiteral("FEkEffect/"));
    s().assignServerChannel(&window, unit);
  }
  ~BoundGraph()
  {
    delete graph;
    f->settle();
    f.reset();
    NS_LookupUtility::Release();
  }
  TMemAPI& s() { return *f->server; }
  ReverbKnob* knob(int tag) { return ReverbKnobLookup::findChild(&graph->children(), tag); }
  long serverValue(int n) { return s().getIndParam(kEffect, kEffectParam1 + n - 1, unit); }
  // An editor write; the engine takes it on the edited unit only.
  void write(int n, long v)
  {
    s().setIndParam(int(kEffect), int(kEffectParam1 + n - 1), unit, v, TServerValues::dirtyAllFlags(), kPostToDevice);
  }
  // A value as the device sends it.
  void receive(int n, long v)
  {
    s().setIndParamAndDirty(kEffect, kEffectParam1 + n - 1, unit, v, TServerValues::dirtyAllFlags());
  }

  int unit;
  std::unique_ptr<ServerFixture> f;
  QWidget window;
  CReverbGraph* graph = nullptr;
};

}  // namespace

TEST(ReverbGraphBound, TablesOfTheReverbTypesGiveTheRangesOfTheConversions)
{
  NS_LookupUtility::AddRef();
  {
    ServerFixture f;
    // kEffectParam1..10: reverb time, initial delay, high ratio, low ratio, diffusion, room size,
    // decay, low frequency, high-pass, low-pass; the initial delay maps linearly, any range does.
    const long maxima[10] = {69, -1, 9, 13, 10, 31, 63, 58, 52, 26};
    for (int type = FxType::kFirstZolan; type <= FxType::kLastZolan; ++type) {
      f.server->setIndParamAndDirty(kEffect, kEffectType, 0, type, TServerValues::dirtyAllFlags());
      for (int n = 0; n < 10; ++n) {
        SCOPED_TRACE(testing::Message() << "type " << type << " param " << n + 1);
        EXPECT_EQ(f.server->getIndParamMin(kEffect, kEffectParam1 + n, 0), 0);
        const long max = f.server->getIndParamMax(kEffect, kEffectParam1 + n, 0);
        if (maxima[n] >= 0)
          EXPECT_EQ(max, maxima[n]);
        else
          EXPECT_GT(max, 0);
        const long def = f.server->getIndParamDefault(kEffect, kEffectParam1 + n, 0);
        EXPECT_GE(def, 0);
        EXPECT_LE(def, max);
      }
    }
    EXPECT_TRUE(f.settle());
  }
  NS_LookupUtility::Release();
}

TEST(ReverbGraphBound, KnobsTakeTheirAddressesAndFollowTheServer)
{
  BoundGraph b;
  const long tags[10] = {1, 3, 7, 8, 2, 6, 9, 12, 4, 5};
  for (int n = 1; n <= 10; ++n) {
    ReverbKnob* k = b.knob(int(tags[n - 1]));
    SCOPED_TRACE(n);
    ASSERT_TRUE(k);
    EXPECT_EQ(k->namedAddress(), QStringLiteral("FEkEffect/kEffectParam%1").arg(n));
    ASSERT_TRUE(k->memAPIReady());
    EXPECT_EQ(k->mem_channel(), kUnit);
    EXPECT_EQ(k->mem_index(), int(kEffectParam1) + n - 1);
    EXPECT_EQ(k->serverMaximum(), b.s().getIndParamMax(kEffect, kEffectParam1 + n - 1, kUnit));
  }
  // A value from the server reaches the shape, with the knob's offset: low-pass server 9 is 43.
  b.receive(10, 9);
  EXPECT_TRUE(pumpUntil([&] { return b.graph->GetParameter(5) == 43; }));
  EXPECT_EQ(b.knob(5)->currentValue(), 43);
  b.receive(6, 17);
  EXPECT_TRUE(pumpUntil([&] { return b.graph->GetParameter(6) == 17; }));

  // Drawing a bound knob asks the server for its value text (run under the sanitizers).
  QImage img(200, 40, QImage::Format_ARGB32);
  QPainter p(&img);
  b.knob(6)->DrawPrimitive(&p);
  p.end();

  // The opening zoom reads the bound unit's values, not unit 0's.
  b.receive(1, 69);
  b.receive(2, 0);
  b.receive(6, 31);
  b.f->settle();
  b.graph->setZoom(0);
  b.graph->OpeningAutoZoom();
  EXPECT_EQ(b.graph->getZoom(), 8);
}

TEST(ReverbGraphBound, DragWritesWholeValuesThroughTheServerAndDisabledKnobsNothing)
{
  BoundGraph b(kEditedUnit);
  b.write(5, 0);
  EXPECT_TRUE(pumpUntil([&] { return b.graph->GetParameter(2) == 0; }));
  ReverbKnob* diffusion = b.knob(2);
  const QRect r = rectOf(diffusion);
  EXPECT_EQ(r.topLeft(), QPoint(126, 122));
  // The diffusion value of a pointer x: (x - (126 + 13) + 3) / 280 * 10, divided in float.
  sendMouse(*b.graph, QEvent::MouseButtonPress, r.topLeft());
  EXPECT_EQ(b.graph->editTag(), 2);
  sendMouse(*b.graph, QEvent::MouseMove, QPoint(136 + 140, 125));  // 5.0
  EXPECT_TRUE(pumpUntil([&] { return b.serverValue(5) == 5; }));
  EXPECT_TRUE(pumpUntil([&] { return diffusion->currentValue() == 5; }));
  sendMouse(*b.graph, QEvent::MouseMove, QPoint(136 + 168, 125));  // 6.0
  EXPECT_TRUE(pumpUntil([&] { return b.serverValue(5) == 6; }));
  sendMouse(*b.graph, QEvent::MouseMove, QPoint(136 + 500, 125));  // beyond the end: 10
  EXPECT_TRUE(pumpUntil([&] { return b.serverValue(5) == 10; }));
  sendMouse(*b.graph, QEvent::MouseButtonRelease, QPoint(136 + 500, 125));
  EXPECT_EQ(b.graph->editTag(), -1);

  // A silent knob writes nothing.
  diffusion->incSilent();
  diffusion->setValue(3);
  diffusion->decSilent();
  b.f->settle();
  EXPECT_EQ(b.serverValue(5), 10);

  // The high-ratio knob is disabled when the right end of the view is at or below its lowest value:
  // a long reverb seen at zoom 0. Its drag writes nothing.
  b.write(1, 69);
  EXPECT_TRUE(pumpUntil([&] { return b.graph->GetParameter(1) == 69; }));
  b.graph->setZoom(0);
  ReverbKnob* high = b.knob(7);
  ASSERT_FALSE(high->IsEnabled());
  const long before = b.serverValue(3);
  const QRect hr = rectOf(high);
  sendMouse(*b.graph, QEvent::MouseButtonPress, hr.topLeft());
  sendMouse(*b.graph, QEvent::MouseMove, hr.topLeft() - QPoint(60, 0));
  high->setValue(before == 0 ? 5 : 1);
  sendMouse(*b.graph, QEvent::MouseButtonRelease, hr.topLeft() - QPoint(60, 0));
  b.f->settle();
  EXPECT_EQ(b.serverValue(3), before);
}

TEST(ReverbGraphBound, ResetsAndUpdatesOffTheGuiThread)
{
  BoundGraph b(kEditedUnit);
  ReverbKnob* room = b.knob(6);
  const long def = b.s().getIndParamDefault(kEffect, kEffectParam1 + 5, b.unit);
  for (int op : {1, 4}) {
    b.write(6, def == 3 ? 4 : 3);
    EXPECT_TRUE(pumpUntil([&] { return b.serverValue(6) != def; }));
    room->process(nullptr, op, 0);
    EXPECT_TRUE(pumpUntil([&] { return b.serverValue(6) == def; })) << op;
  }

  // Off the GUI thread a knob only asks for an update; the value arrives on the GUI thread.
  b.f->settle();
  pumpUntil([&] { return room->currentValue() == int(def); });
  // Changed in the model behind the server's back: no delivery.
  b.s().elements()[kEffect]->SetIndParamCore(quint32(b.unit), kEffectParam1 + 5, 7);
  ASSERT_EQ(b.serverValue(6), 7);
  std::thread other([&] { room->process(nullptr, 0, 0); });
  other.join();
  EXPECT_EQ(room->currentValue(), int(def));
  EXPECT_TRUE(pumpUntil([&] { return room->currentValue() == 7; }));
  EXPECT_EQ(b.graph->GetParameter(6), 7);
}
