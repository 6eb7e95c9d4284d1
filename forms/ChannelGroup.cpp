#include "ChannelGroup.h"

ChannelGroup::ChannelGroup(QWidget* parent, const char* name) : QWidget(parent)
{
  setObjectName(QString::fromLatin1(name));
}

void ChannelGroup::addSection(const QString& name, bool visible)
{
  m_names << name;
  m_visible << visible;
}

void ChannelGroup::setSectionVisible(int section, bool visible)
{
  if (section < 0 || section >= m_visible.size() || m_visible.at(section) == visible)
    return;
  m_visible[section] = visible;
  emit sectionVisibilityChanged(section, visible);
}
