/*
 * Runs a modal dialog over the MIDI ports, the editor number and two confirmation switches, and
 * stores the outcome in the preferences. The constructor builds the widgets from a table,
 * postInitialize supplies the server, and execute does one whole round: load, show, read back,
 * store. The port lists carry their data in the combo box entries: listPorts attaches it and
 * takeChoice reads it back, so the two must agree on the item roles. Both execute and
 * takeHostChoice, which sets up ports without showing the dialog, end in applyPorts, which writes
 * the preferences before it switches the transport.
 */
#include "forms/SystemSetup.h"

#include "KernelLayer/document/SystemPreferences.h"
#include "KernelLayer/serverdecl/BasicMemAPI.h"
#include "KernelLayer/serverdecl/MIDIProxyInOut.h"
#include "KernelLayer/support/AssertSources.h"
#include "TransportLayer/MIDIInterfaces.h"
#include "TransportLayer/MIDITransport.h"
#include "platform/diagnostics/SystemAssert.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

using namespace NS_DialogBuilder;

// clang-format off
const TChild kSystemSetupChildren[] = {
    {EKind::Label, "textLabel2", nullptr, EPlace::Grid, 0, 0, 1, 2, "Input port", -1, 0},
    {EKind::ComboBox, "combobox_inp_item", nullptr, EPlace::Grid, 0, 2, 1, 3, nullptr, -1, 0},
    {EKind::Label, "textLabel2_2", nullptr, EPlace::Grid, 1, 0, 1, 2, "Output port", -1, 0},
    {EKind::ComboBox, "combobox_iout_tem", nullptr, EPlace::Grid, 1, 2, 1, 3, nullptr, -1, 0},
    {EKind::ButtonGroup, "console_device_id", nullptr, EPlace::Grid, 2, 0, 1, 5, "EDITOR ID", -1, kHorizontalBox | kTopAligned},
    {EKind::RadioButton, "radio_1", "console_device_id", EPlace::Box, 0, 0, 0, 0, "1", 0, kChecked},
    {EKind::RadioButton, "radio_2", "console_device_id", EPlace::Box, 0, 0, 0, 0, "2", 1, 0},
    {EKind::RadioButton, "radio_3", "console_device_id", EPlace::Box, 0, 0, 0, 0, "3", 2, 0},
    {EKind::RadioButton, "radio_4", "console_device_id", EPlace::Box, 0, 0, 0, 0, "4", 3, 0},
    {EKind::RadioButton, "radio_5", "console_device_id", EPlace::Box, 0, 0, 0, 0, "5", 4, 0},
    {EKind::RadioButton, "radio_6", "console_device_id", EPlace::Box, 0, 0, 0, 0, "6", 5, 0},
    {EKind::RadioButton, "radio_7", "console_device_id", EPlace::Box, 0, 0, 0, 0, "7", 6, 0},
    {EKind::RadioButton, "radio_8", "console_device_id", EPlace::Box, 0, 0, 0, 0, "8", 7, 0},
    {EKind::GroupBox, "Confirmation", nullptr, EPlace::Grid, 3, 4, 1, 1, "Confirmation", -1, kVerticalBox | kTopAligned},
    {EKind::CheckBox, "confirmation_store", "Confirmation", EPlace::Box, 0, 0, 0, 0, "Store Confirmation", -1, kChecked},
    {EKind::CheckBox, "confirmation_recall", "Confirmation", EPlace::Box, 0, 0, 0, 0, "Recall Confirmation", -1, 0},
    {EKind::PushButton, "buttonHelp", nullptr, EPlace::Box, 0, 0, 0, 0, "&Help", -1, kAutoDefault | kStretchAfter},
    {EKind::PushButton, "buttonOk", nullptr, EPlace::Box, 0, 0, 0, 0, "&OK", -1, kAutoDefault | kDefault},
    {EKind::PushButton, "buttonCancel", nullptr, EPlace::Box, 0, 0, 0, 0, "&Cancel", -1, kAutoDefault},
};
// clang-format on

constexpr int kSystemSetupWidth = 491;
constexpr int kSystemSetupHeight = 254;

// What a port entry of a combo box stands for, kept with the entry.
enum EEntryKind { kNotAssigned = 0, kListedPort = 1, kMissingPort = 2 };
// Only listed ports carry all three roles; the "Not Assigned" and missing-port entries have just
// the kind. An entry without any kind would read as 0, which is kNotAssigned.
constexpr int kKindRole = Qt::UserRole;
constexpr int kUuidRole = Qt::UserRole + 1;
constexpr int kNameRole = Qt::UserRole + 2;

