#include "WindowManager/WorkspaceFrameStyle.h"

#include "KernelLayer/support/PanelLook.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QStyleOptionTitleBar>

namespace {

// The room the toolkit's styles leave between an elided title and the end of its place.
constexpr int kTitleMargin = 14;

}  // namespace

TWorkspaceFrameStyle::TWorkspaceFrameStyle(const QString& baseStyle) : QProxyStyle(baseStyle) {}

void TWorkspaceFrameStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                              QPainter* painter, const QWidget* widget) const
{
  const auto* bar = qstyleoption_cast<const QStyleOptionTitleBar*>(option);
  if (control != CC_TitleBar || !bar || !(bar->subControls & SC_TitleBarLabel)) {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    return;
  }
  // The bar and its buttons as the application's style draws them (without a title: it writes one
  // whatever sub-controls it is asked for), then the title in our colours.
  QStyleOptionTitleBar untitled(*bar);
  untitled.text.clear();
  QProxyStyle::drawComplexControl(control, &untitled, painter, widget);
  const QRect place = subControlRect(CC_TitleBar, bar, SC_TitleBarLabel, widget);
  if (!place.isValid())
    return;
  const NS_PanelLook::TPanelColours& colours = NS_PanelLook::colours();
  const bool active = bar->titleBarState & State_Active;
  painter->save();
  painter->setPen(QColor::fromRgb(active ? colours.onAccent : colours.text));
  const QString title = painter->fontMetrics().elidedText(bar->text, Qt::ElideRight, place.width() - kTitleMargin);
  painter->drawText(place, title, QTextOption(Qt::AlignHCenter | Qt::AlignVCenter));
  painter->restore();
}

TWorkspaceFrameStyle* TWorkspaceFrameStyle::of(QMdiSubWindow& frame)
{
  QObject* owner = frame.mdiArea() ? static_cast<QObject*>(frame.mdiArea()) : &frame;
  auto* style = owner->findChild<TWorkspaceFrameStyle*>(QString(), Qt::FindDirectChildrenOnly);
  if (!style) {
    style = new TWorkspaceFrameStyle(QApplication::style()->name());
    style->setParent(owner);
  }
  return style;
}
