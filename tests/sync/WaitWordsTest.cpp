// What the user reads while a synchronisation waits and once it failed: the progress dialog names
// the stage and the entry it waits for; after the failure the dialog stays in its last state, which
// says where the job stopped, while the failure box says the cable text; and the host window's
// title says once that edits may not have reached the device, until a job is done.
#include "SyncFixtures.h"

#include "KernelLayer/dialogs/UserDialogs.h"
#include "KernelLayer/serverdecl/EditorHostTitle.h"
#include "KernelLayer/sync/PrivateIMPClientProgressHandler.h"
#include "KernelLayer/sync/SyncFailureText.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// Long enough for the dialog to show (after 666 ms) while the job waits.
constexpr int kShownWaitMs = 1500;

PrivateIMPClientProgressHandler* shownDialog()
{
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* dialog = qobject_cast<PrivateIMPClientProgressHandler*>(w); dialog && dialog->isVisible())
      return dialog;
  return nullptr;
}

void saveShot(QWidget* widget, const char* variable)
{
  const QByteArray path = qgetenv(variable);
  if (widget && !path.isEmpty())
    widget->grab().save(QString::fromLocal8Bit(path));
}

// The failure box, and the progress dialog's state behind it as the box opens.
struct FailureWords : NS_Utilities::TUserDialogs {
  QStringList warnings;
  QStringList dialogBehind;
  FailureWords() { NS_Utilities::setUserDialogs(this); }
  ~FailureWords() override { NS_Utilities::setUserDialogs(nullptr); }
  QString saveFileName(const QString&, const QString&, const QString&, QString*) override { return {}; }
  QString openFileName(const QString&, const QString&, const QString&, QString*) override { return {}; }
  Button question(QWidget*, const QString&, const QString&, bool, Button escape) override { return escape; }
  void critical(QWidget*, const QString&, const QString&) override {}
  // The box stands clear of the dialog it names, with the dialog's words as its detail, and the
  // dialog's button reads as what it does once the job has ended.
  QStringList details;
  QStringList besideButtons;
  void warningBeside(QWidget* parent, const QString& caption, const QString& text, const QString& detail,
                     QWidget* beside) override
  {
    details << detail;
    auto* dialog = qobject_cast<PrivateIMPClientProgressHandler*>(beside);
    besideButtons << (dialog ? dialog->cancelText() : QString());
    warning(parent, caption, text);
  }
  void warning(QWidget*, const QString&, const QString& text) override
  {
    warnings << text;
    PrivateIMPClientProgressHandler* dialog = shownDialog();
    dialogBehind << (dialog ? dialog->shownLabel() : QString());
    saveShot(dialog, "TOVRA_STOPPED_SHOT");
  }
};

// The cable note as the title shows it.
struct TitleNotes : IEditorHostTitle {
  QList<bool> shown;
  IEditorHostTitle& before = NS_EditorWindows::hostTitle();
  TitleNotes() { NS_EditorWindows::installHostTitle(this); }
  ~TitleNotes() override { NS_EditorWindows::installHostTitle(&before); }
  QString hostWindowTitle(QWidget*) const override { return {}; }
  void showAutomixNote(QWidget*, bool, QString&) override {}
  void showCableNote(QWidget*, bool on) override { shown.append(on); }
};

TMemAPIBasic::LibrarySelection* entry150()
{
  auto* selection = new TMemAPIBasic::LibrarySelection;
  (*selection)[QChar('E')][150] = true;
  return selection;
}

TEST(WaitWords, TheDialogSaysWhatItWaitsForAndWhereItStopped)
{
  SimulatorFixture f;
  FailureWords words;
  TitleNotes notes;
  // The title around the editor's workspace carries the notes.
  QWidget host;
  f.server->assignContext(new QWidget(&host));
  f.server->libMapper(false).value('E')->setTimeout(kShownWaitMs);
  f.transport->setAnswering(false);
  QString waiting;
  QTimer look;
  QObject::connect(&look, &QTimer::timeout, [&] {
    if (PrivateIMPClientProgressHandler* dialog = shownDialog(); dialog && waiting.isEmpty()) {
      waiting = dialog->shownLabel();
      saveShot(dialog, "TOVRA_WAITING_SHOT");
    }
  });
  look.start(20);
  const HRESULT result = f.server->selectiveSync(false, entry150());
  look.stop();
  EXPECT_EQ(result, HRESULT(1460));
  // What it waits for and how long it will still wait.
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^Effect Library\nWaiting for entry 150, giving up in [12] s$"))
                  .match(waiting)
                  .hasMatch())
      << qPrintable(waiting);
  // The box keeps its sentence; the dialog behind it names where the job stopped.
  EXPECT_EQ(words.warnings, QStringList{NS_SyncPrompt::failureText(result)});
  EXPECT_EQ(words.dialogBehind,
            QStringList{QStringLiteral("Stopped at Effect Library, entry 150: no reply came from the Tovra4000.")});
  EXPECT_EQ(words.details, words.dialogBehind);
  EXPECT_EQ(words.besideButtons, QStringList{QStringLiteral("Close")});
  std::printf("While it waits the dialog reads:\n  %s\n", qPrintable(QString(waiting).replace('\n', "\n  ")));
  std::printf("The failure box reads:\n  %s\n", qPrintable(words.warnings.value(0).replace('\n', "\n  ")));
  std::printf("The dialog behind it reads:\n  %s\n", qPrintable(words.dialogBehind.value(0)));
  std::fflush(stdout);
  // Once it has gone, no dialog is left.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(shownDialog(), nullptr);

  // The title says it once, however many jobs fail, and no more once a job of the whole memory is
  // done; one of an entry done speaks for that entry alone.
  f.server->libMapper(false).value('E')->setTimeout(50);
  EXPECT_EQ(f.server->selectiveSync(false, entry150()), HRESULT(1460));
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(notes.shown, QList<bool>{true});
  EXPECT_TRUE(f.server->cableNoteShown());
  f.transport->setAnswering(true);
  EXPECT_EQ(f.server->selectiveSync(false, entry150()), S_OK);
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(notes.shown, QList<bool>{true});
  EXPECT_TRUE(f.server->cableNoteShown());
  EXPECT_EQ(f.server->spawnSyncJob(false, true, nullptr), S_OK);
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(notes.shown, (QList<bool>{true, false}));
  EXPECT_FALSE(f.server->cableNoteShown());
  f.server->assignContext(nullptr);
}

TEST(WaitWords, TheCableNoteGoesIntoTheTitleOnceAndOutAgain)
{
  QWidget host;
  host.setWindowTitle(QStringLiteral("Mixorra 2 - Tovra4000"));
  IEditorHostTitle& title = NS_EditorWindows::hostTitle();
  const QString noted = QStringLiteral("Mixorra 2 - Tovra4000 - [Edits May Not Have Reached The Tovra4000]");
  title.showCableNote(&host, true);
  EXPECT_EQ(host.windowTitle(), noted);
  title.showCableNote(&host, true);
  EXPECT_EQ(host.windowTitle(), noted);
  // Beside the automix note, and out again without it.
  QString saved;
  title.showAutomixNote(&host, true, saved);
  EXPECT_TRUE(host.windowTitle().startsWith(noted));
  title.showCableNote(&host, false);
  EXPECT_EQ(host.windowTitle(), QStringLiteral("Mixorra 2 - Tovra4000 - [Automix Is Running]"));
  title.showAutomixNote(&host, false, saved);
  EXPECT_EQ(host.windowTitle(), QStringLiteral("Mixorra 2 - Tovra4000"));
}

}  // namespace
