// The factory of the built-in images: builds an image from the table the first time its name is
// asked for and keeps it in its store. Registered with the default factory when the library is
// loaded; removed at the image server's last release and at process exit.
#pragma once

#include "imagelibrary/TMimeSourceFactory.h"

class MimeSourceFactory_mixorra2_tovra4k_resources : public TMimeSourceFactory {
public:
  MimeSourceFactory_mixorra2_tovra4k_resources();
  ~MimeSourceFactory_mixorra2_tovra4k_resources() override;

  QImage data(const QString& name) const override;
  // A copy of the built-in sequence's bytes.
  QByteArray sequence(const QString& name) const override;

  // The image of one table record, or a null image when the record does not hold together.
  static QImage buildImage(const struct EmbedImage& record);
};

// Registers the factory with the default factory once.
void qInitImages_mixorra2_tovra4k_resources();
// Removes the factory from the default factory and deletes it with its stored images.
void qCleanupImages_mixorra2_tovra4k_resources();
