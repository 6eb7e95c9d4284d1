// The least form of the mixer's group of channel strips: the strips it holds and the sections of
// the strips (view items) that can be shown or hidden. The channel context menu offers the mixer
// layers and the sections for the group above the widget it opens on.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class ChannelGroup : public QWidget {
  Q_OBJECT

public:
  static constexpr bool kLeastForm = true;
  // The object name under which a window holds its group.
  static constexpr const char* kUniqueName = "ChGroup Unique Name";

  explicit ChannelGroup(QWidget* parent = nullptr, const char* name = kUniqueName);

  // Adds a section of the strips under its display name, shown or hidden.
  void addSection(const QString& name, bool visible = true);
  QStringList sections() const { return m_names; }
  bool isSectionVisible(int section) const { return m_visible.value(section, false); }

public slots:
  void setSectionVisible(int section, bool visible);

signals:
  void sectionVisibilityChanged(int section, bool visible);

private:
  QStringList m_names;
  QList<bool> m_visible;
};
