// Picture files of the picture-widget tests: strips whose frames each have a colour of their own,
// written into a folder of the test that the widgets take as their path prefix.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

class TestPictures {
public:
  // The colour of frame k (distinct for k below 64).
  static QColor frameColour(int k)
  {
    return QColor::fromRgb(QColor::fromHsv((k * 37) % 360, 200, 80 + (k % 4) * 40).rgb());
  }
  // The path prefix of the pictures.
  QString prefix() const { return m_dir.path() + QLatin1Char('/'); }
  // A strip of frames stacked top to bottom (or side by side): frame k filled with frameColour(first + k).
  QString strip(const QString& name, QSize size, int frames, bool sideBySide = false, int first = 0)
  {
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    for (int k = 0; k < frames; ++k) {
      const QRect cell = sideBySide ? QRect(k * size.width() / frames, 0, size.width() / frames, size.height())
                                    : QRect(0, k * size.height() / frames, size.width(), size.height() / frames);
      p.fillRect(cell, frameColour(first + k));
    }
    p.end();
    EXPECT_TRUE(image.save(m_dir.filePath(name)));
    return name;
  }
  // One picture in one colour.
  QString plain(const QString& name, QSize size, int colourIndex) { return strip(name, size, 1, false, colourIndex); }
  // Names "<stem>0.png" .. of count plain pictures, joined with ";".
  QString plainList(const QString& stem, QSize size, int count)
  {
    QStringList names;
    for (int i = 0; i < count; ++i)
      names << plain(QStringLiteral("%1%2.png").arg(stem).arg(i), size, i);
    return names.join(QLatin1Char(';'));
  }

private:
  QTemporaryDir m_dir;
};

// The colour the widget shows at a point (painted through its paint handler).
inline QColor shownColour(QWidget& widget, QPoint at = QPoint(1, 1))
{
  return widget.grab().toImage().pixelColor(at);
}
