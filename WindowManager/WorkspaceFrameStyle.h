// The style of the workspace frames round the editor windows: the application's, but for the
// title, which it writes in the panel's colours: the dark of the panel on the accent of the active
// window's title bar (as a menu's lit entry reads), the legends' light on the bar of a window in
// the background. The toolkit's own writes every active title white, which the accent does not
// carry.
#pragma once

#include <QProxyStyle>

class QMdiSubWindow;

class TWorkspaceFrameStyle : public QProxyStyle {
  Q_OBJECT

public:
  explicit TWorkspaceFrameStyle(const QString& baseStyle);

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget) const override;

  // The style of the frames of the frame's workspace (made once, owned by the workspace; a frame
  // outside one owns its own).
  static TWorkspaceFrameStyle* of(QMdiSubWindow& frame);
};
