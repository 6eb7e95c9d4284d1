// Element numbers from library addresses and the device address of every element.

#include "KernelLayer/values/LibraryBases.h"

#include <gtest/gtest.h>

using NS_ValueTables::getLibBaseInfo;
using NS_ValueTables::param_baseOffset;
using NS_ValueTables::translateElementIndex;

// Bases 0 and 1 both start at element 0, so going from base to element is defined for six bases
// while the way back has to settle on one of the two. An unknown base or a negative index gives
// -1.
TEST(LibraryBases, FirstElementOfEachBase)
{
  const int first[6] = {0, 0, 105, 128, 256, 412};
  for (int base = 0; base < 6; ++base) {
    EXPECT_EQ(param_baseOffset(base), first[base]) << base;
    EXPECT_EQ(translateElementIndex(base, 0), first[base]) << base;
    EXPECT_EQ(translateElementIndex(base, 17), first[base] + 17) << base;
  }
  for (int base : {-1, 6, 255}) {
    EXPECT_EQ(param_baseOffset(base), -1) << base;
    EXPECT_EQ(translateElementIndex(base, 0), -1) << base;
  }
  EXPECT_EQ(translateElementIndex(2, -1), -1);
}

TEST(LibraryBases, EveryAddressedElementRoundTripsThroughItsBase)
{
  const int first[6] = {0, 0, 105, 128, 256, 412};
  for (unsigned long element = 0; element < 412; ++element) {
    // The address starts out filled, so the value index of 7 checked below can only come from the
    // call.
    NS_LookupUtility::element_s address{0xBEEF, 0xAA, 0xBB};
    ASSERT_TRUE(getLibBaseInfo(element, 7, address)) << element;
    const int base = address.libraryBase;
    // Element 0 belongs to bases 0 and 1 alike, and the answer is base 1. These two checks stop
    // the test before first[base + 1] could be read outside the array.
    ASSERT_GE(base, 1);
    ASSERT_LE(base, 4);
    // The base is the last one whose first element is not above the element.
    EXPECT_LE(first[base], int(element));
    EXPECT_GT(first[base + 1], int(element));
    EXPECT_EQ(address.valueIndex, 7);
    EXPECT_EQ(translateElementIndex(base, address.elementIndex), int(element));
  }
}

TEST(LibraryBases, BoundariesOfTheBases)
{
  // The last element of each base stands beside the first of the next: 127 is 127 - 105 = 22 in
  // base 2, and 128 is index 0 of base 3.
  const struct {
    unsigned long element;
    int base;
    int index;
  } cases[] = {{0, 1, 0},   {104, 1, 104}, {105, 2, 0}, {127, 2, 22},
               {128, 3, 0}, {255, 3, 127}, {256, 4, 0}, {411, 4, 155}};
  for (const auto& c : cases) {
    NS_LookupUtility::element_s address{};
    ASSERT_TRUE(getLibBaseInfo(c.element, 3, address)) << c.element;
    EXPECT_EQ(address.libraryBase, c.base) << c.element;
    EXPECT_EQ(address.elementIndex, c.index) << c.element;
  }
}

TEST(LibraryBases, ElementsWithoutDeviceAddressFailAndLeaveTheAddress)
{
  const NS_LookupUtility::element_s before{0x1234, 0x56, 0x78};
  // 412 is the first element of base 5, which translateElementIndex accepts, yet it has no device
  // address.
  for (unsigned long element : {412ul, 413ul, 0xFFFFFFFFul}) {
    NS_LookupUtility::element_s address = before;
    EXPECT_FALSE(getLibBaseInfo(element, 0, address)) << element;
    EXPECT_EQ(address, before);
  }
  // A parameter beyond the 8-bit value index has no address either.
  NS_LookupUtility::element_s address = before;
  // Element 27 does have an address, so only the parameter 256 can make this call fail; 255 is the
  // last one that fits.
  EXPECT_FALSE(getLibBaseInfo(27, 256, address));
  EXPECT_EQ(address, before);
  EXPECT_TRUE(getLibBaseInfo(27, 255, address));
}
