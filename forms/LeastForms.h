// The least forms of editor windows whose own forms are not built yet: they carry what the window
// registry, its helper windows and its openers use of them, and nothing more. A least form is marked
// by kLeastForm; the registry opens none of them unless the switch below is on (tests turn it on),
// so the editor itself opens nothing for their identifiers until the real form takes their place.
#pragma once

namespace NS_LeastForms {

// Whether the registry may create least forms (off unless a test turns it on).
bool openable();
void setOpenable(bool on);

// True for a window class that is (or derives from) a least form.
template <class T>
constexpr bool isLeastForm()
{
  return requires { T::kLeastForm; };
}

}  // namespace NS_LeastForms
