// The results the host sees from the components, for the calls a host can get wrong.
#include "FrameFixtures.h"

#include "KernelLayer/values/ServerValues.h"
#include "PlixPluginWrapper/CompIMPEventFilter.h"
#include "PlixPluginWrapper/CompIMPServices.h"
#include "PlixPluginWrapper/CompIPersistStream.h"
#include "PlixPluginWrapper/CompIPropertyPage.h"
#include "PlixPluginWrapper/CompISpecifyPropertyPages.h"
#include "platform/com/ComMemory.h"
#include "platform/com/IStream.h"

#include <functional>

#include <gtest/gtest.h>

namespace {

// One outer component and one editor page, neither connected.
struct Components {
  // Members are initialised in the order of declaration, so outer must stay ahead of the interface
  // pointers that are queried from it.
  CompIMPInitialise* outer = createOuter();
  // Made on its own by the factory; nothing ties the page to outer until a test calls SetObjects.
  CompIPropertyPage* page = dynamic_cast<CompIPropertyPage*>(createByType(IID_IPropertyPage));
  // Each query adds a reference of its own to the same component. The destructor releases these
  // pointers without testing for null, so every query here has to succeed.
  IPersistStream* persist = queryAs<IPersistStream>(static_cast<IMPInitialise*>(outer), IID_IPersistStream);
  IMPServices* services = queryAs<IMPServices>(static_cast<IMPInitialise*>(outer), IID_IMPServices);
  IMPEventFilter* filter = queryAs<IMPEventFilter>(static_cast<IMPInitialise*>(outer), IID_IMPEventFilter);
  ISpecifyPropertyPages* pages =
      queryAs<ISpecifyPropertyPages>(static_cast<IMPInitialise*>(outer), IID_ISpecifyPropertyPages);
  IMPNotificationSink* sink = queryAs<IMPNotificationSink>(static_cast<IMPInitialise*>(outer), IID_IMPNotificationSink);

