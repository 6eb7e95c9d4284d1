/*
 * Checks the low-level helpers of the memory engine: record checksum, byte operations, endian
 * swaps, error and name texts, send parameter lookups and calls with fixed answers. No model is
 * needed, as the tests pass plain buffers and numbers. Some fill the target with a marker first,
 * so that a write beyond the requested length shows up.
 */
#include "memAPI2/MemUtil.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

TEST(MemCheckSum, Vectors)
{
  const quint8 a[] = {0x00, 0x01, 0x00, 0x00};
  const quint8 b[] = {0x00, 0x00, 0x00, 0x00};
  const quint8 c[] = {0x12, 0x34, 0x56, 0x78, 0xAB, 0xCD};
  const quint8 d[] = {0x12, 0x34, 0x56, 0x78, 0x00, 0x00};
  // The sum runs over big-endian halfwords and the result is its complement: a sum of 0x0001 gives
  // 0xFFFE. For c it is 0x1234 + 0x5678 = 0x68AC, giving 0x9753.
  EXPECT_EQ(mem_CalcCheckSum(a, 4), 0xFFFE);
  EXPECT_EQ(mem_CalcCheckSum(b, 4), 0xFFFF);
  EXPECT_EQ(mem_CalcCheckSum(c, 6), 0x9753);
  EXPECT_EQ(mem_CalcCheckSum(d, 6), 0x9753);  // the last halfword is not summed
  EXPECT_EQ(mem_CalcCheckSum(c, 3), 0xFFFF);  // fewer than two halfwords
  EXPECT_EQ(mem_CalcCheckSum(c, 0), 0xFFFF);
  EXPECT_EQ(mem_CalcCheckSum(c, 5), mem_CalcCheckSum(c, 4));  // an odd trailing byte is left out
}

TEST(MemCheckSum, SumWrapsModulo65536AndRecordValidatesItself)
{
  std::vector<quint8> record(40, 0xFF);
  const quint16 sum = mem_CalcCheckSum(record.data(), quint32(record.size()));
  // 19 halfwords of 0xFFFF: 19 * 0xFFFF mod 65536 = 0xFFED, complement 0x0012.
  EXPECT_EQ(sum, 0x0012);
  // The checksum goes high byte first into the last halfword, which the sum leaves out. Storing it
  // therefore does not change the result, and a record is verified by calculating again and
  // comparing.
  record[38] = quint8(sum >> 8);
  record[39] = quint8(sum);
  EXPECT_EQ(mem_CalcCheckSum(record.data(), 40), sum);
}

TEST(MemBytes, CopyEqualsBytewiseCopyForEveryAlignment)
{
  quint8 src[64];
  for (int i = 0; i < 64; ++i)
    src[i] = quint8(i * 7 + 1);
  for (int so = 0; so < 4; ++so) {
    for (int dof = 0; dof < 4; ++dof) {
      for (quint32 len : {0u, 1u, 3u, 4u, 5u, 17u, 40u}) {
        quint8 dst[64];
        // No source byte equals 0xEE: i * 7 + 1 would have to be 238 or 494, but 237 is not
        // divisible by 7 and the largest value is 442. A stray copied byte therefore cannot pass
        // for the filler.
        std::memset(dst, 0xEE, sizeof dst);
        mem_Copy(src + so, dst + dof, len);
        for (int i = 0; i < 64; ++i) {
          const bool inside = i >= dof && i < dof + int(len);
          ASSERT_EQ(dst[i], inside ? src[so + i - dof] : 0xEE) << so << " " << dof << " " << len;
        }
      }
    }
  }
}

