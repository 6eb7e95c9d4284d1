// The module of the plug-in load benchmark's bundles: one factory function whose instance is an
// object that knows no interface but its own and lives until its last reference goes. Each bundle
// of the benchmark names it under a factory identifier of its own.
#include "platform/cf/CFPlugIn.h"
#include "platform/com/ComBase.h"

#include <atomic>

namespace {

class TBenchInstance final : public IUnknown {
public:
  HRESULT QueryInterface(REFIID, void** object) override
  {
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG AddRef() override { return ULONG(++m_count); }
  ULONG Release() override
  {
    const int left = --m_count;
    if (left == 0)
      delete this;
    return ULONG(left);
  }

private:
  ~TBenchInstance() = default;
  std::atomic<int> m_count{1};
};

}  // namespace

extern "C" __attribute__((visibility("default"))) void* TovraBenchPlixFactory(CFAllocatorRef, CFUUIDRef)
{
  return static_cast<IUnknown*>(new TBenchInstance);
}
