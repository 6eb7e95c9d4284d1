/*
 * Owns one heap buffer, holding either copied bytes or the placeholder text; m_valid alone tells
 * them apart. makeEmpty and copyFrom allocate without freeing, so setData must delete the old
 * buffer first.
 */
#include "Widgets/CLibraryList/LibItemData.h"

#include <cstring>

const char LibItemData::kNoDataText[17] = "[   No Data!   ]";

LibItemData::LibItemData(bool flag) : m_flag(flag)
{
  makeEmpty();
}

LibItemData::LibItemData(const char* data, int size)
{
  copyFrom(data, size);
}

LibItemData::LibItemData(const LibItemData& other) : m_flag(other.m_flag)
{
  if (other.m_valid)
    copyFrom(other.m_data, other.m_size);
  else
    makeEmpty();
}

LibItemData& LibItemData::operator=(const LibItemData& other)
{
  // Without this check setData would delete the bytes it is about to copy.
  if (this == &other)
    return *this;
  m_flag = other.m_flag;
  if (other.m_valid)
    setData(other.m_data, other.m_size);
  else
    setData(nullptr, 0);
  return *this;
}

LibItemData::~LibItemData()
{
  delete[] m_data;
}

void LibItemData::setData(const char* data, int size)
{
  delete[] m_data;
  m_data = nullptr;
  copyFrom(data, size);
}

void LibItemData::makeEmpty()
{
  // Counts the terminating zero: 16 characters give a size of 17.
  m_size = int(sizeof(kNoDataText));
  m_data = new char[m_size];
  std::memcpy(m_data, kNoDataText, sizeof(kNoDataText));
  m_valid = false;
}

void LibItemData::copyFrom(const char* data, int size)
{
  // Size 0 with non-null data passes this test and makes a valid, empty entry.
  if (!data || size < 0) {
    makeEmpty();
    return;
  }
  m_size = size;
  m_data = new char[size > 0 ? size : 1];
  if (size > 0)
    std::memcpy(m_data, data, size_t(size));
  m_valid = true;
}
