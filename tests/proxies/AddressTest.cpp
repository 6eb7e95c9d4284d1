// Symbolic addresses bound to channels: which element, parameter, channel and library base a bound
// object takes, whether it is connected and registered, and whether its widget shows.
#include "ProxyFixtures.h"

#include "KernelLayer/observers/ObserverProxy.h"

#include <gtest/gtest.h>

namespace {

constexpr int kAny = -9999;  // the field is not looked at (nothing bound)

struct AddressCase {
  const char* address;
  int channel;  // binding channel
  const char* element;  // expected element name, null: unresolved (nothing bound)
  const char* value;  // value name used to find the expected library base and element index
  int param;  // expected parameter index
  int memChannel;  // expected element channel
  bool connected;
  bool visible;
};

const char* const kEQ =
    "FEkInputEQ/kEQHiF;08FEkBusEQ/kEQHiF;0CFEkAUXEQ/kEQHiF;08FEkMatrixEQ/kEQHiF;02FEkStereoEQ/kEQHiF";
const char* const kPan = "FE;08FE;0CFE;0800=kBusToMatrixPan";
const char* const kLevel = "FE;08FE;0CFE;0805@kBusToMatrix";
const char* const kOn = "FE;08FE;0CFE;0805^kBusToMatrix";
const char* const kFaders =
    "FEkInputFader;08FEkBusFader;0CFEkAUXFader;08FEkMatrixFader;02FEkStereoFader;60FE#kRemote/kRemoteFader1";
const char* const kBalance = "FE;08FE;0CFE;08FEkMatrixBalance/kBalance;02FEkStereoBalance/kBalance";
// Eight segments of one channel each, then a ninth that would hold channel 48.
const char* const kNine = "FE;01FE;01FE;01FE;01FE;01FE;01FE;01FE;01FE;01FEkBusEQ/kEQHiF";

const AddressCase kCases[] = {
    {"00kEffect/kEffectMix", 5, "kEffect", "kEffectMix", 48, 0, true, true},
    {"00kEffect/kEffectMix", 200, "kEffect", "kEffectMix", 48, 0, true, true},
    {"FEkInputChannelOn", 5, "kInputChannelOn", nullptr, 0, 5, true, true},
    {kEQ, 0, "kInputEQ", "kEQHiF", 12, 0, true, true},
    {kEQ, 39, "kInputEQ", "kEQHiF", 12, 39, true, true},
    {kEQ, 43, "kBusEQ", "kEQHiF", 12, 3, true, true},
    {kEQ, 59, "kAUXEQ", "kEQHiF", 12, 11, true, true},
    {kEQ, 69, "kStereoEQ", "kEQHiF", 12, 1, true, true},
    {kEQ, 70, nullptr, nullptr, kAny, kAny, false, false},
    {kPan, 59, nullptr, nullptr, kAny, kAny, false, false},
    {kPan, 60, "kBusToMatrixPan", nullptr, 0, 0, true, true},
    {kPan, 63, "kBusToMatrixPan", nullptr, 1, 0, true, true},
    {kPan, 68, "kBusToMatrixPan", nullptr, 4, 0, true, true},
    {kPan, 75, "kBusToMatrixPan", nullptr, 7, 0, true, true},
    {kPan, 76, nullptr, nullptr, kAny, kAny, false, false},
    {kLevel, 60, "kBusToMatrix", nullptr, 1, 5, true, true},
    {kLevel, 67, "kBusToMatrix", nullptr, 15, 5, true, true},
    {kOn, 61, "kBusToMatrix", nullptr, 2, 5, true, true},
    {kOn, 68, nullptr, nullptr, kAny, kAny, false, false},
    {"FE;FDFEkBusEQ/kEQHiF", 55, "kBusEQ", "kEQHiF", 12, 15, true, true},
    {"FE;FDFEkBusEQ/kEQHiF", 56, nullptr, nullptr, kAny, kAny, false, false},
    {kFaders, 43, "kBusFader", nullptr, 0, 3, true, true},
    {kFaders, 70, "kRemote", "kRemoteFader1", 24, 0, true, true},
    {kFaders, 90, "kRemote", "kRemoteFader1", 28, 2, true, true},
    {kFaders, 165, "kRemote", "kRemoteFader1", 24 + 15, 6, true, true},
    {kFaders, 166, nullptr, nullptr, kAny, kAny, false, false},
    {kBalance, 60, "kMatrixBalance", "kBalance", 0, 1, true, true},
    {kBalance, 61, "kMatrixBalance", "kBalance", 0, 1, true, true},
    {kBalance, 62, "kMatrixBalance", "kBalance", 0, 3, true, true},
    {kBalance, 63, "kMatrixBalance", "kBalance", 0, 3, true, true},
    {kBalance, 68, "kStereoBalance", "kBalance", 0, 1, true, true},
    {kBalance, 69, "kStereoBalance", "kBalance", 0, 1, true, true},
    {"38kInputFader", 3, "kInputFader", nullptr, 0, 0, true, true},
    {"7CkBackupKeySelect/kKeySelectLayer", 3, "kBackupKeySelect", "kKeySelectLayer", 23, 124, true, true},
    // Texts too short to parse: an empty one leaves the widget as it is, one character hides it.
    {"", 3, nullptr, nullptr, kAny, kAny, false, true},
    {"F", 3, nullptr, nullptr, kAny, kAny, false, false},
    {"FE", 3, nullptr, nullptr, kAny, kAny, false, false},
    {"00", 3, nullptr, nullptr, kAny, kAny, false, false},
    // Names that do not resolve bind nothing, whatever the channel code.
    {"05kNoSuchElement", 3, nullptr, nullptr, kAny, kAny, false, false},
    {"05kInputFader/kNoSuchValue", 3, nullptr, nullptr, kAny, kAny, false, false},
    {"FEkNoSuchElement", 3, nullptr, nullptr, kAny, kAny, false, false},
    // Lower-case digits read as upper-case; any other character where a digit belongs leaves the
    // range unresolved.
    {"fekInputChannelOn", 5, "kInputChannelOn", nullptr, 0, 5, true, true},
    {"FEkInputEQ/kEQHiF;08fekBusEQ/kEQHiF", 43, "kBusEQ", "kEQHiF", 12, 3, true, true},
    {"0akInputFader", 1, "kInputFader", nullptr, 0, 10, true, true},
    {"GEkInputChannelOn", 5, nullptr, nullptr, kAny, kAny, false, false},
    {"0GkInputFader", 5, nullptr, nullptr, kAny, kAny, false, false},
    {"FEkInputEQ/kEQHiF;0XFEkBusEQ/kEQHiF", 43, nullptr, nullptr, kAny, kAny, false, false},
    {"FEkInputEQ/kEQHiF;0XFEkBusEQ/kEQHiF", 3, "kInputEQ", "kEQHiF", 12, 3, true, true},
    {"FEkInputEQ/kEQHiF;08F-kBusEQ/kEQHiF", 43, nullptr, nullptr, kAny, kAny, false, false},
    // Cut-off segments end the address.
    {"FEkInputEQ/kEQHiF;0", 3, "kInputEQ", "kEQHiF", 12, 3, true, true},
    {"FEkInputEQ/kEQHiF;08F", 3, "kInputEQ", "kEQHiF", 12, 3, true, true},
    {"FEkInputEQ/kEQHiF;08FE", 43, nullptr, nullptr, kAny, kAny, false, false},
    // No segment beyond the eighth is kept.
    {kNine, 47, nullptr, nullptr, kAny, kAny, false, false},
    {kNine, 48, nullptr, nullptr, kAny, kAny, false, false},
    // A third name is read and ignored.
    {"FEkInputEQ/kEQHiF/kIgnored;08FEkBusEQ/kEQHiF", 43, "kBusEQ", "kEQHiF", 12, 3, true, true},
};

TEST(Address, TableOfAddressesAndChannels)
{
  ProxyFixture f;
  for (const AddressCase& c : kCases) {
    SCOPED_TRACE(testing::Message() << '"' << c.address << "\" at " << c.channel);
    QWidget window;
    auto* w = new TestBoundWidget(&window);
    w->setProperty("namedAddress", QString::fromLatin1(c.address));
    EXPECT_EQ(w->namedAddress(), QString::fromLatin1(c.address));
    window.show();
    f.s().assignServerChannel(&window, c.channel);
    EXPECT_EQ(w->connected(), c.connected);
    EXPECT_EQ(w->isVisible(), c.visible);
    EXPECT_EQ(w->memAPIReady(), c.element != nullptr);
    if (c.element) {
      NS_LookupUtility::element_s expected{};
      ASSERT_TRUE(NS_LookupUtility::lookup(expected, c.element, c.value));
      EXPECT_EQ(w->mem_element(), expected.elementIndex);
      EXPECT_EQ(w->mem_library(), expected.libraryBase);
      EXPECT_EQ(w->mem_index(), c.param);
      EXPECT_EQ(w->mem_channel(), c.memChannel);
      TObserverProxy* relay = f.s().findObserver(w->uniqueKey());
      ASSERT_NE(relay, nullptr);
      EXPECT_EQ(relay->attachedCount(), 1);
    }
    // Unbound or not, the widget is refreshed once and writes nothing.
    EXPECT_EQ(w->writes.load(), 0);
    delete w;
  }
  EXPECT_TRUE(f.settle());
  EXPECT_EQ(f.transport->count(), 0);
}

TEST(Address, UnresolvedNamesRegisterNoKey)
{
  ProxyFixture f;
  for (const char* address : {"05kNoSuchElement", "00", "FEkNoSuchElement", "GEkInputChannelOn"}) {
    SCOPED_TRACE(address);
    TestBoundWidget w;
    w.setNamedAddress(QString::fromLatin1(address));
    f.s().assignServerChannel(&w, 5);
    EXPECT_FALSE(w.connected());
    // Library base 0, element index 0: no key of element 0 either.
    for (int ch : {0, 5}) {
      TObserverProxy* relay = f.s().findObserver(TServerValues::buildUniqueKey(0, 0, quint32(ch)));
      EXPECT_TRUE(relay == nullptr || relay->attachedCount() == 0);
    }
  }
}

TEST(Address, ChannelAtTheElementsChannelCountUnbinds)
{
  ProxyFixture f;
  const int count = int(f.s().getNumChannels(kElInputChannelOn));
  ASSERT_GT(count, 5);
  QWidget window;
  auto* w = new TestBoundWidget(&window);
  w->setNamedAddress(QStringLiteral("FEkInputChannelOn"));
  window.show();
  f.s().assignServerChannel(&window, 5);
  const quint32 key5 = TServerValues::buildUniqueKey(kElInputChannelOn, 0, 5);
  EXPECT_EQ(w->uniqueKey(), key5);
  ASSERT_NE(f.s().findObserver(key5), nullptr);
  EXPECT_EQ(f.s().findObserver(key5)->attachedCount(), 1);
  // The only range covers exactly the element's channels.
  EXPECT_EQ(w->ranges()[0].count, count);
  f.s().assignServerChannel(&window, count - 1);
  EXPECT_TRUE(w->connected());
  EXPECT_EQ(w->mem_channel(), count - 1);
  EXPECT_EQ(f.s().findObserver(key5)->attachedCount(), 0);
  f.s().assignServerChannel(&window, count);
  EXPECT_FALSE(w->connected());
  EXPECT_FALSE(w->isVisible());
  EXPECT_FALSE(w->memAPIReady());
  TObserverProxy* last = f.s().findObserver(TServerValues::buildUniqueKey(kElInputChannelOn, 0, quint32(count - 1)));
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->attachedCount(), 0);
}

