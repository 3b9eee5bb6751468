// The week texts' generator: the table of warning signs, the help block it composes for each
// week, the month of the last check, and that no hand-written text routes on its own.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/cp1251.h"
#include "core/file_read.h"
#include "core/timeline.h"
#include "core/week_content.h"
#include "tests/support/routing_words.h"
#include "tests/support/temp_dir.h"
#include "tools/week_tables/calendar.h"
#include "tools/week_texts/checked_months.h"
#include "tools/week_texts/help_block.h"
#include "tools/week_texts/warning_signs.h"
#include "tools/week_texts/week_text.h"

namespace fs = std::filesystem;
using namespace weektexts;
using testsupport::RoutingFindings;

namespace {

const fs::path kSignsTable = LUMERATA_WARNING_SIGNS;
const fs::path kSourcesList = LUMERATA_SOURCES_LIST;
const fs::path kTextSources = LUMERATA_WEEK_TEXTS;
const fs::path kBuiltTexts = LUMERATA_BUILT_TEXTS;
constexpr int kWeeks = lumerata::timeline::kLastContentWeek;
constexpr std::string_view kHeader = "id\tfrom\tto\ttier\tsource\twording\n";

// A built text as the program shows it, back in UTF-8 with LF line ends.
std::string BuiltText(const std::string& name) {
    std::string text = lumerata::cp1251::ToUtf8(TempDir::read(kBuiltTexts / name));
    std::erase(text, '\r');
    return text;
}

std::size_t Occurrences(std::string_view text, std::string_view part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

std::vector<WarningSign> ProjectSigns() {
    const auto table = ParseWarningSigns(TempDir::read(kSignsTable));
    EXPECT_TRUE(table.errors.empty());
    return table.signs;
}

std::vector<std::string> WeekTextNames() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(kTextSources)) {
        if (entry.path().extension() == ".txt") {
            names.push_back(entry.path().filename().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

TEST(WarningSigns, TheTableReadsWithoutErrorAndNamesSourcesListedInSourcesMd) {
    const auto table = ParseWarningSigns(TempDir::read(kSignsTable));
    for (const auto& error : table.errors) {
        ADD_FAILURE() << kSignsTable.string() << ":" << error.line << ": " << error.reason;
    }
    ASSERT_FALSE(table.signs.empty());
    const std::string sources = TempDir::read(kSourcesList);
    for (const auto& sign : table.signs) {
        EXPECT_TRUE(sources.find("`" + sign.source + "`") != std::string::npos)
            << sign.id << ": source key " << sign.source << " is not in data/SOURCES.md";
    }
}

TEST(WarningSigns, MalformedRowsAreErrorsOnTheirLine) {
    struct Case {
        std::string rows;
        int line;
        std::string_view reason;
    };
    const Case cases[] = {
        {"a\t4+7\t-\temergency\tsrc\tболит\n", 2, "from \"4+7\""},
        {"a\t4+0\t12+9\temergency\tsrc\tболит\n", 2, "to \"12+9\""},
        {"a\t13+0\t12+6\temergency\tsrc\tболит\n", 2, "ends before it begins"},
        {"a\t4+0\t-\turgent\tsrc\tболит\n", 2, "unknown tier \"urgent\""},
        {"a\t4+0\t-\temergency\tболит\n", 2, "expected 6"},
        {"a\t4+0\t-\temergency\tsrc\tболит\na\t5+0\t-\tsame_day\tsrc\tкашель\n", 3, "twice"},
        {"a\t4+0\t-\temergency\tsrc\tболит; кашель\n", 2, "\";\""},
        {"a\t4+0\t-\temergency\tsrc\tболит.\n", 2, "punctuation"},
        {"a\t4+0\t-\temergency\tsrc\t\n", 2, "empty wording"},
        {"\n\nA-b\t4+0\t-\temergency\tsrc\tболит\n", 4, "id \"A-b\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        const auto table = ParseWarningSigns(std::string(kHeader) + c.rows);
        ASSERT_EQ(table.errors.size(), 1u);
        EXPECT_EQ(table.errors[0].line, c.line);
        EXPECT_NE(table.errors[0].reason.find(c.reason), std::string::npos)
            << table.errors[0].reason;
    }
    const auto headless = ParseWarningSigns("a\t4+0\t-\temergency\tsrc\tболит\n");
    ASSERT_EQ(headless.errors.size(), 1u);
    EXPECT_EQ(headless.errors[0].line, 1);
}

TEST(WarningSigns, WeeksAndDaysReadBackAsTheCalendarWritesThem) {
    for (int day = 0; day <= lumerata::timeline::LastDayOfWeek(kWeeks); ++day) {
        EXPECT_EQ(DayOfWeeksAndDays(weektables::WeeksAndDays(day)), day);
    }
    for (const std::string_view bad : {"12", "12+", "+3", "12+7", "-1+0", "a+b", "12+3x", ""}) {
        EXPECT_FALSE(DayOfWeeksAndDays(bad)) << bad;
    }
}

// The rule of the whole table: a sign stands in every week whose days its window touches, once,
// and in no other week. Read from the built texts, as the program shows them.
TEST(HelpBlock, EachSignStandsOnceInExactlyTheWeeksItsWindowTouches) {
    const auto signs = ProjectSigns();
    std::vector<std::string> texts(kWeeks + 1);
    for (int week = 1; week <= kWeeks; ++week) {
        texts[week] = BuiltText(lumerata::WeekFilePaths({}, week).mother.filename().string());
    }
    const int lastShownDay = lumerata::timeline::LastDayOfWeek(kWeeks);
    for (const WarningSign& sign : signs) {
        std::set<int> weeks;
        for (int day = sign.firstDay;
             day <= std::min(sign.lastDay.value_or(lastShownDay), lastShownDay); ++day) {
            weeks.insert(lumerata::timeline::WeekOfDay(day));
        }
        for (int week = 1; week <= kWeeks; ++week) {
            EXPECT_EQ(Occurrences(texts[week], "— " + sign.wording), weeks.count(week))
                << sign.id << " in week " << week;
        }
    }
    // The heading as a line of its own: the prose may point to it by name.
    const std::string headingLine = std::string("\n").append(kHelpHeading).append("\n");
    for (int week = 1; week <= kWeeks; ++week) {
        const bool any = std::any_of(signs.begin(), signs.end(), [&](const WarningSign& s) {
            return AppliesOnAnyDay(s, lumerata::timeline::FirstDayOfWeek(week),
                                   lumerata::timeline::LastDayOfWeek(week));
        });
        EXPECT_EQ(Occurrences(texts[week], headingLine), any ? 1u : 0u) << "week " << week;
    }
}

TEST(HelpBlock, ItsSourcesLineNamesOnlySourcesOfRowsInEveryBlock) {
    // The keys behind the line's NHS, NICE, RCOG, Tommy's and Public Health England: a row of
    // each must stand in every week that has a block, or the line names a source it does not use.
    const std::string_view keys[] = {"fever", "nice_ng133", "early_bleeding_pain", "breathlessness",
                                     "infections"};
    const auto signs = ProjectSigns();
    for (int week = 1; week <= kWeeks; ++week) {
        const auto block = HelpBlockLines(signs, week);
        if (block.empty()) {
            continue;
        }
        EXPECT_TRUE(block.back().starts_with("Источники этого раздела: ")) << "week " << week;
        const int firstDay = lumerata::timeline::FirstDayOfWeek(week);
        const int lastDay = lumerata::timeline::LastDayOfWeek(week);
        for (const std::string_view key : keys) {
            EXPECT_TRUE(std::any_of(signs.begin(), signs.end(),
                                    [&](const WarningSign& s) {
                                        return s.source == key &&
                                               AppliesOnAnyDay(s, firstDay, lastDay);
                                    }))
                << key << " in week " << week;
        }
    }
}

TEST(HelpBlock, ListsTiersMostUrgentFirstAndSendsToTheRightAdmissionRoom) {
    const auto table = ParseWarningSigns(std::string(kHeader) +
                                         "late\t22+6\t-\tnext_visit\tsrc\tпоздний признак\n"
                                         "day\t0+0\t-\tsame_day\tsrc\tдневной признак\n"
                                         "room\t0+0\t-\tadmission\tsrc\tпризнак для приёмного\n"
                                         "call\t0+0\t-\temergency\tsrc\tсрочный признак\n");
    ASSERT_TRUE(table.errors.empty());
    struct Case {
        int week;
        std::vector<std::string_view> inOrder;
        std::string_view room;
    };
    const Case cases[] = {
        // Week 23 is 22+0 to 22+6: the day 22+6 brings the late sign in, and from 22+0 the
        // maternity hospital takes over from gynaecology.
        {22,
         {"Звоните 103 или 112", "— срочный признак.", "больницы с гинекологическим",
          "— признак для приёмного.", "В тот же день", "— дневной признак."},
         "больницы с гинекологическим отделением"},
        {23,
         {"Звоните 103 или 112", "приёмное отделение роддома", "— признак для приёмного.",
          "— дневной признак.", "на ближайшем приёме", "— поздний признак."},
         "приёмное отделение роддома"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.week);
        std::string block;
        for (const std::string& line : HelpBlockLines(table.signs, c.week)) {
            block += line + '\n';
        }
        EXPECT_TRUE(block.starts_with(kHelpHeading));
        std::size_t at = 0;
        for (const std::string_view part : c.inOrder) {
            at = block.find(part, at);
            ASSERT_NE(at, std::string::npos) << part << " in order in\n" << block;
        }
        EXPECT_NE(block.find(c.room), std::string::npos);
    }
    EXPECT_TRUE(HelpBlockLines({}, 12).empty());
}

TEST(WeekText, TheBlockGoesJustBeforeTheSourcesLineWhichGainsTheCheckedMonth) {
    const std::vector<std::string> block{"Когда нужна помощь", "", "— признак."};
    const auto composed =
        ComposeWeekText("Текст.\n\nИсточники: NHS.\n\n", block, CheckedPhrase({2026, 12}));
    EXPECT_FALSE(composed.errorLine);
    EXPECT_EQ(composed.text,
              "Текст.\n\nКогда нужна помощь\n\n— признак.\n\n"
              "Источники: NHS. Проверено в декабре 2026.\n");
    const auto plain = ComposeWeekText("Текст.\n\nИсточники: NHS.", {}, CheckedPhrase({2027, 5}));
    EXPECT_EQ(plain.text, "Текст.\n\nИсточники: NHS. Проверено в мае 2027.\n");
    const auto lost = ComposeWeekText("Источники: NHS.\n\nТекст.\n", block, "");
    ASSERT_TRUE(lost.errorLine);
    EXPECT_EQ(*lost.errorLine, 3);
}

TEST(CheckedMonths, EveryTextHasItsMonthAndTheBuiltSourcesLineShowsIt) {
    const auto table = ParseCheckedMonths(TempDir::read(kTextSources / "checked.tsv"));
    EXPECT_TRUE(table.errors.empty());
    for (const std::string& name : WeekTextNames()) {
        const auto row = table.byFile.find(name);
        ASSERT_NE(row, table.byFile.end()) << name;
        const std::string built = BuiltText(name);
        ASSERT_TRUE(built.ends_with('\n')) << name;
        const std::string_view text(built.data(), built.size() - 1);
        const std::string_view last = text.substr(text.rfind('\n') + 1);
        EXPECT_TRUE(last.starts_with(kSourcesPrefix)) << name;
        EXPECT_TRUE(last.ends_with(". " + CheckedPhrase(row->second))) << name;
    }
    for (const std::string_view bad :
         {"mom1.txt\t2026-13", "mom1.txt\t26-12", "mom1.txt", "mom1.txt\t2026-1x"}) {
        const auto parsed = ParseCheckedMonths("file\tchecked\n" + std::string(bad) + "\n");
        ASSERT_EQ(parsed.errors.size(), 1u) << bad;
        EXPECT_EQ(parsed.errors[0].line, 2);
    }
}

// The detector itself, on fixtures whose answer is known.
TEST(Routing, FindsRoutingButNotPlainProse) {
    struct Case {
        std::string_view text;
        bool routes;
    };
    const Case cases[] = {
        {"При обильном кровотечении звоните 103 или 112.", true},
        {"Наберите 112.", true},
        {"Сразу поезжайте в приёмное отделение роддома.", true},
        {"С зудом покажитесь врачу в течение суток.", true},
        {"Обратитесь к врачу в тот же день.", true},
        {"Вызовите скорую.", true},
        {"Немедленно к врачу.", true},
        {"Если шевеления ослабли, не дожидаясь утра, — в роддом.", true},
        {"Соберите сумку в роддом заранее.", false},
        {"Сразу после рождения малыша кладут вам на грудь.", false},
        {"На ближайшем приёме врач измерит давление.", false},
        {"Ребёнок весит около 1030 г, а приказ № 1130н уже не действует.", false},
        {"Бросить курить помогут на бесплатной линии 8-800-200-0-200.", false},
        {"Если роды не начнутся, их, скорее всего, предложат вызвать.", false},
        {"Куда обращаться — в разделе «Когда нужна помощь» ниже.", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(!RoutingFindings(c.text).empty(), c.routes) << c.text;
    }
}

// Where to go and how fast is said only in the composed block, never in the hand-written texts.
TEST(Routing, NoHandWrittenTextRoutesOnItsOwn) {
    for (const std::string& name : WeekTextNames()) {
        for (const std::string& finding : RoutingFindings(TempDir::read(kTextSources / name))) {
            ADD_FAILURE() << "data/text/" << name << ": " << finding;
        }
    }
}
