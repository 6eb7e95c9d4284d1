// The look at an editor document file before it replaces the current document.
#include "KernelLayer/document/VariantStream.h"
#include "KernelLayer/serverdecl/BasicMemAPI.h"

#include <QBuffer>
#include <QDataStream>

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
  return S_OK;
}
