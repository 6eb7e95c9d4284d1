// The form builder fails loudly: a small fixture form whose tables hold one faulty row of each kind
// (a child with an unknown parent, a property a child lacks, connections that do not connect, named
// addresses that do not resolve or end inside a range) builds what it can, and its result names each
// faulty row; reported, it is one assertion report naming the form and the rows.
#include "forms/FormBuilder.h"

#include "KernelLayer/proxies/MemProxy.h"
#include "support/PrintedLines.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

using namespace NS_FormTable;
using NS_FormBuilder::EFormFault;

// An address that resolves completely. The rows use it alone or spoil it, and one test gives it to
// a faulty dial to see it recover.
constexpr const char* kWhole = "FEkEffect/kEffectType";
// Nine further ranges: one more than an address holds.
constexpr const char* kNineRanges =
    "00kEffect/kEffectType;0100kEffect/kEffectType;0100kEffect/kEffectType;0100kEffect/kEffectType;"
    "0100kEffect/kEffectType;0100kEffect/kEffectType;0100kEffect/kEffectType;0100kEffect/kEffectType;"
    "0100kEffect/kEffectType;0100kEffect/kEffectType";

// Fills in only what the tests vary. The address defaults to null, which means none was given; a
// row with an empty string has an explicitly empty one.
TFormChild row(EFormClass kind, const char* name, const char* parent, const char* address = nullptr)
{
  // The values are matched by position, so they must follow the field order of TFormChild.
  return {kind, name, parent, {0, 0, 20, 20}, nullptr, 0, {}, nullptr, address, nullptr, 0, 0, 0};
}

// The tests name faulty rows by their index here, such as 2 for the orphan and 10 for the last
// row, so new rows belong at the end. Rows 2 and 3 fail when the children are built, and rows 4 to
// 7 and 10 only when the addresses are set.
const TFormChild kRows[] = {
    row(kFrame, "panel", nullptr),
    row(kDial, "dial", "panel", kWhole),
    row(kDial, "orphan", "nowhere"),
    row(kDial, "orphansChild", "orphan"),
    row(kDial, "unknownNames", "panel", "FEkNoSuchElement/kNothing"),
    row(kDial, "unknownValue", "panel", "FEkEffect/kNoSuchValue"),
    row(kDial, "cutShort", "panel", "FEkEffect/kEffectType;0"),
    row(kDial, "tooManyRanges", "panel", kNineRanges),
    row(kDial, "noAddress", "panel", ""),
    row(kDial, "rangeWithoutNames", "panel", "FE;08FEkEffect/kEffectType;0CFE"),
    row(kDial, "letterForDigit", "panel", "FEkEffect/kEffectType;OCFE"),
};
// clang-format off
const TFormProperty kProperties[] = {
    {"dial", "minimumWidth", kPropInt, 12, 0, nullptr},
    {"dial", "noSuchProperty", kPropInt, 1, 0, nullptr},
    {"ghost", "minimumWidth", kPropInt, 12, 0, nullptr},
    {"dial", "minimumSize", kPropText, 0, 0, "not a size"},
    {"dial", nullptr, kPropForeground, 0xFFFFFF, 0, nullptr},
};
// clang-format on
const TFormConnection kFaultyConnections[] = {
    {"dial", "valueChanged(int)", nullptr, "update()"},
    {"dial", "noSuchSignal(int)", nullptr, "update()"},
    {"dial", "valueChanged(int)", nullptr, "noSuchSlot()"},
    {"ghost", "valueChanged(int)", nullptr, "update()"},
    {"dial", "valueChanged(int)", "phantom", "update()"},
    {"dial", "valueChanged(int)", nullptr, "setWindowTitle(QString)"},
};

// What identifies a fault. Its detail and its sentence are not part of the comparison, and the
// tests check them separately where they matter.
struct TExpected {
  EFormFault kind;
  int row;
  const char* name;
};

// Compares the faults in the order they were reported, not as a set. A wrong count ends only this
// helper, because ASSERT returns from the function it stands in, and the calling test goes on.
void expectFaults(const NS_FormBuilder::TFormResult& result, std::initializer_list<TExpected> expected)
{
  ASSERT_EQ(result.faults().size(), qsizetype(expected.size())) << result.sentence("FixtureForm").toStdString();
  int i = 0;
  for (const TExpected& e : expected) {
    const NS_FormBuilder::TFormFault& f = result.faults().at(i++);
    EXPECT_EQ(f.kind, e.kind) << f.sentence().toStdString();
    EXPECT_EQ(f.row, e.row) << f.sentence().toStdString();
    EXPECT_EQ(f.name, QString::fromLatin1(e.name)) << f.sentence().toStdString();
  }
}

