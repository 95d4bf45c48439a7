// SPDX-License-Identifier: GPL-3.0-or-later
// The grades at their limits: below 1.5 dB excellent, then up to and including 2.5, 4 and
// 5.5 dB good, fair and poor, above that very poor; a date without a line has none. The grade
// is that of the figure shown, rounded to 0.1 dB: 1.4507 dB is shown as 1.5 and is good.

#include "run/passes/calendar_grade.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace velmorant {
namespace {

TEST(CalendarGrade, LimitsBelongToTheGradesAsWritten) {
    const struct {
        std::optional<float> Db;
        const char* Grade;
    } cases[] = {
        {-0.2f, "excellent"},   {1.44f, "excellent"}, {1.4507f, "good"},  {1.5f, "good"},
        {2.5f, "good"},         {2.549f, "good"},     {2.5507f, "fair"},  {4.0f, "fair"},
        {4.049f, "fair"},       {4.0507f, "poor"},    {5.5f, "poor"},     {5.549f, "poor"},
        {5.5507f, "very poor"}, {30.0f, "very poor"}, {std::nullopt, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GradeName(GradeOf(c.Db)), c.Grade) << c.Db.value_or(-99);
    }
}

}  // namespace
}  // namespace velmorant
