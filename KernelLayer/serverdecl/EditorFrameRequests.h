// What a form asks of the window manager about the workspace frame around it: the form says what it
// needs (that its frame takes its new size, that it is done with its frame, that its frame's
// maximise keeps its width) and the window manager alone sizes, places and deletes the frame. Outside
// a workspace frame a request does nothing; until a window manager is installed none is carried out.
#pragma once

class QWidget;

class IEditorFrameRequests {
public:
  virtual ~IEditorFrameRequests() = default;

  // The window's frame takes the window's size, even while maximised or minimised.
  virtual void fitFrame(QWidget* window) = 0;
  // The window's frame takes the window's size unless it is maximised or minimised.
  virtual void fitRestoredFrame(QWidget* window) = 0;
  // The window's frame takes the window's size; placed while it was still small, it moves back into
  // the workspace as far as the grown frame needs.
  virtual void fitFrameInside(QWidget* window) = 0;
  // From now on a maximise of the window's frame keeps the frame's width and left edge and fills the
  // workspace's height; asking again changes nothing.
  virtual void keepWidthWhenMaximised(QWidget* window) = 0;
  // The window is done: its frame is deleted once control returns to the event loop, and the window
  // with it, or an empty frame would stay behind.
  virtual void discardFrame(QWidget* window) = 0;
};

// The stand-in while no window manager is installed: no frame is touched.
class TNoEditorFrameRequests : public IEditorFrameRequests {
public:
  void fitFrame(QWidget*) override {}
  void fitRestoredFrame(QWidget*) override {}
  void fitFrameInside(QWidget*) override {}
  void keepWidthWhenMaximised(QWidget*) override {}
  void discardFrame(QWidget*) override {}
};

namespace NS_EditorWindows {

// Puts the window manager's answers to the forms' frame requests in place; null withdraws them.
void installFrameRequests(IEditorFrameRequests* requests);
// The installed answers, else ones that touch no frame.
IEditorFrameRequests& frameRequests();

}  // namespace NS_EditorWindows
