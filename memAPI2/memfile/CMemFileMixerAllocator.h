// Serves the file store from the mixer memory's regions (the store's memory kind is its own region).
#pragma once

#include "CMemFileAllocator.h"

class CMixerMemory;

class CMemFileMixerAllocator : public CMemFileAllocator
{
public:
    explicit CMemFileMixerAllocator(CMixerMemory* mixer) : m_mixer(mixer) {}
    void* AllocateMemory(quint32 count, quint16 unit, quint32 kind) override;
    void** AllocatePointers(quint32 count, quint32 kind) override;
    qint32 DeallocateMemory(void* block) override;

private:
    CMixerMemory* m_mixer;
};
