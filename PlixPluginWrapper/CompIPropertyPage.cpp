#include "CompIPropertyPage.h"

#include "BasicMemAPI.h"
#include "CompIMPInitialise.h"
#include "SystemAssert.h"

namespace {
constexpr const char* kAssertSource = "PlixPluginWrapper/CompIPropertyPage";
constexpr int kDefaultWidth = 996;
constexpr int kDefaultHeight = 716;
}  // namespace

CompIPropertyPage::CompIPropertyPage(IUnknown* outer, CFUUIDBytes factory, bool registerWithFactory)
    : TComponent(outer, factory, registerWithFactory)
{
  COMPRINTF("CompIPropertyPage::CompIPropertyPage");
  Init_CompIPropertyPage();
}

CompIPropertyPage::~CompIPropertyPage()
{
  COMPRINTF("CompIPropertyPage::~CompIPropertyPage");
  safe_release1(m_site);
  InterlockedDecrement(&g_cComponents);
}

long CompIPropertyPage::Init_CompIPropertyPage()
{
  m_site = nullptr;
  InterlockedIncrement(&g_cComponents);
  return 0;
}

CompIMPInitialise* CompIPropertyPage::owner() const
{
  return m_owner.get();
}

HRESULT CompIPropertyPage::SetPageSite(IPropertyPageSite* site)
{
  if (site && !m_site) {
    m_site = site;
    m_site->AddRef();
    return S_OK;
  }
  if (!site && m_site) {
    safe_release1(m_site);
    return S_OK;
  }
  return E_UNEXPECTED;
}

HRESULT CompIPropertyPage::Activate(void**, const tagRECT*, bool)
{
  return m_workspace ? S_OK : E_UNEXPECTED;
}

HRESULT CompIPropertyPage::Deactivate()
{
  if (CompIMPInitialise* o = owner(); o && serverValid(o->memapi()))
    o->memapi()->updateUIState();
  removeUI();
  return S_OK;
}

HRESULT CompIPropertyPage::GetPageInfo(tagPROPPAGEINFO* info)
{
  if (!info)
    return E_INVALIDARG;
  info->cb = 28;
  info->size.cx = kDefaultWidth;
  info->size.cy = kDefaultHeight;
  CompIMPInitialise* o = owner();
  SYS_ASSERT(o, "anOwner");
  info->pszTitle = CreateOLEString(QStringLiteral("Tovra4000"));
  info->pszDocString = CreateOLEString(QString());
  info->pszHelpFile = CreateOLEString(QString());
  info->dwHelpContext = 0;
  return S_OK;
}

HRESULT CompIPropertyPage::SetObjects(ULONG count, IUnknown** objects)
{
  if (count > 1)
    return S_OK;
  if (count == 1 && objects)
    m_owner = dynamic_cast<CompIMPInitialise*>(objects[0]);
  else
    m_owner = nullptr;
  return S_OK;
}

HRESULT CompIPropertyPage::Show(unsigned int command)
{
  if (!m_mainWindow)
    return E_UNEXPECTED;
  if (command != 0 && command != 1 && command != 5)
    return E_INVALIDARG;
  m_mainWindow->setVisible(command != 0);
  return S_OK;
}

HRESULT CompIPropertyPage::Move(const tagRECT* rect)
{
  if (!rect)
    return E_FAIL;
  if (m_mainWindow)
    m_mainWindow->resize(rect->right - rect->left, rect->bottom - rect->top);
  return S_OK;
}

HRESULT CompIPropertyPage::IsPageDirty()
{
  return S_OK;
}

HRESULT CompIPropertyPage::Apply()
{
  return S_OK;
}

HRESULT CompIPropertyPage::Help(const unsigned short*)
{
  return E_NOTIMPL;
}

HRESULT CompIPropertyPage::TranslateAccelerator(void**)
{
  return S_FALSE;
}

void CompIPropertyPage::removeUI()
{
  if (m_mainWindow)
    m_mainWindow->close();
}
