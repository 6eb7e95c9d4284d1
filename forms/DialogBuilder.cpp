/*
 * Turns a table of rows into live widgets on a form. build() walks the rows once, creating each
 * widget, applying its flags, placing it and recording it by name in a TForm. Later rows look up
 * their parent and button group in that record, so a parent's row must precede its children's.
 * applyTexts() walks the same table and only replaces texts, so it can run again on the built
 * form.
 */
#include "forms/DialogBuilder.h"

#include "KernelLayer/support/PanelLook.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace NS_DialogBuilder {

namespace {

constexpr int kBoxMargin = 11;
constexpr int kBoxSpacing = 6;

QWidget* makeChild(const TChild& row, QWidget* parent)
{
  switch (row.kind) {
  case EKind::Label:
    return new QLabel(parent);
  case EKind::PushButton:
    return new QPushButton(parent);
  case EKind::RadioButton:
    return new QRadioButton(parent);
  case EKind::CheckBox:
    return new QCheckBox(parent);
  case EKind::ComboBox:
    return new QComboBox(parent);
  case EKind::ButtonGroup:
  case EKind::GroupBox:
    return new QGroupBox(parent);
  case EKind::Frame: {
    auto* frame = new QFrame(parent);
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFrameShadow(QFrame::Raised);
    return frame;
  }
  case EKind::HLine: {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
  }
  }
  // Reached only by a kind outside the enum; build() then skips the row.
  return nullptr;
}

void applySettings(const TChild& row, QWidget* child)
{
  if (auto* button = qobject_cast<QAbstractButton*>(child); button && (row.flags & kChecked)) {
    // A push button is not checkable by default and would ignore setChecked() without this.
    button->setCheckable(true);
    button->setChecked(true);
  }
  if (auto* push = qobject_cast<QPushButton*>(child)) {
    // Set either way, because a push button inside a QDialog is otherwise auto-default. kDefault
    // implies auto-default too.
    push->setAutoDefault((row.flags & (kAutoDefault | kDefault)) != 0);
    push->setDefault((row.flags & kDefault) != 0);
  }
  if (row.flags & kFixedPolicy)
    child->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  if (auto* label = qobject_cast<QLabel*>(child)) {
    if (row.flags & kScaled) {
      label->setScaledContents(true);
      // c and d are width and height only in a Fixed row; in a Grid row they are spans, so kScaled
      // belongs on Fixed rows.
      label->setFixedSize(row.c, row.d);
    }
    if (row.flags & kCentred)
      label->setAlignment(Qt::AlignCenter);
  }
  if (row.flags & kInnerGrid) {
    // Constructing the layout on the child installs it, which is how build() later finds it
    // through parent->layout(). A widget holds one layout, so this flag and the box flags exclude
    // each other.
    auto* cells = new QGridLayout(child);
    cells->setContentsMargins(kBoxMargin, kBoxMargin, kBoxMargin, kBoxMargin);
    cells->setSpacing(kBoxSpacing);
    if (row.flags & kTopAligned)
      cells->setAlignment(Qt::AlignTop);
  }
  if (row.flags & (kHorizontalBox | kVerticalBox)) {
    QBoxLayout* box =
        new QBoxLayout((row.flags & kHorizontalBox) ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, child);
    // Plain frames get no margin or spacing, so nesting one only arranges its children and adds no
    // gap.
    const bool group = row.kind == EKind::ButtonGroup || row.kind == EKind::GroupBox;
    box->setContentsMargins(group ? kBoxMargin : 0, group ? kBoxMargin : 0, group ? kBoxMargin : 0,
                            group ? kBoxMargin : 0);
    box->setSpacing(group ? kBoxSpacing : 0);
    if (row.flags & kTopAligned)
      box->setAlignment(Qt::AlignTop);
  }
}

}  // namespace

void applyPanelLook(QWidget* form)
{
  NS_PanelLook::applyToDialog(form);
}

TForm build(QWidget* form, const TChild* rows, int count, QGridLayout* grid, QBoxLayout* formBox)
{
  applyPanelLook(form);
  TForm built;
  for (int i = 0; i < count; ++i) {
    const TChild& row = rows[i];
    QWidget* parent = row.parent ? built.widget(row.parent) : form;
    // A parent name not recorded yet gives null; the child then goes on the form itself instead of
    // becoming a separate window.
    if (!parent)
      parent = form;
    QWidget* child = makeChild(row, parent);
    if (!child)
      continue;
    const QString name = QString::fromLatin1(row.name);
    child->setObjectName(name);
    applySettings(row, child);
    switch (row.place) {
    case EPlace::Fixed:
      child->setGeometry(row.a, row.b, row.c, row.d);
      break;
    case EPlace::Grid:
      // The cast gives null when the parent's layout is not a grid, and the child then stays
      // unplaced. Spans of 0 count as 1: a row with 2, 0, 0, 0 fills the single cell at row 2,
      // column 0.
      if (QGridLayout* cells = row.parent ? qobject_cast<QGridLayout*>(parent->layout()) : grid)
        cells->addWidget(child, row.a, row.b, qMax(1, row.c), qMax(1, row.d));
      break;
    case EPlace::Box:
      if (QBoxLayout* box = row.parent ? qobject_cast<QBoxLayout*>(parent->layout()) : formBox) {
        box->addWidget(child);
        if (row.flags & kStretchAfter)
          box->addStretch();
      }
      break;
    }
    if (row.kind == EKind::ButtonGroup) {
      // Owned by its group box, so it is destroyed along with it.
      auto* group = new QButtonGroup(child);
      group->setObjectName(name);
      built.addGroup(name, group);
    }
    // Only ButtonGroup rows register a button group, so an id under a GroupBox or Frame parent has
    // no effect.
    if (row.id >= 0 && row.parent)
      if (QButtonGroup* group = built.buttons(row.parent))
        if (auto* button = qobject_cast<QAbstractButton*>(child))
          group->addButton(button, row.id);
    // A repeated name replaces the earlier entry: both widgets exist, but lookups and texts reach
    // only the later one.
    built.add(name, child);
  }
  return built;
}

void applyTexts(const TForm& built, const TChild* rows, int count, const char* context)
{
  for (int i = 0; i < count; ++i) {
    const TChild& row = rows[i];
    QWidget* child = built.widget(row.name);
    if (!child || !row.text)
      continue;
    const QString text = QCoreApplication::translate(context, row.text);
    // Push, radio and check boxes all match the first cast; combo boxes and plain frames match
    // none, so a text in their rows is ignored.
    if (auto* button = qobject_cast<QAbstractButton*>(child))
      button->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(child))
      label->setText(text);
    else if (auto* box = qobject_cast<QGroupBox*>(child))
      box->setTitle(text);
  }
}

}  // namespace NS_DialogBuilder
