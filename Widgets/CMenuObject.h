// The checkable menu of a picture pull-down: opens below its owner and stays open when the click
// that opened it ends (a release outside the menu is dropped); when it closes, its owner is sent
// the release of that click. Entries are known by the identifiers the menu gives them.
#pragma once

#include <QList>
#include <QMenu>
#include <QPointer>

class QAction;

class CMenuObject : public QMenu {
  Q_OBJECT

public:
  explicit CMenuObject(QWidget* parent = nullptr, const char* name = nullptr);

  using QMenu::popup;
  // Opens the menu at the owner's bottom-left corner and gives it the focus.
  void popup(QWidget* owner);
  QWidget* owner() const { return m_owner; }

  // A new last entry: its identifier (chosen here, unique in this menu).
  int insertItem(const QString& text);
  // Every entry goes.
  void clearItems();
  int count() const { return int(m_items.size()); }
  // The position of an identifier's entry, -1 when it has none.
  int indexOf(int id) const;
  QAction* actionOf(int id) const;
  void setItemChecked(int id, bool on);
  bool isItemChecked(int id) const;

protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override { QMenu::mouseMoveEvent(event); }
  void closeEvent(QCloseEvent* event) override;
  void hideEvent(QHideEvent* event) override;

private:
  struct TItem {
    int id;
    QAction* action;
  };
  QPointer<QWidget> m_owner;
  QList<TItem> m_items;
  int m_nextId = 1;
};
