// The system setup dialog: what it lists and makes current, what OK stores and switches, and that
// Cancel changes nothing.
#include "DialogFixtures.h"

#include "KernelLayer/document/SystemPreferences.h"
#include "forms/SystemSetup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

const QUuid kSynthIn = QUuid::fromString(QStringLiteral("{6f1b0a52-1c1e-4c55-9d22-0d8d3a0e0001}"));
const QUuid kSynthOut = QUuid::fromString(QStringLiteral("{6f1b0a52-1c1e-4c55-9d22-0d8d3a0e0002}"));
const QUuid kDeskIn = QUuid::fromString(QStringLiteral("{6f1b0a52-1c1e-4c55-9d22-0d8d3a0e0003}"));
// Stands for a port that the host no longer lists, except in the listing test, which gives it to
// the entry made of the marker alone.
const QUuid kGone = QUuid::fromString(QStringLiteral("{6f1b0a52-1c1e-4c55-9d22-0d8d3a0e00ff}"));
// "Not Assigned" is stored as the text of the null id, not as an empty string; the port's name, in
// contrast, is stored empty.
const QString kNullUuidText = QUuid().toString();

QStringList entries(const QComboBox* box)
{
  QStringList out;
  for (int i = 0; i < box->count(); ++i)
    out << box->itemText(i);
  return out;
}

// Joins the ports that the host offers, which execute receives, with the server's preferences.
// What a test puts into either must be there before run, since the dialog fills its lists from
// them.
struct SetupFixture : DialogFixture {
  HostPorts host;
  TSystemPreferences& prefs() { return server->prefs(); }
  QString pref(int selector) { return prefs().getProperty(selector).toString(); }

  // Runs the dialog; the action sees it filled and then presses OK or Cancel itself.
  void run(const std::function<void(SystemSetup*)>& action)
  {
    auto* dialog = new SystemSetup(nullptr, nullptr, true, NS_EditorWindowFlags::kDialog);
    dialog->postInitialize(*server);
    // Set up before execute, which returns only after the dialog is closed. Each action therefore
    // has to end with a click on OK or Cancel.
    ModalDriver<SystemSetup> driver(action);
    dialog->execute(&host);
    // Guards the expectations inside the action: if it never ran, they would be skipped and the
    // test would pass without checking anything.
    EXPECT_EQ(driver.runs, 1);
    delete dialog;
  }
};

TEST(SystemSetup, WithoutPortsOnlyNotAssignedAndOkClosesThePorts)
{
  SetupFixture f;
  f.ports->input = kSynthIn;  // in use, but the host lists nothing
  f.prefs().setProperty(kPref_InputPortName, QStringLiteral("Synth"));
  f.run([](SystemSetup* d) {
    // The port in use is not among the host's, so it gets an extra entry at the end, labelled with
    // the stored name. The output has neither a port in use nor a stored one and gets no such
    // entry.
    EXPECT_EQ(entries(d->combobox_inp_item), (QStringList{"Not Assigned", "N/A - Synth"}));
    EXPECT_EQ(d->combobox_inp_item->currentIndex(), 1);
    EXPECT_EQ(entries(d->combobox_iout_tem), QStringList{"Not Assigned"});
    d->combobox_inp_item->setCurrentIndex(0);
    d->buttonOk->click();
  });
  EXPECT_EQ(f.pref(kPref_InputPort), kNullUuidText);
  EXPECT_EQ(f.pref(kPref_InputPortName), QString());
  EXPECT_EQ(f.pref(kPref_OutputPort), kNullUuidText);
  ASSERT_EQ(f.ports->selections.size(), 1);
  // Both ports go out in a single selection, and null ids close them.
  EXPECT_EQ(f.ports->selections.first(), qMakePair(QUuid(), QUuid()));
}

