// The editor of the vintage six-band equaliser add-on effect: per band a frequency and a gain dial
// and an on switch, a Q dial for the four middle bands and a filter-type dial for the outer two,
// input and output level with two meters, the drive/clean type switch shown twice, a flat switch
// and, in the lower half, the response graph with its zoom buttons. The close bar at the bottom
// folds the lower half away and unfolds it again. Pressing the flat switch records one undo step
// and flattens the gains; holding it resets the equaliser to its defaults once a second.
#pragma once

#include "forms/AddOnFrame.h"
#include "memAPI2/effects/FxTypeNumbers.h"

class CVEQGraph;
class QTimer;

class VeQ : public CAddOnForm {
  Q_OBJECT

public:
  static constexpr int kEffectType = FxType::kEqualizer448;

  explicit VeQ(QWidget* parent = nullptr, const char* name = nullptr, WFlags flags = 0);

  // Binds as the frame does once per server; every call repaints the graph.
  void postInitialize(TMemAPIBasic& server) override;
  TMemAPIBasic* memAPI() const { return memapi(); }
  // 1 while the lower half is folded away.
  virtual int barStatus() const { return m_barClosed; }

  CVEQGraph* graph() const;
  QTimer* flatTimer() const { return m_timer; }
  // The interval of the held flat switch (1000 ms unless a test shortens it).
  void setFlatInterval(int milliseconds) { m_flatInterval = milliseconds; }
  int fullHeight() const { return m_fullHeight; }
  int closedHeight() const { return m_closedHeight; }

public slots:
  virtual void handleCloseBar();
  virtual void setFlatTimer();
  virtual void resetFlatTimer();
  virtual void handleChageLowFilterType(int type);
  virtual void handleChangeHighFilterType(int type);
  virtual void startFlatSeq();
  virtual void setBarStatus(bool status);

protected:
  void keptOpen() override;

private:
  void init();
  void updateSize();
  void translateControls();
  // Band 1 or 6: its gain dial and value label follow whether the filter type has a gain.
  void enableGain(const char* dial, const char* label, bool enabled);

  QTimer* m_timer = nullptr;
  int m_flatInterval = 0;
  int m_fullHeight = 0;
  int m_closedHeight = 0;
  int m_currentHeight = 0;
  int m_barClosed = 0;
  int m_layoutCurrent = 1;
};
