// Paste preferences, user-assignable layers, machine-control times and the remote terminal on
// the device's own element table.
#include "SetupFixture.h"
#include "SetupModel.h"

namespace {

constexpr quint32 kRemoteFunc = 135;

class Preferences : public SetupModel {
protected:
  // Preferences 23..30 as a string of 0 and 1.
  static std::string pasteOptions()
  {
    // The first character is preference 23, paste everything, and the last is preference 30.
    std::string s;
    for (quint32 n = 23; n <= 30; ++n)
      s += char('0' + get(Elem::kSetupPreference, n, 0));
    return s;
  }
};

class Layers : public SetupModel {};

constexpr quint32 kMirt816 = 89;
constexpr quint32 kSetupMirt816 = 134;
constexpr quint32 kGlobalPaste = 364;

// With the external AD converter and the global paste settings present.
class PasteAndConverter : public SetupFixture {
protected:
  // Parameters 2 and 3 are the lower and upper end of the destination range.
  std::string range() const
  {
    return std::to_string(get(kGlobalPaste, 0, 2)) + ".." + std::to_string(get(kGlobalPaste, 0, 3));
  }
};

}  // namespace

// Preference 23 and the classes 24 to 30 exclude each other. Switching a class on clears 23,
// classes may be combined, and switching the last one off brings 23 back, so at least one option
// stays on.
TEST_F(Preferences, PasteEverythingAgainstTheParameterClasses)
{
  ASSERT_EQ(pasteOptions(), "10000000");
  EXPECT_EQ(write(Elem::kSetupPreference, 26, 0, 1), kMemNoError);
  EXPECT_EQ(pasteOptions(), "00010000");
  EXPECT_EQ(write(Elem::kSetupPreference, 24, 0, 1), kMemNoError);
  EXPECT_EQ(pasteOptions(), "01010000");
  EXPECT_EQ(write(Elem::kSetupPreference, 24, 0, 0), kMemNoError);
  EXPECT_EQ(pasteOptions(), "00010000");  // 26 is still on
  EXPECT_EQ(write(Elem::kSetupPreference, 23, 0, 0), kMemSameParam);
  EXPECT_EQ(write(Elem::kSetupPreference, 26, 0, 0), kMemNoError);  // the last class off
  EXPECT_EQ(pasteOptions(), "10000000");

  // These stores give 00001001, two classes without 23. Switching 23 on must clear both of them in
  // one write.
  put(Elem::kSetupPreference, 27, 0, 1);
  put(Elem::kSetupPreference, 30, 0, 1);
  put(Elem::kSetupPreference, 23, 0, 0);
  EXPECT_EQ(write(Elem::kSetupPreference, 23, 0, 1), kMemNoError);
  EXPECT_EQ(pasteOptions(), "10000000");
}

// A class has to be chosen to get rid of preference 23; switching it off alone would leave no
// option on.
TEST_F(Preferences, PasteEverythingIsNotSwitchedOffDirectly)
{
  EXPECT_EQ(write(Elem::kSetupPreference, 23, 0, 0), kMemSameParam);
  EXPECT_EQ(pasteOptions(), "10000000");
  EXPECT_EQ(write(Elem::kSetupPreference, 5, 0, 1), kMemNoError);  // preferences without a rule
  EXPECT_EQ(write(Elem::kSetupPreference, 5, 0, 0), kMemNoError);
  EXPECT_EQ(pasteOptions(), "10000000");
}

// The accepted values seen here lie in three blocks, with edges tested at 32 and 33, 96 and 97,
// 112 and 113, 120 and 121, and 124 and 125.
TEST_F(Layers, RefusedValues)
{
  struct Case {
    qint32 value;
    bool accepted;
  } cases[] = {{1, true},   {32, true},  {33, false},  {40, false},  {96, false},
               {97, true},  {112, true}, {113, false}, {115, false}, {120, false},
               {121, true}, {124, true}, {125, false}, {130, false}, {136, false}};
  for (const Case& c : cases) {
    // There is no reset in this loop. Without this store, 33 would be refused with the accepted 32
    // still in place, and the check for 0 would fail.
    put(Elem::kUserAssignableLayer, 1, 4, 0);
    EXPECT_EQ(write(Elem::kUserAssignableLayer, 1, 4, c.value), c.accepted ? kMemNoError : kMemSameParam) << c.value;
    EXPECT_EQ(get(Elem::kUserAssignableLayer, 1, 4), c.accepted ? c.value : 0) << c.value;
  }
}

// Assigning a channel to a second position of the same layer empties the position that held it.
TEST_F(Layers, AChannelSitsOnOnePositionOfALayer)
{
  // put goes round that rule, which is how layer 2 can hold channel 12 twice before the write.
  put(Elem::kUserAssignableLayer, 2, 9, 12);
  put(Elem::kUserAssignableLayer, 2, 11, 12);
  put(Elem::kUserAssignableLayer, 1, 9, 12);
  EXPECT_EQ(write(Elem::kUserAssignableLayer, 2, 5, 12), kMemNoError);
  EXPECT_EQ(get(Elem::kUserAssignableLayer, 2, 5), 12);
  EXPECT_EQ(get(Elem::kUserAssignableLayer, 2, 9), 0);
  EXPECT_EQ(get(Elem::kUserAssignableLayer, 2, 11), 12);  // only the first duplicate goes
  EXPECT_EQ(get(Elem::kUserAssignableLayer, 1, 9), 12);  // another layer is left alone

  put(Elem::kUserAssignableLayer, 2, 3, 0);
  // 0 marks an empty position, so any number of positions may hold it and the duplicate rule must
  // not act on it.
  EXPECT_EQ(write(Elem::kUserAssignableLayer, 2, 5, 0), kMemNoError);  // clearing a position touches no other
  EXPECT_EQ(get(Elem::kUserAssignableLayer, 2, 3), 0);
  EXPECT_EQ(get(Elem::kUserAssignableLayer, 2, 11), 12);
}

