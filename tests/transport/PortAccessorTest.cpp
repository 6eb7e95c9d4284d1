// The accessor that keeps stable identifiers for the system's ports in the user's settings.

#include "TransportLayer/UniIMIDIPortAccessor.h"

#include "support/FullDisk.h"
#include "support/LeftoverSentences.h"
#include "support/PrintedLines.h"
#include "support/SpecialFiles.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <optional>

namespace {

class FixedSystemPorts : public UniIMIDIPortAccessor {
public:
  FixedSystemPorts(QStringList inputs, QStringList outputs, bool* deleted = nullptr)
      : m_inputs(std::move(inputs)), m_outputs(std::move(outputs)), m_deleted(deleted)
  {
  }
  ~FixedSystemPorts() override
  {
    if (m_deleted)
      *m_deleted = true;
  }
  QString systemPortName(int index, bool output) override { return (output ? m_outputs : m_inputs).value(index); }
  int numberOfSystemPorts(bool output) override { return static_cast<int>((output ? m_outputs : m_inputs).size()); }

private:
  QStringList m_inputs, m_outputs;
  bool* m_deleted;
};

class PortAccessorTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    ASSERT_TRUE(m_dir.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.path());
  }
  static QSettings settings()
  {
    return QSettings(QSettings::UserScope, QString::fromLatin1(UniIMIDIPortAccessor::kOrganisation),
                     QString::fromLatin1(UniIMIDIPortAccessor::kApplication));
  }
  QTemporaryDir m_dir;
};

TEST_F(PortAccessorTest, BuildsNumberedPortTextsAndSkipsUnnamedPorts)
{
  FixedSystemPorts ports({QStringLiteral("Synth"), QString(), QStringLiteral("Desk")}, {QStringLiteral("Out")});
  ports.init();
  const QStringList inputs = ports.plugs(false).values();
  EXPECT_EQ(ports.numberOfPlugs(false), 2);
  EXPECT_TRUE(inputs.contains(QStringLiteral("1;Synth")));
  EXPECT_TRUE(inputs.contains(QStringLiteral("3;Desk")));
  EXPECT_EQ(ports.plugs(true).values(), QStringList{QStringLiteral("1;Out")});

  const QUuid desk = ports.portIdentity(QStringLiteral("Desk"), true);  // both maps searched
  EXPECT_FALSE(desk.isNull());
  EXPECT_EQ(ports.portName(desk), QStringLiteral("3;Desk"));
  EXPECT_TRUE(ports.portIdentity(QStringLiteral("Nothing"), false).isNull());
  EXPECT_EQ(ports.portName(QUuid::createUuid()), QStringLiteral("<unknown port name>"));
}

TEST_F(PortAccessorTest, IdentifiersSurviveInTheSettings)
{
  bool deleted = false;
  auto* first = new FixedSystemPorts({QStringLiteral("Synth")}, {QStringLiteral("Out")}, &deleted);
  first->init();
  const QUuid synth = first->portIdentity(QStringLiteral("Synth"), false);
  const QUuid out = first->portIdentity(QStringLiteral("Out"), true);
  first->Release();
  EXPECT_TRUE(deleted);

  EXPECT_EQ(settings().value(QStringLiteral("/preferences/SystemPorts/Input/portNames")).toStringList(),
            QStringList{QStringLiteral("1;Synth")});
  EXPECT_EQ(settings().value(QStringLiteral("/preferences/SystemPorts/Input/portIds")).toStringList(),
            QStringList{synth.toString()});
  EXPECT_EQ(settings().value(QStringLiteral("/preferences/SystemPorts/Output/portIds")).toStringList(),
            QStringList{out.toString()});

  // The same port comes back with its identifier; a new one is appended after the stored ones.
  auto* second = new FixedSystemPorts({QStringLiteral("Synth"), QStringLiteral("Keys")}, {QStringLiteral("Out")});
  second->init();
  EXPECT_EQ(second->portIdentity(QStringLiteral("Synth"), false), synth);
  EXPECT_EQ(second->portIdentity(QStringLiteral("Out"), true), out);
  const QUuid keys = second->portIdentity(QStringLiteral("Keys"), false);
  second->Release();
  EXPECT_EQ(settings().value(QStringLiteral("/preferences/SystemPorts/Input/portNames")).toStringList(),
            (QStringList{QStringLiteral("1;Synth"), QStringLiteral("2;Keys")}));
  EXPECT_EQ(settings().value(QStringLiteral("/preferences/SystemPorts/Input/portIds")).toStringList(),
            (QStringList{synth.toString(), keys.toString()}));
}

