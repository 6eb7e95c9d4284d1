// The server's own notifiers and the signal emitters that carry its change signals to the GUI
// thread from any thread.
#include "KernelLayer/values/ServerValues.h"

#include "KernelLayer/proxies/SimpleNotifier.h"
#include "KernelLayer/support/Utilities.h"
#include "appserver/CAppServer.h"
#include "appserver/CMarshallDispatcher.h"
#include "appserver/TMarshallEvent.h"
#include "platform/diagnostics/SystemAssert.h"
#include "platform/threads/PostedEvents.h"

#include <QCoreApplication>
#include <QMutexLocker>

#include <utility>

namespace {

// Binds a notifier made off the GUI thread, there, and gives it to the server as its parent.
void bindServerNotifier_bridge(QObject* object, QObject* server)
{
  auto* notifier = qobject_cast<CSimpleNotifier*>(object);
  auto* owner = qobject_cast<TServerValues*>(server);
  if (!notifier || !owner || owner->closingDown())
    return;
  if (!notifier->parent())
    notifier->setParent(owner);
  owner->assignServerChannel(notifier, 0);
}

// Made on the GUI thread with the server as parent and bound at once; made on any other thread
// without a parent, moved to the GUI thread and bound there (a notifier belongs to the GUI thread).
CSimpleNotifier* makeServerNotifier(TServerValues& server, const char* address, const char* slot)
{
  if (mainThreadRunning())
    return CSimpleNotifier::Create(server, &server, QString::fromLatin1(address), 0, slot);
  auto* notifier = new CSimpleNotifier(nullptr);
  if (!SYS_ASSERT(notifier, "notifier"))
    return nullptr;
  if (slot)
    QObject::connect(notifier, SIGNAL(valueChanged(int)), &server, slot);
  notifier->setNamedAddress(QString::fromLatin1(address));
  QObject* receiver = CAppServer::MS();
  NS_PostedEvents::post(receiver ? receiver : static_cast<QObject*>(&server),
                        new TMarshallEvent(notifier, &bindServerNotifier_bridge, &server));
  return notifier;
}

}  // namespace

CSimpleNotifier* TServerValues::layerNotifier() const
{
  QMutexLocker lock(&m_lock);
  if (!closingDown() && !m_layerNotifier)
    m_layerNotifier =
        makeServerNotifier(*const_cast<TServerValues*>(this), "00kBackupKeySelect/kKeySelectLayer", nullptr);
  return m_layerNotifier;
}

CSimpleNotifier* TServerValues::fsNotifier() const
{
  QMutexLocker lock(&m_lock);
  if (!closingDown() && !m_fsNotifier) {
    auto& self = *const_cast<TServerValues*>(this);
    m_fsNotifier = makeServerNotifier(self, "00kBackupCurrentFs/kCurrentFs", SLOT(killUndo(int)));
    m_surroundModeNotifier = makeServerNotifier(self, "00kSceneSurroundMode/kSurroundMode", SLOT(killUndo(int)));
    m_pairModeNotifier = makeServerNotifier(self, "00kScenePairMode/kPairMode", SLOT(killUndo(int)));
  }
  return m_fsNotifier;
}

CSimpleNotifier* TServerValues::compareNotifier() const
{
  QMutexLocker lock(&m_lock);
  if (!closingDown() && !m_compareNotifier)
    m_compareNotifier = makeServerNotifier(*const_cast<TServerValues*>(this), "00kBackupSurroundFast/kSurroundFast",
                                           SLOT(setEditMenuEnabled()));
  return m_compareNotifier;
}

void TServerValues::deleteResetNotifiers()
{
  QList<CSimpleNotifier*> gone;
  {
    QMutexLocker lock(&m_lock);
    gone = {std::exchange(m_layerNotifier, nullptr), std::exchange(m_fsNotifier, nullptr),
            std::exchange(m_surroundModeNotifier, nullptr), std::exchange(m_pairModeNotifier, nullptr)};
  }
  for (CSimpleNotifier* notifier : gone) {
    if (!notifier)
      continue;
    if (mainThreadRunning())
      delete notifier;
    else if (notifier->parent() != this)
      NS_PostedEvents::deleteLater(notifier);
    // Off the GUI thread a notifier already given to the server goes with it as its child: a
    // deferred delete as well would free it a second time.
  }
}

void TServerValues::setSoundMode(ESoundSelector mode)
{
  const bool surround = mode == kSoundSurround;
  if (prefs().surroundModeActive() == surround)
    return;
  prefs().setProperty(kPref_SurroundMode, QVariant(int(mode)));
  forceSurroundModeChange();
}

void TServerValues::forceSurroundModeChange()
{
  const bool surround = prefs().surroundModeActive();
  emit surroundModeChanged(surround ? kSoundSurround : kSoundStereo);
  if (surround)
    emit surroundModeActivated();
  else
    emit stereoModeActivated();
}

namespace {

void emitInternalLibChanged_bridge(QObject* object)
{
  if (auto* server = qobject_cast<TServerValues*>(object))
    server->emitInternalLibChanged();
}

}  // namespace

void TServerValues::emitInternalLibChanged()
{
  if (!mainThreadRunning()) {
    if (!closingDown())
      postToGuiThread(new TMarshallEvent(this, &emitInternalLibChanged_bridge));
    return;
  }
  emit memAPIInternalLibChanged();
}

void TServerValues::emitChannelChanged()
{
  QMutexLocker lock(&m_lock);
  if (closingDown() || m_channelChangedMsgPosted)
    return;
  m_channelChangedMsgPosted = true;
  postToGuiThread(new TMarshallEvent(this, &TServerValues::emitChannelChanged_bridge));
}

void TServerValues::emitChannelChanged_bridge(QObject* object)
{
  auto* server = qobject_cast<TServerValues*>(object);
  if (!server)
    return;
  {
    QMutexLocker lock(&server->m_lock);
    SYS_ASSERT(server->m_channelChangedMsgPosted, "xThis->m_channelChangedMsgPosted");
    server->m_channelChangedMsgPosted = false;
  }
  emit server->channelChanged(server->currentChannel());
}

void TServerValues::releaseCompareNotifier()
{
  // The compare notifier is the server's child until the end; one made off the GUI thread and not
  // yet given to the server goes with it too.
  if (CSimpleNotifier* compare = std::exchange(m_compareNotifier, nullptr)) {
    if (mainThreadRunning())
      delete compare;
    else if (compare->parent() != this)
      NS_PostedEvents::deleteLater(compare);
  }
}
