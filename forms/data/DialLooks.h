// The picture a dial shows while it is disabled, by the dial's look (the first picture of its image
// list): one knob face of the look's cell size. A form's own disabledState property wins.
#pragma once

namespace NS_DialLooks {

struct TDisabledLook {
  const char* look;
  const char* disabled;
};

extern const TDisabledLook kDisabledLooks[];
extern const int kDisabledLookCount;

}  // namespace NS_DialLooks
