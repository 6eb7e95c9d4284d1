// The host's command line as its parsers take it: each option that takes a value may be given as
// "--option VALUE" or "--option=VALUE", and is handed on in the second form, one argument, so that
// its value is read as nothing but its value (an option that ends the line is handed on alone: its
// parser says that the value is missing).
#pragma once

#include <QStringList>

QStringList hostArguments(int argc, char** argv);

// Whether the command line (as hostArguments hands it on) asks for the host's options: --help or
// -h as an argument of its own, never as an option's value. The host prints them and ends with
// status 0, whatever else the line holds.
bool hostHelpAsked(const QStringList& arguments);
// The host's options, a line each, as --help prints them.
const char* hostHelpText();
