#pragma once

#include <string>

// What a save test's file holds before and what the test saves over it, with the CR LF the
// program writes. The old content is the longer, so that a save in place that keeps its tail shows.
inline const std::string kOldContent = "the old content\r\n";
inline const std::string kNewContent = "new content\r\n";
