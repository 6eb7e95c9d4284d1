// Fuzz target of the host's command line: any bytes as its arguments, one after each NUL byte.
// Every parser of the line reads it (none may crash or read past an argument), and an option's
// value is only ever its value: with every value replaced by a plain one, the line still asks for
// the help, the port list and the test signal exactly when it did before.
#include "midi/HostMidiCommandLine.h"
#include "plugin/THostPluginOptions.h"
#include "simulator/SimulatorPresets.h"
#include "start/HostArguments.h"
#include "start/HostValueOptions.h"

#include <QByteArray>
#include <QList>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

struct Asked {
  bool help = false;
  bool listPorts = false;
  bool signal = false;
  bool operator==(const Asked&) const = default;
};

Asked read(QList<QByteArray> words)
{
  QList<char*> argv{const_cast<char*>("tovra4k-host")};
  for (QByteArray& word : words)
    argv << word.data();
  argv << nullptr;
  const QStringList arguments = hostArguments(int(argv.size() - 1), argv.data());
  // An option that takes a value is handed on alone only at the end of the line.
  for (qsizetype i = 0; i + 1 < arguments.size(); ++i)
    for (const char* option : HostValueOptions::kNames)
      if (arguments.at(i) == QLatin1String(option))
        std::abort();
  const HostMidiCommandLine midi = HostMidiCommandLine::parse(arguments);
  const SimulatorPresets presets = SimulatorPresets::parse(midi.otherArguments);
  const THostPluginOptions plugin = THostPluginOptions::parse(presets.otherArguments);
  if (!presets.presets.isEmpty())
    (void)presets.refusals();
  return Asked{hostHelpAsked(arguments), midi.listPorts, presets.signal};
}

bool takesValue(const QByteArray& word)
{
  for (const char* option : HostValueOptions::kNames)
    if (word == option)
      return true;
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  const QList<QByteArray> words =
      size == 0 ? QList<QByteArray>() : QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)).split('\0');
  QList<QByteArray> plain = words;
  for (qsizetype i = 0; i + 1 < plain.size(); ++i)
    if (takesValue(plain.at(i)))
      plain[++i] = "0";
  if (!(read(words) == read(plain)))
    std::abort();
  return 0;
}
