// A toolkit widget class drawn through the paint base: the paint handler draws the widget's look
// and the change handler lets the base redraw it (font, palette, enabled and style changes) or
// swallow the change (window activation), handing every other change to the toolkit class.
// A widget class takes it as its first base in place of its toolkit class:
//   class CDial : public TPaintedWidget<QDial>, public TMemProxy { ... };
// and answers lookupPixmapInCache() and repaintScreenPrimitive(); a class with more to do on a
// paint or a change replaces the handler and calls this one.
#pragma once

#include "Widgets/base/CWidgetPaintBase.h"

#include <utility>

class QEvent;
class QPaintEvent;

template <class TToolkitWidget>
class TPaintedWidget : public TToolkitWidget, public CWidgetPaintBase {
public:
  // The arguments go to the toolkit class.
  template <class... TArgs>
  explicit TPaintedWidget(TArgs&&... args) : TToolkitWidget(std::forward<TArgs>(args)...), CWidgetPaintBase(this)
  {
  }

protected:
  void paintEvent(QPaintEvent*) override { paintLook(); }
  void changeEvent(QEvent* event) override
  {
    if (!lookChangeEvent(event))
      TToolkitWidget::changeEvent(event);
  }
};
