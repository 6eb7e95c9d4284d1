// The bulk category letter of each library kind (BulkCategoryData.cpp).
#pragma once

namespace NS_Bulk {

constexpr int kNumBulkCategoryKinds = 12;
extern const unsigned char s_bulkCategoryLetters[kNumBulkCategoryKinds];

}  // namespace NS_Bulk
