#include "HostArguments.h"

namespace {

// The options whose parsers take only the "--option VALUE" form.
const char* const kSplitOptions[] = {"--sim-value", "--sim-faults"};

}  // namespace

QStringList hostArguments(int argc, char** argv)
{
  QStringList arguments;
  for (int i = 1; i < argc; ++i) {
    const QString argument = QString::fromLocal8Bit(argv[i]);
    bool split = false;
    for (const char* option : kSplitOptions) {
      const QString prefix = QLatin1String(option) + QLatin1Char('=');
      if (argument.startsWith(prefix)) {
        arguments << QLatin1String(option) << argument.mid(prefix.size());
        split = true;
        break;
      }
    }
    if (!split)
      arguments << argument;
  }
  return arguments;
}
