#pragma once

#include <string>
#include <string_view>

namespace lumerata::config {

// Writes content to a new file beside path, flushes it to disk and renames it over path, so that
// path holds either its old or its new content, whatever happens. A symbolic link at path has
// its target replaced. Fails, leaving everything as it was, when path is a folder, something
// other than a regular file, or a file the user may not write.
// Leftover temporary files of an earlier, interrupted save are removed after a successful one.
bool ReplaceFileAtomically(const std::string& path, std::string_view content);

}  // namespace lumerata::config
