#include "MidiPortEntry.h"

namespace {
// The namespace of the host's port identifiers.
const QUuid kPortNamespace = QUuid::fromString(QStringLiteral("{75a3d9a9-ba88-4ee6-add4-8d7b8e5e14e0}"));
}  // namespace

QUuid midiPortUuid(const QString& key)
{
  return QUuid::createUuidV5(kPortNamespace, key);
}
