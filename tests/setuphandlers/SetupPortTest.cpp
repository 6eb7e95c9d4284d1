// Port gate, machine configuration and time reference, plug-in port and remote layer rules on
// the device's own element table.
#include "SetupFixture.h"
#include "SetupModel.h"

namespace {

constexpr quint32 kMachineConfig = 144;
constexpr quint32 kPluginUDTPort = 147;
constexpr quint32 kRemote = 90;
constexpr quint32 kMIDIRx = 205;
constexpr quint32 kMIDITx = 206;
constexpr quint32 kMIDIThru = 207;
constexpr quint32 kProTools = 208;
constexpr quint32 kHalvero = 209;

// 4063 contains 4 but lacks 32, so a write from the editor's controls has only one of the two gate
// sets.
constexpr quint32 kEditorMask = kDirtyAllWOsmFlags;  // 4063: the editor's controls
// Sets 2 and 5 as mask bits. The gate asks for both of them.
constexpr quint32 kGateSets = 4 | 32;

class SetupPorts : public SetupModel {};

constexpr quint32 kAutomixSetup = 184;
constexpr quint32 kAutomixOffset = 4;
constexpr quint32 kAutomixEdit = 194;
constexpr quint32 kEditCpToTime = 8;

// With the automix offsets present.
class TimeReferenceOffsets : public SetupFixture {};

}  // namespace

// Outside a recall, a port assignment is taken only when the write's mask holds both gate sets: 4
// alone and 32 alone are refused, 36 passes. A recall lets any of the tested masks through. The
// gate belongs to single parameters, so others of the same element, such as the MIDI channel, are
// stored with the editor's mask.
TEST_F(SetupPorts, PortGate)
{
  struct Case {
    quint32 element, channel, param;
    quint32 mask;
    bool recall;
    bool accepted;
    // clang-format off
    } cases[] = {
        {kMIDIRx, 0, 1, kEditorMask, false, false}, // kMIDIRxPortNum from a control
        {kMIDIRx, 0, 1, kEditorMask, true, true},   // the same during a recall
        {kMIDIRx, 0, 1, kDirtyAllFlags, false, true},
        {kMIDIRx, 0, 1, kGateSets, false, true},
        {kMIDIRx, 0, 1, 4, false, false},
        {kMIDIRx, 0, 1, 32, false, false},
        {kMIDIRx, 0, 0, kEditorMask, false, false},
        {kMIDIRx, 0, 2, kEditorMask, false, true}, // the MIDI channel has no gate
        {kMIDITx, 0, 0, kEditorMask, false, false},
        {kMIDITx, 0, 1, kGateSets, false, true},
        {kMIDIThru, 1, 1, kEditorMask, false, false},
        {kMIDIThru, 1, 1, kDirtyAllFlags, false, true},
        {kHalvero, 0, 1, kEditorMask, false, false},
        {kHalvero, 0, 2, kEditorMask, false, true},
        {kProTools, 0, 1, kEditorMask, false, false},
        {kProTools, 0, 1, kDirtyAllFlags, false, true},
        {Elem::kSetupTimeReference, 0, 1, kEditorMask, false, false},
        {Elem::kSetupTimeReference, 0, 3, kDirtyAllFlags, false, true},
        {Elem::kSetupTimeReference, 0, 4, kEditorMask, false, true}, // the frame rate has no gate
        {kMachineConfig, 0, 5, kEditorMask, false, false},
        {kMachineConfig, 0, 6, kEditorMask, true, true},
        {kMachineConfig, 0, 0, kEditorMask, false, true}, // the machine type has no gate
        {kMachineConfig, 0, 1, kEditorMask, false, true},
        {kPluginUDTPort, 0, 0, kEditorMask, false, false},
        {kPluginUDTPort, 0, 1, kDirtyAllFlags, false, true},
        {Elem::kSetupRemote, 0, 7, kEditorMask, false, false},
        {Elem::kSetupRemote, 0, 8, kGateSets, false, true},
    };
  // clang-format on
  for (const Case& c : cases) {
    // Puts the parameter back to 0, the value a refused write is expected to leave.
    root->PowerOnReset();
    root->SetRecalling(c.recall ? 1 : 0);
    el(c.element)->ResetAllParamDirty(kDirtyAllFlags);
    const qint16 r = write(c.element, c.channel, c.param, 2, c.mask);
    // Recall ends before the checks, so it covers the write alone.
    root->SetRecalling(0);
    const std::string what = std::to_string(c.element) + "/" + std::to_string(c.param) + " mask " +
                             std::to_string(c.mask) + (c.recall ? " recalling" : "");
    EXPECT_EQ(r, c.accepted ? kMemNoError : kMemSameParam) << what;
    EXPECT_EQ(get(c.element, c.channel, c.param), c.accepted ? 2 : 0) << what;
  }
}

