// The console's meter window: a strip of five picture tabs over a stack of five meter pages (input
// channels, master outputs, effects 1-8, effects 1-2, stereo). It rebinds its meters when the meter
// mode of the input or master page (level, compressor or gate gain reduction) or the pair mode of
// an input block changes; each meter asks the server for its own meter data.
#pragma once

#include "forms/EditorWindowFlags.h"

#include <QList>
#include <QWidget>

class CMeter;
class CPixmapSwitcher;
class CSimpleNotifier;
class QFrame;
class QStackedWidget;
class TMemAPIBasic;

class BRASK9KMeterWindow : public QWidget {
  Q_OBJECT

public:
  enum { kTabs = 5, kBlockChannels = 32 };

  BRASK9KMeterWindow(QWidget* parent = nullptr, const char* name = nullptr, WFlags flags = 0);
  ~BRASK9KMeterWindow() override;

  // Binds the meter rows and follows the meter and pair modes; only the first call binds.
  virtual void postInitialize(TMemAPIBasic& server);
  // Rebinds every meter below context to the address of the meter mode, on the channel it has.
  virtual void meterModeChange(QWidget* context, int mode);
  // Moves every meter below context whose channel lies in first..end-1 by the pair translation.
  virtual void pairChannelChange(QWidget* context, unsigned short first, unsigned short end, bool mode);

  int currentTab() const { return m_currentTab; }
  int blockPairMode(int block) const { return block == 0 || block == 1 ? m_blockPairMode[block] : 0; }

  // The form's parts the row helpers work on.
  CPixmapSwitcher* tabSwitcher = nullptr;
  QStackedWidget* meterWidgetStack = nullptr;
  QFrame* input_meter_frame = nullptr;
  QFrame* master_meter_frame = nullptr;
  CMeter* meter_01 = nullptr;
  CMeter* meter_25 = nullptr;
  CMeter* meter_stereo_l = nullptr;
  CMeter* meter_stereo_r = nullptr;
  CMeter* stereo_meterL = nullptr;
  CMeter* stereo_meterR = nullptr;

public slots:
  // Shows page newTab when it is a page and not the current one.
  virtual void tabChanged(int newTab);
  virtual void init();
  virtual void handle_pairModeChange(int value, CSimpleNotifier* self);
  virtual void handle_meterModeInputChange(int value);
  virtual void handle_meterModeMasterChange(int value);

signals:
  void changeTab(int tab);

protected slots:
  virtual void languageChange();

private:
  // The master page's bus, AUX and matrix rows, the slots without a meter of the device and the
  // second effect's meters of the effects 1-2 page.
  void bindPageRows(TMemAPIBasic& server);
  // A notifier of the window on the address, bound at the channel; null when it could not be made.
  CSimpleNotifier* makeNotifier(TMemAPIBasic& server, const char* address, int channel);

  QList<int> m_tabPages;
  int m_currentTab = -1;
  TMemAPIBasic* m_memapi = nullptr;
  int m_blockPairMode[2] = {0, 0};
};
