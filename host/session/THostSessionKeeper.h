// The host's session of its plug-in over one run: the session file is checked at start, loaded
// once the plug-in is connected and saved at quit, and whatever goes wrong is told to the user in
// words (on the terminal and in a window) without any file being lost.
#pragma once

#include "THostNotices.h"
#include "THostSessionFile.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <optional>

class TPluginHost;

class THostSessionKeeper {
public:
  // An empty file name: the run keeps no session.
  explicit THostSessionKeeper(const QString& file);

  // At start, before any work: reports a session that could not be saved where it is to go; false
  // (said) when its lock cannot lock: the run ends without writing anything. A run that holds the
  // session clears what killed saves of it left, and says so in one line.
  bool checkAtStart();
  // After checkAtStart(): whether this run is to save the session at its file (it holds it, and the
  // file can be written), and so the files beside it too.
  bool savesAtFile() const { return m_file && m_file->target() == m_file->file(); }
  // Loads the session into the connected plug-in; a refusal is reported and the file kept.
  // `deviceSession` is what the built-in device's memory says of the session it was kept with: the
  // check value of that session (THostSessionFile::checkValue()), empty when the device did not start
  // from a memory kept with a session (none there, one it cannot use, a start from its factory
  // memory); nothing when it is not to be asked (a memory that says nothing of its session, as
  // earlier runs kept it). A session the device's memory does not go with is handed to the editor
  // with the mark that edits may not have reached the device (SessionDeviceDoubt), and said.
  void load(TPluginHost& plugin, const std::optional<QByteArray>& deviceSession);
  // The same through the editor's own loader.
  void load(const THostSessionFile::SizedLoader& loader, const std::optional<QByteArray>& deviceSession);
  // Saves the plug-in's session and closes the notice windows (before the plug-in goes); false
  // when the session could not be saved (reported). Where it went is said when that is not the file,
  // and what its saves cleared of killed saves beside their files, each file named.
  bool saveAtQuit(TPluginHost& plugin);
  // The file the session of this run was saved as at quit; empty before, when the run keeps no
  // session or when it could be saved nowhere. The files that go with the session go beside it.
  const QString& savedAs() const { return m_savedAs; }
  // The check value of the session saved at quit, which the built-in device's memory kept beside
  // it carries; empty before and when the run keeps no session.
  QByteArray savedCheckValue() const { return m_file && m_saveDone ? m_file->savedCheckValue() : QByteArray(); }

  // The run ends without the main thread (stuck): the session's lock is let go, and the answer
  // says what the run loses. Safe from another thread while the main one does not get through.
  QString abandon();

  // What the run tells the user, the session's notices among them: in boxes over the host window
  // once it is up (THostNotices::showOver()), closed at the quit's save.
  THostNotices& notices() { return m_notices; }
  const THostNotices& notices() const { return m_notices; }

private:
  std::optional<THostSessionFile> m_file;
  THostNotices m_notices;
  QString m_savedAs;
  std::atomic<bool> m_saveDone{false};  // m_savedAs holds where the session went
};
