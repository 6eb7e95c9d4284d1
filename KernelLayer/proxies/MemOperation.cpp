/*
 * Decodes the double use of the data pointer in a process call: paste and copy codes read it as a
 * QDataStream, other codes as plain bytes, so stream() and bytes() are never both non-null for one
 * operation.
 */
#include "KernelLayer/proxies/MemOperation.h"

#include <QDataStream>

namespace {

bool carriesStream(int code)
{
  return code == TMemProxyBasic::EPasteCase || code == TMemProxyBasic::ECopyCase;
}

}  // namespace

TMemOperation::TMemOperation(const UINT8* data, int operation, UInt32 flags)
    : m_data(data), m_code(operation), m_flags(flags)
{
}

bool TMemOperation::known() const
{
  return m_code >= TMemProxyBasic::ERegularCase && m_code <= TMemProxyBasic::EAltDefaultCase;
}

QDataStream* TMemOperation::stream() const
{
  // copyParameters and pasteParameters hand their stream over as the data pointer.
  if (!carriesStream(m_code) || !m_data)
    return nullptr;
  return reinterpret_cast<QDataStream*>(const_cast<UINT8*>(m_data));
}

const UINT8* TMemOperation::bytes() const
{
  return carriesStream(m_code) ? nullptr : m_data;
}
