/*
 * Turns the command line into MIDI settings and applies them to the host's ports. parse() only
 * collects text and errors; apply() later looks the names up, so ports must be known by then.
 */
#include "HostMidiCommandLine.h"

#include "HostMidiPorts.h"

HostMidiCommandLine HostMidiCommandLine::parse(const QStringList& arguments)
{
  HostMidiCommandLine result;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString& arg = arguments.at(i);
    if (arg == QLatin1String("--list-ports")) {
      result.listPorts = true;
      continue;
    }
    bool matched = false;
    for (const auto& [option, target] : {std::pair{QStringLiteral("--midi-in"), &result.midiIn},
                                         std::pair{QStringLiteral("--midi-out"), &result.midiOut}}) {
      if (arg == option) {
        matched = true;
        // Takes the next argument as the value, whatever it looks like, and skips it in the outer
        // loop.
        if (i + 1 < arguments.size())
          *target = arguments.at(++i);
        else
          result.errors << QStringLiteral("%1 needs a port (see --list-ports)").arg(option);
      } else if (arg.startsWith(option + QLatin1Char('='))) {
        // Skips the option and its equals sign: for "--midi-in=2" the text from index 10 is "2".
        matched = true;
        *target = arg.mid(option.size() + 1);
      }
    }
    if (!matched)
      result.otherArguments << arg;
  }
  return result;
}

HostMidiCommandLine HostMidiCommandLine::parse(int argc, char** argv)
{
  QStringList arguments;
  // Starts at 1 to leave out the program name.
  for (int i = 1; i < argc; ++i)
    arguments << QString::fromLocal8Bit(argv[i]);
  return parse(arguments);
}

bool HostMidiCommandLine::apply(HostMidiPorts& ports, QString* error) const
{
  // Starting from the current choice keeps a direction that was not named unchanged.
  QUuid input = ports.chosenInput();
  QUuid output = ports.chosenOutput();
  if (!midiIn.isEmpty()) {
    const auto found = ports.findPort(midiIn, false);
    if (!found) {
      if (error)
        *error = QStringLiteral("no MIDI input \"%1\" (see --list-ports)").arg(midiIn);
      return false;
    }
    input = found->id;
  }
  if (!midiOut.isEmpty()) {
    const auto found = ports.findPort(midiOut, true);
    if (!found) {
      if (error)
        *error = QStringLiteral("no MIDI output \"%1\" (see --list-ports)").arg(midiOut);
      return false;
    }
    output = found->id;
  }
  // Reached only when both lookups succeeded, so a bad output name does not leave a half-applied
  // input.
  ports.setChosenPorts(input, output);
  return true;
}
