// The synchronisation prompt: the dialog's choices start the synchronisation they name, its
// result is reported with the texts of the prompt, and a prompt is asked once at a time.
#include "SyncFixtures.h"

#include "KernelLayer/dialogs/UserDialogs.h"
#include "WindowManager/SyncPrompt.h"
#include "forms/synchronization.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <thread>

namespace {

const QString kCableText = QStringLiteral("Synchronization failed.\n\nPlease ensure that your cables are connected.");

struct RecordingDialogs : NS_Utilities::TUserDialogs {
  QStringList captions, warnings;
  RecordingDialogs() { NS_Utilities::setUserDialogs(this); }
  ~RecordingDialogs() override { NS_Utilities::setUserDialogs(nullptr); }
  QString saveFileName(const QString&, const QString&, const QString&, QString*) override { return {}; }
  QString openFileName(const QString&, const QString&, const QString&, QString*) override { return {}; }
  Button question(QWidget*, const QString&, const QString&, bool, Button escape) override { return escape; }
  void critical(QWidget*, const QString&, const QString&) override {}
  void warning(QWidget*, const QString& caption, const QString& text) override
  {
    captions << caption;
    warnings << text;
  }
};

// Answers the dialog as a user would: a direction (-1 leaves it), All Libs, OK or Cancel.
struct Answer {
  int direction;
  bool allLibs;
  bool ok;
};

struct PromptFixture : SimulatorFixture {
  RecordingDialogs dialogs;
  int asked = 0;
  QString caption;
  bool defaultAllLibs = false;
  int defaultDirection = -1;
  bool fixedSize = false;

  explicit PromptFixture(Answer answer)
  {
    NS_SyncPrompt::setDialogRunner([this, answer](synchronization& d) {
      ++asked;
      caption = d.windowTitle();
      defaultAllLibs = d.allLibs_item->isChecked();
      defaultDirection = d.direction();
      fixedSize = d.minimumSize() == d.maximumSize();
      if (answer.direction == 0)
        d.console2pc_item->setChecked(true);
      else if (answer.direction == 1)
        d.pc2console_item->setChecked(true);
      d.allLibs_item->setChecked(answer.allLibs);
      return answer.ok ? int(QDialog::Accepted) : int(QDialog::Rejected);
    });
  }
  ~PromptFixture() { NS_SyncPrompt::setDialogRunner(nullptr); }

