/*
 * Splits URL queries into a map, at '&' and then at '='. Both readers share `ReadQuery` and differ
 * in what comes before it: one demands a URL that parses, the other just cuts at the first '?'.
 */
#include "sdk/util/utils_string.h"

#include <boost/url/encode.hpp>
#include <boost/url/grammar/lut_chars.hpp>
#include <boost/url/parse.hpp>
#include <boost/url/rfc/pchars.hpp>

#include "platform/base/text.h"
#include "sdk/core/prelude.h"

namespace MirelSDK {

namespace {

UtilsString::Parameters ReadQuery(std::string_view query, size_t mostPieces) {
    UtilsString::Parameters parameters;
    for (const std::string_view part : Split(query, '&')) {
        const auto pieces = Split(part, '=');
        // "c=2=3" makes three pieces: with no limit c gets "2", with a limit of 2 it gets the
        // empty value. A key without '=' is kept, with an empty value.
        parameters[std::string(pieces[0])] = pieces.size() >= 2 && pieces.size() <= mostPieces ? pieces[1] : "";
    }
    return parameters;
}

}  // namespace

bool UtilsString::ParseUrlParameters(std::string_view url, Parameters& parameters) {
    // Links in the wild carry blanks and letters beyond ASCII, which the strict parser takes only when escaped.
    constexpr auto LeftAlone = boost::urls::pchars + boost::urls::grammar::lut_chars("/?#[]");
    // '%' is not among the characters left alone, so "%20" becomes "%2520" here and is turned back
    // after parsing. A blank becomes "%20" and stays that way in the result.
    const std::string escaped = boost::urls::encode(Trim(url), LeftAlone);
    const auto parsed = boost::urls::parse_uri(escaped);
    // Cleared before the check, so that a failed parse leaves no parameters from an earlier call.
    parameters.clear();
    if (!parsed) return false;
    const std::string query = ReplaceAll(std::string(parsed->encoded_query()), "%25", "%");  // Escaped twice above.
    parameters = ReadQuery(query, std::string::npos);
    return true;
}

UtilsString::Parameters UtilsString::ParseQueryString(std::string_view s) {
    if (const size_t mark = s.find('?'); mark != std::string_view::npos) s.remove_prefix(mark + 1);
    return ReadQuery(s, 2);
}

}  // namespace MirelSDK