// Lists the host's ports of one direction into the combo box after its "Not Assigned" entry and
// makes the port in use current; a port in use that is not listed gets the missing-port entry.
void listPorts(QComboBox* box, const QList<TMIDIPortEntry>& list, const QString& marker, const QUuid& id,
               const QString& name)
{
  // Stays false also when the port in use comes after an unnamed entry, since the loop ends there.
  // Such a port then gets the missing-port entry.
  bool matched = false;
  for (const TMIDIPortEntry& entry : list) {
    const QString& hostName = entry.name;
    QString shown = hostName;
    // The marker is cut from the displayed text only; kNameRole keeps the host's full name, which
    // is what gets stored. With the marker "<[Inp]>", a host name "<[Inp]>Keys" is shown as
    // "Keys".
    shown.remove(marker);
    // An entry without a name ends the listing: neither it nor any later entry is offered.
    if (shown.isEmpty())
      break;
    const QUuid& port = entry.id;
    box->addItem(shown);
    const int index = box->count() - 1;
    box->setItemData(index, int(kListedPort), kKindRole);
    box->setItemData(index, port.toString(), kUuidRole);
    box->setItemData(index, hostName, kNameRole);
    // If two entries have the same id, both are listed but the first one becomes current.
    if (!matched && port == id) {
      box->setCurrentIndex(index);
      matched = true;
    }
  }
  // A null id means that no port is in use, so "Not Assigned" simply stays current. Otherwise the
  // entry shows the stored name, or the id as text when there is no name, for example "N/A -
  // Keys".
  if (!matched && !id.isNull()) {
    const QString label = name.isEmpty() ? id.toString() : name;
    box->addItem(QCoreApplication::translate("SystemSetup", "N/A - ") + label);
    const int index = box->count() - 1;
    box->setItemData(index, int(kMissingPort), kKindRole);
    box->setCurrentIndex(index);
  }
}

// The choice of one combo box: "Not Assigned" clears the port, a listed port takes its id and its
// name as the host delivered it, the missing-port entry keeps what was there.
void takeChoice(const QComboBox* box, QUuid& id, QString& name)
{
  // The id and name are both input and output: the caller must fill them with the current port
  // first, because the missing-port entry leaves them as they are. Pressing OK while a device is
  // unplugged thus keeps its setting.
  const int index = box->currentIndex();
  switch (box->itemData(index, kKindRole).toInt()) {
  case kNotAssigned:
    id = QUuid();
    name = QString();
    break;
  case kListedPort:
    // The id went into the entry as text and is parsed back here, so listPorts and this function
    // must use the same text form.
    id = QUuid::fromString(box->itemData(index, kUuidRole).toString());
    name = box->itemData(index, kNameRole).toString();
    break;
  default:
    break;
  }
}

// The host's name of a listed port, as the dialog stores it; empty for a port not listed.
QString hostNameOf(const QList<TMIDIPortEntry>& list, const QUuid& port)
{
  for (const TMIDIPortEntry& entry : list)
    if (entry.id == port)
      return entry.name;
  return QString();
}

}  // namespace

