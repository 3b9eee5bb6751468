#include "tools/week_texts/help_block.h"

#include <array>

#include "core/timeline.h"
#include "tools/week_tables/calendar.h"

namespace weektexts {

namespace {

const char* LeadIn(Tier tier, int weekFirstDay) {
    switch (tier) {
        case Tier::Emergency:
            return "Звоните 103 или 112, если:";
        case Tier::Admission:
            return weekFirstDay < weektables::kLiveBirthCriteriaFromDay
                       ? "Сразу, в любое время суток, поезжайте в приёмное отделение больницы с "
                         "гинекологическим отделением или вызовите 103, если:"
                       : "Сразу, в любое время суток, поезжайте в приёмное отделение роддома или "
                         "вызовите 103, если:";
        case Tier::SameDay:
            return "В тот же день обратитесь к врачу, не дожидаясь планового приёма, если:";
        case Tier::NextVisit:
            return "Расскажите врачу женской консультации на ближайшем приёме, а если он не скоро, "
                   "позвоните раньше, если:";
    }
    return "";
}

// Women are asked to come whenever they are unsure, however often (NHS maternity units).
constexpr const char* kWhenInDoubt =
    "Если сомневаетесь, обратитесь за помощью: лучше лишний раз убедиться, что всё в порядке, "
    "чем ждать.";

// The block's figures (blood pressure, 38 °C, 72 hours, a day without fluids) need their sources
// on screen. Each of these stands behind a row that applies from 3+0 without end, so the line is
// true of every week that has a block (the project table's test holds it to that).
constexpr const char* kBlockSources =
    "Источники этого раздела: Национальная служба здравоохранения Великобритании (NHS); "
    "Национальный институт здравоохранения и совершенствования медицинской помощи "
    "Великобритании (NICE); Королевская коллегия акушеров-гинекологов Великобритании (RCOG); "
    "британский фонд Tommy's (исследования беременности); Агентство здравоохранения Англии "
    "(Public Health England, 2019).";

constexpr std::array kTiers{Tier::Emergency, Tier::Admission, Tier::SameDay, Tier::NextVisit};

}  // namespace

std::vector<std::string> HelpBlockLines(const std::vector<WarningSign>& signs, int week) {
    const int firstDay = lumerata::timeline::FirstDayOfWeek(week);
    const int lastDay = lumerata::timeline::LastDayOfWeek(week);
    std::vector<std::string> lines;
    for (const Tier tier : kTiers) {
        std::vector<const WarningSign*> items;
        for (const WarningSign& sign : signs) {
            if (sign.tier == tier && AppliesOnAnyDay(sign, firstDay, lastDay)) {
                items.push_back(&sign);
            }
        }
        if (items.empty()) {
            continue;
        }
        lines.emplace_back();
        lines.emplace_back(LeadIn(tier, firstDay));
        for (std::size_t i = 0; i < items.size(); ++i) {
            lines.push_back("— " + items[i]->wording + (i + 1 < items.size() ? ";" : "."));
        }
    }
    if (lines.empty()) {
        return lines;
    }
    lines.insert(lines.begin(), {kHelpHeading, std::string(), kWhenInDoubt});
    lines.emplace_back();
    lines.emplace_back(kBlockSources);
    return lines;
}

}  // namespace weektexts