TEST_F(PortAccessorTest, DamagedStoredListsGiveFreshIdentifiers)
{
  settings().setValue(QStringLiteral("/preferences/SystemPorts/Input/portNames"),
                      QStringList{QStringLiteral("1;Synth"), QStringLiteral("2;Keys")});
  settings().setValue(QStringLiteral("/preferences/SystemPorts/Input/portIds"),
                      QStringList{QStringLiteral("not an id")});
  FixedSystemPorts ports({QStringLiteral("Synth"), QStringLiteral("Keys")}, {});
  ports.init();
  EXPECT_EQ(ports.numberOfPlugs(false), 2);
  EXPECT_FALSE(ports.portIdentity(QStringLiteral("Synth"), false).isNull());
  EXPECT_FALSE(ports.portIdentity(QStringLiteral("Keys"), false).isNull());
}

// Stored lists that a damaged or hand-edited settings file may hold: every port still gets an
// identifier of its own, and the identifiers the accessor keeps come back the same on the next start.
struct StoredLists {
  const char* name;
  QStringList names, ids;
};

void PrintTo(const StoredLists& lists, std::ostream* out)
{
  *out << lists.name;
}

class DamagedStoredLists : public PortAccessorTest, public ::testing::WithParamInterface<StoredLists> {};

TEST_P(DamagedStoredLists, EveryPortKeepsOneIdentifierOfItsOwnAcrossStarts)
{
  const QString id1 = QStringLiteral("{6f1c7a52-8b0e-4d4b-9a55-0e3c7f0a1b21}");
  QStringList ids = GetParam().ids;
  ids.replaceInStrings(QStringLiteral("ID1"), id1);
  settings().setValue(QStringLiteral("/preferences/SystemPorts/Input/portNames"), GetParam().names);
  settings().setValue(QStringLiteral("/preferences/SystemPorts/Input/portIds"), ids);
  const QStringList system = {QStringLiteral("Synth"), QStringLiteral("Keys"), QStringLiteral("Desk")};
  auto* first = new FixedSystemPorts(system, {});
  first->init();
  const QMap<QUuid, QString> kept = first->plugs(false);
  EXPECT_EQ(kept.size(), 3) << "a port lost to a repeated identifier";
  EXPECT_FALSE(kept.contains(QUuid()));
  first->Release();
  FixedSystemPorts second(system, {});
  second.init();
  EXPECT_EQ(second.plugs(false), kept) << "the identifiers changed between two starts";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    PortAccessor, DamagedStoredLists,
    ::testing::Values(
        StoredLists{"DamagedIdentifier", {QStringLiteral("1;Synth")}, {QStringLiteral("{not an id}")}},
        StoredLists{"RepeatedIdentifier", {QStringLiteral("1;Synth"), QStringLiteral("2;Keys")}, {QStringLiteral("ID1"), QStringLiteral("ID1")}},
        StoredLists{"MoreIdentifiersThanNames", {}, {QStringLiteral("ID1")}},
        StoredLists{"MoreNamesThanIdentifiers",
                    {QStringLiteral("3;Desk"), QStringLiteral("9;Gone"), QStringLiteral("1;Synth")},
                    {QStringLiteral("ID1")}}),
    [](const ::testing::TestParamInfo<StoredLists>& info) { return std::string(info.param.name); });
// clang-format on

