// A byte array written in a test as a list of byte values: bytes({0xF0, 0x43, 0xF7}).
#pragma once

#include <QByteArray>

#include <initializer_list>

inline QByteArray bytes(std::initializer_list<int> values)
{
  QByteArray out;
  for (int v : values)
    out.append(static_cast<char>(v));
  return out;
}
