#pragma once

#include <cstddef>

// The most the read tests let ReadWholeFile read: more than any file they write.
inline constexpr std::size_t kTestReadLimit = 1024;
