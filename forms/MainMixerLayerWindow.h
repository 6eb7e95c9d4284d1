// The least form of the console mixer window: its slave flag, its layer and its view data.
#pragma once

#include "EditorWindowFlags.h"
#include "PersistPrivateData.h"

#include <QWidget>

class TMemAPIBasic;

class MainMixerLayerWindow : public QWidget, public IPersistPrivateData {
  Q_OBJECT

public:
  static constexpr bool kLeastForm = true;
  MainMixerLayerWindow(QWidget* parent, const char* name, WFlags flags);

  void postInitialize(TMemAPIBasic& server);
  // A slave window follows the console's layer selection.
  void setSlaveWindow(bool slave) { m_slave = slave; }
  bool isSlaveWindow() const { return m_slave; }
  int layer() const { return m_layer; }
  // The layer of channel strips shown: 0 " 1-24 Layer", 1 "25-48 Layer", 2 "Master Layer".
  int activeLayer() const { return m_layer; }

  int ppd_save(QVariant& data) override;
  int ppd_load(const QVariant& data) override;

public slots:
  void setLayer(int layer) { m_layer = layer; }

private:
  TMemAPIBasic* m_server = nullptr;
  bool m_slave = false;
  int m_layer = 0;
};
