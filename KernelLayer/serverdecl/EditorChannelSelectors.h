// What the device server asks of the window manager about the channel selectors of its windows: the
// selector of a window, and an extra window's selector shown unconnected. The server reaches the
// window manager through this interface and its siblings alone (EditorWindowOpening.h names
// them); until a
// window manager is installed no window has a selector.
#pragma once

class CHardwareWidget;
class QWidget;

class IEditorChannelSelectors {
public:
  virtual ~IEditorChannelSelectors() = default;

  // The first channel selector at any depth below the widget, or null; an extra window's selector
  // is shown unconnected.
  virtual CHardwareWidget* channelSelector(QWidget* widget) const = 0;
  virtual void showUnconnected(CHardwareWidget* selector) = 0;
};

// The stand-in while no window manager is installed: no selector.
class TNoEditorChannelSelectors : public IEditorChannelSelectors {
public:
  CHardwareWidget* channelSelector(QWidget*) const override { return nullptr; }
  void showUnconnected(CHardwareWidget*) override {}
};

namespace NS_EditorWindows {

// Puts the window manager's channel selectors in place for every server of the process; null
// withdraws them.
void installChannelSelectors(IEditorChannelSelectors* selectors);
// The installed channel selectors, else ones that find none.
IEditorChannelSelectors& channelSelectors();

}  // namespace NS_EditorWindows
