// SPDX-License-Identifier: GPL-3.0-or-later
#include <functional>

#include <gtest/gtest.h>

#include "tests/ui/window_fixture.h"
#include "ui/model/main_window/main_window_model.h"
#include "ui/model/planning/date_rules.h"

namespace velmorant {
namespace {

// The window starts on 10 March 2016 (the fake clock's date).
class DateFields : public testing_support::WindowTest {
  protected:
    void SetUp() override { window.Form_Load(); }

    void Choose(std::string_view list, int index) {
        ASSERT_TRUE(window.ChooseItem(list, index).Ok);
    }
    void Type(std::string_view box, std::string_view text) {
        ASSERT_TRUE(window.TypeText(box, text).Ok);
    }

    void ExpectStart(int monthIndex, int dayIndex, const char* year) {
        EXPECT_EQ(window.cboMonthStart.SelectedIndex, monthIndex);
        EXPECT_EQ(window.cboDayStart.SelectedIndex, dayIndex);
        EXPECT_EQ(window.txtYearStart.Text, year);
    }
    void ExpectEnd(int monthIndex, int dayIndex, const char* year) {
        EXPECT_EQ(window.cboMonthEnd.SelectedIndex, monthIndex);
        EXPECT_EQ(window.cboDayEnd.SelectedIndex, dayIndex);
        EXPECT_EQ(window.txtYearEnd.Text, year);
    }
};

TEST_F(DateFields, StartAtToday) {
    ExpectStart(2, 9, "2016");
    ExpectEnd(2, 9, "2016");
    EXPECT_EQ(window.cboDayStart.Text, "10");
    EXPECT_EQ(window.cboMonthEnd.Text, "Mar");
    EXPECT_EQ(window.StartDate, DaysSince1970(2016, 3, 10));
    EXPECT_EQ(window.EndDate, window.StartDate);
}

TEST_F(DateFields, RestartSetsTodayAgain) {
    Choose("cboMonthStart", 7);
    Type("txtYearEnd", "2030");
    clock.today = {2024, 2, 29};
    window.cmdRESTART_Click();
    ExpectStart(1, 28, "2024");
    ExpectEnd(1, 28, "2024");
}

TEST_F(DateFields, ADayIsCutBackToItsMonth) {
    Choose("cboMonthStart", 3);  // April
    Choose("cboDayStart", 30);   // 31
    ExpectStart(3, 29, "2016");

    Choose("cboMonthStart", 1);  // February 2016
    Choose("cboDayStart", 30);
    EXPECT_EQ(window.cboDayStart.SelectedIndex, 28);
    Type("txtYearStart", "2015");
    Choose("cboDayStart", 30);
    EXPECT_EQ(window.cboDayStart.SelectedIndex, 27);
    EXPECT_EQ(window.cboDayStart.Text, "28");
}

TEST_F(DateFields, AStartAfterTheEndIsCopiedIntoTheEnd) {
    Choose("cboMonthStart", 4);  // 10 May 2016
    ExpectEnd(4, 9, "2016");
    EXPECT_EQ(window.EndDate, DaysSince1970(2016, 5, 10));
}

TEST_F(DateFields, AnEndBeforeTheStartMovesTheEndYearOn) {
    Choose("cboDayEnd", 4);  // 5 March 2016, before 10 March 2016
    ExpectEnd(2, 4, "2017");
    ExpectStart(2, 9, "2016");
}

TEST_F(DateFields, ClickingTheStartYearCopiesTheStartIntoTheEnd) {
    Type("txtYearEnd", "2020");
    Choose("cboMonthEnd", 6);
    ExpectEnd(6, 9, "2020");
    ASSERT_TRUE(window.Click("txtYearStart").Ok);
    ExpectEnd(2, 9, "2016");
}

TEST_F(DateFields, YearTextsAreRewrittenAsNumbers) {
    Type("txtYearStart", "2016abc");
    Choose("cboMonthStart", 2);
    EXPECT_EQ(window.txtYearStart.Text, "2016");
    Type("txtYearStart", "");
    Choose("cboMonthStart", 2);
    EXPECT_EQ(window.txtYearStart.Text, "0");
    Type("txtYearStart", "2016.5");  // halves go to the even year
    Choose("cboMonthStart", 2);
    EXPECT_EQ(window.txtYearStart.Text, "2016");
}

TEST_F(DateFields, WithNoEndDayChosenTheCheckTakesDayOne) {
    Type("txtYearEnd", "2017");
    Type("cboDayEnd", "");
    ASSERT_EQ(window.cboDayEnd.SelectedIndex, -1);
    Choose("cboMonthEnd", 2);
    EXPECT_EQ(window.cboDayEnd.SelectedIndex, 0);
    EXPECT_EQ(window.cboDayEnd.Text, " 1");
}

TEST_F(DateFields, AYearBeyondSixteenBitsLeavesTheDatesAsTheyAre) {
    Type("txtYearStart", "40000");
    Choose("cboMonthStart", 5);
    ASSERT_TRUE(window.Click("txtYearStart").Ok);
    ASSERT_TRUE(window.Click("txtYearEnd").Ok);
    EXPECT_EQ(window.txtYearStart.Text, "40000");
    ExpectEnd(2, 9, "2016");

    // A start year that can be read repairs an unreadable end year by the start-year click.
    Type("txtYearStart", "2016");
    Type("txtYearEnd", "99999");
    Choose("cboDayEnd", 20);
    EXPECT_EQ(window.txtYearEnd.Text, "99999");
    ASSERT_TRUE(window.Click("txtYearStart").Ok);
    ExpectEnd(5, 9, "2016");
}

// A date the checks move, or a typed day or month that names no item, is said in the status
// line, naming the field and what was done; a choice that moves nothing says nothing.
TEST_F(DateFields, AMovedOrRefusedDateSaysSoInTheStatusLine) {
    const struct {
        const char* Name;
        std::function<void()> Action;
        const char* Status;
    } cases[] = {
        {"start after the end", [this] { Choose("cboMonthStart", 4); },
         "The start date came after the end date: the end date is now MAY 10, 2016."},
        {"end before the start", [this] { Choose("cboDayEnd", 4); },
         "The end date came before the start date: the end date is now MAR 5, 2017."},
        {"end year typed before the start, then RUN",
         [this] {
             Type("txtYearEnd", "2015");
             window.cmdRUN_Click();
         },
         "The end date came before the start date: the end date is now MAR 10, 2016."},
        {"day past the month's end",
         [this] {
             Choose("cboDayEnd", 30);
             Choose("cboMonthEnd", 3);
         },
         "End day 31 is past the end of the month: the end day is now 30."},
        {"typed day that does not exist", [this] { window.EnterText("cboDayStart", "32"); },
         "Start day \"32\" names no day: it stays 10."},
        {"typed month that does not exist", [this] { window.EnterText("cboMonthEnd", "Mrz"); },
         "End month \"Mrz\" names no month: it stays Mar."},
        {"an end after the start", [this] { Choose("cboDayEnd", 20); }, ""},
    };
    for (const auto& c : cases) {
        window.cmdRESTART_Click();
        c.Action();
        EXPECT_EQ(window.txtDateCalc.Text, c.Status) << c.Name;
        EXPECT_EQ(window.txtDateCalc.Visible, *c.Status != '\0') << c.Name;
    }
}

}  // namespace
}  // namespace velmorant
