#pragma once

#include <string>

namespace ornell {

// The well-known folders. Each answer ends in "/"; an empty answer means the folder could
// not be found or made.

// The folder of the running executable.
std::string ExecutableFolder();

// A private folder for this user's scratch files: "ornell-<uid>" under $TMPDIR (or /tmp),
// mode 0700, owned by the user. When that name is taken by something we cannot trust (a
// link, another user's folder, a folder others can enter), a fresh unpredictable folder is
// made instead. The answer is fixed for the life of the process.
std::string TemporaryFolder();
// The private folder TemporaryFolder() would choose under `base`, made on each call.
std::string MakePrivateFolderUnder(const std::string& base);

// A fresh name for a scratch file: TemporaryFolder() + time stamp + tick count + ".qvltemp".
// The file is not created.
std::string TemporaryFileName();

// The per-user configuration folder, "$XDG_CONFIG_HOME/QuorvelOrnellPhoto/" (by default
// under ~/.config). It is only read, so it is never created.
std::string UserConfigFolder();

// The per-user data folder, "$XDG_DATA_HOME/QuorvelOrnellPhoto/" (by default under
// ~/.local/share), created with its parents when missing.
std::string UserDataFolder();

} // namespace ornell
