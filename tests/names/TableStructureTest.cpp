// Facts that hold over the whole element-name table.

#include "LookupTableFixture.h"

#include "memAPI2/elementLUT/ElementNameData.h"

#include <QString>

#include <cstring>
#include <set>
#include <string>

namespace {

// First element number of each library base, bases 0 to 5.
constexpr int kBaseOffset[6] = {0, 0, 105, 128, 256, 412};

// Works out the base from the element number alone, without the table, so the table can be checked
// against it. Element 227 falls in base 3 and has index 227 - 128 = 99 there. Valid input is 0 to
// 412; the range isn't checked, and larger numbers also give 4.
int baseOfElement(int element)
{
  if (element < 105)
    return 1;
  if (element < 128)
    return 2;
  if (element < 256)
    return 3;
  return 4;
}

// Counts up to the entry with a null name, which isn't included. The result is therefore also the
// index of that end entry. A table without one would be read past its end.
int valueCount(const valentry* values)
{
  int n = 0;
  while (values[n].name)
    ++n;
  return n;
}

TEST(NameTableData, EveryElementHasAConsistentValueTable)
{
  std::set<std::string> elementNames;
  for (int element = 0; element < kElementNameCount; ++element) {
    const ElementNameEntry& entry = g_elementNameTable[element];
    ASSERT_NE(entry.name, nullptr) << element;
    SCOPED_TRACE(entry.name);
    // insert() reports false in second when the name is already in the set.
    EXPECT_TRUE(elementNames.insert(entry.name).second) << "element names are unique";
    EXPECT_EQ(std::strncmp(entry.name, "k", 1), 0);

    const int base = baseOfElement(element);
    const int count = valueCount(entry.values);
    EXPECT_GE(count, 1);
    // Indices 0 to 255 fit in a byte, which allows 256 values.
    EXPECT_LE(count, 256) << "value indices are one byte";
    // Made anew for each element: a value name may occur in several elements, as kRecallSafeIndex
    // does, but only once within one.
    std::set<std::string> valueNames;
    for (int i = 0; i < count; ++i) {
      const valentry& v = entry.values[i];
      // The stored index counts from the start of the base: element 298 in base 4 holds 298 - 256
      // = 42.
      EXPECT_EQ(v.elementIndex, element - kBaseOffset[base]);
      EXPECT_EQ(v.valueIndex, i);
      EXPECT_EQ(v.libraryBase, base);
      EXPECT_NE(v.name[0], '\0');
      EXPECT_EQ(std::strpbrk(v.name, "{}#(), "), nullptr) << v.name << ": short form left unexpanded";
      EXPECT_TRUE(valueNames.insert(v.name).second) << v.name << " twice in one element";
    }
    const valentry& end = entry.values[count];
    EXPECT_EQ(end.elementIndex, -1);
    EXPECT_EQ(end.valueIndex, -1);
    // The cast makes the comparison independent of the field's sign: both -1 and 255 become 0xFF.
    EXPECT_EQ(static_cast<quint8>(end.libraryBase), 0xFF);
  }
  EXPECT_EQ(elementNames.size(), 413u);
}

TEST(NameTableData, ValueCountsAsTheNameListStates)
{
  int total = 0;
  int largest = 0;
  int largestElement = -1;
  int recallSafeOnly = 0;
  for (int element = 0; element < kElementNameCount; ++element) {
    const valentry* values = g_elementNameTable[element].values;
    const int count = valueCount(values);
    total += count;
    // Strictly greater, so of several elements with equal counts the first one would be kept.
    if (count > largest) {
      largest = count;
      largestElement = element;
    }
    // The count is tested first, which guarantees that values[0] has a name before strcmp() reads
    // it.
    if (count == 1 && std::strcmp(values[0].name, "kRecallSafeIndex") == 0)
      ++recallSafeOnly;
  }
  EXPECT_EQ(total, 3300);
  EXPECT_EQ(largest, 140);
  EXPECT_EQ(largestElement, 298);
  EXPECT_STREQ(g_elementNameTable[298].name, "kHuiPanel");
  EXPECT_EQ(valueCount(g_elementNameTable[87].values), 55);
  EXPECT_STREQ(g_elementNameTable[87].name, "kEffect");
  EXPECT_EQ(recallSafeOnly, 28);
}

TEST(NameTableData, ElementNumbersByLibraryBase)
{
  // Base 1 holds elements 0-104, base 2 105-127, base 3 128-255, base 4 256-412; no element is
  // in base 5.
  const struct {
    int first;
    int last;
    int base;
  } bases[] = {{0, 104, 1}, {105, 127, 2}, {128, 255, 3}, {256, 412, 4}};
  for (const auto& b : bases) {
    EXPECT_EQ(g_elementNameTable[b.first].values[0].libraryBase, b.base);
    EXPECT_EQ(g_elementNameTable[b.first].values[0].elementIndex, 0);
    EXPECT_EQ(g_elementNameTable[b.last].values[0].libraryBase, b.base);
    // The last index of each base follows from its offset: 104 - 0 = 104, 127 - 105 = 22, 255 -
    // 128 = 127 and 412 - 256 = 156.
    EXPECT_EQ(g_elementNameTable[b.last].values[0].elementIndex, b.last - kBaseOffset[b.base]);
  }
}

TEST_F(NameTableTest, EveryNameResolvesBothWays)
{
  // Lookup of each (element, value) pair gives the element number and value position the table
  // holds them at, and reverse lookup of that address gives the same names back: the first
  // match in name order is the only one.
  std::set<std::pair<int, int>> addresses;
  for (int element = 0; element < kElementNameCount; ++element) {
    const ElementNameEntry& entry = g_elementNameTable[element];
    SCOPED_TRACE(entry.name);
    for (int i = 0; entry.values[i].name; ++i) {
      Address a{};
      ASSERT_TRUE(NS_LookupUtility::lookup(a, entry.name, entry.values[i].name)) << entry.values[i].name;
      // Adding the base's offset turns the address back into the table position: index 99 in base
      // 3 gives 128 + 99 = 227.
      EXPECT_EQ(kBaseOffset[a.libraryBase] + a.elementIndex, element);
      EXPECT_EQ(a.valueIndex, i);
      QString elementName, valueName;
      ASSERT_TRUE(NS_LookupUtility::reverselookup(a, elementName, valueName));
      EXPECT_EQ(elementName, QString::fromLatin1(entry.name));
      EXPECT_EQ(valueName, QString::fromLatin1(entry.values[i].name));
      // The values of one element share base and element index, so only the first is entered. A
      // failed insert would mean two elements with the same address.
      if (i == 0) {
        EXPECT_TRUE(addresses.insert({a.libraryBase, a.elementIndex}).second);
      }
    }
    // A null value name stands for the element's first value, so the index must be 0.
    Address first{};
    ASSERT_TRUE(NS_LookupUtility::lookup(first, entry.name, nullptr));
    EXPECT_EQ(kBaseOffset[first.libraryBase] + first.elementIndex, element);
    EXPECT_EQ(first.valueIndex, 0);
  }
  EXPECT_EQ(addresses.size(), 413u);
}

}  // namespace
