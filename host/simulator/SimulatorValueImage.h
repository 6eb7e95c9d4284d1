#pragma once
// The current-data records that the device makes from its values rather than keeps (the setup
// memory and the program change table): each value of the record's layout is written from the
// device's memory into the record last taken (or the power-on one), which keeps every byte no
// value of the device holds (the title, the version, the rows no message can name), and the
// record's checksum is made again. A record from the editor gives its values to the memory when it
// is of the same layout: its size and version those of the record held and its checksum right.

#include "SimulatorPowerOnImage.h"

#include <QByteArray>

#include <functional>

namespace SimulatorValueImage {

using Field = SimulatorPowerOnImage::Field;

// Whether the device makes the image of the letter and wire index from its values.
bool madeFromValues(char letter, int wireIndex);
// The record with every value of the layout as `valueOf` gives it, and its checksum.
QByteArray make(char letter, int wireIndex, const QByteArray& held, const std::function<qint32(const Field&)>& valueOf);
// Hands every value of the record to `put`; false, handing none, when the record is not of the
// layout of the one held.
bool take(char letter, int wireIndex, const QByteArray& record, const QByteArray& held,
          const std::function<void(const Field&, qint32)>& put);
// The record's checksum (its last two bytes) made again; a record of odd size or under two bytes
// has none.
void setChecksum(QByteArray& record);
bool checksumHolds(const QByteArray& record);

}  // namespace SimulatorValueImage
