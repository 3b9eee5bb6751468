#include <gtest/gtest.h>

#include <chrono>
#include <clocale>
#include <ctime>
#include <filesystem>

#include "config/config_file.h"
#include "tests/support/dates.h"
#include "tests/support/temp_dir.h"

using namespace lumerata;
using namespace lumerata::config;

namespace {

const std::string kMarch2009 =
    "\xEF\xE0\xF0\xE0\xEC\xE5\xF2\xF0 LASTMDAY \r\nLASTMDAY:01/03/2009\r\n";

// Locales and how each writes 1 March 2009 itself.
struct LocaleRow {
    const char* name;
    const char* march2009;
};
#ifdef _WIN32
constexpr LocaleRow kLocales[] = {{"C", "03/01/09"},
                                  {"Russian_Russia.1251", "01.03.2009"},
                                  {"English_United States.1252", "3/1/2009"}};
#else
constexpr LocaleRow kLocales[] = {
    {"C", "03/01/09"}, {"ru_RU.UTF-8", "01.03.2009"}, {"en_US.UTF-8", "03/01/2009"}};
#endif

std::string LocalDateText(const CalendarDate& date) {
    std::tm day{};
    day.tm_year = date.year - 1900;
    day.tm_mon = date.month - 1;
    day.tm_mday = date.day;
    char text[64] = {};
    std::strftime(text, sizeof text, "%x", &day);
    return text;
}

}  // namespace

TEST(SaveConfig, WritesExactly41BytesWhateverTheLocaleSays) {
    for (const auto& [locale, march2009] : kLocales) {
        ASSERT_NE(std::setlocale(LC_ALL, locale), nullptr) << locale << " is not installed";
        // The locale's own date order and separator really are in force.
        ASSERT_EQ(LocalDateText({2009, 3, 1}), march2009);
        TempDir dir;
        ASSERT_TRUE(SaveConfig(dir.folder(), Midnight(2009, 3, 1) + std::chrono::hours{16} +
                                                 std::chrono::minutes{48}));
        EXPECT_EQ(TempDir::read(dir.path("prog.conf")), kMarch2009) << locale;
    }
    std::setlocale(LC_ALL, "C");
}

TEST(SaveConfig, RoundTripsAndPadsSmallYears) {
    TempDir dir;
    for (const DateTime day : {Midnight(2009, 3, 1), Midnight(800, 12, 31), Midnight(1, 1, 1)}) {
        ASSERT_TRUE(SaveConfig(dir.folder(), day));
        EXPECT_EQ(LoadConfig(dir.folder(), kTestYear).lastPeriodStart, day);
    }
    EXPECT_NE(TempDir::read(dir.path("prog.conf")).find("LASTMDAY:01/01/0001\r\n"),
              std::string::npos);
    EXPECT_EQ(Entries(dir.folder()), std::vector<std::string>{"prog.conf"});
}