TEST(MemBytes, OverlappingCopyGoesFrontToBack)
{
  quint8 buf[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  // The target starts one byte after the source, so each step reads the byte just written and the
  // 1 spreads up to index 6. An overlap-safe copy would give 1, 1, 2, 3, 4, 5, 6, 8.
  mem_Copy(buf, buf + 1, 6);
  const quint8 expected[8] = {1, 1, 1, 1, 1, 1, 1, 8};
  EXPECT_EQ(std::memcmp(buf, expected, 8), 0);
}

TEST(MemBytes, FillClearCompare)
{
  quint8 a[9];
  mem_Fill(a + 1, 7, 0x5A);
  for (int i = 1; i < 8; ++i)
    EXPECT_EQ(a[i], 0x5A);
  mem_Clear(a, 9);
  for (quint8 v : a)
    EXPECT_EQ(v, 0);
  const quint8 x[5] = {1, 2, 3, 4, 5};
  const quint8 y[5] = {1, 2, 3, 4, 5};
  const quint8 z[5] = {1, 2, 3, 4, 6};
  EXPECT_EQ(mem_Compare(x, y, 5), 1);
  EXPECT_EQ(mem_Compare(x, z, 5), 0);
  EXPECT_EQ(mem_Compare(x, z, 4), 1);
  // Zero length counts as not equal, so a caller with a possibly empty range must treat that case
  // itself.
  EXPECT_EQ(mem_Compare(x, y, 0), 0);
}

TEST(MemBytes, EndianSwaps)
{
  // 0x1280 becomes 0x8012, which is 32786 unsigned and -32750 in the signed result.
  EXPECT_EQ(mem_EndianSwap16(0x1280), qint16(-32750));
  EXPECT_EQ(quint16(mem_EndianSwap16(0x1280)), 0x8012);
  EXPECT_EQ(mem_EndianSwap32(0x12345678u), 0x78563412u);
}

TEST(MemStrings, ResultTexts)
{
  const struct {
    qint16 code;
    const char* text;
    // clang-format off
    } cases[] = {
        {-1, "MEM:Out Of Range"},     {-2, "MEM:Invalid Check Sum"}, {-3, "MEM:Not Available"},
        {-4, "MEM:Same Param"},       {-5, "MEM:Read Only"},         {-6, "MEM:Wrong Data Size"},
        {-7, "MEM:Different Kind"},   {-8, "MEM:Canceled"},          {-9, "MEM:Wrong Version"},
        {-10, "MEM:Edit Flag Is Set"}, {-11, "MEM:Protected"},        {-12, "EFF:Not Available"},
        {-1001, "FILE:Already Opened"}, {-1002, "FILE:Closed"},      {-1003, "FILE:Wrong Permission"},
        {-1004, "FILE:Wrong FAT"},    {-1005, "FILE:No Room"},       {-1006, "FILE:Out Of Range"},
        {-1007, "FILE:Initialized Twice"}, {-1008, "FILE:No Data"},  {-1009, "FILE:Not Initialized"},
        {-1010, "FILE:Read Only"},    {0, ""},                       {-13, ""},
        {-14, ""},                    {-16, ""},                     {1, ""},
        {-1011, ""},
    };
  // clang-format on
  size_t longest = 0;
  for (const auto& c : cases) {
    quint8 text[kMemErrorStringSize];
    std::memset(text, 'x', sizeof text);
    GetErrorString(c.code, text);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(text)), c.text) << c.code;
    longest = std::max(longest, std::strlen(c.text) + 1);
  }
  // The buffer size equals the longest text with its terminator: 22 + 1 = 23 bytes for code -1007.
  // A longer text needs a larger kMemErrorStringSize.
  EXPECT_EQ(longest, size_t(kMemErrorStringSize));
}

TEST(MemStrings, NamesAreEightBlanks)
{
  quint8 text[12];
  std::memset(text, 'x', sizeof text);
  GetIndString(1234, text);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(text)), "        ");
  EXPECT_EQ(text[9], 'x');  // nine bytes written, no more
}

TEST(MemSendDest, Numbers)
{
  // Sends of element 34 take three parameters each, so 35 / 3 = 11; those of 47 and 61 take two,
  // so 15 / 2 = 7 and 4 / 2 = 2. The result 0 stands both for destination 0 and for a parameter
  // that is no send, so it cannot tell the two apart.
  EXPECT_EQ(mem_GetSendDestNumber(34, 35), 11u);
  EXPECT_EQ(mem_GetSendDestNumber(34, 0), 0u);
  EXPECT_EQ(mem_GetSendDestNumber(34, 36), 0u);
  EXPECT_EQ(mem_GetSendDestNumber(47, 15), 7u);
  EXPECT_EQ(mem_GetSendDestNumber(61, 4), 2u);
  EXPECT_EQ(mem_GetSendDestNumber(83, 16), 0u);
  EXPECT_EQ(mem_GetSendDestNumber(27, 5), 0u);
  // The on switch is the first parameter of a send: 33 = 11 * 3, and 14 = 7 * 2 for element 47.
  EXPECT_EQ(mem_IsSendOnParam(34, 33), 1);
  EXPECT_EQ(mem_IsSendOnParam(34, 34), 0);
  EXPECT_EQ(mem_IsSendOnParam(34, 36), 0);
  EXPECT_EQ(mem_IsSendOnParam(47, 14), 1);
  EXPECT_EQ(mem_IsSendOnParam(83, 15), 0);
  EXPECT_EQ(mem_IsSendOnParam(61, 16), 0);
  EXPECT_EQ(mem_IsSendOnParam(31, 0), 0);
}

TEST(MemHooks, FixedAnswers)
{
  EXPECT_EQ(mem_GetBitPattern(0), 1u);
  EXPECT_EQ(mem_GetBitPattern(31), 0x80000000u);
  // A bit number past 31 gives 0 and does not wrap round to bit 0.
  EXPECT_EQ(mem_GetBitPattern(32), 0u);
  for (quint32 n = 0; n < 32; ++n)
    EXPECT_EQ(mem_BitPattern[n], 1u << n);
  quint32 a = 7, b = 8, c = 9;
  EXPECT_EQ(mem_GetTouchParam(0, &a, &b, &c), -3);
  EXPECT_EQ(a + b + c, 24u);  // outputs untouched
  EXPECT_EQ(mem_GetNumLCDCursor(3), 32000u);
  EXPECT_EQ(mem_GetLCDInitCursor(3), 0u);
  EXPECT_EQ(mem_LimitHighFsFormat(1, 2, 3), 1);
  EXPECT_EQ(mem_AmxIsRunning(nullptr), 0);
  EXPECT_EQ(mem_AmxIsOnRec(nullptr), 0);
  EXPECT_EQ(mem_LcdPopupCancel(), 0);
  EXPECT_EQ(mem_FxInPatchValidity(3, 7), 1);
  void* block = mem_MallocTemp(16);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(mem_FreeTemp(block), 0);
  EXPECT_EQ(mem_FreeTemp(nullptr), 0);
}
