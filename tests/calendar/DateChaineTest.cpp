/*
 * Checks how date text turns into a date. AtoiC reads one number from a piece of text,
 * DecoupeDateChaine cuts the first eight characters into year, month and day, and DateFromChaine
 * must give the same date as CDateJulienne built from those three numbers. Malformed text is not
 * refused on the way, so the tables pin the numbers it turns into.
 */
#include "calendar/DateChaine.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

TEST(AtoiC, ReadsNumbersAsTheRuntimeDoes) {
    const struct {
        const char* note;
        // A std::string can hold a zero byte, but that row has to pass its length, 3, because
        // construction from a bare literal stops at the zero. Its literal is split because "\02"
        // would be read as one octal escape.
        std::string text;
        int expected;
    } rows[] = {
        {"plain number", "2005", 2005},
        {"leading zeros", "0220", 220},
        {"leading spaces", "  12", 12},
        {"every blank", " \t\n\v\f\r7", 7},
        {"plus sign", "+5", 5},
        {"minus sign", "-5", -5},
        {"digits stop at the first other character", "12ab", 12},
        {"hexadecimal is not read", "0x1A", 0},
        {"no digits", "ab", 0},
        {"empty text", "", 0},
        {"blanks only", "   ", 0},
        {"sign only", "-", 0},
        {"two signs", "+-3", 0},
        {"blank between sign and digits", "- 3", 0},
        {"blank inside the number", "1 2", 1},
        {"no-break space is not a blank",
         "\xA0"
         "5",
         0},
        {"zero byte ends the text",
         std::string("1\0"
                     "2",
                     3),
         1},
        {"highest int", "2147483647", INT_MAX},
        {"lowest int", "-2147483648", INT_MIN},
        {"one past the highest saturates", "2147483648", INT_MAX},
        {"one below the lowest saturates", "-2147483649", INT_MIN},
        {"twenty digits saturate", "99999999999999999999", INT_MAX},
        {"twenty digits negative saturate", "-99999999999999999999", INT_MIN},
        {"many leading zeros do not", "0000000000000000000000012", 12},
        {"minus zero", "-0", 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        EXPECT_EQ(AtoiC(row.text), row.expected);
    }
}

TEST(DateFromChaine, SplitsTheFirstEightCharacters) {
    const struct {
        const char* note;
        CString text;
        int y, m, d;
    } rows[] = {
        {"date string", "20050220", 2005, 2, 20},
        {"with a time of day", "20050220000000", 2005, 2, 20},
        {"with any tail", "20050220 and more", 2005, 2, 20},
        {"seven characters", "2005022", 2005, 2, 2},
        {"six characters", "200502", 2005, 2, 0},
        {"four characters", "2005", 2005, 0, 0},
        {"two characters", "20", 20, 0, 0},
        {"empty string", "", 0, 0, 0},
        {"letters", "abcdefgh", 0, 0, 0},
        {"signs inside the pieces", "2005-2-2", 2005, -2, -2},
        {"blanks inside the pieces", " 205 2 9", 205, 2, 9},
        {"digits stop at a letter", "20O50220", 20, 2, 20},
        {"zero byte inside",
         CString("2005\0"
                 "220",
                 8),
         2005, 0, 20},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        const PartiesDate parties = DecoupeDateChaine(row.text);
        EXPECT_EQ(parties.nAnnee, row.y);
        EXPECT_EQ(parties.nMois, row.m);
        EXPECT_EQ(parties.nJour, row.d);
        // The parts reach the constructor without a range check: "2005" gives month 0 and day 0,
        // which roll over there instead of failing.
        EXPECT_EQ(DateFromChaine(row.text), CDateJulienne(row.y, row.m, row.d));
    }
    // Empty text is no error: its parts 0, 0, 0 still give a day number, the one that decomposes
    // to 1 December of year -1.
    EXPECT_EQ(DateFromChaine("").m_nJourJulien, 1721029);
    EXPECT_EQ(DateFromChaine("20050220").m_nJourJulien, 2453422);
}
