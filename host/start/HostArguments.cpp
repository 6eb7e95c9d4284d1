/*
 * Turns argv into the list the host's option parsers read, and tells from that list whether help
 * is asked for. hostArguments has to run first: it joins a value option and the argument after it
 * with "=", so that hostHelpAsked, which compares whole arguments, does not take a value for a
 * request. The help text is a constant, valid for the whole run.
 */
#include "HostArguments.h"

#include "HostValueOptions.h"

namespace {

// clang-format off
constexpr const char kHelpText[] =
    "Usage: tovra4k-host [OPTION...]\n"
    "Runs the Tovra4000 editor in its window, online with the device simulator unless real ports are named.\n"
    "\n"
    "  --session FILE                        load the session from FILE at start, save it there at quit\n"
    "  --list-ports                          list the MIDI ports and end\n"
    "  --midi-in ID, --midi-out ID           use these ports (ALSA sequencer) instead of the simulator\n"
    "  --bundle DIR                          load another plug-in bundle\n"
    "  --sim-faults SPEC                     make the cable to the simulator faulty (drop=0.02,seed=7,...)\n"
    "  --sim-value ELEMENT,PARAM,CHANNEL=VALUE\n"
    "                                        change a value at the simulator at start (repeatable)\n"
    "  --sim-signal                          put a moving test signal on every meter of the simulator\n"
    "  --sim-factory                         start the simulator from its factory memory, not the one kept\n"
    "                                        beside the session (FILE.device) or in the state folder\n"
    "  -h, --help                            print these options and end\n"
    "\n"
    "Exit status: 0 after a quit, 1 when the run failed, 2 for a command line it cannot read.\n";
// clang-format on

}  // namespace

bool hostHelpAsked(const QStringList& arguments)
{
  return arguments.contains(QLatin1String("--help")) || arguments.contains(QLatin1String("-h"));
}

const char* hostHelpText()
{
  return kHelpText;
}

QStringList hostArguments(int argc, char** argv)
{
  QStringList arguments;
  for (int i = 1; i < argc; ++i) {
    const QString argument = QString::fromLocal8Bit(argv[i]);
    bool joined = false;
    for (const char* option : HostValueOptions::kNames) {
      if (argument == QLatin1String(option) && i + 1 < argc) {
        // Advancing i here consumes the value, so the outer loop does not read it again: for a
        // listed option, "--session -h" becomes the single argument "--session=-h".
        arguments << argument + QLatin1Char('=') + QString::fromLocal8Bit(argv[++i]);
        joined = true;
        break;
      }
    }
    // Flags, unknown arguments and options already written with "=" equal no bare option name and
    // pass through unchanged, in their order.
    if (!joined)
      arguments << argument;
  }
  return arguments;
}
