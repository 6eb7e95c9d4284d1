#include "CMemFileMixerAllocator.h"

#include "CMixerMemory.h"

void* CMemFileMixerAllocator::AllocateMemory(quint32 count, quint16 unit, quint32 kind)
{
    return m_mixer != nullptr ? m_mixer->AllocateMemory(count, unit, kind) : nullptr;
}

void** CMemFileMixerAllocator::AllocatePointers(quint32 count, quint32 kind)
{
    return m_mixer != nullptr ? m_mixer->AllocatePointers(count, kind) : nullptr;
}

qint32 CMemFileMixerAllocator::DeallocateMemory(void* block)
{
    return m_mixer != nullptr ? m_mixer->DeallocateMemory(block) : 0;
}
