// While the editor is not online, the host window's title says why (" - [Offline: ...]"), from the
// moment a workspace is there and until the device answers; and an edit made while not online is
// marked there as the cable's doubt is, until a synchronisation ends done. Going online with such
// edits says so once.
#include "KernelLayer/serverdecl/BasicMemAPI.h"

#include "KernelLayer/dialogs/UserDialogs.h"
#include "KernelLayer/serverdecl/EditorHostTitle.h"
#include "KernelLayer/support/Utilities.h"
#include "appserver/TMarshallEvent.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

namespace {

// How often the reason is read again while the editor waits (ports chosen, the time of waiting).
constexpr int kWatchInterval = 1000;

}  // namespace

void TMemAPIBasic::noteEditNotOnline() const
{
  auto* self = const_cast<TMemAPIBasic*>(this);
  m_offlineEdits = true;
  self->noteCableFailure();
}

void TMemAPIBasic::watchOfflineReason()
{
  if (!NS_Utilities::mainThreadRunning() || closingDown())
    return;
  if (!m_offlineWatch) {
    m_offlineWatch = new QTimer(this);
    m_offlineWatch->setInterval(kWatchInterval);
    connect(m_offlineWatch, &QTimer::timeout, this, &TMemAPIBasic::showOfflineReason);
    connect(this, &TServerValues::onlineStateChanged, this, &TMemAPIBasic::onlineStateShown);
    connect(this, &TServerValues::onlineChanged, this, &TMemAPIBasic::showOfflineReason);
    m_offlineWatch->start();
  }
  showOfflineReason();
}

void TMemAPIBasic::showOfflineReason()
{
  if (!NS_Utilities::mainThreadRunning() || closingDown() || !m_mainWidget)
    return;
  const QString now = offlineReason();
  if (now == m_offlineNote)
    return;
  NS_EditorWindows::hostTitle().showOfflineNote(m_mainWidget.data(), m_offlineNote, now);
  m_offlineNote = now;
}

void TMemAPIBasic::onlineStateShown(bool online)
{
  showOfflineReason();
  if (!online || !m_offlineEdits.load() || m_offlineEditsTold || closingDown())
    return;
  m_offlineEditsTold.store(true);
  // Told once the state's change has been delivered everywhere, not from inside it.
  postToGuiThread(new TMarshallEvent(this, &TMemAPIBasic::tellOfflineEdits_bridge));
}

void TMemAPIBasic::tellOfflineEdits_bridge(QObject* server)
{
  if (auto* s = qobject_cast<TMemAPIBasic*>(server))
    s->tellOfflineEdits();
}

void TMemAPIBasic::tellOfflineEdits()
{
  // A synchronisation may have ended done meanwhile: then the two sides agree again.
  if (!m_offlineEdits.load() || closingDown())
    return;
  QWidget* parent = mainWidget() ? mainWidget()->parentWidget() : nullptr;
  NS_Utilities::userDialogs().warning(
      parent, componentName(),
      QCoreApplication::translate("TMemAPIBasic",
                                  "The Tovra4000 is online. Edits made while it was not have not reached it.\n\n"
                                  "Synchronize PC -> Tovra4000 to send them, or Tovra4000 -> PC to take the "
                                  "Tovra4000's data."));
}