// A preferences file that was edited by hand or damaged, which the toolkit reads only in part (a
// line without its "="), writes back in its own escapes (a text holding a NUL character in a list)
// or under another name (a key that starts with a separator), or in a form it drops when it reads
// it back (a damaged group line): the new ports are recorded as in any
// file, with the values it could read, the unreadable line dropped, and they come back the same on
// the next start.
TEST_F(PortAccessorTest, DamagedPreferencesStillRecordTheNewPorts)
{
  const struct {
    const char* what;
    QByteArray text;
  } files[] = {
      {"a line without its sign", "[preferences]\nSystemPorts\\Output\\portNames=1;Out\na line without its sign\n"},
      {"a list holding a NUL character", QByteArray("[preferences]\nOther=\"a") + '\0' + "b\", c\n"},
      {"a key that starts with its separator", "\\odd=1\n[preferences]\nSystemPorts\\Output\\portNames=1;Out\n"},
      // A group line without its end holding a control character, then a line of a sign alone.
      {"a group line without its end and a bare sign", "[\\\x01\n="},
  };
  const QString file = settings().fileName();
  ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
  for (const auto& damaged : files) {
    SCOPED_TRACE(damaged.what);
    put(file, damaged.text);
    PrintedLines printed;
    auto* first = new FixedSystemPorts({QStringLiteral("Synth")}, {QStringLiteral("Out")});
    first->init();
    const QMap<QUuid, QString> inputs = first->plugs(false);
    const QMap<QUuid, QString> outputs = first->plugs(true);
    first->Release();
    EXPECT_EQ(printed.count(QStringLiteral("The preferences are not saved")), 0) << printed.summary();
    EXPECT_FALSE(contents(file).contains("a line without its sign"));
    FixedSystemPorts second({QStringLiteral("Synth")}, {QStringLiteral("Out")});
    second.init();
    EXPECT_EQ(second.plugs(false), inputs) << "the identifiers changed between two starts";
    EXPECT_EQ(second.plugs(true), outputs) << "the identifiers changed between two starts";
  }
}

// A disk that cannot take the preferences whole (a file-size limit, a full file system): the new
// ports are not recorded, the file stays byte for byte as it was with no temporary file beside it,
// and a warning names the file and the system's reason.
TEST_F(PortAccessorTest, PreferencesTheDiskCannotTakeWholeStayAsTheyWere)
{
  TFullFolder full;
  struct Disk {
    const char* what;
    QString folder;
    int reason;
  };
  QList<Disk> disks{{"under a file-size limit", m_dir.path(), EFBIG}};
  if (full.available())
    disks.append({"on a full file system", full.path(), ENOSPC});
  for (const Disk& disk : disks) {
    SCOPED_TRACE(disk.what);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, disk.folder);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, disk.folder);
    const QString file = settings().fileName();
    auto* first = new FixedSystemPorts({QStringLiteral("Synth")}, {QStringLiteral("Out")});
    first->init();
    first->Release();
    const QByteArray before = contents(file);
    ASSERT_FALSE(before.isEmpty());

    // The next start finds more ports.
    PrintedLines printed;
    {
      std::optional<TFileSizeLimit> limit;
      if (disk.reason == EFBIG)
        limit.emplace(rlim_t(before.size()));
      else
        full.fill();
      auto* next = new FixedSystemPorts({QStringLiteral("Synth"), QStringLiteral("Keys"), QStringLiteral("Desk")},
                                        {QStringLiteral("Out"), QStringLiteral("Monitors")});
      next->init();
      next->Release();
    }
    EXPECT_EQ(contents(file), before) << "the preferences stay byte for byte";
    EXPECT_EQ(QDir(QFileInfo(file).absolutePath()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QFileInfo(file).fileName()})
        << "no temporary file is left";
    const QString warning = QStringLiteral("The preferences are not saved: writing %1 failed: %2.")
                                .arg(file, QString::fromLocal8Bit(std::strerror(disk.reason)));
    EXPECT_EQ(printed.count(warning), 2) << "one for the inputs, one for the outputs\n" << printed.summary();
    full.makeRoom();
  }
  if (!full.available())
    GTEST_SKIP() << full.why().toStdString();
}

