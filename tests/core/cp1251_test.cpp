#include "core/cp1251.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/system_cp1251.h"

using namespace lumerata;

TEST(Cp1251, AgreesWithTheSystemOnEveryDefinedByte) {
    int compared = 0;
    for (int code = 0; code < 256; ++code) {
        const auto expected = testsupport::SystemCp1251ToUtf8(static_cast<unsigned char>(code));
        if (!expected) {
            EXPECT_EQ(code, testsupport::kSystemUndefinedByte)
                << "the system leaves no other byte undefined";
            continue;
        }
        ++compared;
        EXPECT_EQ(cp1251::ToUtf8(std::string(1, static_cast<char>(code))), *expected)
            << "byte " << code;
    }
    EXPECT_EQ(compared, testsupport::kSystemUndefinedByte < 0 ? 256 : 255);
}

TEST(Cp1251, EveryByteSurvivesARoundTrip) {
    std::string all;
    for (int code = 0; code < 256; ++code) {
        all += static_cast<char>(code);
    }
    EXPECT_EQ(cp1251::FromUtf8(cp1251::ToUtf8(all)), all);
    EXPECT_EQ(cp1251::ToUnicode(0x98), u'\u0098');
}

TEST(Cp1251, EncodingNamesTheFirstCharacterWithoutAByte) {
    EXPECT_EQ(cp1251::FromUtf8("параметр"), "\xEF\xE0\xF0\xE0\xEC\xE5\xF2\xF0");
    cp1251::EncodeError error{};
    EXPECT_FALSE(cp1251::FromUtf8("ab≈c", &error));
    EXPECT_EQ(error.offset, 2u);
    EXPECT_FALSE(cp1251::FromUtf8("a\xC3", &error));  // cut inside a character
    EXPECT_EQ(error.offset, 1u);
}

TEST(Cp1251, IllFormedUtf8HasNoBytes) {
    cp1251::EncodeError error{};
    for (const char* text : {"a\xC1\x81z", "a\xED\xA0\x80z", "a\xF4\x90\x80\x80z"}) {
        EXPECT_FALSE(cp1251::FromUtf8(text, &error)) << text;
        EXPECT_EQ(error.offset, 1u) << text;
    }
}
