#include "CompIMPEventFilter.h"

#include "CompIMPInitialise.h"
#include "SystemAssert.h"

#include <QMutexLocker>

namespace {
constexpr const char* kAssertSource = "PlixPluginWrapper/CompIMPEventFilter";
}

CompIMPEventFilter::CompIMPEventFilter(IUnknown* outer, CFUUIDBytes factory, bool registerWithFactory)
    : TComponent(outer, factory, registerWithFactory)
{
  COMPRINTF("CompIMPEventFilter::CompIMPEventFilter");
  Init_CompIMPEventFilter();
}

CompIMPEventFilter::~CompIMPEventFilter()
{
  COMPRINTF("CompIMPEventFilter::~CompIMPEventFilter");
  delete m_pmutex;
}

long CompIMPEventFilter::Init_CompIMPEventFilter()
{
  m_qtBasedHost = false;
  m_server = nullptr;
  m_pmutex = new QRecursiveMutex;
  return 0;
}

CompIMPInitialise* CompIMPEventFilter::outerComponent() const
{
  return dynamic_cast<CompIMPInitialise*>(outerUnknown());
}

void CompIMPEventFilter::setIO(TInputOutput* io)
{
  QMutexLocker lock(m_pmutex);
  m_io = io;
}

TInputOutput* CompIMPEventFilter::io() const
{
  QMutexLocker lock(m_pmutex);
  return m_io;
}

void CompIMPEventFilter::setQTBasedHost()
{
  m_qtBasedHost = true;
}

HRESULT CompIMPEventFilter::MPOnEvents(IMPEventQueue*, const tagMPQSTATUS&)
{
  if (!SYS_ASSERT(m_pmutex, "m_pmutex"))
    return E_FAIL;
  QMutexLocker lock(m_pmutex);
  if (!m_server) {
    CompIMPInitialise* outer = outerComponent();
    if (SYS_ASSERT(outer, "pOuter"))
      m_server = outer->memapi();
  }
  // Reading the queue comes with the port object's port lists.
  return m_server ? S_OK : E_FAIL;
}

HRESULT CompIMPEventFilter::MPGetSupportedTimeFormats(_MPTIME_FORMAT* first, _MPTIME_FORMAT* second, ULONG* mask)
{
  if (first)
    *first = MPTIME_MILLISECONDS;
  if (second)
    *second = MPTIME_MILLISECONDS;
  if (mask)
    *mask = 7;
  return S_OK;
}

HRESULT CompIMPEventFilter::MPSetTimeFormat(_MPTIME_FORMAT format)
{
  return (format & 7) ? S_OK : E_FAIL;
}
