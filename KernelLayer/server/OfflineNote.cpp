// While the editor is not online, the host window's title says why (" - [Offline: ...]"), from the
// moment a workspace is there and until the device answers; and an edit made while not online is
// marked there as the cable's doubt is, until a synchronisation ends done. Online with such edits
// the title says so (" - [Online: edits made offline ...]") until then.
#include "KernelLayer/serverdecl/BasicMemAPI.h"

#include "KernelLayer/serverdecl/EditorHostTitle.h"
#include "KernelLayer/support/Utilities.h"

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
  // Online with edits made while it was not, the title says so in the same place, until a
  // synchronisation ends done: never in a box, which would stop whatever runs.
  QString now = offlineReason();
  if (now.isEmpty() && m_offlineEdits.load())
    now = QCoreApplication::translate("TMemAPIBasic", "Online: edits made offline have not reached the Tovra4000");
  if (now == m_offlineNote)
    return;
  NS_EditorWindows::hostTitle().showOfflineNote(m_mainWidget.data(), m_offlineNote, now);
  m_offlineNote = now;
}

void TMemAPIBasic::onlineStateShown(bool)
{
  showOfflineReason();
}
