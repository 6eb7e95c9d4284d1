// What a listed bundle's module may be when its component is made: a named pipe, a copy cut short
// inside the part the system loads, a file that is no module, a folder, nothing at all. Each load
// returns, within a bound, E_FAIL and no component, and says in the log under tovra.plugins which
// bundle and why; the process goes on (a cut module given to the loader would end it with SIGBUS).
#include "PlixFolderFixture.h"

#include "platform/cf/CFPlugIn.h"
#include "platform/threads/BoundedCall.h"

#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <cstring>
#include <functional>

#include <elf.h>
#include <sys/stat.h>

namespace {

// A bound no load of a refused module comes near; one that waits on its module never returns.
constexpr int kLoadBoundMs = 30000;

QMutex& logMutex()
{
  static QMutex mutex;
  return mutex;
}

QStringList& pluginLog()
{
  static QStringList lines;
  return lines;
}

void keepPluginLines(QtMsgType, const QMessageLogContext& context, const QString& message)
{
  if (context.category && QLatin1String(context.category) == QLatin1String("tovra.plugins")) {
    QMutexLocker lock(&logMutex());
    pluginLog() << message;
  }
}

// The lines logged under tovra.plugins while it lives.
class PluginLog {
public:
  PluginLog()
  {
    QMutexLocker lock(&logMutex());
    pluginLog().clear();
    m_before = qInstallMessageHandler(keepPluginLines);
  }
  ~PluginLog() { qInstallMessageHandler(m_before); }
  PluginLog(const PluginLog&) = delete;
  PluginLog& operator=(const PluginLog&) = delete;
  QString text() const
  {
    QMutexLocker lock(&logMutex());
    return pluginLog().join(QLatin1Char('\n'));
  }

private:
  QtMessageHandler m_before = nullptr;
};

QByteArray moduleBytes()
{
  QFile module(QStringLiteral(TOVRA_PLIX_MODULE));
  return module.open(QIODevice::ReadOnly) ? module.readAll() : QByteArray();
}

// Where the furthest loaded segment of the module's bytes ends (its program headers of type PT_LOAD,
// each from its offset for its file size); 0 when they cannot be read. The debug information a tree
// may hold lies past it, and a copy cut there still loads whole.
qint64 loadedEndOf(const QByteArray& module)
{
  Elf64_Ehdr header{};
  if (module.size() < qsizetype(sizeof header))
    return 0;
  std::memcpy(&header, module.constData(), sizeof header);
  if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64)
    return 0;
  qint64 end = 0;
  for (int i = 0; i < header.e_phnum; ++i) {
    const qint64 at = qint64(header.e_phoff) + qint64(i) * qint64(sizeof(Elf64_Phdr));
    if (at < 0 || at + qint64(sizeof(Elf64_Phdr)) > module.size())
      return 0;
    Elf64_Phdr segment{};
    std::memcpy(&segment, module.constData() + at, sizeof segment);
    if (segment.p_type == PT_LOAD)
      end = std::max(end, qint64(segment.p_offset + segment.p_filesz));
  }
  return end;
}

struct TLoadCase {
  const char* what;
  // Puts what stands at the module's path.
  std::function<void(const QString& module)> make;
  QStringList said;  // words the log line holds besides the bundle ("%1": the module's path)
};

}  // namespace

TEST_F(PlixFolderTest, ARefusedModuleEndsItsLoadWithAResultAndItsReasonInTheLog)
{
  const QByteArray whole = moduleBytes();
  ASSERT_GT(whole.size(), 4096) << TOVRA_PLIX_MODULE;
  // One byte short of the loaded part, whatever the tree's build type keeps after it.
  const qint64 loadedEnd = loadedEndOf(whole);
  ASSERT_GT(loadedEnd, 4096) << TOVRA_PLIX_MODULE;
  ASSERT_LE(loadedEnd, whole.size()) << TOVRA_PLIX_MODULE;
  const qsizetype cut = qsizetype(loadedEnd - 1);
  const TLoadCase cases[] = {
      {"a named pipe",
       [](const QString& module) { ASSERT_EQ(::mkfifo(QFile::encodeName(module).constData(), 0600), 0); },
       {QStringLiteral("the module %1 is not loaded: it is a named pipe, not a file")}},
      {"a module cut short",
       [&whole, cut](const QString& module) { writeFile(module, whole.left(cut)); },
       {QStringLiteral("the module %1 is not loaded: it is cut short"),
        QStringLiteral("it has %1 bytes and the part the system loads runs to %2").arg(cut).arg(loadedEnd)}},
      {"a file that is no module",
       [](const QString& module) { writeFile(module, QByteArray("#!/bin/sh\n").append(4096, '#')); },
       {QStringLiteral("%1: invalid ELF header")}},
      {"an empty file",
       [](const QString& module) { writeFile(module, QByteArray()); },
       {QStringLiteral("%1: file too short")}},
      {"a folder",
       [](const QString& module) { ASSERT_TRUE(QDir().mkpath(module)); },
       {QStringLiteral("the module %1 is not loaded: it is a folder, not a file")}},
      {"nothing", [](const QString&) {}, {QStringLiteral("%1: cannot open shared object file")}},
  };
  makePlugInFolder();
  QList<QUuid> factories;
  for (const TLoadCase& c : cases) {
    const QUuid factory = QUuid::createUuid();
    factories << factory;
    const QString bundle = QStringLiteral("%1.bundle").arg(QLatin1String(c.what));
    makeBundle(bundle, modulelessPlist(factory, QLatin1String(c.what)));
    ASSERT_TRUE(QDir().mkpath(inFolder(bundle) + QStringLiteral("/Contents/Linux")));
    c.make(inFolder(bundle) + QStringLiteral("/Contents/Linux/absent.so"));
  }
  ASSERT_NE(EnumPlixPlugins(m_list), nullptr);
  ASSERT_EQ(m_list->size(), std::size(cases));
  for (const TPlugDescription* description : *m_list) {
    const qsizetype row = factories.indexOf(description->classId());
    ASSERT_GE(row, 0);
    const TLoadCase& c = cases[row];
    SCOPED_TRACE(c.what);
    const QString module =
        CFBundleGetBundlePath(description->component()) + QStringLiteral("/Contents/Linux/absent.so");
    PluginLog log;
    const std::optional<std::pair<HRESULT, bool>> made =
        TBoundedCall<std::pair<HRESULT, bool>>::within(kLoadBoundMs, [description] {
          IUnknown* component = reinterpret_cast<IUnknown*>(&component);
          const HRESULT result = LoadPlixComponent(component, *description);
          return std::make_pair(result, component == nullptr);
        });
    ASSERT_TRUE(made.has_value()) << "the load did not return";
    EXPECT_EQ(made->first, E_FAIL);
    EXPECT_TRUE(made->second) << "no component";
    const QString said = log.text();
    EXPECT_TRUE(
        said.contains(QStringLiteral("The plug-in bundle %1 cannot make the factory %2: ")
                          .arg(CFBundleGetBundlePath(description->component()), description->classId().toString())))
        << qPrintable(said);
    for (const QString& words : c.said)
      EXPECT_TRUE(said.contains(words.contains(QLatin1String("%1")) ? words.arg(module) : words)) << qPrintable(said);
  }
}