  ~Components()
  {
    // The queried references go first and the one from createOuter last, so the component lives
    // until all its interfaces have been given back.
    sink->Release();
    pages->Release();
    filter->Release();
    services->Release();
    persist->Release();
    static_cast<IMPInitialise*>(outer)->Release();
    static_cast<IPropertyPage*>(page)->Release();
  }
};

// One row of the table: the text names the generated test and is printed on failure, and run makes
// the call on components of its own.
struct ResultCase {
  const char* call;
  std::function<HRESULT(Components&)> run;
  HRESULT expected;
};

// Lets the first row pass a usable flags pointer, so that flags are not what is missing there. The
// rows' functions capture nothing and can reach it because it is global.
ULONG g_flags = 0;
// Gives the Activate row a real rectangle, so that the missing owner is what the row tries.
tagRECT g_rect{0, 0, 10, 10};

// clang-format off
const ResultCase kCases[] = {
    {"MPConnect without client", [](Components& c) { return c.outer->MPConnect(nullptr, nullptr, MPINIT_NORMAL, 0, &g_flags); }, E_INVALIDARG},
    {"MPConnect without flags", [](Components& c) {
       // Here a client is present and the last argument, the flags pointer, is null.
       THostClient* client = new THostClient(nullptr);
       const HRESULT hr = c.outer->MPConnect(static_cast<IMPClientServices*>(client), nullptr, MPINIT_NORMAL, 0, nullptr);
       // The result is kept first so that the client can be released before the row returns.
       client->Release();
       return hr;
     }, E_INVALIDARG},
    {"MPDisconnect never connected", [](Components& c) { return c.outer->MPDisconnect(); }, S_OK},
    {"GetClassID null", [](Components& c) { return c.persist->GetClassID(nullptr); }, E_FAIL},
    {"IsDirty without server", [](Components& c) { return c.persist->IsDirty(); }, E_FAIL},
    {"Save null stream", [](Components& c) { return c.persist->Save(nullptr, true); }, E_FAIL},
    {"Load null stream", [](Components& c) { return c.persist->Load(nullptr); }, E_FAIL},
    {"Save without server", [](Components& c) {
       // Unlike the row with a null stream, this one passes a usable stream, so the failure goes
       // with the missing server.
       auto* s = new THostMemoryStream;
       const HRESULT hr = c.persist->Save(s, true);
       s->Release();
       return hr;
     }, E_FAIL},
    {"GetSizeMax null", [](Components& c) { return c.persist->GetSizeMax(nullptr); }, E_FAIL},
    {"GetPages null", [](Components& c) { return c.pages->GetPages(nullptr); }, E_OUTOFMEMORY},
    {"MPSetTimeFormat 8", [](Components& c) { return c.filter->MPSetTimeFormat(_MPTIME_FORMAT(8)); }, E_FAIL},
    {"MPSetTimeFormat 4", [](Components& c) { return c.filter->MPSetTimeFormat(MPTIME_SAMPLES); }, S_OK},
    {"MPSetTimeFormat 1", [](Components& c) { return c.filter->MPSetTimeFormat(MPTIME_TICKS); }, S_OK},
    {"MPOnEvents without server", [](Components& c) { return c.filter->MPOnEvents(nullptr, tagMPQSTATUS{}); }, E_FAIL},
    {"MPTranslateErrorCode null", [](Components& c) { return c.services->MPTranslateErrorCode(-1223, nullptr); }, E_UNEXPECTED},
    {"MPTranslateErrorCode without server", [](Components& c) {
       // A valid place for the text: the result is the same as in the row before, but the cause is
       // another one.
       unsigned short* text = nullptr;
       return c.services->MPTranslateErrorCode(-1223, &text);
     }, E_UNEXPECTED},
    {"MPRecall without server", [](Components& c) { return c.services->MPRecall(true, nullptr, 0); }, E_UNEXPECTED},
    {"MPTerminateRecall without server", [](Components& c) { return c.services->MPTerminateRecall(); }, E_UNEXPECTED},
    {"MPNotify of another message", [](Components& c) { return c.sink->MPNotify(tagMPMSG{}); }, S_FALSE},
    {"SetPageSite null without site", [](Components& c) { return c.page->SetPageSite(nullptr); }, E_UNEXPECTED},
    {"GetPageInfo null", [](Components& c) { return c.page->GetPageInfo(nullptr); }, E_INVALIDARG},
    {"Move null", [](Components& c) { return c.page->Move(nullptr); }, E_FAIL},
    {"Show without main window", [](Components& c) { return c.page->Show(1); }, E_UNEXPECTED},
    {"Activate without owner", [](Components& c) { return c.page->Activate(nullptr, &g_rect, false); }, E_UNEXPECTED},
    {"Help", [](Components& c) { return c.page->Help(nullptr); }, E_NOTIMPL},
    {"TranslateAccelerator without owner", [](Components& c) { return c.page->TranslateAccelerator(nullptr); }, S_FALSE},
    {"IsPageDirty", [](Components& c) { return c.page->IsPageDirty(); }, S_OK},
    {"Apply", [](Components& c) { return c.page->Apply(); }, S_OK},
    {"SetObjects of two", [](Components& c) { return c.page->SetObjects(2, nullptr); }, S_OK},
};
// clang-format on

class ResultCodes : public ::testing::TestWithParam<ResultCase> {};

}  // namespace

TEST_P(ResultCodes, HostSeesTheSystemsCode)
{
  // Fresh components for each row, so that a time format or owner set by one row cannot change the
  // result of the next.
  Components c;
  // Failure codes are negative as HRESULT; as unsigned numbers they are easier to recognise in a
  // failure message.
  EXPECT_EQ(quint32(GetParam().run(c)), quint32(GetParam().expected)) << GetParam().call;
}

// A test name may not contain spaces, so only letters and digits are kept: "MPSetTimeFormat 8"
// becomes MPSetTimeFormat8. Names must be unique within the suite, so two rows must differ in more
// than spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Calls, ResultCodes, ::testing::ValuesIn(kCases), [](const auto& info) {
  std::string name;
  for (const char* p = info.param.call; *p; ++p)
    if (std::isalnum(static_cast<unsigned char>(*p)))
      name += *p;
  return name;
});

