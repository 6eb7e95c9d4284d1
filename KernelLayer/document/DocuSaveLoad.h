// The base of everything the user saves to a file and loads from one: dirty and saved state, the
// file name, the registered extensions and the dialogue of saving, loading and discarding.
#pragma once

#include "KernelLayer/document/DocuFileOnDisk.h"
#include "platform/com/ComBase.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

class QDataStream;
class QWidget;

namespace NS_Utilities {

class TDocuSaveLoad {
public:
  TDocuSaveLoad();
  virtual ~TDocuSaveLoad();

  virtual QString moduleName() const = 0;
  virtual void newSession() = 0;
  // Saves the document to its file (asking for one when it has none) as a whole: a file the disk
  // cannot take whole, or a document its stream cannot write, is refused in words that name it and
  // give the reason, the old file and the dirty and saved state then stay as they were. A file that
  // another program changed since this document read or wrote it is replaced only on a clear Yes
  // (No saves under another name); a file with bytes after the document's end is kept beside it as
  // it was (TDocuFileOnDisk) before the first save replaces it.
  virtual HRESULT save(QWidget* parent, int kind);
  virtual HRESULT load(QWidget* parent, int kind);
  virtual HRESULT saveAs(QWidget* parent, int kind);
  virtual bool documentDirty() const;
  virtual bool documentSaved() const;
  // Write and read the document; 0 on success. The kind of a file is the position of its extension
  // among the registered ones; a document may know other kinds of its own.
  virtual HRESULT saveViaStream(QDataStream& stream, int kind) = 0;
  virtual HRESULT loadViaStream(QDataStream& stream, int kind) = 0;
  // Looks at a file's whole contents before anything of the document changes. S_OK: the file is
  // loaded. S_FALSE: it is loaded in part, `problem` saying what is left out; the document is then
  // not taken for the file, so that a save asks for a name. A failure: the document stays exactly
  // as it was and `problem` says what is wrong with the file. The default takes every file.
  virtual HRESULT checkDocument(const QByteArray& contents, int kind, QString* problem);
  virtual void eraseCurrentDocument() = 0;
  virtual void updateDocumentStatus(QString& fileName) = 0;
  virtual const char* hostAppName() const = 0;

  void setDocumentDirty(bool dirty);
  void setDocumentSaved(bool saved);

  void RegisterExtension(const QString& extension, const QString& description);
  void ReplaceExtension(int index, const QString& extension);
  QString defaultExt() const;
  // Description( *.ext) per extension, joined by ";;".
  QString prompt() const;
  // Cuts the name's extension and appends the first registered one the filter names (or the
  // default); returns its index.
  int appendExt(QString& name, const QString& filter) const;
  QString makeDialogCaption(QWidget* parent, int kind) const;
  bool checkFileFormat(const QString& model, const QVariant& header) const;
  bool checkFileFormat(const float& version, const QVariant& header) const;
  // True when nothing is at the path; otherwise asks to overwrite and removes the file on Yes.
  bool removeFile(const QString& path, QWidget* parent, int kind);
  // 0 to go on, E_ABORT to stop, or the result of a save. A save that fails (said in its own box)
  // is followed by the offer to save under another name or to drop the changes (or, without
  // mustDecide, to cancel): the same question is never asked again after a failure.
  HRESULT discardCurrentDocument(QWidget* parent, int kind, bool mustDecide);
  // Loads the file at path in the form of the extension at index: read whole and checked
  // (checkDocument) before the document is erased; every failure is shown to the user.
  HRESULT loadDocumentFile(QWidget* parent, int kind, const QString& path, int index);

  QString fileName() const { return m_fileName; }
  void setFileName(const QString& name) { m_fileName = name; }
  QString selectedFilter() const { return m_selectedFilter; }

protected:
  // For the derived class's saveViaStream: why the document could not be written (a sentence
  // without its final stop), said in the box of the failed save.
  void setSaveProblem(const QString& reason) { m_saveProblem = reason; }
  // For the derived class's checkDocument: how many bytes of the file lie after the end of the
  // document (read and kept by nothing but the file itself).
  void setBytesAfterEnd(qint64 count) { m_bytesAfterEnd = count; }
  // Asks before a file is replaced (the save then replaces it as a whole); true to go on. The file
  // that the last open refused is named as one that could not be read, and No is the default.
  bool confirmOverwrite(const QString& path, QWidget* parent, int kind);

private:
  // Whether the file name ends in one of the registered extensions (a file this document saves).
  bool hasOwnExtension(const QString& fileName) const;
  // Clears what saves of the file killed midway left beside it (its own temporary files, and those of
  // the copies kept of it with the empty files they made to take their names; nothing else) and
  // says so once, naming every file removed.
  void clearLeftoversOf(const QString& path, QWidget* parent, int kind);
  // Says in a box what a clearing of the file's killed saves removed and kept; nothing when nothing.
  void sayCleared(const QString& path, const QStringList& removed, const QStringList& kept, QWidget* parent, int kind);
  bool isRefusedFile(const QString& path) const;
  void forgetRefusal();
  // Whether the file at the path may be replaced by a save that did not ask for its name: true
  // when it is what this document read or wrote, or when the user lets it go; *onDisk its bytes now.
  // *elsewhere when the user chose to save under another name instead.
  bool mayReplace(const QString& path, QWidget* parent, int kind, QByteArray* onDisk, bool* elsewhere);
  // After a save that failed (and said why): another name, or the changes dropped, or E_ABORT.
  HRESULT afterFailedSave(QWidget* parent, int kind, bool mustDecide);

  quint32 m_flags = 0;  // top bit dirty, next bit saved
  QString m_fileName;
  QString m_selectedFilter;
  QString m_reserved1;
  QString m_reserved2;
  QStringList m_extensions;
  QStringList m_descriptions;
  // The file the last open refused and why: it is never replaced without a clear Yes.
  QString m_refusedPath;
  QString m_refusedReason;
  QString m_saveProblem;
  qint64 m_bytesAfterEnd = 0;
  TDocuFileOnDisk m_onDisk;
};

}  // namespace NS_Utilities
