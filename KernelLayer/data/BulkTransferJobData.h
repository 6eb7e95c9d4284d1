// The single device parameters moved around the libraries of a full synchronisation
// (BulkTransferJobData.cpp): records of element, parameter and channel, a negative parameter or
// channel meaning all of them, each list closed by a record with a negative element.
#pragma once

namespace NS_Bulk {

struct TParamJob {
  int element;
  int index;
  int ch;
  // What the setting is, in the words of a synchronisation's progress (translated in the context
  // "NS_Bulk"); null for none.
  const char* name = nullptr;
};

// Always requested from the device before the libraries.
constexpr int kNumGetJobs = 38;
extern const TParamJob s_getJobList[kNumGetJobs + 1];
// Sent to the device or requested from it after the libraries.
constexpr int kNumGetSetJobs = 4;
extern const TParamJob s_getSetJobList[kNumGetSetJobs + 1];

}  // namespace NS_Bulk
