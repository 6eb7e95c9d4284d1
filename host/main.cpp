// The stand-in host program: runs the native main event loop until a quit signal (Ctrl-C, SIGTERM,
// SIGHUP) or its window closes. It first checks what it needs from the system, and a quit by signal always ends it;
// its lines to standard error never wait on a reader that does not read.
#include "THostLoop.h"
#include "THostLoopHold.h"
#include "THostQuitWatchdog.h"

#include "midi/HostMidiCommandLine.h"
#include "midi/HostMidiPorts.h"
#include "plugin/THostPluginOptions.h"
#include "plugin/TPluginHost.h"
#include "session/HostSaveKillForATest.h"
#include "session/THostDeviceMemory.h"
#include "session/THostNotices.h"
#include "session/THostSessionKeeper.h"
#include "simulator/SimulatorMemoryFile.h"
#include "simulator/SimulatorPortSource.h"
#include "simulator/SimulatorPresets.h"
#include "start/ArgumentText.h"
#include "start/HostArguments.h"
#include "start/HostStartChecks.h"
#include "start/StandardErrorNoWait.h"
#include "start/ToolkitVariables.h"
#include "window/THostDisplayLoss.h"
#include "window/THostEditorWindow.h"
#include "window/THostWindowIdentity.h"
#include "window/THostWindowSize.h"

#include "platform/threads/ProcessThreads.h"

#include <cstdio>
#include <cstring>
#include <optional>

#include <unistd.h>

