// What the plug-in's framework holds while any of its instances runs, held for the whole test
// program: the built-in images (served until the image server's last release) and the element-name
// table that the widgets' addresses are resolved with.
#include "imagelibrary/CImageServer.h"
#include "memAPI2/elementLUT/NS_LookupUtility.h"

#include <gtest/gtest.h>

namespace {

class WidgetEnvironment : public ::testing::Environment {
public:
  void SetUp() override
  {
    m_images = CImageServer::Instance();
    NS_LookupUtility::AddRef();
  }
  void TearDown() override
  {
    NS_LookupUtility::Release();
    if (m_images)
      m_images->release();
  }

private:
  CImageServer* m_images = nullptr;
};

[[maybe_unused]] ::testing::Environment* const s_environment =
    ::testing::AddGlobalTestEnvironment(new WidgetEnvironment);

}  // namespace
