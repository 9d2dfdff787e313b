/*
 * Runs parseDecimal over a table of texts. Decimal digits within int range, with leading zeros and
 * a sign, give a value. Blanks, other characters, hex, fractions, sign pairs other than "+-" and
 * numbers outside int give none.
 */
#include "shared/decimal.h"

#include <gtest/gtest.h>

#include <string>

namespace orvane {
namespace {

struct DecimalCase {
    std::string text;
    std::optional<int> value;
};

class ParseDecimal : public testing::TestWithParam<DecimalCase> {};

TEST_P(ParseDecimal, ReadsSignAndDigitsOnly) {
    // The text is quoted in the failure message so that leading or trailing blanks show.
    EXPECT_EQ(parseDecimal(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
}

// The smallest int is written as -2147483647 - 1 because 2147483648 alone is not an int literal;
// the last cases step one past each int limit.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseDecimal,
    testing::Values(DecimalCase{"10081", 10081}, DecimalCase{"000123", 123}, DecimalCase{"0", 0},
                    DecimalCase{"-7", -7}, DecimalCase{"+7", 7},
                    // One '+' is taken, and from_chars then reads a '-'.
                    DecimalCase{"+-7", -7}, DecimalCase{"++7", std::nullopt},
                    DecimalCase{"-+7", std::nullopt}, DecimalCase{"+", std::nullopt},
                    DecimalCase{"-", std::nullopt}, DecimalCase{"", std::nullopt},
                    // Blanks are the caller's to trim.
                    DecimalCase{" 7", std::nullopt}, DecimalCase{"7 ", std::nullopt},
                    DecimalCase{"+ 7", std::nullopt}, DecimalCase{"12a", std::nullopt},
                    DecimalCase{"abc", std::nullopt}, DecimalCase{"1.5", std::nullopt},
                    DecimalCase{"0x10", std::nullopt}, DecimalCase{"2147483647", 2147483647},
                    DecimalCase{"-2147483648", -2147483647 - 1},
                    DecimalCase{"2147483648", std::nullopt},
                    DecimalCase{"-2147483649", std::nullopt},
                    DecimalCase{"99999999999999999999", std::nullopt}));

}  // namespace
}  // namespace orvane