TEST(FormFaults, ARowWithAnUnknownParentIsNamedAndSoIsItsChild)
{
  QWidget window;
  NS_FormBuilder::TFormResult result;
  // The window owns the children built into it, and the returned map finds them by name. Only
  // parent faults arise here, although the table also holds faulty addresses, because building
  // does not report those.
  const NS_FormBuilder::TChildren children = NS_FormBuilder::build(&window, kRows, int(std::size(kRows)), result);
  expectFaults(result, {{EFormFault::UnknownParent, 2, "orphan"}, {EFormFault::UnknownParent, 3, "orphansChild"}});
  EXPECT_EQ(result.faults().at(0).detail, "nowhere");
  // Eleven rows less the two without a parent leaves nine. One faulty row does not stop the rows
  // after it.
  EXPECT_EQ(children.size(), qsizetype(std::size(kRows)) - 2) << "every other row is built";
  EXPECT_EQ(result.faults().at(0).sentence(),
            "child row 2 \"orphan\": its parent \"nowhere\" is built by no earlier row");
}

TEST(FormFaults, AddressesThatDoNotResolveOrEndInsideARangeAreNamed)
{
  QWidget window;
  NS_FormBuilder::TFormResult built;
  const NS_FormBuilder::TChildren children = NS_FormBuilder::build(&window, kRows, int(std::size(kRows)), built);
  // This step gives the children their addresses and reports the ones that fail. Rows 2 and 3 have
  // no child to work on and are not reported a second time; their faults stay in the first result.
  const NS_FormBuilder::TFormResult result =
      NS_FormBuilder::languageChange(children, kRows, int(std::size(kRows)), "FixtureForm");
  // An unknown element and an unknown value are the same kind of fault. Row 6 ends after a single
  // character of its second range. Row 10 begins its second range with the letter O where a digit
  // belongs. Rows 8 and 9 are missing from the list because they count as whole.
  expectFaults(result, {{EFormFault::UnresolvedAddress, 4, "unknownNames"},
                        {EFormFault::UnresolvedAddress, 5, "unknownValue"},
                        {EFormFault::AddressCutShort, 6, "cutShort"},
                        {EFormFault::TooManyRanges, 7, "tooManyRanges"},
                        {EFormFault::UnresolvedAddress, 10, "letterForDigit"}});
  EXPECT_EQ(result.faults().at(2).detail, "FEkEffect/kEffectType;0");
  // The map holds plain widgets, so the proxy side of a dial is reached by a dynamic cast, which
  // gives null for a widget that is no proxy.
  auto* dial = dynamic_cast<TMemProxy*>(children.value("dial"));
  ASSERT_NE(dial, nullptr);
  EXPECT_EQ(dial->addressParse(), TMemProxy::kAddressWhole);
  EXPECT_EQ(dynamic_cast<TMemProxy*>(children.value("noAddress"))->addressParse(), TMemProxy::kAddressWhole)
      << "an explicitly empty address is whole";
  EXPECT_EQ(dynamic_cast<TMemProxy*>(children.value("rangeWithoutNames"))->addressParse(), TMemProxy::kAddressWhole)
      << "a range that gives no names binds nothing by design";
  // A new address parses afresh.
  auto* cut = dynamic_cast<TMemProxy*>(children.value("cutShort"));
  // The result of the parse belongs to the current address, so a dial that failed before is whole
  // again after a good one.
  cut->setNamedAddress(QString::fromLatin1(kWhole));
  EXPECT_EQ(cut->addressParse(), TMemProxy::kAddressWhole);
}

