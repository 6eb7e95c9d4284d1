/*
 * Builds a small dialog from a constant table of child controls and remembers which of three
 * actions ended it. The constructor creates the controls, looks them up by name, sets their texts
 * and size, and connects the buttons. Each action button goes through choose(), which stores the
 * action and accepts the dialog, while Cancel rejects it without storing anything; actionKind()
 * then gives the outcome.
 */
#include "forms/SelectedEffectUnit.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QSpacerItem>

namespace {

using namespace NS_DialogBuilder;

// clang-format off
const TChild kSelectedEffectUnitChildren[] = {
    {EKind::GroupBox, "groupBox1", nullptr, EPlace::Grid, 0, 0, 1, 1, "Choose a pairing mode", -1, kInnerGrid | kTopAligned},
    {EKind::PushButton, "left2right_button", "groupBox1", EPlace::Grid, 0, 0, 1, 1, "%1 -> %2", -1, kFixedPolicy},
    {EKind::PushButton, "right2left_button", "groupBox1", EPlace::Grid, 1, 0, 1, 1, "%2 -> %1", -1, 0},
    {EKind::PushButton, "resetBoth_button", "groupBox1", EPlace::Grid, 2, 0, 1, 1, "Reset Both", -1, 0},
    {EKind::PushButton, "cancel_button", "groupBox1", EPlace::Grid, 2, 2, 1, 1, "Cancel", -1, kFixedPolicy},
};
// clang-format on

constexpr int kSelectedEffectUnitWidth = 287;
constexpr int kSelectedEffectUnitHeight = 137;

}  // namespace

SelectedEffectUnit::SelectedEffectUnit(QWidget* parent, const char* name, bool modal, WFlags) : QDialog(parent)
{
  setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("SelectedEffectUnit"));
  setModal(modal);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  // The text in the dialogs' own font and size, as in every other dialog of the editor.
  SelectedEffectUnitLayout = new QGridLayout(this);
  SelectedEffectUnitLayout->setObjectName(QStringLiteral("SelectedEffectUnitLayout"));
  SelectedEffectUnitLayout->setContentsMargins(11, 11, 11, 11);
  SelectedEffectUnitLayout->setSpacing(6);
  m_form = NS_DialogBuilder::build(this, kSelectedEffectUnitChildren, SelectedEffectUnitLayout);
  groupBox1 = m_form.get<QGroupBox>("groupBox1");
  groupBox1->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  // The spacer sits in column 1 across rows 1 and 2, between the action buttons in column 0 and
  // Cancel in column 2. It takes up the spare width, which holds Cancel at the right edge.
  if (auto* cells = qobject_cast<QGridLayout*>(groupBox1->layout()))
    cells->addItem(new QSpacerItem(71, 19, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 1, 2, 1);
  left2right_button = m_form.get<QPushButton>("left2right_button");
  right2left_button = m_form.get<QPushButton>("right2left_button");
  resetBoth_button = m_form.get<QPushButton>("resetBoth_button");
  cancel_button = m_form.get<QPushButton>("cancel_button");
  languageChange();
  // Each dimension takes the larger value: a hint of 310 x 120 gives 310 x 137. The texts must
  // already be set, because the hint depends on them.
  resize(QSize(kSelectedEffectUnitWidth, kSelectedEffectUnitHeight).expandedTo(minimumSizeHint()));

  connect(cancel_button, &QPushButton::clicked, this, &QDialog::reject);
  connect(left2right_button, &QPushButton::clicked, this, &SelectedEffectUnit::setLeft2Right);
  connect(right2left_button, &QPushButton::clicked, this, &SelectedEffectUnit::setRight2Left);
  connect(resetBoth_button, &QPushButton::clicked, this, &SelectedEffectUnit::setResetBoth);
  init();
}

SelectedEffectUnit::~SelectedEffectUnit() = default;

void SelectedEffectUnit::init()
{
  m_server = nullptr;
  m_action = kNoAction;
  // Pins the size that the constructor's resize() has just set, so init() has to run after it.
  setFixedSize(geometry().size());
}

void SelectedEffectUnit::choose(EAction action)
{
  // The action is stored first because accept() emits signals whose receivers may read
  // actionKind().
  m_action = action;
  accept();
}

void SelectedEffectUnit::setLeft2Right()
{
  choose(kLeft2Right);
}

void SelectedEffectUnit::setRight2Left()
{
  choose(kRight2Left);
}

void SelectedEffectUnit::setResetBoth()
{
  choose(kResetBoth);
}

void SelectedEffectUnit::languageChange()
{
  setWindowTitle(tr("Quillo96 vs Brask9000"));
  NS_DialogBuilder::applyTexts(m_form, kSelectedEffectUnitChildren, "SelectedEffectUnit");
}
