// One cell of a choice popup's grid: a flat button with the entry's text, drawn in its normal,
// hover or selected palette. Clicking it (or Space and Return in the grid) chooses the entry,
// after the question the popup's confirmation identifier asks for.
#pragma once

#include "Widgets/base/CWidgetPaintBase.h"
#include "Widgets/base/TPaintedWidget.h"

#include <QPalette>
#include <QPushButton>

class CPopupLabel : public TPaintedWidget<QPushButton> {
  Q_OBJECT

public:
  explicit CPopupLabel(QWidget* parent = nullptr);
  ~CPopupLabel() override;

  // The normal palette is the cell's palette; hover and selected are made from it.
  virtual void polish();
  void polishBridge() { polish(); }
  QSize sizeHint() const override { return maximumSize(); }

  void setNormalPalette() { usePalette(&m_normal); }
  void setSelectedPalette() { usePalette(&m_selected); }
  // Saves the current palette and shows the hover palette.
  void setHoverPalette();
  // Shows the saved palette again, when there is one.
  void popPalette();
  const QPalette* currentPalette() const { return m_current; }
  const QPalette& normalPalette() const { return m_normal; }
  const QPalette& hoverPalette() const { return m_hover; }
  const QPalette& selectedPalette() const { return m_selected; }

  void repaintScreenPrimitive(QPainter& painter, const QRect* clip) override;

public slots:
  // Chooses the cell's entry: at once, after a question, or not at all, by the popup's
  // confirmation identifier; the grid then closes.
  void customPressed();

signals:
  void customClose(CPopupLabel* cell);

protected:
  void enterEvent(QEnterEvent* event) override;

private:
  void usePalette(const QPalette* palette);

  QPalette m_normal;
  QPalette m_hover;
  QPalette m_selected;
  const QPalette* m_saved = nullptr;
  const QPalette* m_current = nullptr;
};