  // The bulk messages the device saw, as "letter index" with a '<' for a request, '>' for a dump
  // (the blocks of one dump once).
  QStringList bulk() const
  {
    QStringList out;
    for (const auto& m : bulkMessages()) {
      const QString entry =
          QStringLiteral("%1%2%3").arg(m.status == 0x20 ? '<' : '>').arg(QChar(m.letter)).arg(m.index);
      if (m.status == 0x20 || out.isEmpty() || out.last() != entry)
        out << entry;
    }
    return out;
  }
};

TEST(SyncPrompt, TheChoicesStartTheSynchronisationTheyName)
{
  const struct {
    const char* what;
    Answer answer;
    QStringList expected;
  } cases[] = {
      // The defaults: a fetch of all libraries; the effect entries come between 'P' and the edit buffer.
      {"defaults", {-1, true, true}, {}},
      // Each image sent is read back before the next.
      {"send without All Libs", {1, false, true}, {">S256", "<S256", ">P256", "<P256", ">E256", "<E256"}},
      {"fetch without All Libs", {0, false, true}, {"<S256", "<P256", "<E256"}},
      {"cancel", {1, true, false}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PromptFixture f(c.answer);
    f.server->askUser2sync();
    EXPECT_EQ(f.asked, 1);
    EXPECT_EQ(f.caption, f.server->componentName() + QStringLiteral(" - Synchronization"));
    EXPECT_TRUE(f.defaultAllLibs);
    EXPECT_EQ(f.defaultDirection, 0);
    EXPECT_TRUE(f.fixedSize);
    const QStringList seen = f.bulk();
    if (QByteArray(c.what) == "defaults") {
      ASSERT_EQ(seen.size(), 3 + 99);
      EXPECT_EQ(seen.mid(0, 3), (QStringList{"<S256", "<P256", "<E122"}));
      EXPECT_EQ(seen.last(), QStringLiteral("<E256"));
    } else {
      EXPECT_EQ(seen, c.expected);
    }
    EXPECT_TRUE(f.dialogs.warnings.isEmpty());
    EXPECT_FALSE(f.server->synchronizationJobPending());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST(SyncPrompt, AFailedSynchronisationShowsTheCableText)
{
  PromptFixture f({0, true, true});
  f.transport->setAnswering(false);
  f.server->setParamReplyTimeout(20);
  f.server->askUser2sync();
  ASSERT_EQ(f.dialogs.warnings, QStringList{kCableText});
  EXPECT_EQ(f.dialogs.captions, QStringList{f.server->componentName() + QStringLiteral(" - Synchronization")});
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The Library window's sends and the queued fetches run as selective synchronisations: a failed one
// is said in the same words, a done one and one queued behind a running one say nothing.
TEST(SyncPrompt, AFailedSelectiveSynchronisationIsSaidInWords)
{
  const auto selection = [] {
    auto* s = new TMemAPIBasic::LibrarySelection;
    (*s)[QChar('E')][150] = true;
    return s;
  };
  PromptFixture f({-1, true, false});
  f.server->libMapper(false).value('E')->setTimeout(20);
  EXPECT_EQ(f.server->selectiveSync(false, selection()), S_OK);
  EXPECT_TRUE(f.dialogs.warnings.isEmpty());
  // Entry 150 holds a record, so that a send dumps it.
  QByteArray record;
  for (int n = 1; n < 123 && record.isEmpty(); ++n)
    record = f.effectRecord(n);
  ASSERT_FALSE(record.isEmpty());
  ASSERT_EQ(f.server->setData(6, 150, record.constData(), quint32(record.size()), 4063, 0), 0);

  f.transport->setAnswering(false);
  for (const bool send : {false, true}) {
    SCOPED_TRACE(send);
    f.dialogs.warnings.clear();
    f.dialogs.captions.clear();
    EXPECT_NE(f.server->selectiveSync(send, selection()), S_OK);
    EXPECT_EQ(f.dialogs.warnings, QStringList{kCableText});
    EXPECT_EQ(f.dialogs.captions, QStringList{f.server->componentName() + QStringLiteral(" - Synchronization")});
  }

  f.dialogs.warnings.clear();
  f.server->libMapper(false).value('E')->setTimeout(50000);
  std::thread running([&] { f.server->syncPcWithConsole(true, nullptr, selection()); });
  ASSERT_TRUE(waitUntil([&] { return f.server->paramChangeHandlerPending(); }));
  f.server->selectiveSync(false, selection());
  EXPECT_TRUE(f.dialogs.warnings.isEmpty());
  f.server->cancelSyncrohnization();
  running.join();
  f.server->clearSelectiveQueue();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(SyncPrompt, TheResultTexts)
{
  const QString automix = QStringLiteral(
      "Synchronization failed.\n\nNot enough Automix memory is available on the console.\nPlease clear some Automix "
      "data in the Library window and try again.");
  const struct {
    HRESULT result;
    QString text;
  } cases[] = {{S_OK, {}},         {1223, {}},           {-15, automix},
               {1460, kCableText}, {E_FAIL, kCableText}, {E_UNEXPECTED, kCableText}};
  for (const auto& c : cases)
    EXPECT_EQ(NS_SyncPrompt::failureText(c.result), c.text) << c.result;
}

TEST(SyncPrompt, OnePromptAtATimeAndFromAnyThread)
{
  PromptFixture f({-1, true, false});
  // While a prompt's job is pending a second prompt is not asked.
  f.server->acquireSynchronizationJob();
  f.server->askUser2sync();
  EXPECT_EQ(f.asked, 0);
  f.server->releaseSynchronizationJob();
  // From another thread the prompt is carried to the GUI thread.
  std::thread other([&] { f.server->askUser2sync(); });
  other.join();
  EXPECT_EQ(f.asked, 0);
  ASSERT_TRUE(pumpUntil([&] { return f.asked == 1; }));
}

TEST(SyncPrompt, ARefusalBecauseAnotherRunsIsNoCableFault)
{
  PromptFixture f({0, true, true});
  f.transport->setAnswering(false);
  std::thread running([&] { f.server->syncPcWithConsole(true, nullptr, nullptr); });
  ASSERT_TRUE(waitUntil([&] { return f.server->bulkTaskRunning(); }));
  f.server->askUser2sync();
  EXPECT_EQ(f.asked, 1);
  EXPECT_TRUE(f.dialogs.warnings.isEmpty());
  f.server->cancelSyncrohnization();
  running.join();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
