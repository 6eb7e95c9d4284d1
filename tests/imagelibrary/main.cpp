// The image library's tests. The built-in images must be served from the moment the library is
// loaded, before any image server exists: that is noted here before any test runs.
#include "imagelibrary/TMimeSourceFactory.h"

#include <gtest/gtest.h>

bool g_servedAtLoad = false;

int main(int argc, char** argv)
{
  ::testing::InitGoogleTest(&argc, argv);
  g_servedAtLoad = !TMimeSourceFactory::defaultFactory()->data("About.png").isNull();
  return RUN_ALL_TESTS();
}
