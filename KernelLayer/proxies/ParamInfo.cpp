/*
 * Moves a parameter's address and value between a fixed-size record and a data stream. The reader
 * and writer classes do all their work in the constructor through read and write, so those two
 * must keep the fields in the same order and widths. A null stream is accepted by both: the reader
 * then stays invalid, and the writer is just filled.
 */
#include "KernelLayer/proxies/ParamInfo.h"

#include "KernelLayer/proxies/MemProxy.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"

#include <QDataStream>
#include <QIODevice>

bool TParamInfo::read(QDataStream& stream)
{
  if (stream.status() != QDataStream::Ok)
    return false;
  // A random-access device with too little left, say 11 bytes, is refused before anything is
  // consumed. A sequential device skips this test, and the status after the reads decides.
  if (QIODevice* device = stream.device(); device && !device->isSequential() && device->bytesAvailable() < kStreamSize)
    return false;
  qint32 ch = 0;
  quint8 library = 0;
  qint16 element = 0;
  quint8 param = 0;
  qint32 v = 0;
  // Locals take the fields first, so a failure midway can't leave the record half overwritten.
  stream >> ch >> library >> element >> param >> v;
  if (stream.status() != QDataStream::Ok)
    return false;
  channel = ch;
  libraryBase = library;
  elementIndex = element;
  paramIndex = param;
  value = v;
  return true;
}

void TParamInfo::write(QDataStream& stream) const
{
  stream << channel << libraryBase << elementIndex << paramIndex << value;
}

bool TParamInfo::identicalElements(int element, int parameter) const
{
  if (elementIndex != element)
    return false;
  if (paramIndex == parameter)
    return true;
  // Sends of one channel's aux bus accept each other's values, as do the equaliser's band gains.
  if (element == Elem::kInputAUX)
    return parameter >= Param::kInputAUX::kAUX1Level && parameter <= Param::kInputAUX::kAUX12Level;
  if (element == Elem::kGEQ)
    return parameter >= Param::kGEQ::kGEQGain1 && parameter <= Param::kGEQ::kGEQGain31;
  return false;
}

TParamInfoReader::TParamInfoReader(QDataStream* stream)
{
  if (stream)
    m_valid = read(*stream);
}

TParamInfoWriter::TParamInfoWriter(const TMemProxy& object, long v, QDataStream* stream, int index)
{
  channel = object.mem_channel();
  libraryBase = object.mem_library();
  elementIndex = object.mem_element();
  // An explicit index wraps into one byte: 258 is stored as 2.
  paramIndex = index < 0 ? quint8(object.mem_index()) : quint8(index & 0xFF);
  value = qint32(v);
  if (stream)
    write(*stream);
}

TParamInfoWriter::TParamInfoWriter(const TParamInfo& record, QDataStream* stream) : TParamInfo(record)
{
  if (stream)
    write(*stream);
}
