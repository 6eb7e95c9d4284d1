#pragma once
// The current-data records that the device makes from its values rather than keeps (the setup
// memory, the program change table and the scene memory's current scene): each value of the
// record's layout is written from the device's memory into the record last taken (or the power-on
// one), which keeps every byte no value of the device holds (the version, the rows no message can
// name), and the record's checksum is made again; the scene travels compressed as the device stores
// a scene (SimulatorSceneImage), expanded to its record and compressed again around it. A record from
// the editor gives its values to the memory when it is of the same layout: its size and version
// those of the record held and its checksum right (the scene's image's).

#include "SimulatorPowerOnImage.h"

#include <QByteArray>

#include <functional>

namespace SimulatorValueImage {

using Field = SimulatorPowerOnImage::Field;

// Whether the device makes the image of the letter and wire index from its values.
bool madeFromValues(char letter, int wireIndex);
// Whether the images of the letter travel compressed (the scene memory's).
bool compressed(char letter);
// The record an image of the letter holds, where its fields' offsets lie (the scene's expanded);
// empty when it is no such image (its checksum does not hold, it does not expand).
QByteArray recordOf(char letter, const QByteArray& image);
// The record with every value of the layout as `valueOf` gives it, and its checksum.
QByteArray make(char letter, int wireIndex, const QByteArray& held, const std::function<qint32(const Field&)>& valueOf);
// Hands every value of the image's record to `put`; false, handing none, when it is not of the
// layout of the one held.
bool take(char letter, int wireIndex, const QByteArray& image, const QByteArray& held,
          const std::function<void(const Field&, qint32)>& put);
// The record's checksum (its last two bytes) made again; a record of odd size or under two bytes
// has none.
void setChecksum(QByteArray& record);
bool checksumHolds(const QByteArray& record);

}  // namespace SimulatorValueImage