// The widgets come from the table, and the members are then looked up by object name. A name
// changed in the table must be changed in the matching lookup as well.
SystemSetup::SystemSetup(QWidget* parent, const char* name, bool modal, WFlags) : QDialog(parent)
{
  setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("SystemSetup"));
  setModal(modal);
  setSizeGripEnabled(true);
  SystemSetupLayout = new QGridLayout(this);
  SystemSetupLayout->setObjectName(QStringLiteral("SystemSetupLayout"));
  SystemSetupLayout->setContentsMargins(11, 11, 11, 11);
  SystemSetupLayout->setSpacing(6);
  Layout1 = new QHBoxLayout;
  Layout1->setObjectName(QStringLiteral("Layout1"));
  Layout1->setContentsMargins(0, 0, 0, 0);
  Layout1->setSpacing(6);
  // Builds all table entries in one go: those with grid cells go into the grid, and the three
  // buttons into Layout1. That layout has no parent until the grid adopts it below.
  m_form = NS_DialogBuilder::build(this, kSystemSetupChildren, SystemSetupLayout, Layout1);
  // Rows 4 and 5 stay empty; the buttons are the last row.
  SystemSetupLayout->addLayout(Layout1, 6, 0, 1, 5);

  textLabel2 = m_form.get<QLabel>("textLabel2");
  combobox_inp_item = m_form.get<QComboBox>("combobox_inp_item");
  textLabel2_2 = m_form.get<QLabel>("textLabel2_2");
  combobox_iout_tem = m_form.get<QComboBox>("combobox_iout_tem");
  console_device_id = m_form.get<QGroupBox>("console_device_id");
  m_deviceIds = m_form.buttons("console_device_id");
  QRadioButton** radios[] = {&radio_1, &radio_2, &radio_3, &radio_4, &radio_5, &radio_6, &radio_7, &radio_8};
  // The group's button ids run from 0 to 7 while the captions run from 1 to 8, so radio_1 is
  // button 0. The stored editor number is the id, not the caption.
  for (int i = 0; i < 8; ++i)
    *radios[i] = qobject_cast<QRadioButton*>(m_deviceIds->button(i));
  Confirmation = m_form.get<QGroupBox>("Confirmation");
  confirmation_store = m_form.get<QCheckBox>("confirmation_store");
  confirmation_recall = m_form.get<QCheckBox>("confirmation_recall");
  buttonHelp = m_form.get<QPushButton>("buttonHelp");
  buttonOk = m_form.get<QPushButton>("buttonOk");
  buttonCancel = m_form.get<QPushButton>("buttonCancel");

  // Needs the button members assigned above, because it sets their shortcuts. It comes before the
  // resize so that the size hint takes the texts into account.
  languageChange();
  resize(QSize(kSystemSetupWidth, kSystemSetupHeight).expandedTo(minimumSizeHint()));
  connect(buttonOk, &QPushButton::clicked, this, &QDialog::accept);
  connect(buttonCancel, &QPushButton::clicked, this, &QDialog::reject);
  init();
}

SystemSetup::~SystemSetup() = default;

void SystemSetup::init()
{
  m_server = nullptr;
}

// Only the first server is taken. A repeated call returns before the connection below, which would
// otherwise be made twice and call doHelp twice for one click.
void SystemSetup::postInitialize(TMemAPIBasic& server)
{
  if (m_server)
    return;
  m_server = &server;
  connect(buttonHelp, SIGNAL(clicked()), &server, SLOT(doHelp()));
}

void SystemSetup::languageChange()
{
  setWindowTitle(tr("System Setup"));
  NS_DialogBuilder::applyTexts(m_form, kSystemSetupChildren, "SystemSetup");
  // The shortcuts must be set after the texts: setting a button text that contains "&" makes Qt
  // install the matching Alt shortcut and overwrite the previous one. Here F1 replaces Alt+H, and
  // the empty sequences remove Alt+O and Alt+C.
  buttonHelp->setShortcut(QKeySequence(tr("F1")));
  buttonOk->setShortcut(QKeySequence());
  buttonCancel->setShortcut(QKeySequence());
}

// Being static, it works without a dialog. All four values are written each time, null ids and
// empty names included, so choosing "Not Assigned" replaces an earlier port instead of leaving it
// stored.
void SystemSetup::applyPorts(TMemAPIBasic& server, const QUuid& input, const QString& inputName, const QUuid& output,
                             const QString& outputName)
{
  TSystemPreferences& prefs = server.prefs();
  prefs.setProperty(kPref_InputPort, input.toString());
  prefs.setProperty(kPref_InputPortName, inputName);
  prefs.setProperty(kPref_OutputPort, output.toString());
  prefs.setProperty(kPref_OutputPortName, outputName);
  // Without a transport the choice is still stored in the preferences, but no port is switched.
  if (TMIDIProxyInOut* io = server.transport())
    io->selectPorts(input, output);
}

