/*
 * Passes the host's recall commands on to the device server, which each call looks up afresh
 * through the outer component. Starting or cancelling a recall and translating an error code need
 * a valid server and answer E_UNEXPECTED without one. The picture addresses and the feature list
 * can be given without a server.
 */
#include "PlixPluginWrapper/CompIMPServices.h"

#include "KernelLayer/serverdecl/BasicMemAPI.h"
#include "KernelLayer/support/Utilities.h"
#include "PlixPluginWrapper/CompIMPInitialise.h"
#include "platform/diagnostics/SystemAssert.h"

#include <QFileInfo>
#include <QUrl>

namespace {

QString pictureUrl(const QString& base, const char* name)
{
  // resolved() replaces whatever follows the last slash, so the folder must end in one: from
  // "/a/b" the picture "x.png" would become "/a/x.png", from "/a/b/" it becomes "/a/b/x.png".
  QString folder = base;
  if (!folder.endsWith(QLatin1Char('/')))
    folder += QLatin1Char('/');
  return QUrl::fromLocalFile(folder).resolved(QUrl(QString::fromLatin1(name))).toString();
}

}  // namespace

CompIMPServices::CompIMPServices(IUnknown* outer, CFUUIDBytes factory, bool registerWithFactory)
    : TComponent(outer, factory, registerWithFactory)
{
  COMPRINTF("CompIMPServices::CompIMPServices");
  Init_CompIMPServices();
}

CompIMPServices::~CompIMPServices()
{
  COMPRINTF("CompIMPServices::~CompIMPServices");
}

CompIMPInitialise* CompIMPServices::outerComponent() const
{
  // Null without an outer object and also when the outer is of another class, so callers test the
  // result.
  return dynamic_cast<CompIMPInitialise*>(outerUnknown());
}

QString CompIMPServices::moduleLocation() const
{
  QString id = QString::fromLatin1(NS_Utilities::kPluginBundleIdentifier);
  const QString resources = NS_Utilities::moduleLocation(&id);
  // path() drops the last segment: "/P/Contents/Resources" gives "/P/Contents".
  return resources.isEmpty() ? QString() : QFileInfo(resources).path();
}

HRESULT CompIMPServices::MPRecall(bool toDevice, IMPClientProgressHandler* progress, ULONG flags)
{
  CompIMPInitialise* outer = outerComponent();
  if (!outer || !serverValid(outer->memapi()))
    return E_UNEXPECTED;
  // Bit 0 of the flags asks for the current entries only.
  const bool allEntries = (flags & 1) == 0;
  // Flags 0 or 2 leave bit 0 clear and move all entries; 1 or 3 move the current ones.
  TMemAPIBasic* server = outer->memapi();
  return toDevice ? server->syncConsoleWithPc(allEntries, progress, nullptr)
                  : server->syncPcWithConsole(allEntries, progress, nullptr);
}

HRESULT CompIMPServices::MPTranslateErrorCode(std::int32_t code, unsigned short** text)
{
  CompIMPInitialise* outer = outerComponent();
  if (!text || !outer || !serverValid(outer->memapi()))
    return E_UNEXPECTED;
  *text = CreateOLEString(QString::number(code));
  return S_OK;
}

HRESULT CompIMPServices::MPTerminateRecall()
{
  CompIMPInitialise* outer = outerComponent();
  if (!outer || !serverValid(outer->memapi()))
    return E_UNEXPECTED;
  outer->memapi()->cancelSyncrohnization();
  // E_ABORT here means the cancel request reached the server; E_UNEXPECTED above means there was
  // none to ask.
  return E_ABORT;
}

HRESULT CompIMPServices::MPImageURL(unsigned short** first, unsigned short** second)
{
  const QString base = moduleLocation();
  if (first)
    *first = CreateOLEString(pictureUrl(base, "tovra4000_01.png"));
  if (second)
    *second = CreateOLEString(pictureUrl(base, "tovra4000_02.png"));
  return S_OK;
}

HRESULT CompIMPServices::MPRecallFeatureSet(ULONG* count, unsigned short** features, ULONG* selected, bool* offline,
                                            ULONG* reserved)
{
  CompIMPInitialise* outer = outerComponent();
  if (count)
    *count = 1;
  if (features)
    *features = CreateOLEString(QStringLiteral("All;Current"));
  if (selected)
    *selected = 0;
  // True needs a valid server that is not online; with no server at all the answer is false.
  if (offline) {
    SYS_ASSERT(outer, "pOuter");
    *offline = outer && serverValid(outer->memapi()) && !outer->memapi()->online();
  }
  if (reserved)
    *reserved = 0;
  return S_OK;
}
