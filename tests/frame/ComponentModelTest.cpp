// Reference counting and aggregation through the outer component and every inner component.
#include "FrameFixtures.h"

#include "PlixPluginWrapper/CompIMPEventFilter.h"
#include "PlixPluginWrapper/CompIMPNotificationSink.h"
#include "PlixPluginWrapper/CompIMPServices.h"
#include "PlixPluginWrapper/CompIPersistStream.h"
#include "PlixPluginWrapper/CompIPropertyPage.h"
#include "PlixPluginWrapper/CompISpecifyPropertyPages.h"
#include "PlixPluginWrapper/ComponentBase.h"
#include "PlixPluginWrapper/TCOMPtr.h"
#include "platform/com/ComMemory.h"

#include <gtest/gtest.h>

namespace {

// One interface that the outer component hands out through an inner object. The name also becomes
// the suffix of the generated test name, so it must be unique and made of letters, digits or
// underscores.
struct InnerCase {
  const char* name;
  CFUUIDBytes iid;
};

const InnerCase kInnerInterfaces[] = {
    {"IMPServices", IID_IMPServices},
    {"IMPEventFilter", IID_IMPEventFilter},
    {"IPersistStream", IID_IPersistStream},
    {"IMPNotificationSink", IID_IMPNotificationSink},
    {"ISpecifyPropertyPages", IID_ISpecifyPropertyPages},
};

// Gives each test an outer component with one reference and demands that reference back as the
// last one. A test that leaks or over-releases therefore fails in TearDown even if its own checks
// pass.
class ComponentModelTest : public ::testing::TestWithParam<InnerCase> {
protected:
  void SetUp() override
  {
    outer = createOuter();
    ASSERT_NE(outer, nullptr);
  }
  void TearDown() override
  {
    // TearDown still runs when the assertion in SetUp fails, so outer may be null here.
    if (outer) {
      EXPECT_EQ(outer->Release(), 0u);
    }
  }
  long outerCount() { return usageCounter(static_cast<IMPInitialise*>(outer)); }

  CompIMPInitialise* outer = nullptr;
};

}  // namespace

