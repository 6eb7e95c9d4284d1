// The code with which a synchronisation ends when the user cancels it, beside 0 for success.
#pragma once

// The user's cancel, the code a cancelled wait answers; it is never reported as a failure.
constexpr long kCancelCode = 1223;