TEST(FormFaults, PropertiesOfAChildThatIsNotBuiltOrThatItLacksAreNamed)
{
  QWidget window;
  NS_FormBuilder::TFormResult built;
  const NS_FormBuilder::TChildren children = NS_FormBuilder::build(&window, kRows, int(std::size(kRows)), built);
  const NS_FormBuilder::TFormResult result =
      NS_FormBuilder::applyProperties(children, kProperties, int(std::size(kProperties)));
  // Row 3 names a property the dial does have, but its text cannot be turned into a size, and that
  // is reported as the same kind. Row 4 has no property name because its kind alone says what to
  // set, so it is no fault.
  expectFaults(result, {{EFormFault::UnknownProperty, 1, "dial"},
                        {EFormFault::UnknownChild, 2, "ghost"},
                        {EFormFault::UnknownProperty, 3, "dial"}});
  // The good row 0 takes effect although later rows fail, and the unusable size in row 3 leaves
  // its width alone.
  EXPECT_EQ(children.value("dial")->minimumWidth(), 12);
  // QObject::setProperty would create a dynamic property for an unknown name, and a misspelt row
  // would then go unnoticed.
  EXPECT_FALSE(children.value("dial")->property("noSuchProperty").isValid()) << "no dynamic property is made";
}

TEST(FormFaults, ConnectionsThatDoNotConnectAreNamedAndTheOthersAreMade)
{
  QWidget window;
  NS_FormBuilder::TFormResult built;
  const NS_FormBuilder::TChildren children = NS_FormBuilder::build(&window, kRows, int(std::size(kRows)), built);
  // Starts listening only after the build, so the count below covers the connection step alone.
  PrintedLines printed;
  const NS_FormBuilder::TFormResult result =
      NS_FormBuilder::connectAll(&window, children, kFaultyConnections, int(std::size(kFaultyConnections)));
  // The name is that of the side at fault. Row 2 has an empty one, because its receiver is the
  // window. Row 4 names the receiver, since its sender exists. In row 5 both signal and slot
  // exist, but an int cannot be passed to a QString.
  expectFaults(result, {{EFormFault::NoSuchSignal, 1, "dial"},
                        {EFormFault::NoSuchSlot, 2, ""},
                        {EFormFault::UnknownChild, 3, "ghost"},
                        {EFormFault::UnknownChild, 4, "phantom"},
                        {EFormFault::ArgumentsDiffer, 5, "dial"}});
  EXPECT_EQ(result.faults().at(1).sentence(), "connection row 2: the window has no slot noSuchSlot()");
  EXPECT_EQ(printed.count("QObject::connect"), 0) << "a faulty row is not handed to the toolkit\n" << printed.summary();
  // disconnect returns true only if there was something to remove, so it proves that row 0 was
  // connected.
  EXPECT_TRUE(QObject::disconnect(children.value("dial"), SIGNAL(valueChanged(int)), &window, SLOT(update())))
      << "the whole row is connected";
}

TEST(FormFaults, AFaultyFormIsReportedOnceNamingTheFormAndEveryRow)
{
  QWidget window;
  NS_FormBuilder::TFormResult built;
  const NS_FormBuilder::TChildren children = NS_FormBuilder::build(&window, kRows, int(std::size(kRows)), built);
  // The faults of the three steps are joined into one result, in the order the steps run. The
  // address step is left out, so the report names no address.
  built += NS_FormBuilder::applyProperties(children, kProperties, int(std::size(kProperties)));
  built += NS_FormBuilder::connectAll(&window, children, kFaultyConnections, int(std::size(kFaultyConnections)));
  PrintedLines printed;
  // A result with faults makes the check return false and print a single assertion, however many
  // faults it holds.
  EXPECT_FALSE(NS_FormBuilder::checkBuilt("FixtureForm", built));
  ASSERT_EQ(printed.count("ASSERT:"), 1) << printed.summary();
  EXPECT_EQ(printed.count("The form FixtureForm does not build whole: child row 2 \"orphan\": its parent \"nowhere\""),
            1)
      << printed.summary();
  for (const char* part : {"property row 1: \"dial\" has no property \"noSuchProperty\"",
                           "connection row 1: \"dial\" has no signal noSuchSignal(int)",
                           "connection row 3: no child \"ghost\" is built", "in forms/FormBuildResult"})
    EXPECT_EQ(printed.count(QString::fromLatin1(part)), 1) << part << "\n" << printed.summary();
  // A whole form says nothing.
  EXPECT_TRUE(NS_FormBuilder::checkBuilt("FixtureForm", NS_FormBuilder::TFormResult()));
  // The listener is still the same and its count adds up, so an unchanged 1 means that the whole
  // form printed no assertion.
  EXPECT_EQ(printed.count("ASSERT:"), 1);
}

}  // namespace
