#include "THostSessionKeeper.h"

#include "HostResultTexts.h"
#include "plugin/TPluginHost.h"

THostSessionKeeper::THostSessionKeeper(const QString& file)
{
  if (!file.isEmpty())
    m_file.emplace(file);
}

void THostSessionKeeper::checkAtStart()
{
  QString problem;
  if (m_file && !m_file->checkWritable(&problem))
    m_notices.report(problem);
}

void THostSessionKeeper::load(TPluginHost& plugin)
{
  m_notices.showWaiting();
  if (!m_file)
    return;
  QString problem;
  if (!m_file->load([&](const QByteArray& bytes) { return plugin.loadSessionBytes(bytes); }, &problem))
    m_notices.report(problem);
}

bool THostSessionKeeper::saveAtQuit(TPluginHost& plugin)
{
  m_notices.closeWindows();
  if (!m_file)
    return true;
  QByteArray bytes;
  const HRESULT hr = plugin.saveSessionBytes(&bytes);
  QString problem;
  if (FAILED(hr)) {
    problem = QStringLiteral("The session was not saved: the editor could not write it (%1). The file %2 is left as "
                             "it is.")
                  .arg(hostResultText(hr), m_file->file());
  } else if (m_file->save(bytes, &problem)) {
    if (m_file->target() != m_file->file())
      m_notices.say(QStringLiteral("The session of this run was saved as %1; %2 was left as it is.")
                           .arg(m_file->target(), m_file->file()));
    return true;
  }
  m_notices.say(problem);
  return false;
}
