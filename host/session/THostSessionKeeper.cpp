/*
 * Carries one run's session between its file and the plug-in and puts what goes wrong into
 * notices. The file object exists just when a name was given, so the entry points test for it and
 * a run without one goes on quietly. At quit the save notes the target's name and then raises an
 * atomic flag, which abandon() reads, perhaps from another thread, to choose its answer.
 */
#include "THostSessionKeeper.h"

#include "HostResultTexts.h"
#include "SessionDeviceDoubt.h"
#include "plugin/TPluginHost.h"

THostSessionKeeper::THostSessionKeeper(const QString& file)
{
  if (!file.isEmpty())
    m_file.emplace(file);
}

bool THostSessionKeeper::checkAtStart()
{
  QString problem;
  if (!m_file)
    return true;
  if (m_file->checkWritable(&problem)) {
    // This run holds the session: what a killed save of it left is its own to clear, said once.
    const QString cleared = m_file->clearLeftovers();
    if (!cleared.isEmpty())
      m_notices.say(cleared);
    return true;
  }
  // A refused lock is the one problem that ends the run. With any other one the run goes on after
  // a report.
  if (m_file->lockRefused()) {
    m_notices.say(problem);
    return false;
  }
  m_notices.report(problem);
  return true;
}

void THostSessionKeeper::load(TPluginHost& plugin, const std::optional<QByteArray>& deviceSession)
{
  load([&plugin](const QByteArray& bytes, qint64* used) { return plugin.loadSessionBytes(bytes, used); },
       deviceSession);
}

void THostSessionKeeper::load(const THostSessionFile::SizedLoader& loader,
                              const std::optional<QByteArray>& deviceSession)
{
  if (!m_file)
    return;
  QString problem;
  bool doubted = false;
  const bool loaded = m_file->load(
      [&](const QByteArray& bytes, qint64* used) {
        // Without an answer from the device there is nothing to compare, and a matching check
        // value means both belong together: the bytes go on unmarked.
        if (!deviceSession || *deviceSession == THostSessionFile::checkValue(bytes))
          return loader(bytes, used);
        qsizetype added = 0;
        const QByteArray marked = SessionDeviceDoubt::marked(bytes, &added);
        // The loader counts in the marked copy, which is longer by `added`. With 10 bytes added, a
        // stop at 110 becomes 100, and a stop at 4 becomes 0. A negative position passes
        // unchanged.
        const HRESULT hr = loader(marked, used);
        // Where the reading stopped, in the bytes of the file.
        if (*used >= 0)
          *used = *used >= qint64(added) ? *used - qint64(added) : 0;
        // A refused load gets its own report below, so the doubt is kept for a marked session that
        // the editor took.
        doubted = added > 0 && SUCCEEDED(hr);
        return hr;
      },
      &problem);
  // A load can succeed and still leave words in `problem`; those are told too.
  if (!loaded || !problem.isEmpty())
    m_notices.report(problem);
  if (!doubted)
    return;
  const QString why = deviceSession->isEmpty() ? QStringLiteral("the device starts from its factory memory")
                                               : QStringLiteral("the quit that saved it may have been cut short");
  m_notices.say(QStringLiteral("the built-in device's memory was not kept with the session %1 (%2): the device may "
                               "lack what the session shows, and the title says that edits may not have reached the "
                               "device until a synchronisation is done")
                    .arg(m_file->file(), why));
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
  } else {
    const bool saved = m_file->save(bytes, &problem);
    // What the save cleared is said before what became of it, as the start's clearing is.
    const QString cleared = m_file->takeClearedSaid();
    if (!cleared.isEmpty())
      m_notices.say(cleared);
    if (saved) {
      // The name is written before the flag: a thread in abandon() reads m_savedAs only once the
      // flag is true, and so finds it filled in.
      m_savedAs = m_file->target();
      m_saveDone = true;
      if (!problem.isEmpty())
        m_notices.say(problem);
      return true;
    }
  }
  m_notices.say(problem);
  return false;
}

QString THostSessionKeeper::abandon()
{
  if (!m_file)
    return QStringLiteral("the run kept no session");
  // The lock goes first, whichever answer follows.
  m_file->releaseLock();
  if (m_saveDone)
    return QStringLiteral("the session of this run was saved as %1, its window size is not kept").arg(m_savedAs);
  return QStringLiteral("the session of this run is not saved (%1 is left as it is) nor is its window size")
      .arg(m_file->file());
}