TEST_F(SetupPorts, PortStatusStoresWithTheWritesMask)
{
  // The port handlers store the assignment themselves before the notice, with the write's sets.
  el(kMIDIRx)->ResetAllParamDirty(kDirtyAllFlags);
  ASSERT_EQ(write(kMIDIRx, 0, 1, 3, kGateSets), kMemNoError);
  EXPECT_EQ(get(kMIDIRx, 0, 1), 3);
  // Set 5 is mask 32, which is part of kGateSets; set 3 is mask 8, which is not. A handler that
  // stored with a fixed full mask would fail the second check.
  EXPECT_TRUE(dirty(kMIDIRx, 0, 1, 5));
  EXPECT_FALSE(dirty(kMIDIRx, 0, 1, 3));
}

// Both the recall and the full mask would open the gate, so the refusal of 1 is a rule of its own.
// The neighbouring value 2 is taken.
TEST_F(SetupPorts, ProToolsTerminalOneIsNeverTaken)
{
  root->SetRecalling(1);
  EXPECT_EQ(write(kProTools, 0, 0, 1, kDirtyAllFlags), kMemSameParam);
  EXPECT_EQ(write(kProTools, 0, 0, 2, kDirtyAllFlags), kMemNoError);
  EXPECT_EQ(get(kProTools, 0, 0), 2);
}

// Choosing a machine terminal sets the time reference: 1 gives 3, 2 gives 4 and 3 gives 6. The
// machine port is copied along for two of them, to parameter 1 for terminal 2 and to parameter 3
// for terminal 3.
TEST_F(SetupPorts, MachineTerminalDrivesTheTimeReference)
{
  struct Case {
    qint32 terminal, reference, usbPort, slotPort;
  } cases[] = {
      {1, 3, 0, 0},
      {2, 4, 5, 0},
      {3, 6, 0, 5},
  };
  for (const Case& c : cases) {
    root->PowerOnReset();
    // The port is stored before the terminal is written, because the terminal's rule reads it.
    put(kMachineConfig, 0, 6, 5);
    EXPECT_EQ(write(kMachineConfig, 0, 5, c.terminal), kMemNoError) << c.terminal;
    EXPECT_EQ(get(Elem::kSetupTimeReference, 0, 0), c.reference) << c.terminal;
    EXPECT_EQ(get(Elem::kSetupTimeReference, 0, 1), c.usbPort) << c.terminal;
    EXPECT_EQ(get(Elem::kSetupTimeReference, 0, 3), c.slotPort) << c.terminal;
  }
  // Back to terminal 0 resets the reference.
  EXPECT_EQ(write(kMachineConfig, 0, 5, 0), kMemNoError);
  EXPECT_EQ(get(Elem::kSetupTimeReference, 0, 0), 0);
}

// The same link from the other side: the terminal is already stored and the port changes. Only the
// time reference port that belongs to the terminal follows, and terminal 1 has none.
TEST_F(SetupPorts, MachinePortFollowsIntoTheTerminalsTimeReferencePort)
{
  struct Case {
    qint32 terminal, usbPort, slotPort;
  } cases[] = {{1, 0, 0}, {2, 6, 0}, {3, 0, 6}};
  for (const Case& c : cases) {
    root->PowerOnReset();
    put(kMachineConfig, 0, 5, c.terminal);
    EXPECT_EQ(write(kMachineConfig, 0, 6, 6), kMemNoError) << c.terminal;
    EXPECT_EQ(get(kMachineConfig, 0, 6), 6);
    EXPECT_EQ(get(Elem::kSetupTimeReference, 0, 1), c.usbPort) << c.terminal;
    EXPECT_EQ(get(Elem::kSetupTimeReference, 0, 3), c.slotPort) << c.terminal;
  }
}

// One parameter under three conditions: the editor's mask is refused, the gate sets pass, and the
// editor's mask passes once a recall is running.
TEST_F(SetupPorts, TimeReferenceNeedsTheGateSetsOutsideARecall)
{
  EXPECT_EQ(write(Elem::kSetupTimeReference, 0, 0, 2, kEditorMask), kMemSameParam);
  EXPECT_EQ(get(Elem::kSetupTimeReference, 0, 0), 0);
  EXPECT_EQ(write(Elem::kSetupTimeReference, 0, 0, 2, kGateSets), kMemNoError);
  EXPECT_EQ(get(Elem::kSetupTimeReference, 0, 0), 2);
  root->SetRecalling(1);
  EXPECT_EQ(write(Elem::kSetupTimeReference, 0, 0, 1, kEditorMask), kMemNoError);
  EXPECT_EQ(get(Elem::kSetupTimeReference, 0, 0), 1);
}

// With card 9 the target is held at 1 even though a write of 0 reports success; with card 2 the 0
// is stored. In both cases the write resets the port in parameter 0.
TEST_F(SetupPorts, PluginPortTargetWithCardNine)
{
  put(Elem::kBackupDIOSlot, 0, 0, 9);
  put(kPluginUDTPort, 0, 2, 1);
  put(kPluginUDTPort, 0, 0, 3);
  EXPECT_EQ(write(kPluginUDTPort, 0, 2, 0, kEditorMask), kMemNoError);  // not gated
  EXPECT_EQ(get(kPluginUDTPort, 0, 2), 1);
  EXPECT_EQ(get(kPluginUDTPort, 0, 0), 0);

  put(Elem::kBackupDIOSlot, 0, 0, 2);
  // The target is still 1 from the first half, so the write of 0 below is a change.
  put(kPluginUDTPort, 0, 0, 3);
  EXPECT_EQ(write(kPluginUDTPort, 0, 2, 0, kEditorMask), kMemNoError);
  EXPECT_EQ(get(kPluginUDTPort, 0, 2), 0);
  EXPECT_EQ(get(kPluginUDTPort, 0, 0), 0);
}

