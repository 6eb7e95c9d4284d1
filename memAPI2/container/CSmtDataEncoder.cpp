#include "memAPI2/container/CSmtDataEncoder.h"

#include "memAPI2/container/CSmtFile.h"
#include "memAPI2/container/SmtKinds.h"
#include "platform/diagnostics/SystemAssert.h"

#include <new>

CSmtDataEncoder::~CSmtDataEncoder()
{
  Clear();
}

void CSmtDataEncoder::Clear()
{
  delete m_root;
  m_root = nullptr;
  delete[] m_buffer;
  m_buffer = nullptr;
  m_bound = 0;
}

int CSmtDataEncoder::Start(quint16 streamId, quint8 kind)
{
  Clear();
  if (kind != 0 && smt::findKind(kind) == nullptr)
    return 0;
  m_root = new (std::nothrow) CSmtFile(kind, streamId);
  if (m_root == nullptr)
    return 0;
  m_bound = 3 * smt::kHeaderSize;
  return 1;
}

quint32 CSmtDataEncoder::SetData(quint8 kind, quint16 index, const void* data, quint32 size)
{
  if (m_root == nullptr)
    return 0;
  // A record costs its header, its even payload and its table entry, and perhaps a new category.
  const quint64 cost = 2 * smt::kHeaderSize + quint64(size) + 1 + 4 * smt::kHeaderSize;
  if (m_bound + cost > 0xFFFFFFFFull)
    return 0;
  const quint32 result = m_root->AddRecord(kind, index, data, size);
  m_bound += cost;
  return result;
}

const quint8* CSmtDataEncoder::End(quint32* size)
{
  delete[] m_buffer;
  m_buffer = nullptr;
  if (size != nullptr)
    *size = 0;
  if (m_root == nullptr)
    return nullptr;
  const quint32 length = m_root->GetSize();
  m_buffer = new (std::nothrow) quint8[length];
  if (m_buffer == nullptr)
    return nullptr;
  const quint32 written = m_root->Assemble(m_buffer, 0, 0);
  // A container that does not fill the size it announced is no container: it is reported, and
  // the encoding fails.
  if (!SYS_ASSERT(written == length, "written == length")) {
    delete[] m_buffer;
    m_buffer = nullptr;
    return nullptr;
  }
  if (size != nullptr)
    *size = written;
  return m_buffer;
}