namespace {

// The watchdog hears of the signals while it lives.
struct SignalNotice {
  SignalNotice() { THostLoop::setSignalNotice(&THostQuitWatchdog::notice); }
  ~SignalNotice() { THostLoop::setSignalNotice(nullptr); }
  SignalNotice(const SignalNotice&) = delete;
  SignalNotice& operator=(const SignalNotice&) = delete;
};

// The watchdog's last steps reach the session only while it lives.
struct LastStepsWhile {
  explicit LastStepsWhile(THostQuitWatchdog& watchdog) : watchdog(watchdog) {}
  ~LastStepsWhile() { watchdog.setLastSteps(nullptr); }
  LastStepsWhile(const LastStepsWhile&) = delete;
  LastStepsWhile& operator=(const LastStepsWhile&) = delete;
  THostQuitWatchdog& watchdog;
};

// What the command line asks of the run.
struct HostOptions {
  HostMidiCommandLine midi;
  SimulatorPresets presets;
  THostPluginOptions plugin;
};

// Reads the command line; the exit code when the run ends here (the help asked, an argument that
// cannot be read or is refused).
std::optional<int> readOptions(int argc, char** argv, HostOptions& options)
{
  QString unreadable;
  if (!ArgumentText::readable(argc, argv, &unreadable)) {
    std::fprintf(stderr, "tovra4k-host: %s\n", qPrintable(unreadable));
    return 2;
  }
  const QStringList arguments = hostArguments(argc, argv);
  if (hostHelpAsked(arguments)) {
    std::fputs(hostHelpText(), stdout);
    return 0;
  }
  options.midi = HostMidiCommandLine::parse(arguments);
  options.presets = SimulatorPresets::parse(options.midi.otherArguments);
  options.plugin = THostPluginOptions::parse(options.presets.otherArguments);
  const QStringList refused = options.presets.refusals();
  for (const QString& error : options.midi.errors + options.presets.errors + refused + options.plugin.errors)
    std::fprintf(stderr, "tovra4k-host: %s\n", qPrintable(error));
  if (!options.midi.errors.isEmpty() || !options.presets.errors.isEmpty() || !refused.isEmpty() ||
      !options.plugin.errors.isEmpty())
    return 2;
  return std::nullopt;
}

// What the toolkit would abort on, or wait on for ever, is refused before any lock is taken or
// any file written: false, said in a sentence, when the system is short of it.
bool systemSuffices(const QString& bundlePath)
{
  QString shortOf;
  if (HostStartChecks::fileHandles(&shortOf) && HostStartChecks::threads(&shortOf) &&
      HostStartChecks::addressSpace(&shortOf) && HostStartChecks::cpuTime(&shortOf) &&
      ToolkitVariables::platformKnown(&shortOf) && ToolkitVariables::drawable(&shortOf) &&
      HostStartChecks::display(&shortOf) && HostStartChecks::bundleModule(bundlePath, &shortOf))
    return true;
  const QByteArray line = QStringLiteral("tovra4k-host: %1\n").arg(shortOf).toLocal8Bit();
  [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, line.constData(), size_t(line.size()));
  return false;
}

// The device simulator is offered beside the other ports, with the cable the command line gives it.
SimulatorPortSource& offerSimulator(HostMidiPorts& midiPorts, const SimulatorCableFaults& faults)
{
  auto source = std::make_unique<SimulatorPortSource>();
  SimulatorPortSource& simulator = *source;
  simulator.setCableFaults(faults);
  if (!faults.clean())
    std::fprintf(stderr, "tovra4k-host: the simulator's cable is faulty: %s\n", qPrintable(faults.spec()));
  midiPorts.addSource(std::move(source));
  return simulator;
}

// The host's line of a sentence.
void sayLine(const QString& sentence)
{
  std::fprintf(stderr, "tovra4k-host: %s\n", qPrintable(sentence));
}

// A memory file the built-in device cannot use as it is, kept beside it before anything writes over
// it: the copy's name, or empty when the file is left as it is (with what that means for the run in
// *left, empty when it is not this run's to write).
QString copyOf(THostDeviceMemory& memory, const QByteArray& bytes, QString* left)
{
  QString keptAs;
  QString error;
  const THostDeviceMemory::Copy copy = memory.keepCopy(bytes, &keptAs, &error);
  if (copy == THostDeviceMemory::Copy::Failed)
    *left = QStringLiteral(": no copy of it could be made beside it (%1), and the memory of this run is not kept there")
                .arg(error);
  return copy == THostDeviceMemory::Copy::Kept ? keptAs : QString();
}

// The built-in device starts with the memory it kept when the last run quit, as a device does; from
// its factory memory when there is none to read, when it cannot be read or when the command line
// asks, said in a line. A file it cannot use is kept beside it before the quit writes it anew, and
// so is one with bytes after the end of its memory, which the device takes. What became of a file
// that stood there and could not be used as it was is told in a box too (a user who started the
// host from the desktop sees no terminal). What the memory the device starts with says of the
// session it was kept with, for the session's load (THostSessionKeeper::load()): the session's check
// value, empty when the device starts from its factory memory, nothing for a run without a session
// and for a memory that says nothing of it.
std::optional<QByteArray> startDeviceMemory(TovraSimulator& device, THostDeviceMemory& memory, bool factory,
                                            bool sessionHeld, bool withSession, THostNotices& notices)
{
  const std::optional<QByteArray> fromFactoryMemory =
      withSession ? std::optional<QByteArray>(QByteArray()) : std::optional<QByteArray>();
  QString why;
  const std::optional<QByteArray> bytes = memory.read(sessionHeld, &why);
  const QString cleared = memory.clearLeftovers();
  if (!cleared.isEmpty())
    sayLine(cleared);
  // Said at start, before the user works in the run: what the quit will not keep.
  if (!memory.notKept().isEmpty())
    sayLine(
        QStringLiteral("the built-in device's memory of this run will not be kept at quit: %1").arg(memory.notKept()));
  const QString fromFactory = factory ? QStringLiteral("the built-in device starts from its factory memory, as "
                                                       "--sim-factory asks")
                                      : QStringLiteral("the built-in device starts from its factory memory");
  if (!bytes) {
    if (factory)
      sayLine(fromFactory);
    else if (memory.unreadable())
      notices.report(QStringLiteral("%1: %2").arg(fromFactory, why));
    else
      sayLine(QStringLiteral("%1: %2").arg(fromFactory, why));
    return fromFactoryMemory;
  }
  SimulatorMemoryFile::Memory kept;
  qsizetype used = 0;
  QByteArray keptWith;
  if (SimulatorMemoryFile::decode(*bytes, kept, &why, &used, &keptWith) != SimulatorMemoryFile::kOk) {
    QString left;
    const QString copy = copyOf(memory, *bytes, &left);
    notices.report(QStringLiteral("%1%2its memory file %3 cannot be used: %4; %5")
                       .arg(fromFactory, factory ? QStringLiteral("; ") : QStringLiteral(": "), memory.file(), why,
                            copy.isEmpty() ? QStringLiteral("it is left as it is") + left
                                           : QStringLiteral("it is kept as %1 and written anew at quit").arg(copy)));
    return fromFactoryMemory;
  }
  const qsizetype after = bytes->size() - used;
  QString afterEnd;
  if (after > 0) {
    // As a session's: the memory is used, the bytes after it are kept with the file they came in.
    QString left;
    const QString copy = copyOf(memory, *bytes, &left);
    afterEnd =
        QStringLiteral("has %1 %2 after its end; %3")
            .arg(QString::number(after), after == 1 ? QStringLiteral("byte") : QStringLiteral("bytes"),
                 copy.isEmpty() ? QStringLiteral("the file is left as it is") + left
                                : QStringLiteral("%1 kept in %2 with the file as it was")
                                      .arg(after == 1 ? QStringLiteral("it is") : QStringLiteral("they are"), copy));
  }
  if (factory) {
    if (afterEnd.isEmpty())
      sayLine(fromFactory);
    else
      notices.report(QStringLiteral("%1; its memory file %2 %3").arg(fromFactory, memory.file(), afterEnd));
    return fromFactoryMemory;
  }
  device.restore(kept);
  if (afterEnd.isEmpty())
    sayLine(QStringLiteral("the built-in device's memory comes from %1").arg(memory.file()));
  else
    notices.report(QStringLiteral("the built-in device's memory comes from %1, which %2").arg(memory.file(), afterEnd));
  if (!withSession || keptWith.isEmpty())
    return std::nullopt;
  return keptWith;
}

// The built-in device's memory is kept where the session went (or in the state folder), with the
// check value of the session saved, so that the next start can tell whether the two go together.
void keepDeviceMemory(const TovraSimulator& device, THostDeviceMemory& memory, const THostSessionKeeper& session)
{
  QString said;
  QString cleared;
  const bool kept = memory.save(SimulatorMemoryFile::encode(device.memory(), session.savedCheckValue()),
                                session.savedAs(), &said, &cleared);
  if (!cleared.isEmpty())
    sayLine(cleared);
  if (kept)
    std::fprintf(stderr, "tovra4k-host: the built-in device's memory is kept in %s\n", qPrintable(said));
  else
    std::fprintf(stderr, "tovra4k-host: %s\n", qPrintable(said));
}

// The ports the command line names are chosen, the simulator when it names none; the exit code
// when the run ends here (a port that cannot be chosen, the ports listed).
std::optional<int> choosePorts(HostMidiPorts& midiPorts, const HostMidiCommandLine& midiOptions)
{
  if (midiOptions.midiIn.isEmpty() && midiOptions.midiOut.isEmpty())
    midiPorts.setChosenPorts(SimulatorPortSource::inputId(), SimulatorPortSource::outputId());
  QString midiError;
  if (!midiOptions.apply(midiPorts, &midiError)) {
    std::fprintf(stderr, "tovra4k-host: %s\n", qPrintable(midiError));
    return 2;
  }
  if (midiOptions.listPorts) {
    std::fputs(qPrintable(midiPorts.listing()), stdout);
    return 0;
  }
  return std::nullopt;
}

bool loadPlugin(TPluginHost& plugin, const QString& bundlePath)
{
  QString error;
  if (!plugin.load(bundlePath, &error) || !plugin.connect(&error)) {
    std::fprintf(stderr, "tovra4k-host: %s\n", qPrintable(error));
    return false;
  }
  std::fprintf(stderr, "tovra4k-host: plug-in %s loaded and connected\n", qPrintable(bundlePath));
  return true;
}

// The session keeps the window's last size beside it.
void openEditorWindow(THostEditorWindow& window, const QString& sessionFile)
{
  window.setKeptSize(THostWindowSize::load(sessionFile));
  QString error;
  if (window.open(&error))
    std::fprintf(stderr, "tovra4k-host: editor page active in the host window (%d x %d)\n", window.size().width(),
                 window.size().height());
  else
    std::fprintf(stderr, "tovra4k-host: %s\n", qPrintable(error));
}

// The main loop under the watchdog, which ends the process when a quit goes unanswered; the
// loop's exit code.
int runLoop(THostLoop& loop, THostQuitWatchdog& watchdog)
{
  std::fprintf(stderr, "tovra4k-host: main loop running (Ctrl-C or closing the window quits)\n");
  watchdog.loopStarts();
  NS_HostLoopHold::holdForATest(loop);
  const int code = loop.run();
  watchdog.answered();
  std::fprintf(stderr, "tovra4k-host: main loop ended\n");
  return code;
}

// A session saved nowhere ends the run with a failure; the window size goes where the session went.
bool saveAtQuit(THostSessionKeeper& session, TPluginHost& plugin, const QSize& lastSize)
{
  const bool saved = session.saveAtQuit(plugin);
  QString error;
  QString cleared;
  const bool sizeKept = THostWindowSize::save(session.savedAs(), lastSize, &error, &cleared);
  if (!cleared.isEmpty())
    sayLine(cleared);
  if (!sizeKept)
    std::fprintf(stderr, "tovra4k-host: %s\n", qPrintable(error));
  return saved;
}

// The plug-in is created, connected and released on this thread, the one that runs the loop; its
// editor's window is open while the loop runs. The run's exit code.
int runEditor(THostLoop& loop, THostQuitWatchdog& watchdog, THostSessionKeeper& session, HostMidiPorts& midiPorts,
              SimulatorPortSource& simulator, THostDeviceMemory& deviceMemory, const HostOptions& options,
              const std::optional<QByteArray>& deviceSession)
{
  TPluginHost plugin(&midiPorts);
  if (!loadPlugin(plugin, options.plugin.bundlePath))
    return 1;
  // The simulator's presets reach the editor as the device's own changes.
  QStringList refusedNow;
  const QList<TovraSimulator::Address> preset = options.presets.apply(simulator, &refusedNow);
  for (const QString& refusal : refusedNow)
    sayLine(refusal);
  session.load(plugin, deviceSession);
  THostEditorWindow window(plugin);
  // The toolkit ends the process when its own windows' display connection breaks: the session is
  // saved first (the save needs no window), and the lock let go.
  std::optional<THostDisplayLoss> displayLoss;
  displayLoss.emplace([&session, &plugin, &simulator, &deviceMemory] {
    std::fprintf(stderr, "tovra4k-host: the display connection of the editor's windows broke: the host saves its "
                         "session and ends\n");
    if (!session.saveAtQuit(plugin))
      std::fprintf(stderr, "tovra4k-host: the session of this run was not saved\n");
    keepDeviceMemory(simulator.device(), deviceMemory, session);
    session.abandon();
  });
  openEditorWindow(window, options.plugin.sessionFile);
  // What the start had to say goes over the window now that it is up.
  session.notices().showOver(window.window());
  // Once more now that the editor listens: the device's own changes (a preset effect type with
  // the words it brought) reach its model.
  SimulatorPresets::report(simulator, preset);
  int code = runLoop(loop, watchdog);
  loop.holdQuit(window.onDisplay());
  const QSize lastSize = window.size();
  window.close();
  // From here the quit saves the session itself.
  displayLoss.reset();
  NS_HostSaveKill::killForATest();
  if (!saveAtQuit(session, plugin, lastSize))
    code = 1;
  keepDeviceMemory(simulator.device(), deviceMemory, session);
  plugin.release();
  return code;
}

int runHost(int argc, char** argv)
{
  // The quit signals are heard, and a quit by signal always ends the process, from the first:
  // before anything that can wait (the display, the bundle's module), before any lock is taken.
  THostLoop loop;
  THostQuitWatchdog watchdog(THostQuitWatchdog::boundsFromEnvironment());
  const SignalNotice notice;
  HostOptions options;
  if (const std::optional<int> code = readOptions(argc, argv, options))
    return *code;
  if (!systemSuffices(options.plugin.bundlePath))
    return 1;
  // A session that could not be saved where it is to go is told before any work is done; one whose
  // lock cannot lock is refused.
  // The built-in device's memory file is held before the session clears what killed saves left.
  THostDeviceMemory deviceMemory(options.plugin.sessionFile);
  THostSessionKeeper session(options.plugin.sessionFile);
  if (!session.checkAtStart())
    return 1;
  watchdog.setLastSteps([&session] { return session.abandon(); });
  const LastStepsWhile lastSteps(watchdog);
  HostMidiPorts midiPorts;
  SimulatorPortSource& simulator = offerSimulator(midiPorts, options.presets.faults);
  midiPorts.start();
  if (const std::optional<int> code = choosePorts(midiPorts, options.midi))
    return *code;
  // Before the plug-in connects: the editor meets the device with the memory it kept.
  const std::optional<QByteArray> deviceSession =
      startDeviceMemory(simulator.device(), deviceMemory, options.presets.factory, session.savesAtFile(),
                        !options.plugin.sessionFile.isEmpty(), session.notices());
  return runEditor(loop, watchdog, session, midiPorts, simulator, deviceMemory, options, deviceSession);
}

}  // namespace

int main(int argc, char** argv)
{
  // Before any line is written: none of them waits on a reader that does not read.
  StandardErrorNoWait::install();
  // Before anything else: a run short of stack could not even allocate.
  char sentence[512];
  if (!HostStartChecks::stack(sentence, int(sizeof sentence))) {
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, sentence, std::strlen(sentence));
    return 1;
  }
  // While the process has one thread: the editor's dialogs and boxes take the host window's class.
  THostWindowIdentity::useForToolkitWindows();
  const int code = runHost(argc, argv);
  // Every thread of the run has been told to stop and has returned; the process ends once their
  // exits are through, never while one is still leaving. The toolkit's application stays with the
  // plug-in's module, and on a display so does the window system's event reader.
  NS_ProcessThreads::waitUntilAlone(5000, 200);
  return code;
}
