/*
 * Manages the one bundle reference a description holds, on replacement and at its end.
 */
#include "PlixPluginWrapper/PlugDescription.h"

TPlugDescription::~TPlugDescription()
{
  CFRelease(m_component);
}

void TPlugDescription::setComponent(CFBundleRef bundle)
{
  if (bundle == m_component)
    return;
  if (bundle)
    CFRetain(bundle);
  CFRelease(m_component);
  m_component = bundle;
}