TEST(Address, ReparsingRestoresTheBindingChannelCode)
{
  ProxyFixture f;
  TestBoundWidget w;
  w.setNamedAddress(QString::fromLatin1(kEQ));
  ASSERT_EQ(w.rangeCount(), 5);
  const TOptionalAddrs* table = w.ranges();
  EXPECT_EQ(w.mem_channel(), -2);
  f.s().assignServerChannel(&w, 43);
  EXPECT_EQ(w.mem_channel(), 3);
  w.parseSymbolicAddress();
  EXPECT_EQ(w.mem_channel(), -2);
  EXPECT_EQ(w.ranges(), table);
  EXPECT_EQ(w.rangeCount(), 5);
}

TEST(Address, RangeTableOfTheGrammar)
{
  TestBoundWidget w;
  NS_LookupUtility::AddRef();
  w.setNamedAddress(QString::fromLatin1(kFaders));
  ASSERT_EQ(w.rangeCount(), 6);
  const TOptionalAddrs* r = w.ranges();
  // Each range starts where the previous one ended; "#" keeps -1000 - v.
  const int starts[] = {0, 40, 48, 60, 68, 70};
  const int counts[] = {40, 8, 12, 8, 2, 96};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(r[i].start, starts[i]);
    EXPECT_EQ(r[i].count, counts[i]);
    EXPECT_EQ(r[i].channelCode, -2);
    EXPECT_NE(r[i].library, 0);
  }
  EXPECT_EQ(r[5].paramCode, -1000 - 24);
  // "=" doubles its count.
  w.setNamedAddress(QString::fromLatin1(kPan));
  ASSERT_EQ(w.rangeCount(), 4);
  EXPECT_EQ(w.ranges()[3].start, 60);
  EXPECT_EQ(w.ranges()[3].count, 16);
  EXPECT_EQ(w.ranges()[3].paramCode, -2);
  w.setNamedAddress(QString::fromLatin1(kNine));
  EXPECT_EQ(w.rangeCount(), 1 + TMemProxy::kMaxSegments);
  // Absolute channel 56: range start 56, channel 0.
  w.setNamedAddress(QStringLiteral("38kInputFader"));
  EXPECT_EQ(w.mem_rangeStart(), 56);
  EXPECT_EQ(w.mem_channel(), 0);
  EXPECT_EQ(w.mem_absCh(), 56);
  NS_LookupUtility::Release();
}

