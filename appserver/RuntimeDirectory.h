// The per-user runtime directory the toolkit asks for when it starts (XDG_RUNTIME_DIR). A host
// started without a login session has none; the toolkit would then warn and make one of its own.
#pragma once

namespace NS_RuntimeDirectory {

// When XDG_RUNTIME_DIR is unset or empty: makes (or takes) a directory of this user's own below the
// temporary folder, readable and writable by the user alone, and names it in XDG_RUNTIME_DIR.
// Leaves the environment as it is when such a directory cannot be had. True when XDG_RUNTIME_DIR
// names a directory afterwards.
bool ensure();

}  // namespace NS_RuntimeDirectory
