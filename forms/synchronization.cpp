/*
 * Builds a fixed-size dialog from a constant table of child widgets and lets the caller read the
 * chosen direction. The constructor has the table built into a form, then fetches each widget from
 * it by name, so the names in the table and in the lookups must agree. Texts, size and connections
 * follow, and the size is frozen last.
 */
#include "forms/synchronization.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace {

using namespace NS_DialogBuilder;

// clang-format off
const TChild kSynchronizationChildren[] = {
    {EKind::Frame, "frame4", nullptr, EPlace::Grid, 0, 0, 1, 2, nullptr, -1, kHorizontalBox},
    {EKind::CheckBox, "allLibs_item", "frame4", EPlace::Box, 0, 0, 0, 0, "All Libs", -1, kChecked},
    {EKind::ButtonGroup, "direction_item", "frame4", EPlace::Box, 0, 0, 0, 0, "Direction", -1, kHorizontalBox | kTopAligned},
    {EKind::RadioButton, "console2pc_item", "direction_item", EPlace::Box, 0, 0, 0, 0, "Tovra4000 -> PC", 0, kChecked},
    {EKind::RadioButton, "pc2console_item", "direction_item", EPlace::Box, 0, 0, 0, 0, "PC -> Tovra4000", 1, 0},
    {EKind::PushButton, "ok_item", nullptr, EPlace::Grid, 1, 0, 1, 1, "OK", -1, kDefault},
    {EKind::PushButton, "cancel_item", nullptr, EPlace::Grid, 1, 1, 1, 1, "Cancel", -1, 0},
};
// clang-format on

constexpr int kSynchronizationWidth = 313;
constexpr int kSynchronizationHeight = 114;

}  // namespace

synchronization::synchronization(QWidget* parent, const char* name, bool modal, WFlags) : QDialog(parent)
{
  setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("synchronization"));
  setModal(modal);
  synchronizationLayout = new QGridLayout(this);
  synchronizationLayout->setObjectName(QStringLiteral("synchronizationLayout"));
  synchronizationLayout->setContentsMargins(11, 11, 11, 11);
  synchronizationLayout->setSpacing(6);
  m_form = NS_DialogBuilder::build(this, kSynchronizationChildren, synchronizationLayout);
  frame4 = m_form.get<QFrame>("frame4");
  // The layout is dereferenced unchecked, so the build above must already have given the frame
  // one.
  frame4->layout()->setObjectName(QStringLiteral("frame4Layout"));
  allLibs_item = m_form.get<QCheckBox>("allLibs_item");
  direction_item = m_form.get<QGroupBox>("direction_item");
  console2pc_item = m_form.get<QRadioButton>("console2pc_item");
  pc2console_item = m_form.get<QRadioButton>("pc2console_item");
  ok_item = m_form.get<QPushButton>("ok_item");
  cancel_item = m_form.get<QPushButton>("cancel_item");
  // The group box only frames the radio buttons; this button group, fetched under the same name,
  // holds their ids for direction().
  m_directions = m_form.buttons("direction_item");
  languageChange();
  // Runs after the texts are set, so that the hint counts them. The larger value wins in each
  // dimension: a hint of 330 by 100 gives 330 by 114.
  resize(QSize(kSynchronizationWidth, kSynchronizationHeight).expandedTo(minimumSizeHint()));

  connect(cancel_item, &QPushButton::clicked, this, &QDialog::reject);
  connect(ok_item, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel_item, &QPushButton::clicked, this, &QWidget::close);
  setTabOrder(allLibs_item, console2pc_item);
  setTabOrder(console2pc_item, cancel_item);
  setTabOrder(cancel_item, ok_item);
  init();
}

synchronization::~synchronization() = default;

void synchronization::init()
{
  // Freezes whatever size the dialog has now, so it has to follow the constructor's resize;
  // earlier, it would pin a size that ignores the texts.
  setFixedSize(size());
}

int synchronization::direction() const
{
  return m_directions->checkedId();
}

void synchronization::languageChange()
{
  setWindowTitle(tr("Synchronize"));
  NS_DialogBuilder::applyTexts(m_form, kSynchronizationChildren, "synchronization");
}
