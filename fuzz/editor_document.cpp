// Fuzz target of the editor's document files: any bytes as a file the user opens, looked at by the
// server's check and then opened as the editor opens a picked file (the dialogs answered by the
// target, which only counts the boxes). A file the check refuses is refused by the open with one
// box that says why; whatever the open takes must save, open again without a word of bytes after
// its end and save to the same bytes. The server is built once, in a toolkit application of the
// target's own, with a workspace for the editor's windows and the window manager installed; what an
// open posts to the GUI thread (the reopening of a file's saved windows) is not delivered: the
// reopened windows have a target of their own (reopened_windows).
#include "DocumentBytes.h"
#include "FuzzApplication.h"
#include "KernelLayer/dialogs/UserDialogs.h"
#include "WindowManager/EditorWindowManager.h"

#include <QApplication>
#include <QFile>
#include <QMdiArea>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

struct CountedDialogs : NS_Utilities::TUserDialogs {
  QString saveFileName(const QString&, const QString&, const QString&, QString*) override { return {}; }
  QString openFileName(const QString&, const QString&, const QString&, QString*) override { return {}; }
  Button question(QWidget*, const QString&, const QString&, bool, Button escape) override { return escape; }
  void critical(QWidget*, const QString&, const QString& text) override
  {
    ++criticals;
    last = text;
  }
  void warning(QWidget*, const QString&, const QString&) override { ++warnings; }

  int criticals = 0;
  int warnings = 0;
  QString last;
};

TMemAPI& server()
{
  // The editor is open, with its workspace, when the user opens a file.
  NS_Fuzz::application("fuzz_editor_document");
  static TMemAPI* instance = [] {
    // An open closes the open windows through the window manager, as in the plug-in.
    NS_WindowManager::install();
    auto* s = new TMemAPI(nullptr);
    static QMdiArea workspace;
    s->assignContext(&workspace);
    QCoreApplication::sendPostedEvents();
    return s;
  }();
  return *instance;
}

// Writes the bytes as the file the user picks.
void pick(const QString& path, const QByteArray& bytes)
{
  QFile out(path);
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size())
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  TMemAPI& s = server();
  static QTemporaryDir folder;
  static CountedDialogs dialogs;
  NS_Utilities::setUserDialogs(&dialogs);
  dialogs.criticals = 0;
  const QString path = folder.path() + QStringLiteral("/picked.Tovra");
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  pick(path, bytes);
  QString problem;
  const HRESULT check = s.checkDocument(bytes, 0, &problem);
  const HRESULT opened = s.loadDocumentFile(nullptr, 0, path, 0);
  if (FAILED(check)) {
    if (problem.isEmpty() || !FAILED(opened) || dialogs.criticals != 1 || !dialogs.last.contains(problem))
      std::abort();
    return 0;
  }
  if (opened != S_OK) {
    if (dialogs.criticals != 1)
      std::abort();
    return 0;
  }
  // The open starts from an erased document, so the same file opened again gives the same document.
  if (dialogs.criticals != 0)
    std::abort();
  const QByteArray first = savedDocument(s, TMemAPIBasic::kDocumentFile);
  pick(path, first);
  // A saved document ends where its file does: its open says no bytes after its end.
  dialogs.warnings = 0;
  if (s.loadDocumentFile(nullptr, 0, path, 0) != S_OK || dialogs.criticals != 0 || dialogs.warnings != 0 ||
      savedDocument(s, TMemAPIBasic::kDocumentFile) != first)
    std::abort();
  return 0;
}
