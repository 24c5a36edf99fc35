/*
 * Pins down the edge cases of text formatting and of number conversion.
 */
#include "platform/base/format.h"

#include <gtest/gtest.h>

#include "platform/base/numbers.h"
#include "platform/device/system_language.h"

namespace Mirel::Platform {
namespace {

TEST(FormatTest, FillsPlaceholdersAndLeavesStrayBracesAlone) {
    // An argument that itself contains {0} is inserted as it is and not filled again.
    EXPECT_EQ(Format("{1} {0} {1}", 0.99, "a{0}"), "a{0} 0.99 a{0}");
    EXPECT_EQ(Format("{0} {1} {2}", true, SystemLanguage::Thai, SystemLanguage{99}), "True Thai 99");
    EXPECT_EQ(Format("{{0}} {7} {x} {} {", 1), "{0} {7} {x} {} {");
}

TEST(NumbersTest, ConvertsAnyFloatToAnInteger) {
    EXPECT_EQ(ToInteger<int>(-2.9), -2);
    EXPECT_EQ(ToInteger<int>(NAN), 0);
    EXPECT_EQ(ToInteger<int>(-INFINITY), INT32_MIN);
    EXPECT_EQ(ToInteger<uint64_t>(-0.5), 0u);
    // 2^64 is one more than the type can hold, so the result stops at the maximum.
    EXPECT_EQ(ToInteger<uint64_t>(0x1p64), UINT64_MAX);
    EXPECT_EQ(DivideOr(1, 0, 7), 7);
}

}  // namespace
}  // namespace Mirel::Platform
