// The console mixer window: sixteen channel strips side by side in a scroll view. The strips
// belong to a channel group; which console channels they show follows a layer. The master window
// follows the console's layer selection both ways; a slave window keeps a layer of its own.
#pragma once

#include "KernelLayer/document/PersistPrivateData.h"
#include "KernelLayer/values/ServerValues.h"
#include "forms/ChannelGroup.h"
#include "forms/EditorWindowFlags.h"

#include <QScrollArea>
#include <QWidget>

class ChannelStrip;
class MainMixerLayerWindow;

class MainMixerLayerWindow : public QScrollArea, public IPersistPrivateData {
  Q_OBJECT

public:
  MainMixerLayerWindow(QWidget* parent, const char* name, WFlags flags);

  void postInitialize(TMemAPIBasic& server);
  int activeLayer() const { return m_layer; }
  int layer() const { return m_layer; }
  bool isSlaveWindow() const { return m_slave; }
  ChannelGroup* group() const;
  // The stacked strips' size once they are laid out (the window's frame follows it).
  QSize sizeHint() const override;

  int ppd_save(QVariant& data) override;
  int ppd_load(const QVariant& data) override;

public slots:
  void setLayer(int layer);
  void setSlaveWindow(bool slave) { m_slave = slave; }
  void setSoundMode(ESoundSelector mode);

signals:
  void layerChanged(int layer);

private:
  TMemAPIBasic* m_server = nullptr;
  int m_layer = -1;
  bool m_slave : 1 = false;
};