// Parameters 31 and 40 are the neighbours on either side and are taken, so the refusal covers
// exactly 32 to 39.
TEST_F(Preferences, MachineInAndOutTimesAreNotWrittenDirectly)
{
  for (quint32 p = 32; p <= 39; ++p)
    EXPECT_EQ(write(Elem::kSetupMachineControl, 0, p, 1), kMemSameParam) << p;
  EXPECT_EQ(write(Elem::kSetupMachineControl, 0, 31, 1), kMemNoError);
  EXPECT_EQ(write(Elem::kSetupMachineControl, 0, 40, 1), kMemNoError);
}

TEST_F(Preferences, RemoteTerminalIsStored)
{
  el(kRemoteFunc)->ResetAllParamDirty(kDirtyAllFlags);
  EXPECT_EQ(write(kRemoteFunc, 0, 0, 1, kDirtyAllWOsmFlags), kMemNoError);
  EXPECT_EQ(get(kRemoteFunc, 0, 0), 1);
}

// On the device's own table these elements have no channels, so writes end with kMemOutOfRange
// before a handler can answer. Reading still gives the default. PasteAndConverter supplies the
// channels for the tests of the rules themselves.
TEST_F(Preferences, ConverterAndGlobalPasteRefusedBeforeTheirRules)
{
  EXPECT_EQ(write(kSetupMirt816, 0, 0, 3), kMemOutOfRange);
  EXPECT_EQ(write(kGlobalPaste, 0, 1, 3), kMemOutOfRange);
  EXPECT_EQ(get(kGlobalPaste, 0, 0), 1);  // the defaults are read
}

// Parameter 0 is passed on from the setup element to the converter element, parameter 1 is not.
TEST_F(PasteAndConverter, ConverterPortReachesTheConverter)
{
  EXPECT_EQ(set(kSetupMirt816, 0, 0, 7), kMemNoError);
  EXPECT_EQ(get(kMirt816, 0, 0), 7);
  EXPECT_EQ(set(kSetupMirt816, 0, 1, 1), kMemNoError);  // a phantom switch stays with the setup
  EXPECT_EQ(get(kMirt816, 0, 1), 0);
}

// Parameter 0 is the mode and parameter 1 holds the chosen classes. Choosing classes sets the mode
// to 0, setting the mode to 1 clears the classes, and clearing the classes sets the mode back to
// 1.
TEST_F(PasteAndConverter, ModeAndParameterClassesExcludeEachOther)
{
  ASSERT_EQ(get(kGlobalPaste, 0, 0), 1);
  EXPECT_EQ(set(kGlobalPaste, 0, 0, 0), kMemSameParam);  // no class chosen
  EXPECT_EQ(set(kGlobalPaste, 0, 1, 5), kMemNoError);
  EXPECT_EQ(get(kGlobalPaste, 0, 0), 0);
  EXPECT_EQ(set(kGlobalPaste, 0, 0, 1), kMemNoError);
  EXPECT_EQ(get(kGlobalPaste, 0, 1), 0);
  // Stored behind the rule's back: classes are chosen while the mode is still 1. The mode may then
  // go to 0, which was refused above with no class chosen.
  put(kGlobalPaste, 0, 1, 9);
  EXPECT_EQ(set(kGlobalPaste, 0, 0, 0), kMemNoError);
  EXPECT_EQ(set(kGlobalPaste, 0, 1, 0), kMemNoError);
  EXPECT_EQ(get(kGlobalPaste, 0, 0), 1);
}

// The bound that is written keeps its value and the other one gives way. Both ends count towards
// the ten: a minimum of 30 against 50 pulls the maximum to 39, and a maximum of 40 against 20
// pulls the minimum to 31. If the bounds would cross, both take the written value, as in 8..8.
TEST_F(PasteAndConverter, DestinationRangeStaysOrderedAndAtMostTenWide)
{
  struct Case {
    qint32 min, max;
    quint32 param;
    qint32 value;
    std::string after;
    // clang-format off
    } cases[] = {
        {2, 5, 2, 8, "8..8"},   {2, 50, 2, 30, "30..39"}, {2, 11, 2, 3, "3..11"},  {2, 11, 2, 2, "2..11"},
        {20, 25, 3, 10, "10..10"}, {20, 25, 3, 40, "31..40"}, {20, 25, 3, 29, "20..29"}, {2, 2, 3, 100, "91..100"},
    };
  // clang-format on
  for (const Case& c : cases) {
    // Both ends are stored with put because a regular write of one could already move the other.
    put(kGlobalPaste, 0, 2, c.min);
    put(kGlobalPaste, 0, 3, c.max);
    set(kGlobalPaste, 0, c.param, c.value);
    EXPECT_EQ(range(), c.after) << c.min << ".." << c.max << " param " << c.param << " = " << c.value;
  }
}
