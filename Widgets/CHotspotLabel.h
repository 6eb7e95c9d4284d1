// A label with one clickable rectangle: a left press strictly inside it (its edges do not count)
// emits hotspotClicked(). Until a rectangle is set nothing is clickable.
#pragma once

#include <QLabel>
#include <QRect>

class CHotspotLabel : public QLabel {
  Q_OBJECT
  Q_PROPERTY(QRect hotSpot READ hotSpot WRITE setHotSpot)

public:
  explicit CHotspotLabel(QWidget* parent = nullptr, const char* name = nullptr);

  QRect hotSpot() const { return m_hotSpot; }

public slots:
  void setHotSpot(const QRect& rect) { m_hotSpot = rect; }

signals:
  void hotspotClicked();

protected:
  // The press is not passed on to the label.
  void mousePressEvent(QMouseEvent* event) override;

private:
  QRect m_hotSpot{0, 0, 0, 0};
};
