// The host's main window with the plug-in's editor page in it: the host makes a native window of
// the page's preferred size, creates the page through the bundle's factory, gives it the outer
// component and activates it in the window; it tells the page when the window changes size and
// hands it the window's key presses; at the end it deactivates the page and disposes of the window.
#pragma once

#include "platform/carbon/CarbonEvents.h"
#include "platform/carbon/NativeWindow.h"

#include <QSize>
#include <QString>

class IPropertyPage;
class TPluginHost;

class THostEditorWindow {
public:
  static constexpr const char* kTitle = "Mixorra 2 - Tovra4000";

  explicit THostEditorWindow(TPluginHost& plugin);
  ~THostEditorWindow();
  THostEditorWindow(const THostEditorWindow&) = delete;
  THostEditorWindow& operator=(const THostEditorWindow&) = delete;

  // The content size to open with (a session's kept size); otherwise the window fills the screen's
  // available area. Either way the window lies inside that area.
  void setKeptSize(const QSize& size) { m_keptSize = size; }
  // Makes the window and activates the page in it; reports a failure in *error.
  bool open(QString* error);
  // The window's content size, as last made or changed (invalid before it opens).
  QSize size() const { return m_size; }
  // Deactivates and releases the page, then disposes of the window.
  void close();

  WindowRef window() const { return m_window; }
  // Whether the window is still on the display: false once another program destroyed it or the
  // display's connection broke (and before it opens).
  bool onDisplay() const;
  IPropertyPage* page() const { return m_page; }

private:
  IPropertyPage* createPage(QString* error) const;
  static OSStatus onWindowEvent(EventHandlerCallRef next, EventRef event, void* userData);
  void followBounds();

  TPluginHost& m_plugin;
  WindowRef m_window = 0;
  IPropertyPage* m_page = nullptr;
  EventHandlerUPP m_upp = nullptr;
  EventHandlerRef m_handler = nullptr;
  QSize m_keptSize;
  QSize m_size;
};
