// Writes that a crash cannot leave half done: a journal's bytes flushed to the disk before the
// step they announce, and a folder's entries (a name given, a file removed) flushed with them.
#pragma once

#include <filesystem>
#include <string_view>

namespace tx::core {

// Writes the whole of `text` at the file's position, then flushes the file; false when any of
// it failed.
bool WriteAllAndSync(int fd, std::string_view text);

// Flushes the names of `folder`; false when the folder could not be opened or flushed.
bool SyncFolder(const std::filesystem::path& folder);

} // namespace tx::core
