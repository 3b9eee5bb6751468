#pragma once

#include <filesystem>
#include <string_view>

namespace lumerata {

// Makes path hold content. Where it is safe, a new file is written beside path, flushed to disk
// and renamed over it, so that path holds either its old or its new content, whatever happens; a
// symbolic link at path has its target replaced. Where a new file cannot be created beside it, or
// renaming would change more than the content (a file of another owner, a file with further hard
// links), the file is rewritten in place, as a plain write does; so is the target of a dangling
// symbolic link. Fails, leaving everything as it was, when path is a folder, something other than
// a regular file, or a file the user may not write.
// Temporary files that an interrupted save left long ago are removed after a successful one.
bool ReplaceFileContent(const std::filesystem::path& path, std::string_view content);

}  // namespace lumerata
