// The three range controls side by side for the wheel and key tests: a knob, a text slider and a
// slider (vertical or horizontal, with or without the style's sloppy arrow keys), each of range
// 0..100 at 50 with a page step of 10, and the events sent to them.
#pragma once

#include "Widgets/CDial.h"
#include "Widgets/CSlider.h"
#include "Widgets/CTextSlider.h"

#include <QKeyEvent>
#include <QProxyStyle>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <memory>

namespace rangecontrols {

class PlainSlider : public CSlider {
public:
  explicit PlainSlider(Qt::Orientation orientation = Qt::Vertical)
      : CSlider(0, 100, 10, 50, orientation, nullptr, "wheel")
  {
    resize(20, 200);
  }
  int applyFlipedTransformation(int v) const override { return v; }
  int tableId() const override { return 0; }
};

// A style that says whether the arrow keys are sloppy: sloppy, every arrow moves a slider; strict,
// only the arrows along it.
class ArrowStyle : public QProxyStyle {
public:
  explicit ArrowStyle(bool sloppy) : m_sloppy(sloppy) {}
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override
  {
    if (hint == QStyle::SH_Slider_SloppyKeyEvents)
      return m_sloppy ? 1 : 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }

private:
  bool m_sloppy;
};

// Slider and HorizontalSlider keep the platform's style.
enum class Kind {
  Dial,
  TextSlider,
  Slider,
  HorizontalSlider,
  SloppySlider,
  SloppyHorizontalSlider,
  StrictSlider,
  StrictHorizontalSlider,
};

struct Control {
  explicit Control(Kind kind)
  {
    switch (kind) {
    case Kind::Dial: {
      auto* dial = new CDial;
      dial->setRange(0, 100);
      dial->setValue(50);
      widget.reset(dial);
      value = [dial] { return dial->value(); };
      break;
    }
    case Kind::TextSlider: {
      auto* slider = new CTextSlider(0, 100, 10, 50);
      widget.reset(slider);
      value = [slider] { return slider->value(); };
      break;
    }
    default: {
      CSlider::resetWheelOffset();
      const bool horizontal = kind == Kind::HorizontalSlider || kind == Kind::SloppyHorizontalSlider ||
                              kind == Kind::StrictHorizontalSlider;
      auto* slider = new PlainSlider(horizontal ? Qt::Horizontal : Qt::Vertical);
      if (kind == Kind::SloppySlider || kind == Kind::SloppyHorizontalSlider) {
        style = std::make_unique<ArrowStyle>(true);
        slider->setStyle(style.get());
      }
      if (kind == Kind::StrictSlider || kind == Kind::StrictHorizontalSlider) {
        style = std::make_unique<ArrowStyle>(false);
        slider->setStyle(style.get());
      }
      widget.reset(slider);
      value = [slider] { return slider->value(); };
      break;
    }
    }
    widget->resize(40, 200);
  }
  ~Control()
  {
    widget.reset();
    style.reset();
  }
  bool wheel(QPoint angle)
  {
    const QPointF at(5, 5);
    QWheelEvent e(at, widget->mapToGlobal(at), QPoint(), angle, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    e.ignore();
    QCoreApplication::sendEvent(widget.get(), &e);
    return e.isAccepted();
  }
  // A key press as the window delivers it: accepted unless the control ignores it.
  bool key(int key)
  {
    QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(widget.get(), &e);
    return e.isAccepted();
  }
  std::unique_ptr<QStyle> style;
  std::unique_ptr<QWidget> widget;
  std::function<int()> value;
};

// A row of a table of events: a fresh control of the kind is sent the input (a wheel's turn or a
// key) and must take it or leave it as accepted says, at the expected value.
template <class Input>
struct Case {
  const char* name;
  Kind kind;
  Input input;
  int expected;
  bool accepted;
};

inline bool send(Control& control, QPoint angle)
{
  return control.wheel(angle);
}
inline bool send(Control& control, int key)
{
  return control.key(key);
}

template <class Input, std::size_t N>
void expectEach(const Case<Input> (&cases)[N])
{
  for (const Case<Input>& c : cases) {
    Control control(c.kind);
    EXPECT_EQ(send(control, c.input), c.accepted) << c.name;
    EXPECT_EQ(control.value(), c.expected) << c.name;
  }
}

}  // namespace rangecontrols
