// The name of the device model, as the editor shows it in its titles and its about box, and the
// built-in picture of its icon.
#pragma once

constexpr const char* kModelName = "Tovra4000";

// The editor's icon: in the about box and on the title bar of every workspace window.
constexpr const char* kModelIcon = "tovra4000_32_256.png";
