// The style under the panel look's style sheet in the dialogs and message boxes: the application's
// own, but for the frame that shows where the keys go. The toolkit draws it as a faint line, and a
// push button holding the focus looks as the default button does; this style draws it in the
// accent, two pixels wide: round the whole of a button of any kind (push, tool, check and radio
// buttons), along its edge and clear of its legend or icon, and where the toolkit puts it on the
// other controls (round the current row of a list). The fields with a frame of their own (combo boxes, line
// edits, lists) light their frame instead, in the style sheet (data/PanelLookData.cpp). The default
// button, which the toolkit marks in nearly the same orange, takes the panel's light line within
// its edge instead (NS_PanelLook::drawDefaultMark).
#pragma once

#include <QProxyStyle>

class TPanelFocusStyle : public QProxyStyle {
  Q_OBJECT

public:
  // The one of the application, on the application's own style (made on first use, owned by the
  // application object).
  static TPanelFocusStyle* instance();

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
  // A combo box's list takes the delegate that draws its rows as the style sheet says.
  void polish(QWidget* widget) override;
  using QProxyStyle::polish;

private:
  TPanelFocusStyle();
};
