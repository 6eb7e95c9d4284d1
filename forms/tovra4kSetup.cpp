/*
 * Lets the user pick an input source and an input mode, and carries both between two radio groups
 * and the device server's parameters. The constructor builds the widgets from a table and leaves
 * the dialog unbound. postInitialize() then binds a server and checks the buttons that match its
 * values, and handle_ok() writes the checked ids back. Without a bound server, OK closes the
 * dialog and writes nothing.
 */
#include "forms/tovra4kSetup.h"

#include "KernelLayer/dialogs/UserDialogs.h"
#include "KernelLayer/serverdecl/BasicMemAPI.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace {

using namespace NS_DialogBuilder;

// Positions are relative to the parent, so both groups can place their buttons at x 10. The ids 0
// and 1 of the radio buttons are also the parameter values that handle_ok() writes, so renumbering
// a button changes what reaches the server.
const TChild kTovra4kSetupChildren[] = {
    {EKind::Frame, "frame4", nullptr, EPlace::Fixed, 11, 11, 280, 90, nullptr, -1, 0},
    {EKind::ButtonGroup, "in_source", "frame4", EPlace::Fixed, 10, 10, 120, 80, "INPUT SOURCE", -1, 0},
    {EKind::RadioButton, "in_source_analog", "in_source", EPlace::Fixed, 10, 20, 100, 18, "ANALOG", 0, kChecked},
    {EKind::RadioButton, "in_source_digital", "in_source", EPlace::Fixed, 10, 50, 100, 18, "DIGITAL", 1, 0},
    {EKind::ButtonGroup, "in_mode", "frame4", EPlace::Fixed, 150, 10, 120, 80, "INPUT MODE", -1, 0},
    {EKind::RadioButton, "in_mode_mono", "in_mode", EPlace::Fixed, 10, 20, 90, 18, "MONO", 0, kChecked},
    {EKind::RadioButton, "in_mode_stereo", "in_mode", EPlace::Fixed, 10, 50, 90, 18, "STEREO", 1, 0},
    {EKind::PushButton, "ok_item", nullptr, EPlace::Fixed, 112, 110, 82, 32, "OK", -1, kDefault},
    {EKind::PushButton, "cancel_item", nullptr, EPlace::Fixed, 200, 110, 82, 32, "Cancel", -1, 0},
};

constexpr int kTovra4kSetupWidth = 301;
// The lower buttons end at 110 + 32 = 142, which leaves 3 pixels below them.
constexpr int kTovra4kSetupHeight = 145;

}  // namespace

tovra4kSetup::tovra4kSetup(QWidget* parent, const char* name, bool modal, WFlags) : QDialog(parent)
{
  setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("tovra4kSetup"));
  setModal(modal);
  setEnabled(true);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  setFixedSize(kTovra4kSetupWidth, kTovra4kSetupHeight);
  m_form = NS_DialogBuilder::build(this, kTovra4kSetupChildren, nullptr);
  frame4 = m_form.get<QFrame>("frame4");
  in_source = m_form.get<QGroupBox>("in_source");
  in_source_analog = m_form.get<QRadioButton>("in_source_analog");
  in_source_digital = m_form.get<QRadioButton>("in_source_digital");
  in_mode = m_form.get<QGroupBox>("in_mode");
  in_mode_mono = m_form.get<QRadioButton>("in_mode_mono");
  in_mode_stereo = m_form.get<QRadioButton>("in_mode_stereo");
  ok_item = m_form.get<QPushButton>("ok_item");
  cancel_item = m_form.get<QPushButton>("cancel_item");
  m_sourceIds = m_form.buttons("in_source");
  m_modeIds = m_form.buttons("in_mode");
  // During construction this virtual call runs this class's version, even if a derived class
  // overrides it.
  languageChange();

  connect(cancel_item, &QPushButton::clicked, this, &QDialog::reject);
  connect(cancel_item, &QPushButton::clicked, this, &tovra4kSetup::handle_cancel);
  connect(ok_item, &QPushButton::clicked, this, &QDialog::accept);
  // Slots run in the order they were connected, so accept() has already hidden the dialog when
  // handle_ok() runs; a refused write does not keep it open.
  connect(ok_item, &QPushButton::clicked, this, &tovra4kSetup::handle_ok);
  setTabOrder(in_source_analog, in_mode_mono);
  setTabOrder(in_mode_mono, ok_item);
  setTabOrder(ok_item, cancel_item);
  init();
}

tovra4kSetup::~tovra4kSetup() = default;

void tovra4kSetup::init()
{
  // Null marks the dialog as unbound, which both postInitialize() and handle_ok() test.
  m_server = nullptr;
}

void tovra4kSetup::postInitialize(TMemAPIBasic& server)
{
  // A later call neither changes the server nor refreshes the buttons.
  if (m_server)
    return;
  // Only the address is kept, so the server must still exist when OK is pressed. Below, 0 selects
  // mono or analog and any other value selects stereo or digital.
  m_server = &server;
  (server.getIndParam(Elem::kBackupEffectKnobLine, Param::kBackupEffectKnobLine::kEffectKnobLine, 0) == 0
       ? in_mode_mono
       : in_mode_stereo)
      ->setChecked(true);
  (server.getIndParam(Elem::kSetupDIOParam, Param::kSetupDIOParam::kDIOSL6SRC78Bt, 0) == 0 ? in_source_analog
                                                                                           : in_source_digital)
      ->setChecked(true);
}

// Nothing needs undoing, since the buttons' state reaches the server only through handle_ok(). A
// derived class's override is called through the same connection.
void tovra4kSetup::handle_cancel() {}

void tovra4kSetup::handle_ok()
{
  if (!m_server)
    return;
  // Compare mode may have begun while the dialog was open.
  if (m_server->isNowComparing()) {
    NS_Utilities::userDialogs().warning(nullptr, m_server->componentName(), tr("Not Available in Compare Mode!"));
    // Leaves before either write, so mode and source are both unchanged.
    return;
  }
  // The checked id is the value itself: with STEREO checked, 1 is written, and a dialog bound
  // afterwards that reads 1 checks STEREO again.
  m_server->setIndParam(Elem::kBackupEffectKnobLine, Param::kBackupEffectKnobLine::kEffectKnobLine, 0,
                        long(m_modeIds->checkedId()), TServerValues::dirtyAllFlags(), kPostToDevice);
  m_server->setIndParam(Elem::kSetupDIOParam, Param::kSetupDIOParam::kDIOSL6SRC78Bt, 0, long(m_sourceIds->checkedId()),
                        TServerValues::dirtyAllFlags(), kPostToDevice);
}

void tovra4kSetup::languageChange()
{
  setWindowTitle(tr("Tovra Setup"));
  NS_DialogBuilder::applyTexts(m_form, kTovra4kSetupChildren, "tovra4kSetup");
}
