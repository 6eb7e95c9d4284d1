// The texts the built-in pictures carry: a picture a widget draws is recognised among the
// manifest's pictures by its pixels, and each of its texts (a caption, a button's legend, a tab's
// name, a plate's line) is found where it lights pixels: the picture is drawn again by the image
// generator with that one text blanked, and the pixels that differ are the text's.
#pragma once

#include <QHash>
#include <QImage>
#include <QList>
#include <QMultiHash>
#include <QPixmap>
#include <QRect>
#include <QString>

#include "TManifest.h"

class TPictureTexts {
public:
  struct TText {
    QString text;
    QRect ink;  // the pixels it lights in one band of rows (once per cell of a strip), in the picture's coordinates
    QImage coverage;  // ink's size: 255 where the text sets the pixel, 0 where the picture shows round it
  };

  // The manifest of the source tree (TOVRA_SOURCE_DIR); loaded on first use.
  static TPictureTexts& instance();

  // The picture's name when it is one of the built-in pictures with texts or wells, pixel for
  // pixel; empty otherwise.
  QString nameOf(const QPixmap& picture);
  // The texts of the built-in picture drawn from the manifest entry of that name.
  const QList<TText>& textsOf(const QString& name);
  // The manifest's entry of the built-in picture of that name; null for none.
  const TImageSpec* specOf(const QString& name) const;
  // The manifest could not be read: why.
  const QString& error() const { return m_error; }

private:
  TPictureTexts();
  QImage served(const QString& name);

  TManifest m_manifest;
  QString m_error;
  QMultiHash<quint64, int> m_bySize;  // width << 32 | height: the manifest entries with texts or wells
  QHash<QString, QImage> m_served;
  QHash<QString, QList<TText>> m_texts;
  QHash<qint64, QString> m_byKey;  // a drawn picture's cache key: its name, empty for none
};
