#pragma once

#include "memAPI2/elementLUT/NS_LookupUtility.h"

#include <gtest/gtest.h>

// Holds one reference on the element-name table for the length of a test.
class NameTableTest : public ::testing::Test {
protected:
  void SetUp() override { NS_LookupUtility::AddRef(); }
  void TearDown() override { NS_LookupUtility::Release(); }
};

using Address = NS_LookupUtility::element_s;

inline constexpr Address kUntouched{0xBEEF, 0xAB, 0xCD};