bool SystemSetup::takeHostChoice(TMemAPIBasic& server)
{
  TMIDIProxyInOut* io = server.transport();
  QUuid input, output;
  // Without a transport, or when the host offers no choice, nothing is changed. The checks that
  // follow also return before anything is stored.
  if (!io || !io->takeHostPortChoice(input, output))
    return false;
  // Ports set up before, "Not Assigned" for both included (the null identifiers, as the defaults
  // have them), are the user's: only a first setup takes the host's.
  if (server.prefs().portsChosen())
    return false;
  // One port in use is enough to refuse the host's choice; it is not used to fill in just the
  // missing direction.
  if (!io->portIdentity(TMIDIProxyInOut::ioInp).isNull() || !io->portIdentity(TMIDIProxyInOut::ioOut).isNull())
    return false;
  // The port information is updated before the lists are read, since the names to store are looked
  // up in them. An id that is not listed is still applied, with an empty name.
  io->updatePortInformation();
  IMIDIPortAccessor* ports = server.portAccessor();
  const QList<TMIDIPortEntry> inputs = TMIDITransport::portList(ports, false);
  const QList<TMIDIPortEntry> outputs = TMIDITransport::portList(ports, true);
  // The host's choice is the editor's own first setup, no change the user made: the document
  // stays as clean as it was.
  const bool dirty = server.documentDirty();
  applyPorts(server, input, hostNameOf(inputs, input), output, hostNameOf(outputs, output));
  server.setDocumentDirty(dirty);
  return true;
}

// The server must have been supplied by postInitialize; otherwise the assertion fails and the
// dialog closes without being run.
void SystemSetup::execute(IMIDIPortAccessor* ports)
{
  if (!SYS_ASSERT_IN(NS_AssertSources::kSystemSetup, m_server && m_server->valid(), "server.valid()")) {
    close();
    return;
  }
  TSystemPreferences& prefs = m_server->prefs();
  // A stored value of 3 checks the button captioned "4". A value with no button, such as 12, gives
  // a null pointer and leaves the present selection alone.
  if (QAbstractButton* button = m_deviceIds->button(prefs.getProperty(kPref_ConsoleId).toInt()))
    button->setChecked(true);
  confirmation_store->setChecked(prefs.getProperty(kPref_ConfirmLibraryStore).toInt() != 0);
  confirmation_recall->setChecked(prefs.getProperty(kPref_ConfirmLibraryRecall).toInt() != 0);

  TMIDIProxyInOut* io = m_server->transport();
  const QList<TMIDIPortEntry> inputs = TMIDITransport::portList(ports, false);
  const QList<TMIDIPortEntry> outputs = TMIDITransport::portList(ports, true);

  // The port object has priority, since it knows what is in use now. The preferences fill in each
  // direction separately when there is no transport or its identity is null.
  QUuid inputId = io ? io->portIdentity(TMIDIProxyInOut::ioInp) : QUuid();
  QUuid outputId = io ? io->portIdentity(TMIDIProxyInOut::ioOut) : QUuid();
  if (inputId.isNull())
    inputId = prefs.getGUID(false);
  if (outputId.isNull())
    outputId = prefs.getGUID(true);
  QString inputName = prefs.getProperty(kPref_InputPortName).toString();
  QString outputName = prefs.getProperty(kPref_OutputPortName).toString();

  // "Not Assigned" goes in first and is made current, so it remains the choice if listPorts then
  // finds no port in use.
  for (QComboBox* box : {combobox_inp_item, combobox_iout_tem}) {
    box->addItem(tr("Not Assigned"));
    box->setItemData(0, int(kNotAssigned), kKindRole);
    box->setCurrentIndex(0);
  }
  listPorts(combobox_inp_item, inputs, QStringLiteral("<[Inp]>"), inputId, inputName);
  listPorts(combobox_iout_tem, outputs, QStringLiteral("<[Out]>"), outputId, outputName);

  // Nothing has been written up to this point, so leaving by Cancel needs no undoing.
  if (exec() != QDialog::Accepted)
    return;
  // The server may have gone while the dialog was open.
  if (!m_server)
    return;
  // checkedId is -1 when no button is checked; that is stored as 0, the first editor number.
  prefs.setProperty(kPref_ConsoleId, m_deviceIds->checkedId() < 0 ? 0 : m_deviceIds->checkedId());
  prefs.setProperty(kPref_ConfirmLibraryStore, confirmation_store->isChecked() ? 1 : 0);
  prefs.setProperty(kPref_ConfirmLibraryRecall, confirmation_recall->isChecked() ? 1 : 0);
  // The ids and names still hold what was loaded before the dialog ran, which is what takeChoice
  // needs to preserve a missing port. Both directions are read before applyPorts, so the transport
  // is switched once with the complete pair.
  takeChoice(combobox_inp_item, inputId, inputName);
  takeChoice(combobox_iout_tem, outputId, outputName);
  applyPorts(*m_server, inputId, inputName, outputId, outputName);
}