TEST(SystemSetup, StoredAbsentPortWithoutNameShowsItsIdAndKeepsIt)
{
  SetupFixture f;
  f.host.inputs = {{kDeskIn, QStringLiteral("2;Desk")}};
  f.prefs().setProperty(kPref_InputPort, kGone.toString());
  f.run([](SystemSetup* d) {
    // The number before the semicolon is dropped, so "2;Desk" reads "Desk". With no stored name,
    // the missing port is labelled with its id; it comes last, at index 2.
    EXPECT_EQ(entries(d->combobox_inp_item), (QStringList{"Not Assigned", "Desk", "N/A - " + kGone.toString()}));
    EXPECT_EQ(d->combobox_inp_item->currentIndex(), 2);
    d->buttonOk->click();
  });
  EXPECT_EQ(f.pref(kPref_InputPort), kGone.toString()) << "the missing-port entry keeps the old port";
  ASSERT_EQ(f.ports->selections.size(), 1);
  EXPECT_EQ(f.ports->selections.first().first, kGone);
}

TEST(SystemSetup, MarkedPortIsShownBareAndStoredWhole)
{
  SetupFixture f;
  f.host.inputs = {{kSynthIn, QStringLiteral("1;Synth<[Inp]>")}, {kDeskIn, QStringLiteral("2;Desk")}};
  f.host.outputs = {{kSynthOut, QStringLiteral("1;Synth<[Out]>")}};
  f.ports->output = kSynthOut;
  f.run([](SystemSetup* d) {
    // From "1;Synth<[Inp]>" the list shows "Synth", without number and marker, while the name
    // stored further down keeps the marker and loses only the number.
    EXPECT_EQ(entries(d->combobox_inp_item), (QStringList{"Not Assigned", "Synth", "Desk"})) << "by number";
    EXPECT_EQ(d->combobox_inp_item->currentIndex(), 0);
    EXPECT_EQ(entries(d->combobox_iout_tem), (QStringList{"Not Assigned", "Synth"}));
    // Nothing is stored for the output; the port in use alone makes the entry current. OK then
    // stores its id and name although the user never touched the list.
    EXPECT_EQ(d->combobox_iout_tem->currentIndex(), 1) << "the output in use";
    d->combobox_inp_item->setCurrentIndex(1);
    d->buttonOk->click();
  });
  EXPECT_EQ(f.pref(kPref_InputPort), kSynthIn.toString());
  EXPECT_EQ(f.pref(kPref_InputPortName), QStringLiteral("Synth<[Inp]>"));
  EXPECT_EQ(f.pref(kPref_OutputPortName), QStringLiteral("Synth<[Out]>"));
  ASSERT_EQ(f.ports->selections.size(), 1);
  EXPECT_EQ(f.ports->selections.first(), qMakePair(kSynthIn, kSynthOut));
}

TEST(SystemSetup, ListingStopsAtAnEmptyNameAndNoLaterPortIsTaken)
{
  SetupFixture f;
  // Sorted by number: Desk, then an entry that is only the marker, then Synth.
  f.host.inputs = {
      {kDeskIn, QStringLiteral("1;Desk")}, {kGone, QStringLiteral("2;<[Inp]>")}, {kSynthIn, QStringLiteral("3;Synth")}};
  f.ports->input = kSynthIn;
  f.prefs().setProperty(kPref_InputPortName, QStringLiteral("Synth"));
  f.run([](SystemSetup* d) {
    // Entry 2 is empty once its marker is removed, and the list ends there. Synth, number 3, is
    // offered by the host and in use, yet it appears only as a missing port.
    EXPECT_EQ(entries(d->combobox_inp_item), (QStringList{"Not Assigned", "Desk", "N/A - Synth"}));
    d->buttonOk->click();
  });
  // Only the name was stored beforehand, so this id was taken from the port in use, by way of the
  // missing-port entry.
  EXPECT_EQ(f.pref(kPref_InputPort), kSynthIn.toString());
  EXPECT_EQ(f.ports->selections.first().first, kSynthIn);
}

TEST(SystemSetup, DeviceNumberAndConfirmationsAreStoredOnOk)
{
  SetupFixture f;
  f.prefs().setProperty(kPref_ConfirmLibraryRecall, 1);
  f.run([](SystemSetup* d) {
    EXPECT_TRUE(d->radio_1->isChecked());
    // No preference was set for this box, so it starts checked by default. The recall box is
    // checked because the test stored 1 for it.
    EXPECT_TRUE(d->confirmation_store->isChecked());
    EXPECT_TRUE(d->confirmation_recall->isChecked());
    d->radio_5->click();
    d->confirmation_store->click();
    d->buttonOk->click();
  });
  // The buttons count from 1 and the stored number from 0: radio_5 gives 4, just as a stored 2
  // checks radio_3 in the Cancel test.
  EXPECT_EQ(f.prefs().getProperty(kPref_ConsoleId).toInt(), 4);
  EXPECT_EQ(f.prefs().getProperty(kPref_ConfirmLibraryStore).toInt(), 0);
  EXPECT_EQ(f.prefs().getProperty(kPref_ConfirmLibraryRecall).toInt(), 1);
  EXPECT_EQ(f.server->prefs().consoleDeviceId(), 4);
}

