// One entry of a library disk: its record image as plain bytes, or, when it holds no data, a copy
// of the default text "[   No Data!   ]" with its terminating zero.
#pragma once

class LibItemData {
public:
  static const char kNoDataText[17];

  explicit LibItemData(bool flag = false);
  // Copies size bytes; null data (or a negative size) makes an entry without data.
  LibItemData(const char* data, int size);
  LibItemData(const LibItemData& other);
  LibItemData& operator=(const LibItemData& other);
  ~LibItemData();

  // Frees the present bytes, then takes a copy as the constructor does.
  void setData(const char* data, int size);
  LibItemData* clone() const { return new LibItemData(*this); }

  char* data() const { return m_data; }
  int size() const { return m_size; }
  bool isValid() const { return m_valid; }

private:
  void makeEmpty();
  void copyFrom(const char* data, int size);

  char* m_data = nullptr;
  int m_size = 0;
  bool m_valid = false;
  bool m_flag = false;  // kept and copied with the entry; nothing reads it
};
