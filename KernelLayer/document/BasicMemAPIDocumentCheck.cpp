// The look at an editor document file before it replaces the current document: its header, and
// where the document ends in the file.
#include "KernelLayer/document/VariantStream.h"
#include "KernelLayer/serverdecl/BasicMemAPI.h"

#include <QBuffer>
#include <QDataStream>
#include <QMutexLocker>

HRESULT TMemAPIBasic::checkDocument(const QByteArray& contents, int, QString* problem)
{
  if (contents.isEmpty()) {
    *problem = QStringLiteral("The file is empty");
    return E_FAIL;
  }
  QByteArray bytes = contents;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  QDataStream stream(&buffer);
  stream.setVersion(NS_VariantStream::kStoredVersion);
  QVariant header;
  NS_VariantStream::readVariant(stream, header);
  if (stream.status() != QDataStream::Ok || !checkFileFormat(1.0f, header)) {
    *problem = QStringLiteral("The file is not an editor document of this version");
    return E_FAIL;
  }
  setBytesAfterEnd(bytesAfterDocument(stream));
  return S_OK;
}

qint64 TMemAPIBasic::bytesAfterDocument(QDataStream& stream)
{
  // The document is read past as the load reads it (the device part held back and dropped), so
  // that its end here is where the load stops; nothing of the current document changes.
  TUIBlock block;
  if (!readUIBlock(stream, block))
    return 0;
  {
    QMutexLocker lock(&m_lock);
    m_staging = true;
    loadViaStream(stream, kDevicePart);
    m_staging = false;
  }
  finishStagedDevicePart(false);
  QVariant knobLine, controlChange;
  NS_VariantStream::readVariant(stream, knobLine);
  NS_VariantStream::readVariant(stream, controlChange);
  // A document the load will refuse has no end to speak of: the load says what is wrong with it.
  const QIODevice* device = stream.device();
  if (!NS_VariantStream::streamOk(stream) || !device)
    return 0;
  return device->size() - device->pos();
}
