#include "PlixPluginWrapper/RequestedEditors.h"

#include "KernelLayer/document/EditorUIState.h"
#include "KernelLayer/serverdecl/BasicMemAPI.h"
#include "forms/Library.h"

#include <QPointer>
#include <QTimer>

namespace {

constexpr const char* kOpenEditorVariable = "TOVRA_OPEN_EDITOR";
// A library file for the file list of the Library window opened that way.
constexpr const char* kOpenLibraryFileVariable = "TOVRA_OPEN_LIBRARY_FILE";

// The add-on windows show only a unit that holds their type: they are opened once the device is
// online and its start-up answers have had a moment to arrive (at most about ten seconds).
constexpr int kOpenRetryMs = 200;
constexpr int kOpenRetries = 50;
constexpr int kAnswerRetries = 5;

bool addOnEditor(int identifier)
{
  return identifier >= TMemAPIBasic::kEditorReelvane && identifier <= TMemAPIBasic::kEditorSSComps;
}

void openEditor(TMemAPIBasic& server, int identifier)
{
  // The time-code, mixer and console windows are not among the windows reopened by identifier:
  // their openers open them.
  switch (identifier) {
  case TMemAPIBasic::kEditorTimecode:
    server.editor_timecode();
    return;
  case TMemAPIBasic::kEditorSelectedChannel:
    server.editor_selectedChannel(-1);
    return;
  case TMemAPIBasic::kEditorMixer:
    server.editor_mixer();
    return;
  case TMemAPIBasic::kEditorStereo:
    server.editor_stereo();
    return;
  case TMemAPIBasic::kEditorSurround:
    server.editor_surround();
    return;
  case TMemAPIBasic::kEditorMeterWindow:
    server.editor_meterWindow();
    return;
  case TMemAPIBasic::kEditorGEQ:
    server.editor_geq();
    return;
  default:
    break;
  }
  auto* library =
      qobject_cast<Library*>(server.open_any_editor(TMemAPIBasic::EEditorIdentifier(identifier), nullptr, 0));
  if (library && qEnvironmentVariableIsSet(kOpenLibraryFileVariable))
    library->openLibraryFile(qEnvironmentVariable(kOpenLibraryFileVariable));
}

// The windows still to open, in their order; it goes once the last is open or the server has gone.
class TRequestedEditors final : public QObject {
public:
  TRequestedEditors(TMemAPIBasic& server, const QList<int>& identifiers)
      : QObject(&server), m_server(&server), m_identifiers(identifiers)
  {
  }

  void next()
  {
    if (!m_server) {
      deleteLater();
      return;
    }
    // The saved windows first: this one opens beside them.
    if (m_server->uiState().reopening()) {
      if (!m_waitingForSaved) {
        m_waitingForSaved = true;
        connect(&m_server->uiState(), &TEditorUIState::windowsReopened, this, &TRequestedEditors::afterSaved,
                Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
      }
      return;
    }
    while (!m_identifiers.isEmpty()) {
      const int identifier = m_identifiers.first();
      if (addOnEditor(identifier) && m_tries < kOpenRetries && m_sinceOnline < kAnswerRetries) {
        ++m_tries;
        if (m_server->isOnlineState())
          ++m_sinceOnline;
        QTimer::singleShot(kOpenRetryMs, this, &TRequestedEditors::next);
        return;
      }
      m_identifiers.removeFirst();
      openEditor(*m_server, identifier);
      if (!m_server)
        break;
    }
    deleteLater();
  }

private:
  void afterSaved()
  {
    m_waitingForSaved = false;
    next();
  }

  QPointer<TMemAPIBasic> m_server;
  QList<int> m_identifiers;
  bool m_waitingForSaved = false;
  int m_tries = 0;
  int m_sinceOnline = 0;
};

}  // namespace

QList<int> NS_RequestedEditors::identifiers(const QString& text)
{
  QList<int> found;
  for (const QString& item : text.split(QLatin1Char(','))) {
    bool number = false;
    const int identifier = item.trimmed().toInt(&number, 10);
    if (!number || identifier < 0)
      return {};
    found.append(identifier);
  }
  return found;
}

void openRequestedEditor_bridge(QObject* server)
{
  auto* memapi = qobject_cast<TMemAPIBasic*>(server);
  const QList<int> identifiers = NS_RequestedEditors::identifiers(qEnvironmentVariable(kOpenEditorVariable));
  if (!memapi || identifiers.isEmpty())
    return;
  (new TRequestedEditors(*memapi, identifiers))->next();
}
