// The style of the host's boxes: the application's own, but for the marks of the keys. The button
// that holds the keyboard focus (Space presses it) is framed along its edge, two pixels wide, in the
// palette's highlight; the default button (Return presses it) takes a light line one pixel wide
// within its edge, in the palette's button text. The toolkit's style marks both alike, by its
// button's edge in nearly the highlight's colour, and shows no focus on a box's one button, which
// is its default too. A box of the host so shows its keys as the editor's boxes do, in the colours
// of the application's palette.
#pragma once

#include <QProxyStyle>

class THostBoxStyle final : public QProxyStyle {
  Q_OBJECT

public:
  // The one of the application, on the application's own style (made on first use, owned by the
  // application object). Only while a toolkit application runs.
  static THostBoxStyle* instance();
  // Gives the box and each of its controls the style (a widget's style is its own, not its
  // children's).
  static void applyTo(QWidget* box);

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;

private:
  THostBoxStyle();
};