// Whether the last parse took the whole address: a range that gives no names binds nothing by design
// and is whole; a channel code, count or name that is none, a text that ends inside a range and a
// ninth further range are not.
TEST(Address, TheParseSaysWhetherItTookTheWholeAddress)
{
  ProxyFixture f;
  struct {
    const char* address;
    TMemProxy::EAddressParse parse;
  } cases[] = {
      {"", TMemProxy::kAddressWhole},
      {kEQ, TMemProxy::kAddressWhole},
      {kPan, TMemProxy::kAddressWhole},
      {kFaders, TMemProxy::kAddressWhole},
      {kBalance, TMemProxy::kAddressWhole},
      {"FE;08FE;0CFE", TMemProxy::kAddressWhole},
      {"F", TMemProxy::kAddressCutShort},
      {"FEkInputEQ/kEQHiF;0", TMemProxy::kAddressCutShort},
      {"FEkInputEQ/kEQHiF;08", TMemProxy::kAddressCutShort},
      {"FEkNoSuchElement/kEQHiF", TMemProxy::kAddressUnresolved},
      {"FEkInputEQ/kNoSuchValue", TMemProxy::kAddressUnresolved},
      {"FEkInputEQ/", TMemProxy::kAddressUnresolved},
      {"XYkInputEQ/kEQHiF", TMemProxy::kAddressUnresolved},
      {"FE;08FEkBusEQ/kEQHiF;OCFE", TMemProxy::kAddressUnresolved},
      {"FE;08FEkBusEQ/kEQHiF;0CFEkNoSuch", TMemProxy::kAddressUnresolved},
      {kNine, TMemProxy::kAddressTooManyRanges},
  };
  for (const auto& c : cases) {
    TestBoundWidget w;
    w.setNamedAddress(QString::fromLatin1(c.address));
    EXPECT_EQ(w.addressParse(), c.parse) << c.address;
    // The text changes: the new one is parsed afresh.
    w.setNamedAddress(QString::fromLatin1(kEQ));
    EXPECT_EQ(w.addressParse(), TMemProxy::kAddressWhole) << c.address;
  }
}

}  // namespace
