// What one widget of a window draws itself (its children not included), read off a recording
// device: the texts it draws with their lit pixels, the pictures it draws with where they land and
// the outlines its pen draws, in the widget's coordinates.
#pragma once

#include "TTextRecorder.h"

#include <QList>

class QWidget;

namespace NS_WindowAudit {

struct TWidgetDrawing {
  QList<TTextRecorder::TText> texts;
  QList<TTextRecorder::TPicture> pictures;
  QList<TTextRecorder::TStroke> strokes;
};

TWidgetDrawing drawingOf(const QWidget* widget);
// The window and every child of it that is shown with it (no window of its own), parents first.
QList<const QWidget*> shownChildren(const QWidget* window);
// The widget is the ancestor or lies below it.
bool isWithin(const QWidget* widget, const QWidget* ancestor);

}  // namespace NS_WindowAudit
