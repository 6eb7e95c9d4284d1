// Serves the file store from the mixer memory's regions (the store's memory kind is its own region).
// The store's pointer arrays (its directory and sector table) hold native pointers, which the
// device's layout of that region counts at four bytes each: they are taken from the heap, so that
// the region holds the store's sectors, entries and allocation table as the device lays them out.
#pragma once

#include "memAPI2/memfile/CMemFileAllocator.h"

#include <vector>

class CMixerMemory;

class CMemFileMixerAllocator : public CMemFileAllocator {
public:
  explicit CMemFileMixerAllocator(CMixerMemory* mixer) : m_mixer(mixer) {}
  ~CMemFileMixerAllocator() override;
  void* AllocateMemory(quint32 count, quint16 unit, quint32 kind) override;
  void** AllocatePointers(quint32 count, quint32 kind) override;
  qint32 DeallocateMemory(void* block) override;

private:
  CMixerMemory* m_mixer;
  std::vector<void**> m_pointerArrays;
};