// What a killed save of the preferences left beside them (another run's, killed while it recorded
// its ports): the next save of the file removes it, or keeps a first save that is all there is of
// the file under the name that says so, and says it in a warning, once, in the sentence the other
// files' clearing uses. A user's file of another name and a link at a leftover's name stay as they
// are and are named nowhere.
TEST_F(PortAccessorTest, WhatAKilledSaveOfThePreferencesLeftIsClearedByTheNextSaveAndSaidOnce)
{
  enum class Beside { Leftover, UsersFile, Link };
  const struct {
    const char* what;
    bool fileThere;  // the preferences were saved before
    Beside beside;
    const char* name;  // after the file's own name
    bool removed;
    const char* keptAs;  // after the file's own name, or ""
  } cases[] = {
      {"a leftover of its own form", true, Beside::Leftover, ".tovra4k-save-Pf00Pf.tmp", true, ""},
      {"a first save's leftover, all there is of the file", false, Beside::Leftover, ".tovra4k-save-Pf00Pf.tmp", false,
       " (unfinished save)"},
      {"a user's file of another name", true, Beside::UsersFile, ".bak", false, ""},
      {"a user's file of the old temporary form", true, Beside::UsersFile, ".Ab12Cd", false, ""},
      {"a link at the leftover's name", true, Beside::Link, ".tovra4k-save-Lk00Lk.tmp", false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir home;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, home.path());
    const QString file = settings().fileName();
    const QString folder = QFileInfo(file).absolutePath();
    ASSERT_TRUE(QDir().mkpath(folder));
    if (c.fileThere) {
      auto* first = new FixedSystemPorts({QStringLiteral("Synth")}, {QStringLiteral("Out")});
      first->init();
      first->Release();
      ASSERT_TRUE(QFileInfo::exists(file));
    }
    const QString notes = folder + QStringLiteral("/notes.txt");
    put(notes, "the user's notes");
    const QString at = file + QLatin1String(c.name);
    if (c.beside == Beside::Link)
      ASSERT_TRUE(QFile::link(notes, at));
    else
      put(at, "[preferences]\nhalf=of a save\n");

    PrintedLines printed;
    auto* next = new FixedSystemPorts({QStringLiteral("Synth"), QStringLiteral("Keys")}, {QStringLiteral("Out")});
    next->init();
    next->Release();

    const QString keptAs = *c.keptAs ? file + QLatin1String(c.keptAs) : QString();
    QString sentence;
    if (c.removed)
      sentence = removedTemporariesSaid(QStringLiteral("preferences file"), file, {at});
    else if (!keptAs.isEmpty())
      sentence = keptFirstSaveSaid(QStringLiteral("preferences file"), keptAs);
    EXPECT_EQ(printed.count(QStringLiteral("Removed the")), c.removed ? 1 : 0) << printed.summary();
    EXPECT_EQ(printed.count(QStringLiteral("unfinished save")), keptAs.isEmpty() ? 0 : 1) << printed.summary();
    if (!sentence.isEmpty()) {
      EXPECT_EQ(printed.count(sentence), 1) << sentence.toStdString() << "\n" << printed.summary();
    }
    EXPECT_EQ(printed.count(QStringLiteral("The preferences are not saved")), 0) << printed.summary();
    QStringList recorded = settings().value(QStringLiteral("/preferences/SystemPorts/Input/portNames")).toStringList();
    recorded.sort();
    EXPECT_EQ(recorded, (QStringList{QStringLiteral("1;Synth"), QStringLiteral("2;Keys")})) << "the ports recorded";

    QStringList expected{QFileInfo(file).fileName(), QStringLiteral("notes.txt")};
    if (!c.removed && keptAs.isEmpty())
      expected << QFileInfo(at).fileName();
    if (!keptAs.isEmpty())
      expected << QFileInfo(keptAs).fileName();
    expected.sort();
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name).join(QLatin1Char('|')),
              expected.join(QLatin1Char('|')));
    if (c.beside == Beside::Link) {
      EXPECT_TRUE(QFileInfo(at).isSymLink());
    } else if (!c.removed) {
      EXPECT_EQ(contents(keptAs.isEmpty() ? at : keptAs), QByteArray("[preferences]\nhalf=of a save\n"));
    }
    EXPECT_EQ(contents(notes), QByteArray("the user's notes")) << "never written through a link";
  }
}

}  // namespace

TEST_F(PortAccessorTest, PreferencesThatAreNoFileAreNeitherReadNorWritten)
{
  // The settings' own folder of the user, where the preferences file is a named pipe with no
  // writer or a link to an endless device: a reader that blocked or read on would never return.
  const QByteArray previous = qgetenv("XDG_CONFIG_HOME");
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.path()));
  const QString folder = m_dir.filePath(QString::fromLatin1(UniIMIDIPortAccessor::kOrganisation));
  ASSERT_TRUE(QDir().mkpath(folder));
  const QString file =
      folder + QLatin1Char('/') + QString::fromLatin1(UniIMIDIPortAccessor::kApplication) + QStringLiteral(".conf");
  for (const char* kind : {"named pipe", "link to /dev/zero"}) {
    QFile::remove(file);
    if (kind[0] == 'n')
      ASSERT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0644), 0);
    else
      ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), file));
    const QByteArray before = specialFileState(file);
    auto* ports = new FixedSystemPorts({QStringLiteral("Synth")}, {QStringLiteral("Out")});
    ports->init();
    EXPECT_FALSE(ports->portIdentity(QStringLiteral("Synth"), false).isNull()) << kind << ": numbered afresh";
    ports->Release();
    EXPECT_EQ(specialFileState(file), before) << kind << ": left as it is";
  }
  qputenv("XDG_CONFIG_HOME", previous);
}
