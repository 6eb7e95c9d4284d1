// The view state of an editor window that is no device parameter (a tab, a collapsed bar, an open
// menu), saved with the session next to the window's identifier and frame. A window offers it by
// deriving from this interface; it is found by a dynamic cast of the window.
#pragma once

class QVariant;

class IPersistPrivateData {
public:
  // Stores the window's private view state into data; 0.
  virtual int ppd_save(QVariant& data) = 0;
  // Applies state an earlier ppd_save produced; 0.
  virtual int ppd_load(const QVariant& data) = 0;

protected:
  IPersistPrivateData() = default;
  // Windows are deleted through their toolkit base, never through this interface.
  ~IPersistPrivateData() = default;
};
