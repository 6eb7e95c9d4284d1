/*
 * A modal progress dialog for a synchronisation: it takes reports from the working thread, shows
 * them on the GUI thread and passes a cancel back to the server. A report made off the GUI thread
 * is copied into one pending slot and an event is posted; that event re-enters the same report
 * call on the GUI thread, where the widgets are changed. The slot, the posted flag and the last
 * shown label and values are shared under one mutex.
 */
#include "KernelLayer/sync/PrivateIMPClientProgressHandler.h"

#include "KernelLayer/dialogs/UserDialogs.h"
#include "KernelLayer/serverdecl/BasicMemAPI.h"
#include "KernelLayer/support/PanelLook.h"
#include "KernelLayer/support/Utilities.h"
#include "KernelLayer/sync/SyncResultCodes.h"
#include "appserver/CAppServer.h"
#include "appserver/CMarshallDispatcher.h"
#include "appserver/TMarshallEvent.h"
#include "platform/diagnostics/SystemAssert.h"
#include "platform/threads/PostedEvents.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMutexLocker>
#include <QPointer>

#include <algorithm>

namespace {

constexpr int kMinimumWidth = 360;
// The room between the label's words and the dialog's edge on each side.
constexpr int kTextMargin = 18;

QString textOf(const unsigned short* text)
{
  // A null text gives an empty string; otherwise the units are read up to the terminating zero.
  QString out;
  for (int i = 0; text && text[i]; ++i)
    out.append(QChar(text[i]));
  return out;
}

}  // namespace

TProgressParams::TProgressParams(const unsigned short* text, int value, int maximum)
    : m_value(value), m_maximum(maximum)
{
  if (text) {
    int n = 0;
    while (text[n])
      ++n;
    // A private copy, since the caller's text may be gone when the event is handled. "abc" gives n
    // = 3 and four units, the zero included.
    m_text = new unsigned short[size_t(n) + 1];
    for (int i = 0; i <= n; ++i)
      m_text[i] = text[i];
  }
}

TProgressParams::~TProgressParams()
{
  delete[] m_text;
}

PrivateIMPClientProgressHandler::PrivateIMPClientProgressHandler(TMemAPIBasic* server, QWidget* parent)
    : QProgressDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint), m_server(server)
{
  setModal(true);
  if (m_server)
    connect(this, &QProgressDialog::canceled, m_server, &TMemAPIBasic::cancelSyncrohnization);
  setWindowTitle((m_server ? m_server->componentName() : QString()) + tr(" - Synchronization..."));
  setMinimumWidth(kMinimumWidth);
  setMinimumHeight(height());
  // The dark panel of every other dialog, its bar and button included.
  NS_PanelLook::applyToDialog(this);
  fitLabel();
}

PrivateIMPClientProgressHandler::~PrivateIMPClientProgressHandler()
{
  // Waits for a report that is just being stored, then drops it.
  QMutexLocker lock(&m_mutex);
  m_pending.reset();
}

HRESULT PrivateIMPClientProgressHandler::QueryInterface(REFIID, void** object)
{
  if (object)
    *object = nullptr;
  return E_NOINTERFACE;
}

HRESULT PrivateIMPClientProgressHandler::MPProgress(IUnknown*, int value, int maximum, unsigned short* text)
{
  if (NS_Utilities::mainThreadRunning()) {
    showProgress(text ? textOf(text) : QString(), text != nullptr, value, maximum);
    return S_OK;
  }
  QMutexLocker lock(&m_mutex);
  // A newer report replaces one not yet taken, and only the first posts an event, so a burst of
  // reports costs one repaint with the latest values.
  m_pending = std::make_unique<TProgressParams>(text, value, maximum);
  if (!m_eventPosted) {
    m_eventPosted = true;
    QObject* receiver = CAppServer::MS();
    NS_PostedEvents::post(receiver ? receiver : static_cast<QObject*>(this),
                          new TMarshallEvent(this, &PrivateIMPClientProgressHandler::doMPProgress_bridge));
  }
  return S_OK;
}

