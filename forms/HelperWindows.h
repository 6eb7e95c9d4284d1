// The editor windows that keep a bit of view state with the session: each adds the private view
// data to an editor form without changing the form. The window registry creates these, never the
// bare forms.
#pragma once

#include "KernelLayer/document/PersistPrivateData.h"
#include "forms/AddOnForms.h"
#include "forms/ConsoleForms.h"
#include "forms/Library.h"
#include "forms/MeterWindowHelper.h"
#include "forms/ReverbForms.h"

// The library window: its current tab.
class LibraryHelper : public Library, public IPersistPrivateData {
  Q_OBJECT

public:
  LibraryHelper(QWidget* parent, const char* name, WFlags flags) : Library(parent, name, flags) {}
  int ppd_save(QVariant& data) override;
  int ppd_load(const QVariant& data) override;
};

// The vintage equaliser: whether it is collapsed to its bar.
class VeqHelper : public VeQ, public IPersistPrivateData {
  Q_OBJECT

public:
  VeqHelper(QWidget* parent, const char* name, WFlags flags) : VeQ(parent, name, flags) {}
  int ppd_save(QVariant& data) override;
  int ppd_load(const QVariant& data) override;
};

// The reverb editors: whether the animated parameter menu is open.
class ReverbHallHelper : public reverbEffect, public IPersistPrivateData {
  Q_OBJECT

public:
  ReverbHallHelper(QWidget* parent, const char* name, WFlags flags) : reverbEffect(parent, name, flags) {}
  int ppd_save(QVariant& data) override;
  int ppd_load(const QVariant& data) override;
};

class ReverbRoomHelper : public reverbRoomEffect, public IPersistPrivateData {
  Q_OBJECT

public:
  ReverbRoomHelper(QWidget* parent, const char* name, WFlags flags) : reverbRoomEffect(parent, name, flags) {}
  int ppd_save(QVariant& data) override;
  int ppd_load(const QVariant& data) override;
};

class ReverbPlateHelper : public reverbPlateEffect, public IPersistPrivateData {
  Q_OBJECT

public:
  ReverbPlateHelper(QWidget* parent, const char* name, WFlags flags) : reverbPlateEffect(parent, name, flags) {}
  int ppd_save(QVariant& data) override;
  int ppd_load(const QVariant& data) override;
};
