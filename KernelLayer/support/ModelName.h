// The name of the device model, as the editor shows it in its titles and its about box.
#pragma once

constexpr const char* kModelName = "Tovra4000";
