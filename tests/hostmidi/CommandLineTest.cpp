// The host's MIDI options.

#include "HostMidiCommandLine.h"
#include "HostMidiPorts.h"

#include <gtest/gtest.h>

namespace {

// Parses option lists into a HostMidiCommandLine and applies the result to a started
// HostMidiPorts. Parsing is given no ports, so a missing value shows up in errors, while a port
// that doesn't exist comes to light in apply(), through its return value and the error string.
// Sequencer use is switched off, so the choice falls on the loopback pair.
TEST(HostMidiCommandLine, ReadsTheOptionsInBothForms)
{
  const HostMidiCommandLine line =
      HostMidiCommandLine::parse({QStringLiteral("--list-ports"), QStringLiteral("--midi-in"), QStringLiteral("2"),
                                  QStringLiteral("--bundle"), QStringLiteral("--midi-out=Tovra4k Loopback Out")});
  EXPECT_TRUE(line.listPorts);
  EXPECT_EQ(line.midiIn, QStringLiteral("2"));
  EXPECT_EQ(line.midiOut, QStringLiteral("Tovra4k Loopback Out"));
  // An argument that is no MIDI option is handed on here without counting as an error.
  EXPECT_EQ(line.otherArguments, QStringList{QStringLiteral("--bundle")});
  EXPECT_TRUE(line.errors.isEmpty());

  const HostMidiCommandLine missing = HostMidiCommandLine::parse({QStringLiteral("--midi-out")});
  EXPECT_EQ(missing.errors.size(), 1);
}

TEST(HostMidiCommandLine, ChoosesThePortsItNamesAndRefusesUnknownOnes)
{
  HostMidiPortsOptions options;
  options.useSequencer = false;
  options.log = [](const QString&) {};
  HostMidiPorts ports(options);
  ports.start();
  EXPECT_EQ(ports.chosenInput(), LoopbackPortPair::inputId());

  QString error;
  const HostMidiCommandLine good =
      HostMidiCommandLine::parse({QStringLiteral("--midi-in"), LoopbackPortPair::inputId().toString(),
                                  QStringLiteral("--midi-out"), QStringLiteral("1")});
  // The input is named by identifier and the output by number; 1 is the loopback output.
  EXPECT_TRUE(good.apply(ports, &error));
  EXPECT_EQ(ports.chosenOutput(), LoopbackPortPair::outputId());
  EXPECT_TRUE(ports.listing().contains(QStringLiteral("*   1  ") + LoopbackPortPair::outputId().toString()));

  const HostMidiCommandLine bad = HostMidiCommandLine::parse({QStringLiteral("--midi-in"), QStringLiteral("Nowhere")});
  EXPECT_FALSE(bad.apply(ports, &error));
  EXPECT_TRUE(error.contains(QStringLiteral("Nowhere")));
  EXPECT_EQ(ports.chosenInput(), LoopbackPortPair::inputId());  // unchanged
}

}  // namespace
