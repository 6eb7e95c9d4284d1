// The bulk category letters of the library kinds; 0 marks a kind without a letter.
#include "KernelLayer/data/BulkCategoryData.h"

namespace NS_Bulk {

// clang-format off
const unsigned char s_bulkCategoryLetters[kNumBulkCategoryKinds] = {
    'm',  // 0 scene memory
    'H',  // 1 channel
    'G',  // 2 gate
    'Y',  // 3 compressor
    'Q',  // 4 EQ
    0,    // 5
    'E',  // 6 effect
    'R',  // 7 input patch
    'O',  // 8 output patch
    'J',  // 9
    'K',  // 10
    'a',  // 11 automix
};
// clang-format on

}  // namespace NS_Bulk