TEST(SystemSetup, CancelWritesNothingAndSwitchesNoPort)
{
  SetupFixture f;
  f.host.inputs = {{kSynthIn, QStringLiteral("1;Synth")}};
  f.prefs().setProperty(kPref_ConsoleId, 2);
  f.run([](SystemSetup* d) {
    EXPECT_TRUE(d->radio_3->isChecked());
    // One change of each kind, number, port and confirmation, so that Cancel has something to
    // discard in all three.
    d->radio_8->click();
    d->combobox_inp_item->setCurrentIndex(1);
    d->confirmation_store->click();
    d->buttonCancel->click();
  });
  EXPECT_EQ(f.prefs().getProperty(kPref_ConsoleId).toInt(), 2);
  // The key itself must be absent, not merely hold a default: a write of the default on Cancel
  // would also fail here.
  EXPECT_FALSE(f.prefs().hasProperty(kPref_InputPort));
  EXPECT_FALSE(f.prefs().hasProperty(kPref_ConfirmLibraryStore));
  EXPECT_TRUE(f.ports->selections.isEmpty());
}

TEST(SystemSetup, DeviceNumberWithoutButtonLeavesTheFirstAndOkStoresZero)
{
  SetupFixture f;
  f.prefs().setProperty(kPref_ConsoleId, 9);
  f.run([](SystemSetup* d) {
    // A 9 would need a tenth button, and there is none, so the form's initial choice stays. OK
    // then replaces the stored 9 with 0, even though the user changed nothing.
    EXPECT_TRUE(d->radio_1->isChecked());
    d->buttonOk->click();
  });
  EXPECT_EQ(f.prefs().getProperty(kPref_ConsoleId).toInt(), 0);
}

TEST(SystemSetup, TheCommandTakesTheDialogFromTheRegistryAndDeletesIt)
{
  SetupFixture f;
  // The driver must be waiting before the command runs, since the command creates the dialog
  // itself and blocks in it; this is why the fixture's run is not used.
  ModalDriver<SystemSetup> driver([](SystemSetup* d) {
    EXPECT_EQ(d->windowTitle(), QStringLiteral("System Setup"));
    // The registry's name is expected here, whereas a form built directly calls itself
    // "SystemSetup", as the layout test shows.
    EXPECT_EQ(d->objectName(), NS_WindowRegistry::windowName(TMemAPIBasic::kEditorSetup));
    EXPECT_TRUE(d->isModal());
    d->buttonCancel->click();
  });
  f.s().askUser2systemSetup();
  EXPECT_EQ(driver.runs, 1);
  f.flush();
  // Tells deletion from mere closing: a dialog that was only hidden would still be seen here.
  EXPECT_TRUE(driver.seen.isNull()) << "deleted when execute returned";
}

TEST(SystemSetup, FormAsLaidOut)
{
  // Built without postInitialize, so these are the form's own initial values, before any
  // preference or port is applied.
  SystemSetup d;
  EXPECT_EQ(d.objectName(), QStringLiteral("SystemSetup"));
  // Lower bounds, not exact sizes, because fonts and style may make the layout larger.
  EXPECT_GE(d.width(), 491);
  EXPECT_GE(d.height(), 254);
  EXPECT_TRUE(d.isSizeGripEnabled());
  EXPECT_TRUE(d.buttonOk->isDefault());
  EXPECT_EQ(d.buttonHelp->shortcut(), QKeySequence(Qt::Key_F1));
  EXPECT_EQ(d.console_device_id->title(), QStringLiteral("EDITOR ID"));
  EXPECT_FALSE(d.combobox_inp_item->isEditable());
  EXPECT_FALSE(d.confirmation_recall->isChecked());
}

}  // namespace