// Parameters 4 to 6 exclude each other only when one is switched on. With all three on, switching
// 5 off leaves 4 and 6 on.
TEST_F(SetupPorts, OneLearnModeAtATime)
{
  struct Case {
    quint32 param;
    qint32 value;
    qint32 on, fader, encoder;
    // clang-format off
    } cases[] = {
        {5, 1, 0, 1, 0},
        {4, 1, 1, 0, 0},
        {6, 1, 0, 0, 1},
        {5, 0, 1, 0, 1}, // switching one off leaves the others
    };
  // clang-format on
  for (const Case& c : cases) {
    for (quint32 p = 4; p <= 6; ++p)
      put(Elem::kSetupRemote, 0, p, 1);
    // The parameter starts at the opposite of the value to be written, so the write is a change in
    // each case.
    put(Elem::kSetupRemote, 0, c.param, 1 - c.value);
    EXPECT_EQ(write(Elem::kSetupRemote, 0, c.param, c.value, kEditorMask), kMemNoError);
    EXPECT_EQ(get(Elem::kSetupRemote, 0, 4), c.on) << c.param;
    EXPECT_EQ(get(Elem::kSetupRemote, 0, 5), c.fader) << c.param;
    EXPECT_EQ(get(Elem::kSetupRemote, 0, 6), c.encoder) << c.param;
    for (quint32 p = 4; p <= 6; ++p)
      put(Elem::kSetupRemote, 0, p, 0);
  }
}

// The target in parameter 0 is copied to parameter 72 of kRemote, and the bank in parameter 1 to
// parameter 73. Leaving target 1 also sets the terminal in parameter 7 from 2 to 0; the other
// changes tested keep it.
TEST_F(SetupPorts, RemoteTargetAndBankReachTheRemoteLayer)
{
  struct Case {
    qint32 before, written, terminalAfter;
    // clang-format off
    } cases[] = {
        {1, 0, 0}, // leaving target 1 resets the terminal
        {5, 0, 2},
        {0, 2, 2},
        {3, 4, 2},
    };
  // clang-format on
  for (const Case& c : cases) {
    root->PowerOnReset();
    put(Elem::kSetupRemote, 0, 0, c.before);
    put(Elem::kSetupRemote, 0, 7, 2);
    // The remote layer starts with the old target, so finding the new one there shows that the
    // write reached it.
    put(kRemote, 0, 72, c.before);
    EXPECT_EQ(write(Elem::kSetupRemote, 0, 0, c.written, kEditorMask), kMemNoError) << c.before << " -> " << c.written;
    EXPECT_EQ(get(Elem::kSetupRemote, 0, 0), c.written);
    EXPECT_EQ(get(kRemote, 0, 72), c.written) << c.before << " -> " << c.written;
    EXPECT_EQ(get(Elem::kSetupRemote, 0, 7), c.terminalAfter) << c.before << " -> " << c.written;
  }
  EXPECT_EQ(write(Elem::kSetupRemote, 0, 1, 3, kEditorMask), kMemNoError);
  EXPECT_EQ(get(kRemote, 0, 73), 3);
}

// The offsets are cleared when reference 2 is either the old or the new value, as in 0 to 2 or 2
// to 5. A change between two other references, such as 3 to 7, keeps them, and so does a recall,
// although the reference itself is stored.
TEST_F(TimeReferenceOffsets, ChangeToOrFromReferenceTwoClearsTheAutomixOffsets)
{
  struct Case {
    qint32 before, after;
    bool recall, cleared;
    // clang-format off
    } cases[] = {
        {0, 2, false, true}, {2, 0, false, true}, {2, 5, false, true}, {0, 1, false, false},
        {3, 7, false, false}, {0, 2, true, false},
    };
  // clang-format on
  for (const Case& c : cases) {
    reset();
    put(Elem::kSetupTimeReference, 0, 0, c.before);
    put(kAutomixSetup, 0, kAutomixOffset, 12);
    put(kAutomixEdit, 0, kEditCpToTime, 123456);
    root->SetRecalling(c.recall ? 1 : 0);
    // The gate sets are needed here, since outside a recall the time reference refuses a write
    // without them.
    EXPECT_EQ(set(Elem::kSetupTimeReference, 0, 0, c.after, kGateSets), kMemNoError);
    root->SetRecalling(0);
    EXPECT_EQ(get(Elem::kSetupTimeReference, 0, 0), c.after);
    EXPECT_EQ(get(kAutomixSetup, 0, kAutomixOffset), c.cleared ? 0 : 12) << c.before << " -> " << c.after;
    EXPECT_EQ(get(kAutomixEdit, 0, kEditCpToTime), c.cleared ? 0 : 123456) << c.before << " -> " << c.after;
  }
}
