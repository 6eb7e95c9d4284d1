// The one builder of the dialog forms (laid out in grids and boxes): a form is a table of children (class, object name,
// parent, place, text, button id, settings) walked in order. Children are stacked in table order;
// texts are set (and set again on a language change) from the same table.
#pragma once

#include <QHash>
#include <QString>

class QBoxLayout;
class QButtonGroup;
class QGridLayout;
class QWidget;

namespace NS_DialogBuilder {

enum class EKind { Label, PushButton, RadioButton, CheckBox, ComboBox, ButtonGroup, GroupBox, Frame, HLine };

// Where a child goes: at fixed geometry in its parent, in a cell of the form's grid, or appended to
// its parent's inner box. A child with a parent goes into that parent's inner grid or box.
enum class EPlace { Fixed, Grid, Box };

// Settings of a child (or-ed together).
enum : unsigned {
  kChecked = 0x1,
  kDefault = 0x2,
  kAutoDefault = 0x4,
  kHorizontalBox = 0x8,  // group or frame: its inner box is horizontal
  kVerticalBox = 0x10,  // group or frame: its inner box is vertical
  kFixedPolicy = 0x20,  // size policy fixed in both directions
  kScaled = 0x40,  // label: scaled contents, minimum and maximum size at its geometry
  kCentred = 0x80,  // label: text centred horizontally and vertically
  kStretchAfter = 0x100,  // box child: an expanding 20 x 20 spacer follows it
  kTopAligned = 0x200,  // group: its inner box is aligned to the top
  kInnerGrid = 0x400,  // group: an inner grid (margin 11, spacing 6) for children placed in cells
};

struct TChild {
  EKind kind;
  const char* name;
  const char* parent;  // null: the form itself
  EPlace place;
  int a, b, c, d;  // Fixed: x, y, width, height; Grid: row, column, row span, column span
  const char* text;  // translated with the form's context; null for none
  int id;  // button id within the parent button group; -1 for none
  unsigned flags;
};

// The children of one built form by object name.
class TForm {
public:
  QWidget* widget(const char* name) const { return m_children.value(QString::fromLatin1(name)); }
  template <class T>
  T* get(const char* name) const
  {
    return qobject_cast<T*>(widget(name));
  }
  // The button group that holds the ids of a group's buttons.
  QButtonGroup* buttons(const char* groupName) const { return m_groups.value(QString::fromLatin1(groupName)); }

  void add(const QString& name, QWidget* child) { m_children.insert(name, child); }
  void addGroup(const QString& name, QButtonGroup* group) { m_groups.insert(name, group); }

private:
  QHash<QString, QWidget*> m_children;
  QHash<QString, QButtonGroup*> m_groups;
};

// Builds the children of the table into the form; grid places go into grid, box places of the
// form's own children into box (either may be null when the table has none). Margins and spacing
// of the inner boxes of groups: 11 and 6.
TForm build(QWidget* form, const TChild* rows, int count, QGridLayout* grid, QBoxLayout* box = nullptr);
// Gives a dialog form the editor's panel look (KernelLayer/support/PanelLook.h): its palette and the style
// of its toolkit widgets, the same for every dialog of the editor.
void applyPanelLook(QWidget* form);
// Sets the texts of the table's children (and nothing else), translated in the context.
void applyTexts(const TForm& built, const TChild* rows, int count, const char* context);

template <int N>
TForm build(QWidget* form, const TChild (&rows)[N], QGridLayout* grid, QBoxLayout* box = nullptr)
{
  return build(form, rows, N, grid, box);
}
template <int N>
void applyTexts(const TForm& built, const TChild (&rows)[N], const char* context)
{
  applyTexts(built, rows, N, context);
}

}  // namespace NS_DialogBuilder