// Follows the outer count through the whole test: 1 at the start, 2 with the inner, 3 after
// AddRef, back to 2, 3 with the queried IUnknown, 2 again, and 1 once the inner is released. The
// inner's own count stays at 1, since its references are passed on to the outer.
TEST_P(ComponentModelTest, InnerInterfaceSharesTheOuterCount)
{
  const InnerCase c = GetParam();
  ASSERT_EQ(outerCount(), 1);
  IUnknown* inner = queryAs<IUnknown>(static_cast<IMPInitialise*>(outer), c.iid);
  ASSERT_NE(inner, nullptr) << c.name;
  EXPECT_EQ(outerCount(), 2) << c.name;
  auto* component = dynamic_cast<CComponentObject*>(inner);
  ASSERT_NE(component, nullptr);
  EXPECT_EQ(component->InterfaceObject()->refCount, 1) << "the inner's own count stays 1";

  // AddRef through the inner raises the outer's count only.
  EXPECT_EQ(inner->AddRef(), 3u);
  EXPECT_EQ(component->InterfaceObject()->refCount, 1);
  EXPECT_EQ(inner->Release(), 2u);

  // IUnknown through the inner gives the outer itself.
  IUnknown* unknown = queryAs<IUnknown>(inner, IID_IUnknown);
  // COM identity rests on equal IUnknown pointers, so a query through any inner must give the
  // outer's address, not the inner's.
  EXPECT_EQ(unknown, static_cast<IUnknown*>(static_cast<IMPInitialise*>(outer)));
  EXPECT_EQ(outerCount(), 3);
  unknown->Release();

  // Every inner interface is reachable from every other one.
  for (const InnerCase& other : kInnerInterfaces) {
    // The list includes the interface under test, so querying it for itself is covered too. Each
    // query brings the count to 3 and the release must bring it back to 2.
    IUnknown* o = queryAs<IUnknown>(inner, other.iid);
    ASSERT_NE(o, nullptr) << c.name << " -> " << other.name;
    EXPECT_EQ(o->Release(), 2u);
  }
  // An unknown interface: E_NOINTERFACE and null.
  void* none = reinterpret_cast<void*>(0x1);
  // The pointer starts out non-null so that the null check proves the failed call wrote to it. The
  // final release returning 1 shows that the failure took no reference.
  EXPECT_EQ(inner->QueryInterface(IID_IPropertyPage, &none), E_NOINTERFACE);
  EXPECT_EQ(none, nullptr);
  EXPECT_EQ(inner->Release(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Inner, ComponentModelTest, ::testing::ValuesIn(kInnerInterfaces),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ComponentModel, OuterAnswersItsOwnAndUnknownInterfaces)
{
  CompIMPInitialise* outer = createOuter();
  IMPInitialise* self = outer;
  IUnknown* unknown = queryAs<IUnknown>(self, IID_IUnknown);
  EXPECT_EQ(unknown, static_cast<IUnknown*>(self));
  IUnknown* again = queryAs<IUnknown>(self, IID_IMPInitialise);
  EXPECT_EQ(again, static_cast<IUnknown*>(self));
  // One reference from creation and one for each successful query. The two failed queries below
  // must add none, or the last release would not reach 0.
  EXPECT_EQ(usageCounter(self), 3);
  void* none = nullptr;
  EXPECT_EQ(self->QueryInterface(IID_IPropertyPage, &none), E_NOINTERFACE);
  EXPECT_EQ(none, nullptr);
  EXPECT_EQ(self->QueryInterface(IID_IMPClientServices, &none), E_NOINTERFACE);
  again->Release();
  unknown->Release();
  EXPECT_EQ(self->Release(), 0u);
}

TEST(ComponentModel, ReleasingTheOuterDeletesEverythingOnce)
{
  CAppServer* server = CAppServer::Instance();
  // Read before the outer exists, so the later counts are differences and don't depend on what
  // other tests hold.
  const qint32 uses = server->usageCount();
  const long before = InterlockedExchangeAdd(&g_cComponents, 0);
  CompIMPInitialise* outer = createOuter();
  // The outer counts as one component, whatever number of inner objects it carries.
  EXPECT_EQ(InterlockedExchangeAdd(&g_cComponents, 0), before + 1);
  EXPECT_EQ(server->usageCount(), uses + 1) << "the framework holds the application server";
  EXPECT_EQ(static_cast<IMPInitialise*>(outer)->Release(), 0u);
  // Back to exactly the starting value: a missed deletion would leave it higher, a double one
  // lower.
  EXPECT_EQ(InterlockedExchangeAdd(&g_cComponents, 0), before);
  EXPECT_EQ(server->usageCount(), uses);
  // Pairs with the Instance call at the top.
  server->release();
}

// The editor page is a component of its own, not part of the outer's aggregate, so it must refuse
// all the inner interfaces. The closing releases, 1 then 0, show that the refusals left its count
// alone.
TEST(ComponentModel, EditorPageAnswersItsInterfacesOnly)
{
  IUnknown* page = createByType(IID_IPropertyPage);
  ASSERT_NE(dynamic_cast<CompIPropertyPage*>(page), nullptr);
  IUnknown* p = queryAs<IUnknown>(page, IID_IPropertyPage);
  EXPECT_EQ(p, page);
  EXPECT_EQ(usageCounter(page), 2);
  for (const InnerCase& c : kInnerInterfaces) {
    void* none = nullptr;
    EXPECT_EQ(page->QueryInterface(c.iid, &none), E_NOINTERFACE) << c.name;
  }
  EXPECT_EQ(p->Release(), 1u);
  EXPECT_EQ(page->Release(), 0u);
}

TEST(ComponentModel, FactoryMakesTheTwoTypesOnly)
{
  const long before = InterlockedExchangeAdd(&g_cComponents, 0);
  IUnknown* page = createByType(IID_IPropertyPage);
  IUnknown* outer = createByType(IID_IMPInitialise);
  EXPECT_NE(dynamic_cast<CompIPropertyPage*>(page), nullptr);
  EXPECT_NE(dynamic_cast<CompIMPInitialise*>(outer), nullptr);
  EXPECT_EQ(usageCounter(page), 1);
  EXPECT_EQ(usageCounter(outer), 1);
  EXPECT_EQ(InterlockedExchangeAdd(&g_cComponents, 0), before + 2);
  // An interface the outer can answer is still not a type the factory can make, and neither is the
  // class id of the outer itself.
  for (const CFUUIDBytes& other : {IID_IUnknown, IID_IPersistStream, IID_IMPServices, kCompIMPInitialiseGuid}) {
    EXPECT_EQ(createByType(other), nullptr);
  }
  EXPECT_EQ(MyFactoryFunction(kCFAllocatorDefault, nullptr), nullptr);
  CFUUIDRef type = CFUUIDCreateFromUUIDBytes(kCFAllocatorDefault, IID_IPropertyPage);
  // The loader entry returns a bare pointer, which has to become IUnknown before dynamic_cast can
  // look at the real class. The caller owns the type id and frees it right after the call.
  auto* second = static_cast<IUnknown*>(MacLoaderFactory(kCFAllocatorDefault, type));
  CFRelease(type);
  EXPECT_NE(dynamic_cast<CompIPropertyPage*>(second), nullptr);
  second->Release();
  page->Release();
  outer->Release();
  EXPECT_EQ(InterlockedExchangeAdd(&g_cComponents, 0), before);
}

TEST(ComponentModel, SmartPointerAndCounters)
{
  long value = 0;
  EXPECT_EQ(InterlockedIncrement(&value), 1);
  EXPECT_EQ(InterlockedDecrement(&value), 0);
  // Returns the value after the addition, 0 + 5 = 5, whereas the Windows function of this name
  // returns the one before. Adding 0 makes it a plain read, which is how the tests look at
  // g_cComponents.
  EXPECT_EQ(InterlockedExchangeAdd(&value, 5), 5);
  EXPECT_EQ(InterlockedExchangeAdd(&value, 0), 5);

  CompIMPInitialise* outer = createOuter();
  IMPInitialise* self = outer;
  {
    TCOMPtr<IMPInitialise> held(self);
    EXPECT_EQ(usageCounter(self), 2);
    held = self;  // the same pointer changes no count
    EXPECT_EQ(usageCounter(self), 2);
    TCOMPtr<IMPInitialise> copy(held);
    EXPECT_EQ(usageCounter(self), 3);
    copy = nullptr;
    EXPECT_EQ(usageCounter(self), 2);
    // unknown() lends the pointer without a reference: the count is 3 after the query below, not
    // 4, so raw must not be released.
    IUnknown* raw = held.unknown();
    EXPECT_EQ(raw, static_cast<IUnknown*>(self));
    TCOMPtr<IUnknown> queried;
    // queryPlace lets the query store its reference directly in the smart pointer, which then owns
    // it. Leaving the block drops held and queried, taking the count from 3 to 1.
    ASSERT_EQ(self->QueryInterface(IID_IUnknown, queried.queryPlace()), S_OK);
    EXPECT_EQ(usageCounter(self), 3);
  }
  EXPECT_EQ(usageCounter(self), 1);
  IMPInitialise* p = self;
  // Gives up the test's own reference through p, so self is not used after this.
  safe_release1(p);
  EXPECT_EQ(p, nullptr);
  EXPECT_EQ(usageCounter(nullptr), 0);
}

TEST(ComponentModel, HelpersOfTheModel)
{
  CFUUIDBytes id{};
  EXPECT_EQ(CoCreateGuid(nullptr), E_FAIL);
  EXPECT_EQ(CoCreateGuid(&id), S_OK);
  EXPECT_FALSE(Guid2QUuid(id).isNull());
  // Bytes follow the text form from left to right.
  const QUuid classId = Guid2QUuid(CompIMPInitialise::guid);
  // byte0 is the first pair of digits in the text, 5F, and byte15 the last, 2D. No group is
  // byte-swapped, and the conversion back must give the same id.
  EXPECT_EQ(classId.toString(QUuid::WithBraces).toUpper(), QStringLiteral("{5FB02540-EFAD-4E9B-8FA6-F4CF4E184A2D}"));
  EXPECT_TRUE(IsEqualIID(QUuid2Guid(classId), CompIMPInitialise::guid));
  EXPECT_EQ(CompIMPInitialise::guid.byte0, 0x5F);
  EXPECT_EQ(CompIMPInitialise::guid.byte15, 0x2D);

  unsigned short* text = CreateOLEString(QStringLiteral("All;Current"));
  ASSERT_NE(text, nullptr);
  // Counts characters without the terminator: 3 + 1 + 7 = 11.
  EXPECT_EQ(wideStrLen(text), 11);
  EXPECT_EQ(fromOLEString(text), QStringLiteral("All;Current"));
  unsigned short* copy = CreateOLEString(text);
  EXPECT_EQ(fromOLEString(copy), QStringLiteral("All;Current"));
  // A null source still yields an allocated string holding just the terminator, so the caller
  // frees it like the others.
  unsigned short* empty = CreateOLEString(static_cast<const unsigned short*>(nullptr));
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty[0], 0);
  EXPECT_EQ(wideStrLen(nullptr), 0);
  CoTaskMemFree(text);
  CoTaskMemFree(copy);
  CoTaskMemFree(empty);
}
