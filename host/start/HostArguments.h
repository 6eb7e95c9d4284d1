// The host's command line as its parsers take it: each option that takes a value may be given as
// "--option VALUE" or "--option=VALUE"; the second form of the simulator's options is handed on in
// the first.
#pragma once

#include <QStringList>

QStringList hostArguments(int argc, char** argv);
