// The steps every bound widget's process shares: the decoding of the operation, the hop to the
// GUI thread, the range the value is held to, and an operation no widget knows.
#include "Widgets/CAux.h"
#include "Widgets/CDial.h"
#include "Widgets/COnOffButton.h"
#include "Widgets/CTextSlider.h"

#include "BoundWidgetFixtures.h"
#include "KernelLayer/proxies/MemOperation.h"
#include "KernelLayer/proxies/ParamInfo.h"
#include "proxies/ProxyFixtures.h"

#include <QByteArray>
#include <QDataStream>

#include <functional>
#include <memory>
#include <thread>

namespace {

// Codes 0 to 4 are the known ones, with -1 and 5 probing just outside. For 2 and 3 the data comes
// out of stream() and bytes() is null. The others do the reverse, the unknown codes included, so a
// non-null bytes() does not prove that the code is known.
TEST(MemOperation, OnlyPasteAndCopyCarryAStreamAndOnlyTheOthersBytes)
{
  const UINT8 data[4] = {1, 2, 3, 4};
  struct Case {
    int code;
    bool known;
    bool stream;
  };
  const Case cases[] = {{-1, false, false}, {0, true, false}, {1, true, false},  {2, true, true},
                        {3, true, true},    {4, true, false}, {5, false, false}, {1000, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const TMemOperation op(data, c.code, 7);
    EXPECT_EQ(op.code(), c.code);
    EXPECT_EQ(op.flags(), 7u);
    EXPECT_EQ(op.known(), c.known);
    EXPECT_EQ(op.stream(), c.stream ? reinterpret_cast<const void*>(data) : nullptr);
    EXPECT_EQ(op.bytes(), c.stream ? nullptr : data);
    // Without data both accessors are null whatever the code: code 2 gives a null stream here
    // although it gave the data's address above.
    const TMemOperation none(nullptr, c.code);
    EXPECT_EQ(none.stream(), nullptr);
    EXPECT_EQ(none.bytes(), nullptr);
  }
}

// One kind of bound widget on the input fader (0..1023): how it is made and what it shows.
struct TSliderKind {
  const char* name;
  std::function<QWidget*(QWidget*)> make;
  std::function<int(QWidget*)> shown;
};

const TSliderKind kSliderKinds[] = {
    {"text slider", [](QWidget* parent) { return new CTextSlider(parent, "field"); },
     [](QWidget* w) { return static_cast<CTextSlider*>(w)->value(); }},
    {"dial", [](QWidget* parent) { return new CDial(parent, "knob"); },
     [](QWidget* w) { return static_cast<CDial*>(w)->value(); }},
    {"aux bar", [](QWidget* parent) { return new CAux(parent, "send"); },
     [](QWidget* w) { return static_cast<CAux*>(w)->value(); }},
};

// Runs the check with a widget of every kind, bound in its window to the input fader of channel 1.
void forEachBoundSlider(ProxyFixture& f, const std::function<void(const TSliderKind&, QWidget*, TMemProxy*)>& check)
{
  // Each kind gets its own window, which deletes the widget at the end of its turn. The server in
  // the fixture is shared, so a value left by one kind is what the next one starts from.
  for (const TSliderKind& kind : kSliderKinds) {
    SCOPED_TRACE(kind.name);
    QWidget window;
    QWidget* w = kind.make(&window);
    auto* proxy = dynamic_cast<TMemProxy*>(w);
    proxy->setNamedAddress(QStringLiteral("FEkInputFader"));
    f.s().assignServerChannel(&window, 1);
    // A failure here returns from this helper only: the remaining kinds are skipped, while the
    // calling test carries on after the call.
    ASSERT_TRUE(proxy->connected());
    check(kind, w, proxy);
  }
}

// One copied record of parameter 0 of the element, as a paste reads it.
QByteArray recordOf(int element, long value)
{
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  TParamInfo{.elementIndex = qint16(element), .libraryBase = 1, .channel = 1, .value = qint32(value)}.write(out);
  return bytes;
}

TEST(ProcessSteps, OffTheGuiThreadOneUpdateIsPostedAndNothingIsTouched)
{
  ProxyFixture f;
  forEachBoundSlider(f, [&](const TSliderKind& kind, QWidget* w, TMemProxy* proxy) {
    const int before = kind.shown(w);
    // The new value must differ from the one shown, or an update would prove nothing. A widget
    // already showing 300, as one may after the previous kind's turn, gets 301.
    const long changed = before == 300 ? 301 : 300;
    // The value changes behind the widget's back, then updates come from a worker thread.
    proxy->disconnectMemAPI();
    // Written only after the disconnect, so that the widget keeps showing the old value until an
    // update makes it read the model.
    f.s().setIndParamAndDirty(kElInputFader, 0, 1, changed, TServerValues::dirtyAllFlags());
    EXPECT_TRUE(f.settle());
    std::thread worker([&] {
      // All four calls pass null data, even code 2, which otherwise carries a stream.
      for (int op : {0, 0, 1, 2})
        proxy->process(nullptr, op, 0);
    });
    // The event loop does not run between the join and the checks below, so the posted update is
    // still waiting when it is counted.
    worker.join();
    EXPECT_EQ(proxy->pendingEvents(), 1) << "coalesced into one update";
    EXPECT_EQ(kind.shown(w), before) << "nothing touched off the GUI thread";
    EXPECT_EQ(f.s().getIndParam(kElInputFader, 0, 1), changed) << "nor written";
    ASSERT_TRUE(pumpUntil([&] { return proxy->pendingEvents() == 0; }));
    EXPECT_EQ(kind.shown(w), changed) << "the update re-reads the model on the GUI thread";
    EXPECT_EQ(f.s().getIndParam(kElInputFader, 0, 1), changed);
  });
}

TEST(ProcessSteps, APastedValueOutsideTheRangeIsHeldToIt)
{
  ProxyFixture f;
  forEachBoundSlider(f, [&](const TSliderKind& kind, QWidget* w, TMemProxy* proxy) {
    ASSERT_EQ(f.s().getIndParamMax(kElInputFader, 0, 1), 1023);
    // 5000 is held to 1023 and -40 to 0. In this order each paste also moves the value away from
    // where the previous one left it.
    for (const long pasted : {5000L, -40L}) {
      SCOPED_TRACE(pasted);
      const QByteArray bytes = recordOf(kElInputFader, pasted);
      QDataStream in(bytes);
      proxy->pasteParameters(in, 0);
      const int held = pasted > 0 ? 1023 : 0;
      EXPECT_EQ(kind.shown(w), held);
      EXPECT_EQ(f.s().getIndParam(kElInputFader, 0, 1), held);
    }
  });
}

TEST(ProcessSteps, AnUnknownOperationShowsTheModelAndWritesNothing)
{
  ProxyFixture f;
  forEachBoundSlider(f, [&](const TSliderKind& kind, QWidget* w, TMemProxy* proxy) {
    // The widget is still connected here, so the change reaches it through the event loop. 512
    // differs from the record's 100, which would show up if the record were read.
    f.s().setIndParamAndDirty(kElInputFader, 0, 1, 512, TServerValues::dirtyAllFlags());
    ASSERT_TRUE(pumpUntil([&] { return kind.shown(w) == 512; }));
    // A record in the data of an unknown operation is neither read nor written.
    QByteArray bytes = recordOf(kElInputFader, 100);
    const QByteArray untouched = bytes;
    for (int op : {-1, 5, 99}) {
      SCOPED_TRACE(op);
      proxy->process(reinterpret_cast<const UINT8*>(bytes.constData()), op, 0);
      EXPECT_EQ(kind.shown(w), 512);
      EXPECT_EQ(f.s().getIndParam(kElInputFader, 0, 1), 512);
      EXPECT_EQ(bytes, untouched);
    }
  });
}

TEST(ProcessSteps, AButtonWithoutAServerOrAReadyAddressDoesNothingOnAnyThread)
{
  ProxyFixture f;
  QWidget window;
  auto* unbound = new COnOffButton(&window, "unbound");
  auto* unready = new COnOffButton(&window, "unready");
  // This button has a server but its address names no element, whereas the other is given neither.
  unready->setNamedAddress(QStringLiteral("FEkNoSuchElement"));
  f.s().assignServerChannel(unready, 1);
  for (COnOffButton* b : {unbound, unready}) {
    SCOPED_TRACE(b->objectName().toStdString());
    const bool on = b->isOn();
    // The worker goes first: an update it posted would be counted below, as the one in the
    // off-thread test is.
    std::thread worker([&] { b->process(nullptr, 0, 0); });
    worker.join();
    for (int op : {0, 1, 4})
      b->process(nullptr, op, 0);
    EXPECT_EQ(b->pendingEvents(), 0) << "no update is asked for";
    EXPECT_EQ(b->isOn(), on);
  }
}

}  // namespace