void PrivateIMPClientProgressHandler::showProgress(const QString& label, bool hasLabel, int value, int maximum)
{
  // The handler's lock guards only what it keeps: a modal dialog's setValue runs the events that
  // are waiting, which may take the server's lock, while the synchronisation's thread may hold that
  // lock and wait for this one to post its progress.
  bool newLabel = false;
  bool newValue = false;
  {
    QMutexLocker lock(&m_mutex);
    // Cleared before the widgets are touched, so a report arriving while setValue runs events can
    // post again.
    m_eventPosted = false;
    if (hasLabel && label != m_label) {
      m_label = label;
      newLabel = true;
    }
    // A value above its maximum, such as 12 of 10, leaves the bar as it is; the label is still
    // taken over.
    if (value <= maximum && value != m_lastValue) {
      m_lastValue = value;
      m_lastMaximum = maximum;
      ++m_updates;
      newValue = true;
    }
  }
  if (newLabel) {
    setLabelText(label);
    fitLabel();
  }
  if (newValue) {
    // The maximum goes first: moving from 10 of 10 to 11 of 20, the bar would refuse 11 under the
    // old limit.
    setMaximum(maximum);
    setValue(value);
  }
  // Asked after setValue, whose event handling may have delivered the cancel. Repeating it is
  // harmless: the server ignores it once the task is stopping.
  if (wasCanceled()) {
    if (m_server)
      m_server->terminateBulkTask(kCancelCode);
  } else if (value == maximum) {
    m_cancelText = tr("Done");
    setCancelButtonText(m_cancelText);
  }
}

void PrivateIMPClientProgressHandler::showEnded()
{
  // The button still signals a cancel, which does nothing once the server has withdrawn the task.
  m_cancelText = tr("Close");
  setCancelButtonText(m_cancelText);
}

void PrivateIMPClientProgressHandler::fitLabel()
{
  // The label's font as its look gives it (a style sheet's font comes with the polish).
  auto* label = findChild<QLabel*>();
  if (label)
    label->ensurePolished();
  const QFontMetrics metrics = label ? label->fontMetrics() : fontMetrics();
  int longest = 0;
  for (const QString& line : labelText().split(QLatin1Char('\n')))
    longest = qMax(longest, metrics.horizontalAdvance(line));
  // A window manager elides a caption wider than its title bar.
  const int wanted = std::max({kMinimumWidth, longest + 2 * kTextMargin, NS_Utilities::captionRoom(windowTitle())});
  if (wanted > minimumWidth())
    setMinimumWidth(wanted);
  if (width() < wanted)
    resize(wanted, height());
}

HRESULT PrivateIMPClientProgressHandler::MPAbort(IUnknown*, std::int32_t reason)
{
  SYS_ASSERT(reason != S_OK, "reason != S_OK");
  // The reason becomes the task's end code, unless the task is already stopping.
  if (m_server)
    m_server->terminateBulkTask(reason);
  return S_OK;
}

void PrivateIMPClientProgressHandler::doMPProgress_bridge(QObject* handler)
{
  if (auto* h = qobject_cast<PrivateIMPClientProgressHandler*>(handler))
    h->doMPProgress();
}

void PrivateIMPClientProgressHandler::doMPProgress()
{
  std::unique_ptr<TProgressParams> params;
  {
    QMutexLocker lock(&m_mutex);
    // Moved out so that the lock is free when MPProgress takes it again, and so that the text
    // lives until the call returns.
    params = std::move(m_pending);
  }
  if (params)
    MPProgress(nullptr, params->value(), params->maximum(), const_cast<unsigned short*>(params->text()));
}

QString PrivateIMPClientProgressHandler::shownLabel() const
{
  QMutexLocker lock(&m_mutex);
  return m_label;
}

int PrivateIMPClientProgressHandler::shownUpdates() const
{
  QMutexLocker lock(&m_mutex);
  // Counts the progress values taken over; a change of label alone does not raise it.
  return m_updates;
}
