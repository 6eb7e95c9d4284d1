// The preference object on its own: defaults, stored values and their mirrors, the stream form and
// the streams a load refuses.
#include "KernelLayer/document/SystemPreferences.h"
#include "KernelLayer/document/VariantStream.h"
#include "KernelLayer/support/LoggingCategories.h"
#include "support/PrintedLines.h"

#include <QDataStream>
#include <QIODevice>

#include <gtest/gtest.h>

#include <functional>

namespace {

// QByteArray::fromHex skips characters that are not hexadecimal digits, so the text may be grouped
// freely.
QByteArray hex(const char* text)
{
  return QByteArray::fromHex(text);
}

// Gives the stored form of the preferences. A failed save is recorded as a test failure, but the
// bytes written so far are still returned.
QByteArray save(const TSystemPreferences& prefs)
{
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  // Writer and reader must use the same stream version, or the same bytes could be read
  // differently.
  out.setVersion(NS_VariantStream::kStoredVersion);
  EXPECT_EQ(prefs.saveViaStream(out, false), 0);
  return bytes;
}

// Hands back the load's own result, so that callers can test for a refusal. With keepPorts the
// object's port identifiers stay as they are.
HRESULT load(TSystemPreferences& prefs, const QByteArray& bytes, bool keepPorts)
{
  QDataStream in(bytes);
  in.setVersion(NS_VariantStream::kStoredVersion);
  return prefs.loadViaStream(in, keepPorts);
}

// A stream of the stored form written item by item.
struct StreamWriter {
  // Must be declared before the stream, which is initialised with its address. A chain such as
  // StreamWriter().value(0).bytes copies the array out before the temporary writer dies at the end
  // of the expression.
  QByteArray bytes;
  QDataStream out{&bytes, QIODevice::WriteOnly};
  StreamWriter() { out.setVersion(NS_VariantStream::kStoredVersion); }
  // Writes a value with its type in front, so an int takes 8 bytes. The count at the head of a
  // stream is written this way too.
  StreamWriter& value(const QVariant& v)
  {
    NS_VariantStream::writeVariant(out, v);
    return *this;
  }
  // Writes a bare 4-byte number with no type in front. In an entry it follows its value:
  // value(2).selector(1) stores 2 under selector 1.
  StreamWriter& selector(qint32 s)
  {
    out << s;
    return *this;
  }
};

// Everything a caller can see of the object.
struct Snapshot {
  // Holds what getProperty() answers, which is the default where nothing is stored; the list below
  // tells the two apart.
  QList<QVariant> values;
  QList<bool> stored;
  int device;
  QList<bool> flags;
  // Compares member by member, so a field added here takes part in the "changes nothing" checks
  // without further work.
  bool operator==(const Snapshot&) const = default;
};
// Reads every selector from 1 to 14 and then the mirrors, the plain members that setProperty() and
// a load keep in step with the values.
Snapshot snapshot(const TSystemPreferences& p)
{
  Snapshot s;
  for (int selector = kPref_ConsoleId; selector < kTotalPreferenceEntries; ++selector) {
    s.values.append(p.getProperty(selector));
    s.stored.append(p.hasProperty(selector));
  }
  s.device = p.consoleDeviceId();
  s.flags = {p.channelSelect_pc2console(), p.channelSelect_console2pc(), p.layerSelect_pc2console(),
             p.layerSelect_console2pc(),   p.windowControlFromConsole(), p.surroundModeActive()};
  return s;
}

// The ports' default is this text and not an invalid value, so a port that was never set up still
// reads as a null identifier.
const QString kNullUuidText = QStringLiteral("{00000000-0000-0000-0000-000000000000}");

// Row i must hold selector i + 1, with no gap or swap. kTotalPreferenceEntries is one past the
// last selector, so 15 - 1 gives 14 rows.
TEST(Preferences, DefaultsTableHasOneRowPerSelector)
{
  ASSERT_EQ(s_systemPreferenceDefaultCount, kTotalPreferenceEntries - kPref_ConsoleId);
  for (int i = 0; i < s_systemPreferenceDefaultCount; ++i)
    EXPECT_EQ(s_systemPreferenceDefaults[i].selector, kPref_ConsoleId + i) << i;
}

TEST(Preferences, FreshObjectHoldsTheDefaults)
{
  TSystemPreferences p;
  EXPECT_EQ(kPref_ConsoleId, 1);
  EXPECT_EQ(kTotalPreferenceEntries, 15);
  EXPECT_EQ(p.consoleDeviceId(), 0);
  EXPECT_TRUE(p.channelSelect_pc2console());
  EXPECT_TRUE(p.channelSelect_console2pc());
  EXPECT_TRUE(p.layerSelect_pc2console());
  EXPECT_TRUE(p.layerSelect_console2pc());
  EXPECT_TRUE(p.windowControlFromConsole());
  EXPECT_FALSE(p.surroundModeActive());
  EXPECT_TRUE(p.getGUID(false).isNull());
  EXPECT_TRUE(p.getGUID(true).isNull());

  // In selector order, the first being selector 1, hence the index selector - 1 below. The last
  // two, the port names, have no default and give an invalid QVariant.
  const QVariant expected[] = {0, 1, 1, 1, 1, 0, 1, 0, kNullUuidText, kNullUuidText, 1, 0, QVariant(), QVariant()};
  for (int selector = kPref_ConsoleId; selector < kTotalPreferenceEntries; ++selector) {
    const QVariant& want = expected[selector - 1];
    EXPECT_EQ(p.getDefault(selector), want) << selector;
    // Equality alone is not enough, as QVariant compares numbers of different types by value: a
    // bool true would pass for the int 1.
    EXPECT_EQ(p.getDefault(selector).typeId(), want.typeId()) << selector;
    EXPECT_EQ(p.getProperty(selector), want) << selector;
    EXPECT_FALSE(p.hasProperty(selector)) << selector;
  }
  // Outside the selectors there is no default.
  for (int selector : {0, -1, 15, 1000})
    EXPECT_FALSE(p.getDefault(selector).isValid()) << selector;
  // Nothing is stored, so nothing is written but the count.
  EXPECT_EQ(save(p), hex("00000010"
                         "00000000"));
}

// Stored values and defaults are kept apart: storing 0 over a default of 1 changes what
// getProperty() returns and leaves getDefault() at 1.
TEST(Preferences, StoredValueHidesTheDefaultWhichStays)
{
  TSystemPreferences p;
  EXPECT_EQ(p.setProperty(kPref_ConfirmLibraryStore, 0), 0);
  EXPECT_EQ(p.getProperty(kPref_ConfirmLibraryStore), QVariant(0));
  EXPECT_EQ(p.getDefault(kPref_ConfirmLibraryStore), QVariant(1));
  EXPECT_TRUE(p.hasProperty(kPref_ConfirmLibraryStore));
  EXPECT_EQ(p.setProperty(kPref_InputPortName, QStringLiteral("2;Desk In")), 0);
  EXPECT_EQ(p.getProperty(kPref_InputPortName).toString(), QStringLiteral("2;Desk In"));

  // A replaced default shows through where nothing is stored.
  p.setDefault(kPref_ConfirmLibraryRecall, QVariant(1));
  EXPECT_EQ(p.getProperty(kPref_ConfirmLibraryRecall), QVariant(1));

  const QUuid port = QUuid::createUuid();
  p.setProperty(kPref_OutputPort, port.toString());
  // getGUID(true) reads the output port and getGUID(false) the input port, which was not set and
  // stays null.
  EXPECT_EQ(p.getGUID(true), port);
  EXPECT_TRUE(p.getGUID(false).isNull());
}

// The lookup's trace lines go to the preferences' logging category, which is silent unless
// switched on.
TEST(Preferences, LookupTraceOnlyWhenItsCategoryIsOn)
{
  TSystemPreferences p;
  // With one value stored and the other not, the two lookups below take both ways through
  // getProperty().
  p.setProperty(kPref_ConfirmLibraryStore, 0);
  {
    PrintedLines printed;
    p.getProperty(kPref_ConfirmLibraryStore);
    p.getProperty(kPref_ConfirmLibraryRecall);
    EXPECT_EQ(printed.count(), 0) << printed.summary();
  }
  // Filter rules hold for the whole process, so they are cleared again at the end, or later tests
  // would print too. The checks in between are EXPECTs: an ASSERT that failed would return before
  // the rules are cleared.
  QLoggingCategory::setFilterRules(QStringLiteral("tovra.prefs.debug=true"));
  {
    PrintedLines printed;
    p.getProperty(kPref_ConfirmLibraryStore);
    p.getProperty(kPref_ConfirmLibraryRecall);
    // Eight lines for the two lookups together. The steps 3a and 3b come once each, which shows
    // that the stored value and the default were found by different branches.
    EXPECT_EQ(printed.count(QStringLiteral("TSystemPreferences::getProperty - ")), 8) << printed.summary();
    EXPECT_EQ(printed.count(QStringLiteral("TSystemPreferences::getProperty - 3a")), 1);
    EXPECT_EQ(printed.count(QStringLiteral("TSystemPreferences::getProperty - 3b")), 1);
  }
  QLoggingCategory::setFilterRules(QString());
  EXPECT_FALSE(lcTovraPreferences().isDebugEnabled());
}

// One stored value and what the mirror of its selector must then say; the function picks the
// accessor to ask.
struct MirrorCase {
  int selector;
  QVariant value;
  std::function<bool(const TSystemPreferences&)> mirror;
  bool expected;
};

// Each case works on a fresh object, so no mirror carries over from the case before. The mirrors
// do not all convert alike: for surround mode 256 is 0x100, whose low byte is 0, so it reads
// false, while the same 256 turns window control on.
TEST(Preferences, MirrorsFollowTheStoredValues)
{
  auto surround = [](const TSystemPreferences& p) { return p.surroundModeActive(); };
  const MirrorCase cases[] = {
      {12, 256, surround, false},  // only the low 8 bits count
      {12, 257, surround, true},
      {12, 1, surround, true},
      {2, -5, [](const TSystemPreferences& p) { return p.channelSelect_pc2console(); }, true},
      {2, 0, [](const TSystemPreferences& p) { return p.channelSelect_pc2console(); }, false},
      {3, 0, [](const TSystemPreferences& p) { return p.channelSelect_console2pc(); }, false},
      {4, 0, [](const TSystemPreferences& p) { return p.layerSelect_pc2console(); }, false},
      {5, 0, [](const TSystemPreferences& p) { return p.layerSelect_console2pc(); }, false},
      {11, 0, [](const TSystemPreferences& p) { return p.windowControlFromConsole(); }, false},
      {11, 256, [](const TSystemPreferences& p) { return p.windowControlFromConsole(); }, true},
  };
  for (const MirrorCase& c : cases) {
    TSystemPreferences p;
    const Snapshot before = snapshot(p);
    EXPECT_EQ(p.setProperty(c.selector, c.value), 0);
    EXPECT_EQ(c.mirror(p), c.expected) << c.selector << " = " << c.value.toInt();
    // Setting a flag must not touch the device number.
    EXPECT_EQ(p.consoleDeviceId(), before.device);
  }

  // The device number is the low 8 bits; no range check is made.
  TSystemPreferences p;
  // 0x1A5 loses its high part and leaves 0xA5, which is 165. The call is not refused, although the
  // number does not fit.
  p.setProperty(kPref_ConsoleId, 0x1A5);
  EXPECT_EQ(p.consoleDeviceId(), 0xA5);
  p.setProperty(kPref_ConsoleId, 9);
  EXPECT_EQ(p.consoleDeviceId(), 9);
  // Selectors without a mirror leave every mirror alone.
  const Snapshot before = snapshot(p);
  p.setProperty(kPref_ConfirmPatchChange, 1);
  p.setProperty(kPref_InputPortName, QStringLiteral("x"));
  const Snapshot after = snapshot(p);
  // The snapshots are not compared whole, because the two stored values themselves did change.
  EXPECT_EQ(after.device, before.device);
  EXPECT_EQ(after.flags, before.flags);
}

// A refused set must leave no trace, neither in the values and mirrors nor in the saved stream.
TEST(Preferences, SetRefusesSelectorsOutsideTheTableAndValuesTheDocumentCannotStore)
{
  TSystemPreferences p;
  const Snapshot before = snapshot(p);
  // Both sides are cast to quint32 so that the codes compare by their bits, whatever the
  // signedness of each type. Selectors 0 and 15 are the nearest ones outside the range 1 to 14.
  EXPECT_EQ(quint32(p.setProperty(0, 1)), quint32(E_INVALIDARG));
  EXPECT_EQ(quint32(p.setProperty(15, 1)), quint32(E_INVALIDARG));
  EXPECT_EQ(quint32(p.setProperty(-3, 1)), quint32(E_INVALIDARG));
  // The selector is a good one here, so the refusal comes from the value, a 64-bit integer.
  EXPECT_EQ(quint32(p.setProperty(kPref_InputPortName, QVariant(qint64(1) << 40))), quint32(E_INVALIDARG));
  EXPECT_EQ(snapshot(p), before);
  EXPECT_EQ(save(p), hex("00000010"
                         "00000000"));
}

// Pins the exact bytes, so a change of the stored form shows here even when saving and loading
// still agree with each other.
TEST(Preferences, StreamBytesOfStoredSelectorsInAscendingOrder)
{
  TSystemPreferences p;
  // Set out of order: the stream is in ascending selector order.
  p.setProperty(kPref_SurroundMode, 1);
  p.setProperty(kPref_ConsoleId, 3);
  p.setProperty(kPref_OutputPortName, QStringLiteral("Ab"));
  // Each entry is type, value, selector. A string's length counts bytes and not characters: "Ab"
  // is two UTF-16 units of two bytes, so its length is 4. The spaced hexadecimal form makes a
  // mismatch readable.
  EXPECT_EQ(save(p).toHex(' '), hex("00000010"
                                    "00000003"  // count 3
                                    "00000010"
                                    "00000003"
                                    "00000001"  // int 3, selector 1
                                    "00000010"
                                    "00000001"
                                    "0000000c"  // int 1, selector 12
                                    "00000003"
                                    "00000004"
                                    "00410062"  // string "Ab"
                                    "0000000e")  // selector 14
                                    .toHex(' '));
}

// Equal snapshots show that the load also brings the mirrors up to date; equal bytes after a
// second save show that types and order survive.
TEST(Preferences, StreamRoundTripCarriesEveryKindOfValue)
{
  TSystemPreferences source;
  const QUuid in = QUuid::createUuid();
  const QUuid out = QUuid::createUuid();
  source.setProperty(kPref_ConsoleId, 7);
  source.setProperty(kPref_LayerSelectConsole2Pc, 0);
  source.setProperty(kPref_ConfirmLibraryRecall, 1);
  source.setProperty(kPref_InputPort, in.toString());
  source.setProperty(kPref_OutputPort, out.toString());
  source.setProperty(kPref_SurroundMode, 1);
  source.setProperty(kPref_InputPortName, QStringLiteral("1;Loop In"));
  source.setProperty(kPref_OutputPortName, QStringLiteral("1;Loop Out"));
  const QByteArray bytes = save(source);

  TSystemPreferences target;
  EXPECT_EQ(load(target, bytes, false), 0);
  EXPECT_EQ(snapshot(target), snapshot(source));
  EXPECT_EQ(target.getGUID(false), in);
  EXPECT_EQ(target.getGUID(true), out);
  EXPECT_EQ(save(target), bytes);
}

// A load replaces the stored set and does not merge into it. The values set first differ from
// their defaults, so anything left over would show.
TEST(Preferences, LoadReplacesEveryStoredValueAndMirrorsOfMissingSelectorsFollowTheirDefaults)
{
  TSystemPreferences p;
  p.setProperty(kPref_ConsoleId, 5);
  p.setProperty(kPref_ChannelSelectPc2Console, 0);
  p.setProperty(kPref_SurroundMode, 1);
  p.setProperty(kPref_ConfirmLibraryStore, 0);
  // A stream with a count of 0 is valid and clears everything.
  EXPECT_EQ(load(p, StreamWriter().value(0).bytes, false), 0);
  for (int selector = kPref_ConsoleId; selector < kTotalPreferenceEntries; ++selector) {
    EXPECT_FALSE(p.hasProperty(selector)) << selector;
    EXPECT_EQ(p.getProperty(selector), p.getDefault(selector)) << selector;
  }
  // The mirrors follow the defaults, as the values do.
  EXPECT_EQ(p.consoleDeviceId(), 0);
  EXPECT_TRUE(p.channelSelect_pc2console());
  EXPECT_FALSE(p.surroundModeActive());

  // A stream with one selector: that one is stored, the others are gone.
  p.setProperty(kPref_ConfirmPatchChange, 1);
  // The stream reads: one entry, the value 2, for selector 1.
  EXPECT_EQ(load(p, StreamWriter().value(1).value(2).selector(kPref_ConsoleId).bytes, false), 0);
  EXPECT_EQ(p.getProperty(kPref_ConsoleId), QVariant(2));
  EXPECT_EQ(p.consoleDeviceId(), 2);
  EXPECT_FALSE(p.hasProperty(kPref_ConfirmPatchChange));
}

// "Not Assigned" stores the null identifier, as the defaults have it: a setup all the same, which a
// stream keeps and a load brings back, apart from the defaults of preferences never set up.
TEST(Preferences, PortsSetUpAsNoneAreToldFromPortsNeverSetUp)
{
  // This is the same text as the ports' default, so getGUID() gives a null identifier either way.
  // What tells the two apart is portsChosen(), and one stored port is enough to make it true.
  const QString none = QUuid().toString();
  const struct {
    const char* what;
    QByteArray stream;
    bool chosen;
  } cases[] = {
      {"nothing stored", StreamWriter().value(0).bytes, false},
      {"the device number alone", StreamWriter().value(1).value(2).selector(kPref_ConsoleId).bytes, false},
      {"no input port", StreamWriter().value(1).value(none).selector(kPref_InputPort).bytes, true},
      {"no ports",
       StreamWriter().value(2).value(none).selector(kPref_InputPort).value(none).selector(kPref_OutputPort).bytes,
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TSystemPreferences p;
    EXPECT_EQ(load(p, c.stream, false), 0);
    EXPECT_TRUE(p.getGUID(false).isNull());
    EXPECT_EQ(p.portsChosen(), c.chosen);
    // Saved and loaded again, it is what it was.
    TSystemPreferences again;
    // The choice has to survive a save: a null identifier that was stored must be written out and
    // not dropped for being equal to its default.
    EXPECT_EQ(load(again, save(p), false), 0);
    EXPECT_EQ(again.portsChosen(), c.chosen);
  }
  // Set up as none in the preferences themselves, as System Setup's OK does.
  TSystemPreferences p;
  p.setProperty(kPref_InputPort, none);
  p.setProperty(kPref_OutputPort, none);
  EXPECT_TRUE(p.portsChosen());
  EXPECT_TRUE(p.getGUID(true).isNull());
}

// Keeping the ports covers the two identifiers and nothing else: the device number and even the
// input port's name still come from the stream.
TEST(Preferences, LoadKeepingPortsLeavesThePortIdentifiers)
{
  const QUuid mineIn = QUuid::createUuid(), mineOut = QUuid::createUuid();
  const QUuid otherIn = QUuid::createUuid(), otherOut = QUuid::createUuid();
  const QByteArray stream = StreamWriter()
                                .value(4)
                                .value(3)
                                .selector(kPref_ConsoleId)
                                .value(otherIn.toString())
                                .selector(kPref_InputPort)
                                .value(otherOut.toString())
                                .selector(kPref_OutputPort)
                                .value(QStringLiteral("other"))
                                .selector(kPref_InputPortName)
                                .bytes;
  TSystemPreferences p;
  p.setProperty(kPref_InputPort, mineIn.toString());
  p.setProperty(kPref_OutputPort, mineOut.toString());
  EXPECT_EQ(load(p, stream, true), 0);
  EXPECT_EQ(p.getGUID(false), mineIn);
  EXPECT_EQ(p.getGUID(true), mineOut);
  EXPECT_EQ(p.consoleDeviceId(), 3);
  EXPECT_EQ(p.getProperty(kPref_InputPortName).toString(), QStringLiteral("other"));

  // Ports never chosen stay the null ones, and unchosen: no setup is made of them.
  TSystemPreferences fresh;
  EXPECT_FALSE(fresh.portsChosen());
  EXPECT_EQ(load(fresh, stream, true), 0);
  EXPECT_TRUE(fresh.getGUID(false).isNull());
  EXPECT_TRUE(fresh.getGUID(true).isNull());
  EXPECT_FALSE(fresh.portsChosen());
  EXPECT_FALSE(fresh.hasProperty(kPref_InputPort));
  EXPECT_TRUE(p.portsChosen());

  // Without keeping them, the stream's ports are taken.
  EXPECT_EQ(load(p, stream, false), 0);
  EXPECT_EQ(p.getGUID(false), otherIn);
  EXPECT_EQ(p.getGUID(true), otherOut);
}

// A load must check the whole stream before it changes the object. The case with a bad second
// selector shows why: its first entry is good, and storing it at once would leave the device
// number at 9 after a failed load.
TEST(Preferences, LoadRefusesBadStreamsAndChangesNothing)
{
  const QByteArray one = StreamWriter().value(9).selector(kPref_ConsoleId).bytes.mid(8);  // one entry
  struct Case {
    const char* name;
    QByteArray bytes;
  };
  const Case cases[] = {
      {"empty stream", QByteArray()},
      {"inside the count", hex("000000100000")},
      {"count of another type", StreamWriter().value(QStringLiteral("1")).value(9).selector(1).bytes},
      {"negative count", StreamWriter().value(-1).bytes},
      {"count beyond the stream", StreamWriter().value(2).bytes + one},
      {"count far beyond the stream", StreamWriter().value(0x7FFFFFFF).bytes + one},
      {"selector 0", StreamWriter().value(1).value(9).selector(0).bytes},
      {"selector 15", StreamWriter().value(1).value(9).selector(15).bytes},
      {"negative selector", StreamWriter().value(1).value(9).selector(-1).bytes},
      {"bad selector after a good one", StreamWriter().value(2).value(9).selector(1).value(1).selector(99).bytes},
      {"selector cut short", (StreamWriter().value(1).value(9).bytes + hex("0000"))},
      {"value of an unknown type", StreamWriter().value(1).bytes + hex("0000007f00000001") + hex("00000001")},
      {"value cut short", StreamWriter().value(1).bytes + hex("00000003000000ff00")},
  };
  for (const Case& c : cases) {
    TSystemPreferences p;
    // Values that differ from the defaults and from the 9 in the streams, so that both a reset and
    // a partial load would show.
    p.setProperty(kPref_ConsoleId, 4);
    p.setProperty(kPref_WindowControlFromConsole, 0);
    p.setProperty(kPref_OutputPortName, QStringLiteral("kept"));
    const Snapshot before = snapshot(p);
    const QByteArray savedBefore = save(p);
    // The stream is opened here and not through load(), as its status is read afterwards.
    QDataStream in(c.bytes);
    in.setVersion(NS_VariantStream::kStoredVersion);
    EXPECT_EQ(quint32(p.loadViaStream(in, false)), quint32(E_FAIL)) << c.name;
    // The stream must be marked as failed even where every read succeeded and the content was
    // refused, as with selector 0, so a caller that goes on reading can tell from the status.
    EXPECT_NE(in.status(), QDataStream::Ok) << c.name;
    EXPECT_EQ(snapshot(p), before) << c.name;
    EXPECT_EQ(save(p), savedBefore) << c.name;
  }
}

}  // namespace

// The block may be accepted or refused, and either passes. A refusal must change nothing; what is
// accepted must give a save that loads and saves again to the same bytes.
TEST(Preferences, WhatALoadAcceptsSavesAndLoadsBackUnchanged)
{
  // Found by the preference reader's fuzz target (fuzz/corpus/system_preferences).
  const QByteArray found = QByteArray::fromBase64(
      "AAAAEAAAAAIAAAAUAAAAAAAAAAoAAAAAAAAAFAAAAAAACgAAABQAAAAAAAAAAAAAAAAACgAAAAAAAAAUAAAAAAAKAAAAFOkAACXpAAI=");
  for (bool keepPorts : {false, true}) {
    TSystemPreferences p;
    p.setProperty(kPref_ConsoleId, 5);
    const QByteArray before = save(p);
    if (load(p, found, keepPorts) != 0) {
      EXPECT_EQ(save(p), before) << "a refused block changes nothing";
      continue;
    }
    // The comparison starts from this save and not from the found block, which need not be in the
    // form that a save writes.
    const QByteArray after = save(p);
    TSystemPreferences again;
    // Loads without keeping ports in both rounds, so that the identifiers in the saved bytes are
    // taken over and can be compared.
    EXPECT_EQ(load(again, after, false), 0);
    EXPECT_EQ(save(again), after) << keepPorts;
  }
}
