// The mixer's group of channel strips: the strips of one mixer window, their type, and the
// collapsible sections (layers) of the strips that the View menus show and hide.
#pragma once

#include "KernelLayer/values/ServerValues.h"
#include "forms/EditorWindowFlags.h"

#include <QString>
#include <QWidget>

class ChannelStrip;
class MainMixerLayerWindow;

class ChannelGroup : public QWidget {
  Q_OBJECT

public:
  // The object name under which a mixer window holds its group.
  static constexpr const char* kUniqueName = "ChGroup Unique Name";

  ChannelGroup(MainMixerLayerWindow* window, int type, QWidget* parent, const char* name, WFlags flags = 0);

  // Adds the strip of a position (57, 58 and 59 are named 58, 60 and 62).
  void addChannelStrip(int channel, TMemAPIBasic& server);
  void updateLayers() { emit layerUpdate(); }
  bool surroundMode() const;
  int GetNumLayers();
  QString GetLayerName(unsigned i) const;
  bool getLayerVisible(int i);
  ChannelStrip* firstStrip() const { return m_strip; }
  int type() const { return m_type; }

public slots:
  void setSoundMode(ESoundSelector mode);

signals:
  void layerUpdate();

private:
  ChannelStrip* m_strip = nullptr;
  int m_type;
  MainMixerLayerWindow* m_context;
};
