/*
 * Translates between library kinds and the code bytes of library function messages, using
 * s_libFunctionMapper in both directions: libFunctionCode searches a row for a kind,
 * libFunctionKind reads the entry at a code.
 */
#include "KernelLayer/device/LibFunctionMapper.h"

int libFunctionCode(int kind, quint16 identifier)
{
  const int row = libFunctionRow(identifier);
  const int first = identifier & 0xFF;
  // The identifier's low byte picks the block of 32 columns: kStore, 0x1020, searches columns 32
  // to 63 of row 0. The second bound keeps the search off the closing -1 in column 128.
  for (int column = first; column < first + kLibFunctionSearchSpan && column < kLibFunctionColumns - 1; ++column)
    if (s_libFunctionMapper[row][column] == kind)
      return column;
  return -1;
}

// A valid code without a library gives kNoLibraryFunction (99), not -1, so callers must test for
// both, as processFunctionReply does.
qint32 libFunctionKind(int row, int code)
{
  if (row < 0 || row >= kLibFunctionRows || code < 0 || code >= kLibFunctionColumns - 1)
    return -1;
  return s_libFunctionMapper[row][code];
}