// Nothing is connected here, so these are the answers the component gives without a server.
TEST(ResultCodesDetail, ClassIdSizeMaxPagesAndTimeFormats)
{
  Components c;
  CFUUIDBytes id{};
  ASSERT_EQ(c.persist->GetClassID(&id), S_OK);
  EXPECT_EQ(Guid2QUuid(id), QUuid(QStringLiteral("{5FB02540-EFAD-4E9B-8FA6-F4CF4E184A2D}")));
  ULARGE_INTEGER size{};
  ASSERT_EQ(c.persist->GetSizeMax(&size), S_OK);
  // 16777216 is 16 * 1024 * 1024, that is 16 MiB.
  EXPECT_EQ(size.QuadPart, 16777216u);

  tagCAUUID pages{};
  ASSERT_EQ(c.pages->GetPages(&pages), S_OK);
  // Stops the test on a wrong count, because the first element is read next.
  ASSERT_EQ(pages.cElems, 1u);
  EXPECT_EQ(Guid2QUuid(*pages.pElems), QUuid(QStringLiteral("{AA386510-0EFA-4562-9E07-2A3683D49F53}")));
  CoTaskMemFree(pages.pElems);

  _MPTIME_FORMAT first = MPTIME_NONE, second = MPTIME_NONE;
  ULONG mask = 0;
  ASSERT_EQ(c.filter->MPGetSupportedTimeFormats(&first, &second, &mask), S_OK);
  EXPECT_EQ(first, 2);
  EXPECT_EQ(second, 2);
  // 7 is 1 + 2 + 4; the bit for 8 is not set, which fits the row of the table where format 8 is
  // refused.
  EXPECT_EQ(mask, 7u);

  // The start values differ from the expected ones, so each check passes only if the call wrote
  // its output.
  ULONG count = 9, selected = 9, reserved = 9;
  unsigned short* features = nullptr;
  bool offline = true;
  ASSERT_EQ(c.services->MPRecallFeatureSet(&count, &features, &selected, &offline, &reserved), S_OK);
  EXPECT_EQ(count, 1u);
  // The count of 1 goes with a single string, in which a semicolon separates the two names.
  EXPECT_EQ(fromOLEString(features), QStringLiteral("All;Current"));
  EXPECT_EQ(selected, 0u);
  EXPECT_FALSE(offline) << "no server: not reported offline";
  EXPECT_EQ(reserved, 0u);
  CoTaskMemFree(features);
}

TEST(ResultCodesDetail, PageSiteObjectsAndPageInfo)
{
  Components c;
  auto* site = new FakePageSite;
  IPropertyPageSite* pageSite = site;
  EXPECT_EQ(c.page->SetPageSite(pageSite), S_OK);
  // One reference from new and one taken by the page.
  EXPECT_EQ(site->refCount(), 2);
  // While a site is set another one is refused, even the same one; it has to be cleared with null
  // first. Without a site, null is refused too, as the table shows.
  EXPECT_EQ(quint32(c.page->SetPageSite(pageSite)), quint32(E_UNEXPECTED));
  EXPECT_EQ(c.page->pageSite(), pageSite);
  EXPECT_EQ(c.page->SetPageSite(nullptr), S_OK);
  EXPECT_EQ(site->refCount(), 1);
  site->Release();

  IUnknown* objects[] = {static_cast<IMPInitialise*>(c.outer)};
  // Components already holds several references to outer, so the checks compare with this count
  // and not with a fixed number.
  const long before = usageCounter(objects[0]);
  EXPECT_EQ(c.page->SetObjects(1, objects), S_OK);
  EXPECT_EQ(c.page->owner(), c.outer);
  EXPECT_EQ(usageCounter(objects[0]), before + 1);
  // A count of two is answered with S_OK but changes nothing, so a host cannot tell from the
  // result whether the owner was taken.
  EXPECT_EQ(c.page->SetObjects(2, nullptr), S_OK);
  EXPECT_EQ(c.page->owner(), c.outer) << "two objects leave the owner";
  // One object with a null array clears the owner, and the page gives back the reference it took
  // above.
  EXPECT_EQ(c.page->SetObjects(1, nullptr), S_OK);
  EXPECT_EQ(c.page->owner(), nullptr);
  EXPECT_EQ(usageCounter(objects[0]), before);

  tagPROPPAGEINFO info{};
  ASSERT_EQ(c.page->GetPageInfo(&info), S_OK);
  EXPECT_EQ(info.cb, 28u);
  EXPECT_EQ(info.size.cx, 996);
  EXPECT_EQ(info.size.cy, 716);
  EXPECT_EQ(fromOLEString(info.pszTitle), QStringLiteral("Tovra4000"));
  EXPECT_EQ(wideStrLen(info.pszDocString), 0);
  EXPECT_EQ(wideStrLen(info.pszHelpFile), 0);
  EXPECT_EQ(info.dwHelpContext, 0u);
  // Each string is an allocation of its own that the caller must free, the empty ones included.
  CoTaskMemFree(info.pszTitle);
  CoTaskMemFree(info.pszDocString);
  CoTaskMemFree(info.pszHelpFile);
}
