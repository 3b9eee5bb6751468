#pragma once

#include <optional>
#include <string>

// Code page 1251 as the system converts it, to check the program's own table against.
namespace testsupport {

// The byte the system leaves undefined, or -1 where it defines every byte.
extern const int kSystemUndefinedByte;

// What the system makes of one byte, in UTF-8, or nothing where it defines no character.
std::optional<std::string> SystemCp1251ToUtf8(unsigned char byte);

}  // namespace testsupport
