// One role of the window manager as the device server reaches it: the role installed for every
// server of the process, else its null object, which opens, asks and records nothing.
#pragma once

namespace NS_EditorWindows {

template <class Role, class None>
class TInstalledRole {
public:
  // Puts the role in place; null withdraws it.
  static void install(Role* role) { slot() = role; }
  // The installed role, else the null object.
  static Role& get()
  {
    static None none;
    Role* role = slot();
    return role ? *role : none;
  }

private:
  static Role*& slot()
  {
    static Role* role = nullptr;
    return role;
  }
};

}  // namespace NS_EditorWindows
