// The "Timecode Counter" window: the device's time counter in large green digits on black. It
// holds one time-code counter, which does all the work; the window builds, colours and sizes it and
// cannot be resized.
#pragma once

#include "forms/EditorWindowFlags.h"

#include <QWidget>

class CTimeDisplay;
class QGridLayout;
class TMemAPIBasic;

class TimeDisplay : public QWidget {
  Q_OBJECT

public:
  // The counter's text and background colours, its point size and the window's first size.
  static constexpr QRgb kCounterText = 0xff00ff00;
  static constexpr QRgb kCounterBackground = 0xff000000;
  static constexpr int kCounterPointSize = 60;
  static constexpr int kFirstWidth = 418;
  static constexpr int kFirstHeight = 78;

  explicit TimeDisplay(QWidget* parent = nullptr, const char* name = nullptr, WFlags flags = 0);
  ~TimeDisplay() override;

  // The counter is bound by the registry's channel assignment and handed to the server by its
  // opener: nothing to do here.
  virtual void postInitialize(TMemAPIBasic&) {}

  CTimeDisplay* cTimeDisplay1 = nullptr;
  QGridLayout* TimeDisplayLayout = nullptr;

public slots:
  virtual void languageChange();

private:
  void init();
};
