// The console meter window as the registry opens it: the meter window form with its current tab as
// the window's private view data.
#pragma once

#include "KernelLayer/document/PersistPrivateData.h"
#include "forms/BRASK9KMeterWindow.h"

class MeterWindowHelper : public BRASK9KMeterWindow, public IPersistPrivateData {
  Q_OBJECT

public:
  MeterWindowHelper(QWidget* parent, const char* name, WFlags flags) : BRASK9KMeterWindow(parent, name, flags) {}
  // The current tab as an int (-1 until a tab is chosen).
  int ppd_save(QVariant& data) override;
  // Shows the stored tab; an index that is no tab changes nothing.
  int ppd_load(const QVariant& data) override;
};
