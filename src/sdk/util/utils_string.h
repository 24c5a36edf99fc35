#pragma once

#include <map>
#include <string>
#include <string_view>

namespace MirelSDK {

/// Readers of URL queries. Neither decodes percent-escapes, and of two equal keys the later counts.
class UtilsString {
public:
    using Parameters = std::map<std::string, std::string>;

    /// The query of an absolute URL; "c=2=3" gives c the value "2". False, and no parameters, for any other text.
    static bool ParseUrlParameters(std::string_view url, Parameters& parameters);

    /// What follows the first '?', or all of `s` when it has none; "c=2=3" gives c the empty value.
    static Parameters ParseQueryString(std::string_view s);
};

}  // namespace MirelSDK
