#pragma once

#include <boost/describe/enum.hpp>

namespace Mirel::Platform {

/// The languages that a device can report. Both the names and the numbers may be found in stored preferences.
enum class SystemLanguage {
    Chinese = 6,
    Dutch = 9,
    English = 10,
    Faroese = 12,
    French = 14,
    German = 15,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Portuguese = 28,
    Russian = 30,
    Spanish = 34,
    Thai = 36,
    Turkish = 37,
    Vietnamese = 39,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 43,
};
BOOST_DESCRIBE_ENUM(SystemLanguage, Chinese, Dutch, English, Faroese, French, German, Indonesian, Italian, Japanese,
                    Korean, Portuguese, Russian, Spanish, Thai, Turkish, Vietnamese, ChineseSimplified,
                    ChineseTraditional, Unknown)

}  // namespace Mirel::Platform
