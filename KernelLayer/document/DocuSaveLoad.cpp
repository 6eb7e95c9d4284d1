#include "KernelLayer/document/DocuSaveLoad.h"

#include "KernelLayer/dialogs/UserDialogs.h"
#include "KernelLayer/document/DocuSaveLoadKinds.h"
#include "KernelLayer/document/VariantStream.h"
#include "KernelLayer/support/Utilities.h"
#include "platform/cf/CoreServices.h"
#include "platform/diagnostics/SystemAssert.h"
#include "platform/files/KeptCopy.h"
#include "platform/files/LeftoversSaid.h"
#include "platform/files/RegularFileRead.h"
#include "platform/files/WholeFileSave.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QWidget>

#include <atomic>

namespace NS_Utilities {
namespace {

constexpr quint32 kDirtyBit = 0x80000000u;
constexpr quint32 kSavedBit = 0x40000000u;
// No document of the system comes near this; a larger file is refused before it is read.
constexpr qint64 kMaxDocumentBytes = qint64(64) << 20;

// The dirty and saved bits share one word. The device's input thread marks the document dirty (under
// the server lock) while the host asks for and clears the bit on a thread of its own: every access
// is atomic, and a change of one bit never writes back a stale other.
std::atomic_ref<quint32> flagsWord(const quint32& flags)
{
  return std::atomic_ref<quint32>(const_cast<quint32&>(flags));
}

void setBit(quint32& flags, quint32 bit, bool on)
{
  if (on)
    flagsWord(flags).fetch_or(bit);
  else
    flagsWord(flags).fetch_and(~bit);
}

QStringList headerFields(const QVariant& header)
{
  return header.toString().split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

void activate(QWidget* parent)
{
  if (parent)
    parent->activateWindow();
}

QString fileErrorText(const TWholeFileSave& file)
{
  return QCoreApplication::translate("QFile", file.errorString().toUtf8().constData());
}

// A save that did not happen: the document's name and the reason, as one sentence.
QString notSavedText(const QString& name, const QString& reason)
{
  QString because = reason.trimmed();
  while (because.endsWith(QLatin1Char('.')))
    because.chop(1);
  return QStringLiteral("Document \"%1\" not saved. %2.").arg(name, because);
}

// A save the file did not take whole: the document's name and the system's reason.
QString notWrittenText(const QString& name, const QString& reason)
{
  return notSavedText(name, QStringLiteral("Writing the file failed: ") + reason.trimmed());
}

QString bytesAfterEndText(const QString& path, qint64 count, const QString& backup)
{
  const QString bytes = count == 1 ? QStringLiteral("1 byte after its end, which this editor does not read. A save "
                                                    "does not keep it")
                                   : QStringLiteral("%1 bytes after its end, which this editor does not read. A save "
                                                    "does not keep them")
                                         .arg(count);
  return QStringLiteral("'%1' has %2: the first save over the file keeps it as it is now as '%3'.")
      .arg(path, bytes, backup);
}

}  // namespace

TDocuSaveLoad::TDocuSaveLoad() = default;
TDocuSaveLoad::~TDocuSaveLoad() = default;

bool TDocuSaveLoad::documentDirty() const
{
  return flagsWord(m_flags).load() & kDirtyBit;
}

bool TDocuSaveLoad::documentSaved() const
{
  return flagsWord(m_flags).load() & kSavedBit;
}

void TDocuSaveLoad::setDocumentDirty(bool dirty)
{
  setBit(m_flags, kDirtyBit, dirty);
}

void TDocuSaveLoad::setDocumentSaved(bool saved)
{
  setBit(m_flags, kSavedBit, saved);
}

void TDocuSaveLoad::RegisterExtension(const QString& extension, const QString& description)
{
  m_extensions.append(extension);
  m_descriptions.append(description);
}

void TDocuSaveLoad::ReplaceExtension(int index, const QString& extension)
{
  if (!SYS_ASSERT(index >= 0, "index >= 0"))
    return;
  if (index < m_extensions.size())
    m_extensions[index] = extension;
}

QString TDocuSaveLoad::defaultExt() const
{
  return m_extensions.value(0);
}

QString TDocuSaveLoad::prompt() const
{
  QStringList entries;
  for (int i = 0; i < m_extensions.size(); ++i)
    entries.append(m_descriptions.value(i) + QStringLiteral("( *") + m_extensions.at(i) + QLatin1Char(')'));
  return entries.join(QStringLiteral(";;"));
}

int TDocuSaveLoad::appendExt(QString& name, const QString& filter) const
{
  const int dot = name.lastIndexOf(QLatin1Char('.'));
  if (dot >= 0 && dot > name.lastIndexOf(QLatin1Char('/')))
    name.truncate(dot);
  if (!filter.isNull())
    for (int i = 0; i < m_extensions.size(); ++i)
      if (filter.contains(m_extensions.at(i), Qt::CaseInsensitive)) {
        name += m_extensions.at(i);
        return i;
      }
  name += defaultExt();
  return 0;
}

QString TDocuSaveLoad::makeDialogCaption(QWidget* parent, int kind) const
{
  QString caption;
  if (parent && parent->window())
    caption = parent->window()->windowTitle();
  if (caption.isEmpty())
    caption = moduleName();
  if (kind >= 0 && kind < kDocuKindCount)
    caption += QLatin1String(kDocuKindSuffixes[kind]);
  return caption;
}

bool TDocuSaveLoad::checkFileFormat(const QString& model, const QVariant& header) const
{
  const QStringList fields = headerFields(header);
  return fields.size() > 3 && fields.at(3) == model;
}

bool TDocuSaveLoad::checkFileFormat(const float& version, const QVariant& header) const
{
  const QStringList fields = headerFields(header);
  if (fields.size() <= 3)
    return false;
  bool ok = false;
  const double stored = fields.at(1).toDouble(&ok);
  return ok && qint64(stored) == qint64(version);
}

bool TDocuSaveLoad::confirmOverwrite(const QString& path, QWidget* parent, int kind)
{
  if (!QFileInfo::exists(path))
    return true;
  if (isRefusedFile(path)) {
    // The file this document could not read: Return keeps it, only Yes replaces it.
    const auto answer = userDialogs().ask(
        parent, makeDialogCaption(parent, kind),
        QStringLiteral("A file called %1 already exists. It could not be read when it was opened: %2. Do you want "
                       "to overwrite it?")
            .arg(path, m_refusedReason),
        TUserDialogs::No, TUserDialogs::No);
    return answer == TUserDialogs::Yes;
  }
  const auto answer =
      userDialogs().question(parent, makeDialogCaption(parent, kind),
                             QStringLiteral("A file called %1 already exists. Do you want to overwrite it?").arg(path),
                             false, TUserDialogs::No);
  return answer == TUserDialogs::Yes;
}

bool TDocuSaveLoad::removeFile(const QString& path, QWidget* parent, int kind)
{
  if (!QFileInfo::exists(path))
    return true;
  if (!confirmOverwrite(path, parent, kind))
    return false;
  return QFile::remove(path);
}

HRESULT TDocuSaveLoad::discardCurrentDocument(QWidget* parent, int kind, bool mustDecide)
{
  if (!cancelPopupWidgets())
    return E_ABORT;
  if (!documentDirty())
    return S_OK;
  QString text = QStringLiteral("Save changes");
  if (!m_fileName.isEmpty())
    text += QStringLiteral(" to ") + m_fileName;
  text += QLatin1Char('?');
  const QString caption = makeDialogCaption(parent, kind);
  HRESULT result = S_OK;
  do {
    const auto answer = userDialogs().question(parent, caption, text, !mustDecide,
                                               mustDecide ? TUserDialogs::No : TUserDialogs::Cancel);
    if (answer == TUserDialogs::Yes) {
      result = save(parent, 0);
      // The failed save said why; asked again the same, the user could only let the changes go.
      if (FAILED(result) && result != E_ABORT)
        return afterFailedSave(parent, kind, mustDecide);
    } else if (answer == TUserDialogs::No) {
      setDocumentSaved(false);
      setDocumentDirty(false);
      result = S_OK;
    } else {
      result = E_ABORT;
    }
  } while (mustDecide && result != S_OK);
  return result;
}

HRESULT TDocuSaveLoad::afterFailedSave(QWidget* parent, int kind, bool mustDecide)
{
  QString text = m_fileName.isEmpty() ? QStringLiteral("The changes were not saved.")
                                      : QStringLiteral("The changes to %1 were not saved.").arg(m_fileName);
  text += QStringLiteral(" Save them under another name? No drops the changes.");
  const QString caption = makeDialogCaption(parent, kind);
  for (;;) {
    const auto answer = userDialogs().question(parent, caption, text, !mustDecide,
                                               mustDecide ? TUserDialogs::No : TUserDialogs::Cancel);
    if (answer == TUserDialogs::Yes) {
      // Each attempt that fails says why in its own box; the choice is then offered again.
      if (saveAs(parent, 0) == S_OK)
        return S_OK;
    } else if (answer == TUserDialogs::No) {
      setDocumentSaved(false);
      setDocumentDirty(false);
      return S_OK;
    } else {
      return E_ABORT;
    }
  }
}

bool TDocuSaveLoad::mayReplace(const QString& path, QWidget* parent, int kind, QByteArray* onDisk, bool* elsewhere)
{
  *elsewhere = false;
  if (!m_onDisk.isFile(path))
    return true;
  const FileRead now = readRegularFile(path, kMaxDocumentBytes);
  if (now.ok() && m_onDisk.holds(now.bytes)) {
    *onDisk = now.bytes;
    return true;
  }
  // A file that is gone holds nothing to lose.
  if (now.result == FileReadResult::Missing)
    return true;
  const auto answer =
      userDialogs().ask(parent, makeDialogCaption(parent, kind),
                        QStringLiteral("The file %1 was changed by another program since it was opened or saved here. "
                                       "Replace it? No keeps it and saves under another name.")
                            .arg(path),
                        TUserDialogs::No, TUserDialogs::No);
  if (answer == TUserDialogs::Yes) {
    *onDisk = now.bytes;
    return true;
  }
  *elsewhere = true;
  return false;
}

HRESULT TDocuSaveLoad::save(QWidget* parent, int kind)
{
  // Whether the user named the file in this save (and so answered for what is there).
  const bool named = !documentSaved();
  QString name = m_fileName;
  if (!documentSaved()) {
    if (name.isEmpty())
      name = QStringLiteral("Untitled");
    m_selectedFilter = QString();
    appendExt(name, m_selectedFilter);
    activate(parent);
    QString answer = userDialogs().saveFileName(name, prompt(), QStringLiteral("Choose a filename to save under"),
                                                &m_selectedFilter);
    if (answer.isEmpty())
      return E_ABORT;
    appendExt(answer, m_selectedFilter);
    name = answer;
    // The old file stays until the new one is complete; it is replaced as a whole.
    if (!confirmOverwrite(name, parent, kind)) {
      userDialogs().critical(parent, makeDialogCaption(parent, kind),
                             QStringLiteral("Document \"%1\" not saved.").arg(name));
      return E_ABORT;
    }
  }
  if (name.isEmpty())
    return E_FAIL;
  const int index = appendExt(name, m_selectedFilter);
  clearLeftoversOf(name, parent, kind);
  QByteArray onDisk;
  if (!named) {
    bool elsewhere = false;
    if (!mayReplace(name, parent, kind, &onDisk, &elsewhere))
      return elsewhere ? saveAs(parent, kind) : E_ABORT;
  } else if (m_onDisk.keepsOldBeforeSave(name)) {
    onDisk = readRegularFile(name, kMaxDocumentBytes).bytes;
  }
  // The document is written whole before the file is touched: a stream that cannot write it says
  // why (the derived class's reason), and nothing of the file changes.
  QByteArray bytes;
  HRESULT result = S_OK;
  m_saveProblem.clear();
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream stream(&buffer);
    stream.setVersion(NS_VariantStream::kStoredVersion);
    result = saveViaStream(stream, index);
    if (result == S_OK && stream.status() != QDataStream::Ok)
      result = E_FAIL;
  }
  if (result != S_OK) {
    userDialogs().critical(parent, makeDialogCaption(parent, kind),
                           notSavedText(name, m_saveProblem.isEmpty()
                                                  ? QStringLiteral("The document could not be written")
                                                  : m_saveProblem));
    return result;
  }
  TWholeFileSave file(name, [this](const QString& fileName) { return hasOwnExtension(fileName); });
  // What the clearing above could not find (a save of another run killed while a box of this one
  // was open) the open clears of the file, and the copies' clearing again of the copies; said as
  // that is.
  const bool opened = file.open();
  QStringList removed = file.cleared().removed;
  KeptCopy::clearUnfinishedSaves(name, &removed);
  sayCleared(name, removed, file.cleared().kept, parent, kind);
  if (!opened) {
    // A file the user may write in a folder that takes no new file: the save's temporary file
    // beside it is what cannot be made.
    const QString folder = file.refusingFolder();
    userDialogs().critical(
        parent, makeDialogCaption(parent, kind),
        folder.isEmpty() ? QStringLiteral("Could not open '%1' for writing: %2").arg(name, fileErrorText(file))
                         : QStringLiteral("Document \"%1\" not saved: a save writes the new file beside the old one "
                                          "before it replaces it, and the folder %2 takes no new file (%3).")
                               .arg(name, folder, fileErrorText(file)));
    return E_FAIL;
  }
  // Nothing is saved unless every byte reached the file (no space, a file-size limit and an
  // input/output error all stop it): the old file and the dirty state stay, no temporary file is left,
  // and the user reads the system's reason.
  if (!file.writeNow(bytes)) {
    const QString reason = fileErrorText(file);
    file.cancel();
    userDialogs().critical(parent, makeDialogCaption(parent, kind), notWrittenText(name, reason));
    return E_FAIL;
  }
  // What the file holds beyond the document is kept whole beside it before the file is replaced.
  QString keptAs;
  if (m_onDisk.keepsOldBeforeSave(name) && !onDisk.isEmpty()) {
    QString error;
    if (!KeptCopy::keep(name, onDisk, &keptAs, &error)) {
      file.cancel();
      userDialogs().critical(parent, makeDialogCaption(parent, kind),
                             notSavedText(name, QStringLiteral("The file as it is could not be kept first as '%1': %2")
                                                    .arg(KeptCopy::freeName(name), error)));
      return E_FAIL;
    }
  }
  if (!file.commit()) {
    userDialogs().critical(parent, makeDialogCaption(parent, kind), notWrittenText(name, fileErrorText(file)));
    return E_FAIL;
  }
  if (!keptAs.isEmpty() && keptAs != m_onDisk.backupSaid())
    userDialogs().warning(parent, makeDialogCaption(parent, kind),
                          QStringLiteral("'%1' as it was before this save is kept as '%2'.").arg(name, keptAs));
  m_onDisk.remember(name, bytes);
  if (isRefusedFile(name))
    forgetRefusal();
  updateDocumentStatus(name);
  FSRef ref{name};
  FInfo info;
  if (FSpGetFInfo(ref, &info) == noErr) {
    info.fdCreator = fourCharCode(kDocuCreatorCode);
    FSpSetFInfo(ref, info);
  }
  return S_OK;
}

bool TDocuSaveLoad::hasOwnExtension(const QString& fileName) const
{
  for (const QString& extension : m_extensions)
    if (!extension.isEmpty() && fileName.endsWith(extension, Qt::CaseInsensitive) && fileName.size() > extension.size())
      return true;
  return false;
}

void TDocuSaveLoad::clearLeftoversOf(const QString& path, QWidget* parent, int kind)
{
  QStringList removed;
  QStringList kept;
  TWholeFileSave::clearUnfinishedSavesOf(path, &removed, &kept);
  // Those of the copy a save keeps of a file with bytes after its end too (never the only copy).
  KeptCopy::clearUnfinishedSaves(path, &removed);
  sayCleared(path, removed, kept, parent, kind);
}

void TDocuSaveLoad::sayCleared(const QString& path, const QStringList& removed, const QStringList& kept,
                               QWidget* parent, int kind)
{
  const QString said = LeftoversSaid::sentence(QStringLiteral("document"), path, removed, kept);
  if (!said.isEmpty())
    userDialogs().warning(parent, makeDialogCaption(parent, kind), said);
}

bool TDocuSaveLoad::isRefusedFile(const QString& path) const
{
  return !m_refusedPath.isEmpty() && QFileInfo(path).absoluteFilePath() == m_refusedPath;
}

void TDocuSaveLoad::forgetRefusal()
{
  m_refusedPath.clear();
  m_refusedReason.clear();
}

HRESULT TDocuSaveLoad::saveAs(QWidget* parent, int kind)
{
  const bool wasSaved = documentSaved();
  setDocumentSaved(false);
  const HRESULT result = save(parent, kind);
  if (result < 0)
    setDocumentSaved(wasSaved);
  return result;
}

HRESULT TDocuSaveLoad::checkDocument(const QByteArray&, int, QString*)
{
  return S_OK;
}

HRESULT TDocuSaveLoad::load(QWidget* parent, int kind)
{
  const bool wasDirty = documentDirty();
  const bool wasSaved = documentSaved();
  const HRESULT discarded = discardCurrentDocument(parent, kind, false);
  if (discarded != S_OK)
    return discarded;
  // The user let go of the changes for the file to come; when none comes, they are still there.
  const bool changesDropped = wasDirty && !documentDirty() && !documentSaved();
  activate(parent);
  QString name =
      userDialogs().openFileName(QString(), prompt(), QStringLiteral("Choose a document to load"), &m_selectedFilter);
  if (name.isEmpty()) {
    setDocumentDirty(documentSaved() ? false : wasDirty);
    return E_ABORT;
  }
  // The file is opened as picked; the chosen filter gives its form.
  QString withExtension = name;
  const int index = appendExt(withExtension, m_selectedFilter);
  const HRESULT result = loadDocumentFile(parent, kind, name, index);
  if (FAILED(result) && changesDropped && !documentDirty() && !documentSaved()) {
    setDocumentDirty(true);
    setDocumentSaved(wasSaved);
  }
  return result;
}

HRESULT TDocuSaveLoad::loadDocumentFile(QWidget* parent, int kind, const QString& path, int index)
{
  const QString caption = makeDialogCaption(parent, kind);
  const auto refuse = [&](const QString& reason) {
    // Asked to be written over later, the file is named as one that could not be read.
    m_refusedPath = QFileInfo(path).absoluteFilePath();
    m_refusedReason = reason;
    userDialogs().critical(parent, caption, QStringLiteral("Could not open '%1' for reading: %2").arg(path, reason));
  };
  clearLeftoversOf(path, parent, kind);
  const FileRead read = readRegularFile(path, kMaxDocumentBytes);
  if (!read.ok()) {
    refuse(read.reason());
    return read.result == FileReadResult::Missing || read.result == FileReadResult::CannotRead ? E_ABORT : E_FAIL;
  }
  QByteArray contents = read.bytes;
  // Nothing changes until the whole file has been looked at.
  QString problem;
  m_bytesAfterEnd = 0;
  const HRESULT check = checkDocument(contents, index, &problem);
  if (FAILED(check)) {
    refuse(problem.isEmpty() ? QStringLiteral("The file cannot be read") : problem);
    return check;
  }
  eraseCurrentDocument();
  QCoreApplication::processEvents();
  HRESULT result = S_OK;
  {
    QBuffer buffer(&contents);
    buffer.open(QIODevice::ReadOnly);
    QDataStream stream(&buffer);
    stream.setVersion(NS_VariantStream::kStoredVersion);
    result = loadViaStream(stream, index);
  }
  QString name = path;
  if (isRefusedFile(path))
    forgetRefusal();
  updateDocumentStatus(name);
  if (result != S_OK) {
    m_onDisk.forget();
    setDocumentSaved(false);
    setDocumentDirty(true);
    refuse(QStringLiteral("The file is damaged or not a document of this kind"));
  } else if (check == S_FALSE) {
    // What was left out is still in the file: the file is never written over by this document.
    m_onDisk.forget();
    setDocumentSaved(false);
    userDialogs().warning(parent, caption,
                          QStringLiteral("'%1' was opened in part: %2. The file itself is left as it is; "
                                         "saving asks for a new name.")
                              .arg(path, problem));
  } else {
    m_onDisk.remember(path, contents, m_bytesAfterEnd);
    if (m_bytesAfterEnd > 0)
      userDialogs().warning(parent, caption, bytesAfterEndText(path, m_bytesAfterEnd, m_onDisk.backupSaid()));
  }
  return result;
}

}  // namespace NS_Utilities
