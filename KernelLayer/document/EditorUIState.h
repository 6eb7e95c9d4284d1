// The saved set of editor windows: a snapshot of the open windows as a stream of window records
// (identifier text, frame rectangle, private view data, effect unit; four stored variants each)
// ended by a record of four invalid values, written into the session document and read back, and
// the reopening of those windows on the GUI thread after a load.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QVariant>

#include <atomic>

class QDataStream;
class QWidget;
class TMemAPIBasic;

class TEditorUIState : public QObject {
  Q_OBJECT

public:
  TEditorUIState();

  void setDocServer(TMemAPIBasic* server);
  // The end record alone; false when the buffer cannot be opened.
  bool initUIState();
  // A new snapshot of the open windows (the window manager writes their records); none while the
  // windows of the last load are still to be opened again, whose records stand until then.
  void updateUIState();
  // The records of the last snapshot (or of the last load) and the end record into the document.
  int saveViaStream(QDataStream& stream);
  // The records of a document; 0 or E_FAIL.
  int loadViaStream(QDataStream& stream);
  // Whole records from input to output up to and including the end record, or to the end of the
  // input; a record that breaks off is not copied. Always 0.
  int copyStream(QDataStream& input, QDataStream& output) const;
  // Reads the records of a document into a stream of its own (the end record last); false when the
  // input broke off or is corrupt inside a record (the whole records before it are kept).
  static bool readRecords(QDataStream& input, QByteArray& records);
  // Takes over records read by readRecords.
  void takeRecords(const QByteArray& records);
  // The stream of the saved records (the end record last).
  QByteArray records() const;
  bool isEmpty() const;
  // Moves the saved records into the pending list and posts their opening to the GUI thread.
  void openEditorWindows();
  // Opens the pending windows (GUI thread), through the window manager.
  void openPendingEditorWindows();
  static void openPendingEditorWindows_bridge(QObject* target);

  // Whether a reopening of saved windows is on its way: posted and not yet carried out. A window
  // opened at start by other means waits for it, so that it opens after the saved windows, beside
  // them. (The posting may come from any thread, the carrying out on the GUI thread.)
  bool reopening() const { return m_reopenings.load() > 0; }
  // A reopening posted; one carried out (or dropped), on the GUI thread: the last says windowsReopened().
  void reopeningPosted();
  void reopeningDone();

signals:
  // No reopening of saved windows is on its way any more.
  void windowsReopened();

private:
  // Gives the buffer a new empty byte array; false when it cannot be set.
  bool resetBuffer();

  TMemAPIBasic* m_docServer = nullptr;
  QBuffer m_stateBuffer;
  // Four values a record, the latest read at the front.
  QList<QVariant> m_pendingValues;
  std::atomic<int> m_reopenings{0};
};
