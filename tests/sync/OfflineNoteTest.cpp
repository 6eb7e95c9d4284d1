// While the editor is not online the host window's title says why (each reason: Offline Edit, no
// port chosen, another EDITOR ID answering, no answer since a time), gone once it is online; and
// an edit made while not online is marked there until a synchronisation ends done, the title
// saying so while online.
#include "SyncFixtures.h"

#include "KernelLayer/device/OfflineReasonText.h"
#include "KernelLayer/dialogs/UserDialogs.h"
#include "KernelLayer/serverdecl/EditorHostTitle.h"
#include "server/ServerFixtures.h"
#include "support/RunUntil.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <cstdio>

namespace offline_note {

const QDateTime kSince(QDate(2024, 5, 6), QTime(14, 2, 31));

TEST(OfflineReason, EachReasonInItsSentence)
{
  using NS_OfflineReason::TLink;
  struct Case {
    const char* name;
    TLink link;
    const char* sentence;
  };
  const Case cases[] = {
      {"online", {true, true, true, true, 0, -1, kSince}, ""},
      {"offline edit", {false, false, true, true, 0, -1, kSince}, "Offline Edit"},
      {"offline edit beats an answer", {false, true, true, true, 0, -1, kSince}, "Offline Edit"},
      {"no ports", {true, false, false, false, 0, -1, kSince}, "Offline: no MIDI input or output port is chosen"},
      {"no input", {true, false, false, true, 0, -1, kSince}, "Offline: no MIDI input port is chosen"},
      {"no output", {true, false, true, false, 0, -1, kSince}, "Offline: no MIDI output port is chosen"},
      {"another id",
       {true, false, true, true, 0, 2, kSince},
       "Offline: a Tovra4000 with EDITOR ID 3 answers, the editor's EDITOR ID is 1"},
      {"another id of 8",
       {true, false, true, true, 4, 7, kSince},
       "Offline: a Tovra4000 with EDITOR ID 8 answers, the editor's EDITOR ID is 5"},
      {"its own id is no other",
       {true, false, true, true, 2, 2, kSince},
       "Offline: no answer on the chosen ports since 14:02:31"},
      {"no answer", {true, false, true, true, 0, -1, kSince}, "Offline: no answer on the chosen ports since 14:02:31"},
      {"first answer awaited",
       {true, false, true, true, 0, -1, kSince, true},
       "Offline: waiting for the Tovra4000's first answer on the chosen ports"},
      {"another id beats the first answer awaited",
       {true, false, true, true, 0, 2, kSince, true},
       "Offline: a Tovra4000 with EDITOR ID 3 answers, the editor's EDITOR ID is 1"},
      {"no ports beat the first answer awaited",
       {true, false, false, true, 0, -1, kSince, true},
       "Offline: no MIDI input port is chosen"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(NS_OfflineReason::sentence(c.link), QString::fromLatin1(c.sentence)) << c.name;
}

// A transport that names the ports chosen, or not.
class PortsTransport : public SimulatorTransport {
public:
  using SimulatorTransport::SimulatorTransport;
  QUuid portIdentity(int selector) override
  {
    const bool chosen = selector == ioInp ? input.load() : output.load();
    return chosen ? QUuid::createUuidV5(QUuid(), QString::number(selector)) : QUuid();
  }
  std::atomic<bool> input{true};
  std::atomic<bool> output{true};
};

// The notes as the title shows them.
struct TitleLog : IEditorHostTitle {
  QStringList offline;  // each offline note put in place ("" for none)
  QList<bool> cable;
  IEditorHostTitle& before = NS_EditorWindows::hostTitle();
  TitleLog() { NS_EditorWindows::installHostTitle(this); }
  ~TitleLog() override { NS_EditorWindows::installHostTitle(&before); }
  QString hostWindowTitle(QWidget*) const override { return {}; }
  void showAutomixNote(QWidget*, bool, QString&) override {}
  void showCableNote(QWidget*, bool on) override { cable.append(on); }
  void showOfflineNote(QWidget*, const QString&, const QString& now) override { offline.append(now); }
};

struct Boxes : NS_Utilities::TUserDialogs {
  QStringList warnings;
  Boxes() { NS_Utilities::setUserDialogs(this); }
  ~Boxes() override { NS_Utilities::setUserDialogs(nullptr); }
  QString saveFileName(const QString&, const QString&, const QString&, QString*) override { return {}; }
  QString openFileName(const QString&, const QString&, const QString&, QString*) override { return {}; }
  Button question(QWidget*, const QString&, const QString&, bool, Button escape) override { return escape; }
  void critical(QWidget*, const QString&, const QString&) override {}
  void warning(QWidget*, const QString&, const QString& text) override { warnings << text; }
};

// A device server on the simulator, its ports chosen, its workspace in a host window.
struct NoteRig {
  TitleLog title;
  Boxes boxes;
  SimulatorFixture f;
  PortsTransport* ports = new PortsTransport(f.simulator, f.serverPointer);
  QWidget host;
  QWidget* workspace = new QWidget(&host);

  NoteRig()
  {
    f.server->assignTransport(ports);
    f.transport = ports;
    f.server->assignContext(workspace);
    // As the port object says after its choice.
    f.server->notePortsChosen();
    QCoreApplication::sendPostedEvents();
  }
  // The ports chosen now (a null identity for none), as System Setup chooses them.
  void choose(bool input, bool output)
  {
    ports->input = input;
    ports->output = output;
    f.server->notePortsChosen();
    QCoreApplication::sendPostedEvents();
  }
  QString shown() const { return title.offline.isEmpty() ? QString() : title.offline.last(); }
  // A presence reply of the device number, as the MIDI input reads it.
  void presence(int device)
  {
    const quint8 m[] = {0xF0, 0x43, quint8(0x10 | device), 0x1E, 0x09, 0x7F, 0xF7};
    f.server->read(int(sizeof m), m);
    QCoreApplication::sendPostedEvents();
  }
};

TEST(OfflineNote, TheTitleSaysWhyTheEditorIsNotOnlineUntilItIs)
{
  NoteRig r;
  // From the start, the ports chosen and no device having answered on them yet.
  EXPECT_EQ(r.shown(), QStringLiteral("Offline: waiting for the Tovra4000's first answer on the chosen ports"));

  // A device of another EDITOR ID answers.
  r.presence(2);
  r.f.server->showOfflineReason();
  EXPECT_EQ(r.shown(), QStringLiteral("Offline: a Tovra4000 with EDITOR ID 3 answers, the editor's EDITOR ID is 1"));

  // No port chosen.
  r.choose(false, false);
  EXPECT_EQ(r.shown(), QStringLiteral("Offline: no MIDI input or output port is chosen"));
  r.choose(true, true);
  EXPECT_EQ(r.shown(), QStringLiteral("Offline: waiting for the Tovra4000's first answer on the chosen ports"));

  // The device answers: the note goes at once.
  r.presence(0);
  EXPECT_TRUE(r.f.server->isOnlineState());
  EXPECT_EQ(r.shown(), QString());
  EXPECT_EQ(r.f.server->offlineNoteShown(), QString());

  // The user's Offline Edit says so, and going online again takes it out.
  r.f.server->setOnline(false);
  EXPECT_EQ(r.shown(), QStringLiteral("Offline Edit"));
  r.f.server->setOnline(true);
  EXPECT_EQ(r.shown(), QString());

  // Silence for the presence interval: no answer since the last one.
  r.f.server->setHardOffline();
  EXPECT_EQ(r.shown(), QStringLiteral("Offline: no answer on the chosen ports since %1")
                           .arg(r.f.server->waitingSince().toString(QStringLiteral("HH:mm:ss"))));
  std::printf("The title's note while ONLINE stays dark:\n");
  for (const QString& note : std::as_const(r.title.offline))
    std::printf("  %s\n", note.isEmpty() ? "(none: online)" : qPrintable(QStringLiteral(" - [%1]").arg(note)));
  std::fflush(stdout);
}

const QString kFirstAnswer = QStringLiteral("Offline: waiting for the Tovra4000's first answer on the chosen ports");
const QString kNotReached = QStringLiteral("Online: edits made offline have not reached the Tovra4000");

// An edit of the sampling rate on its way to the device; true once the server has marked it as an
// edit made while not online.
bool editMarkedOffline(NoteRig& r, long value)
{
  r.f.server->setIndParam(291, 0, 0, value, TServerValues::dirtyAllWOkarvFlags(), EPostAction::kPostToDevice);
  settleTask(*r.f.server);
  QCoreApplication::sendPostedEvents();
  return r.f.server->offlineEditsMade();
}

// Ports taken away while the device answers: the title says so at once (the presence rule's ten
// seconds play no part), the editor is not online, and an edit made then is an offline edit; a
// presence reply on what is left of the pair brings nothing back. Newly chosen ports are waited on
// until the device answers there, and then the one note of the offline edits shows.
TEST(OfflineNote, PortsTakenAwayAreSaidAtOnceAndNewOnesWaitForTheFirstAnswer)
{
  const struct {
    const char* name;
    bool input;
    bool output;
    const char* sentence;
  } cases[] = {
      {"both taken away", false, false, "Offline: no MIDI input or output port is chosen"},
      {"the input taken away", false, true, "Offline: no MIDI input port is chosen"},
      {"the output taken away", true, false, "Offline: no MIDI output port is chosen"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    NoteRig r;
    EXPECT_EQ(r.shown(), kFirstAnswer);
    r.presence(0);
    ASSERT_TRUE(r.f.server->isOnlineState());
    ASSERT_EQ(r.shown(), QString());
    ASSERT_FALSE(editMarkedOffline(r, 1));

    r.choose(c.input, c.output);
    EXPECT_FALSE(r.f.server->isOnlineState()) << "at once, not after the presence interval";
    EXPECT_EQ(r.shown(), QString::fromLatin1(c.sentence));
    EXPECT_TRUE(editMarkedOffline(r, 2));
    EXPECT_TRUE(r.f.server->cableNoteShown());
    r.presence(0);
    EXPECT_FALSE(r.f.server->isOnlineState()) << "a reply on half a pair is no way to the device";
    EXPECT_EQ(r.shown(), QString::fromLatin1(c.sentence));

    // Chosen again: the editor waits for the device's first answer there, for the presence rule's
    // own time, and edits made meanwhile are offline edits too.
    r.choose(true, true);
    EXPECT_EQ(r.shown(), kFirstAnswer);
    EXPECT_TRUE(r.f.server->waitingForFirstAnswer());
    ASSERT_NE(r.f.server->hardOnlineTimer(), nullptr);
    EXPECT_TRUE(r.f.server->hardOnlineTimer()->isActive());
    EXPECT_EQ(r.f.server->hardOnlineTimer()->interval(), 10000);
    r.presence(0);
    EXPECT_TRUE(r.f.server->isOnlineState());
    EXPECT_FALSE(r.f.server->waitingForFirstAnswer());
    // One note says that the device may lack what the editor shows.
    EXPECT_EQ(r.shown(), kNotReached);
    EXPECT_FALSE(r.f.server->cableNoteShown());
  }
}

TEST(OfflineNote, AFirstAnswerThatDoesNotComeEndsTheWaitAsTheSilenceRuleDoes)
{
  NoteRig r;
  r.f.server->setHardOnlineInterval(200);
  r.choose(false, false);
  const QDateTime before = QDateTime::currentDateTime();
  r.choose(true, true);
  const QDateTime after = QDateTime::currentDateTime();
  EXPECT_EQ(r.shown(), kFirstAnswer);
  EXPECT_TRUE(editMarkedOffline(r, 1)) << "an edit while the editor waits is an offline edit";
  ASSERT_TRUE(runUntil([&] { return !r.f.server->waitingForFirstAnswer(); }));
  // No answer since the ports were chosen.
  const QDateTime since = r.f.server->waitingSince();
  EXPECT_GE(since, before);
  EXPECT_LE(since, after);
  EXPECT_EQ(r.shown(), QStringLiteral("Offline: no answer on the chosen ports since %1")
                           .arg(since.toString(QStringLiteral("HH:mm:ss"))));
}

// Until the clock shows another second: the times in the notes are said in whole seconds.
void nextSecond()
{
  const int now = QTime::currentTime().second();
  waitUntil([&] { return QTime::currentTime().second() != now; }, 3.0);
}

// "No answer on the chosen ports since" names the last answer on those ports or, when none came on
// them, the moment they were chosen; never a time before the choice, nor the moment Offline Edit
// was left.
TEST(OfflineNote, NoAnswerSinceTheLastAnswerOnTheChosenPortsOrTheirChoice)
{
  const struct {
    const char* name;
    bool answerBefore;  // the device answered on the ports chosen before
    bool answerAfter;  // and on the new ones
    bool offlineEditBetween;  // Offline Edit chosen and left before the silence
    bool sinceChoice;  // the time said is the choice's, else the last answer's
  } cases[] = {
      {"never heard", false, false, false, true},
      {"heard on the old ports only", true, false, false, true},
      {"heard on the new ports", true, true, false, false},
      {"heard, then Offline Edit and back", false, true, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    NoteRig r;
    if (c.answerBefore)
      r.presence(0);
    nextSecond();
    const QDateTime chosen = QDateTime::currentDateTime();
    r.choose(false, true);
    r.choose(true, true);
    QDateTime answered;
    if (c.answerAfter) {
      nextSecond();
      answered = QDateTime::currentDateTime();
      r.presence(0);
    }
    if (c.offlineEditBetween) {
      nextSecond();
      r.f.server->setOnline(false);
      r.f.server->setOnline(true);
    }
    r.f.server->setHardOffline();
    const QDateTime since = r.f.server->waitingSince();
    const QDateTime expected = c.sinceChoice ? chosen : answered;
    EXPECT_LE(std::abs(since.msecsTo(expected)), 500) << qPrintable(since.toString(QStringLiteral("HH:mm:ss.zzz")));
    EXPECT_EQ(r.shown(), QStringLiteral("Offline: no answer on the chosen ports since %1")
                             .arg(since.toString(QStringLiteral("HH:mm:ss"))));
  }
}

TEST(OfflineNote, TheNoteTakesThePlaceOfTheOneBeforeInTheHostTitle)
{
  QWidget host;
  host.setWindowTitle(QStringLiteral("Mixorra 2 - Tovra4000"));
  IEditorHostTitle& title = NS_EditorWindows::hostTitle();
  title.showOfflineNote(&host, QString(), QStringLiteral("Offline Edit"));
  EXPECT_EQ(host.windowTitle(), QStringLiteral("Mixorra 2 - Tovra4000 - [Offline Edit]"));
  title.showOfflineNote(&host, QStringLiteral("Offline Edit"), QStringLiteral("Offline: no MIDI input port is chosen"));
  EXPECT_EQ(host.windowTitle(), QStringLiteral("Mixorra 2 - Tovra4000 - [Offline: no MIDI input port is chosen]"));
  // The notes name no component: a caption made of the title leaves them out.
  title.showCableNote(&host, true);
  EXPECT_EQ(title.withoutNotes(host.windowTitle()), QStringLiteral("Mixorra 2 - Tovra4000"));
  title.showCableNote(&host, false);
  title.showOfflineNote(&host, QStringLiteral("Offline: no MIDI input port is chosen"), QString());
  EXPECT_EQ(host.windowTitle(), QStringLiteral("Mixorra 2 - Tovra4000"));
}

TMemAPIBasic::LibrarySelection* entry150()
{
  auto* selection = new TMemAPIBasic::LibrarySelection;
  (*selection)[QChar('E')][150] = true;
  return selection;
}

TEST(OfflineNote, EditsMadeWhileNotOnlineAreMarkedUntilASynchronisationIsDone)
{
  struct Case {
    const char* name;
    bool userOffline;  // Offline Edit, else no device answering
    bool send;  // the synchronisation that clears the mark
  };
  const Case cases[] = {
      {"offline edit, then a fetch", true, false},
      {"no device, then a send", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NoteRig r;
    if (c.userOffline)
      r.f.server->setOnline(false);
    else
      r.presence(0), r.f.server->setHardOffline();
    ASSERT_FALSE(r.f.server->isOnlineState());
    EXPECT_FALSE(r.f.server->offlineEditsMade());
    // An edit, on its way to the device through the background task.
    r.f.server->setIndParam(291, 0, 0, 1L, TServerValues::dirtyAllWOkarvFlags(), EPostAction::kPostToDevice);
    ASSERT_TRUE(pumpUntil([&] { return r.f.server->offlineEditsMade(); }));
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(r.f.server->cableNoteShown());
    EXPECT_EQ(r.title.cable, QList<bool>{true});

    // Online, the title says that those edits have not reached the device, however often it goes
    // offline and online again, and never in a box; that note alone says it, the cable note goes
    // while it shows and comes back while the editor is not online.
    const QString notReached = QStringLiteral("Online: edits made offline have not reached the Tovra4000");
    r.f.server->setOnline(true);
    r.presence(0);
    ASSERT_TRUE(r.f.server->isOnlineState());
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(r.shown(), notReached);
    EXPECT_FALSE(r.f.server->cableNoteShown()) << "one note, not two at once";
    r.f.server->setHardOffline();
    EXPECT_TRUE(r.shown().startsWith(QStringLiteral("Offline: no answer")));
    EXPECT_TRUE(r.f.server->cableNoteShown());
    r.presence(0);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(r.shown(), notReached);
    EXPECT_FALSE(r.f.server->cableNoteShown());
    EXPECT_TRUE(r.boxes.warnings.isEmpty());
    EXPECT_TRUE(r.f.server->cableFailureSeen()) << "marked until a synchronisation is done";
    EXPECT_EQ(r.title.cable, (QList<bool>{true, false, true, false}));

    // A library command's entry moved is no synchronisation of the edits: the mark stays.
    EXPECT_EQ(r.f.server->selectiveSync(c.send, entry150()), S_OK);
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(r.f.server->offlineEditsMade());
    EXPECT_TRUE(r.f.server->cableFailureSeen());
    EXPECT_EQ(r.shown(), notReached);

    // A synchronisation of the whole memory done in either direction takes the mark away.
    EXPECT_EQ(r.f.server->spawnSyncJob(c.send, true, nullptr), S_OK);
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(r.f.server->offlineEditsMade());
    EXPECT_FALSE(r.f.server->cableFailureSeen());
    EXPECT_FALSE(r.f.server->cableNoteShown());
    EXPECT_EQ(r.title.cable, (QList<bool>{true, false, true, false}));
    EXPECT_EQ(r.shown(), QString());

    // Online, an edit is no doubt.
    r.f.server->setIndParam(291, 0, 0, 2L, TServerValues::dirtyAllWOkarvFlags(), EPostAction::kPostToDevice);
    settleTask(*r.f.server);
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(r.f.server->offlineEditsMade());
  }
}

}  // namespace offline_note
