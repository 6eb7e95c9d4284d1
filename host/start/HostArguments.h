// The host's command line as its parsers take it: each option that takes a value may be given as
// "--option VALUE" or "--option=VALUE"; the second form of the simulator's options is handed on in
// the first.
#pragma once

#include <QStringList>

QStringList hostArguments(int argc, char** argv);

// Whether the command line asks for the host's options (--help or -h): the host prints them and
// ends with status 0, whatever else the line holds.
bool hostHelpAsked(const QStringList& arguments);
// The host's options, a line each, as --help prints them.
const char* hostHelpText();
