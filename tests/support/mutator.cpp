/*
 * Damages valid input in repeatable ways, to test how readers cope with it. `MutateBytes` works on
 * raw bytes. `MutateJson` mostly edits the parsed tree, so that its result is still JSON but holds
 * odd values, missing members or parts from related documents. `ForEachSeed` drives a test with
 * one mutator per seed and prints the seeds, so that a failing round can be run again.
 */
#include "tests/support/mutator.h"

#include <cstdlib>
#include <iostream>
#include <limits>
#include <vector>

#include <boost/json.hpp>
#include <gtest/gtest.h>

namespace Mirel::Testing {

using namespace Platform;
using namespace std::string_view_literals;
namespace json = boost::json;

namespace {

constexpr size_t MostChanges = 4;

// The `sv` suffix keeps the zero bytes, at which a plain literal would end.
constexpr ByteView OddBytes[] = {
    "\0"sv, "\0\0\0\0"sv, "\xFF", "\xFF\xFF\xFF\xFF", "\xFF\xFF\xFF\x7F", "\x80", "\n", ";", "\"", "-", "e999", "["};

constexpr std::string_view OddTexts[] = {"",
                                         " ",
                                         "\n\n",
                                         "a\0b"sv,
                                         ".",
                                         "..",
                                         "../..",
                                         "/",
                                         "{0}",
                                         "{",
                                         "<b>",
                                         "<color=",
                                         "#",
                                         "-1",
                                         "99999999999999999999",
                                         "界\u202E\U0001F600"};

// A value, and the name of the member that it is or lies in.
struct Place {
    // The root has the empty name, and array items add "[]" to the name of their array. Only the
    // nearest member counts, not the whole path.
    std::string name;
    json::value* value;
};

// For {"a":[1,2]} this adds "", "a", "a[]" and "a[]". The pointers lead into the tree, so they
// hold only until it is changed.
void CollectPlaces(json::value& value, const std::string& name, std::vector<Place>& places) {
    places.push_back({name, &value});
    if (auto* object = value.if_object()) {
        for (auto& member : *object) CollectPlaces(member.value(), member.key(), places);
    } else if (auto* array = value.if_array()) {
        for (json::value& item : *array) CollectPlaces(item, name + "[]", places);
    }
}

json::value OddNumber(Mutator& mutator) {
    using Int = std::numeric_limits<int32_t>;
    using Long = std::numeric_limits<int64_t>;
    // Limits of the integer types, and fractions and magnitudes at or beyond the edges of a float:
    // 1e300 does not fit one, and 1e-44 is below its normal range.
    const json::value numbers[] = {
        0,   1,    -1,   2,     7,   255,  65536, Int::max(), Int::min(), Long::max(), Long::min(), ~uint64_t{0},
        0.5, -0.5, 1e-9, 1e-44, 1e9, 3e38, -3e38, 1e300};
    return mutator.Pick(numbers);
}

json::value OfAnyKind(Mutator& mutator) {
    const json::value kinds[] = {nullptr, true, "text", json::array(), json::object(), OddNumber(mutator)};
    return mutator.Pick(kinds);
}

// Keeps the kind of the value.
void Distort(Mutator& mutator, json::value& value) {
    // Null and empty arrays and objects match no branch and stay as they are.
    if (value.is_number()) {
        value = OddNumber(mutator);
    } else if (auto* flag = value.if_bool()) {
        *flag = !*flag;
    } else if (auto* text = value.if_string()) {
        // One more than the size, so that the odd text can also land at the end.
        const size_t at = mutator.Below(text->size() + 1);
        const std::string_view odd = mutator.Pick(OddTexts);
        text->insert(at, odd);
        if (mutator.OneIn(2)) *text = odd;
        if (mutator.OneIn(8)) text->append(2000, 'w');
    } else if (auto* array = value.if_array(); array && !array->empty()) {
        json::value& item = mutator.Pick(*array);
        // Either drops the item or doubles it. The copy is made first, since inserting may move
        // the items.
        mutator.OneIn(2) ? array->erase(&item) : array->insert(&item, json::value(item));
    } else if (auto* object = value.if_object(); object && !object->empty()) {
        object->erase(&mutator.Pick(*object));
    }
}

// `other` is a copy, because it may have come from inside `value`.
void Cross(Mutator& mutator, json::value& value, json::value other) {
    // Two objects merge by one member, which replaces one of the same name or is added. Two arrays
    // may gain an item; in the other cases the whole value is replaced.
    if (value.is_object() && other.is_object() && !other.get_object().empty()) {
        const auto& member = mutator.Pick(other.get_object());
        value.get_object()[member.key()] = member.value();
    } else if (value.is_array() && other.is_array() && !other.get_array().empty() && mutator.OneIn(2)) {
        value.get_array().push_back(mutator.Pick(other.get_array()));
    } else {
        value = std::move(other);
    }
}

// Unset means 1. Text that does not start with a number makes `stoull` throw.
uint64_t Setting(const char* name) {
    const char* text = std::getenv(name);
    return text ? std::stoull(text) : 1;
}

}  // namespace

Bytes Mutator::MutateBytes(Bytes bytes) {
    // Makes one to four changes, but stops once nothing is left, since `at` must be the index of
    // an existing byte.
    for (size_t left = 1 + Below(MostChanges); left > 0 && !bytes.empty(); --left) {
        // Headers come first, and deserve more than their share.
        const size_t at = Below(OneIn(3) ? std::min<size_t>(bytes.size(), 48) : bytes.size());
        // May reach past the end: `erase`, `substr` and `replace` all stop at the last byte.
        const size_t length = 1 + Below(16);
        const ByteView odd = Pick(OddBytes);
        switch (Below(8)) {
            case 0:
                bytes.resize(at);
                break;
            case 1:
                bytes.erase(at, length);
                break;
            case 2:
                bytes.insert(at, bytes.substr(at, length));
                break;
            case 3:
                bytes.insert(at, odd);
                break;
            case 4:
                bytes.replace(at, odd.size(), odd);
                break;
            default:
                // Cases 5 to 7 come here, so three changes in eight flip a single bit.
                bytes[at] = static_cast<char>(bytes[at] ^ (1 << Below(8)));
        }
    }
    return bytes;
}

std::string Mutator::MutateJson(std::string_view document, std::span<const std::string> relatives) {
    // This result may no longer parse as JSON. The other path needs a valid document, or `parse`
    // throws.
    if (OneIn(8)) return MutateBytes(Bytes(document));

    json::value root = json::parse(document);
    for (size_t left = 1 + Below(MostChanges); left > 0; --left) {
        // Collected anew for each change, because the one before may have moved or removed values.
        std::vector<Place> places;
        CollectPlaces(root, "", places);
        const Place place = Pick(places);
        if (OneIn(10)) {
            *place.value = OfAnyKind(*this);
        } else if (OneIn(3)) {
            json::value relative = relatives.empty() ? json::value() : json::parse(Pick(relatives));
            // Adds to the places of the document itself, so the donor may come from either tree.
            CollectPlaces(relative, "", places);
            // Keeps the donors that share the name, so a value lands where its like is expected.
            // The chosen place always matches itself, so there is at least one to pick.
            std::erase_if(places, [&](const Place& other) { return other.name != place.name; });
            Cross(*this, *place.value, *Pick(places).value);
        } else {
            Distort(*this, *place.value);
        }
    }
    return json::serialize(root);
}

// With a first seed of 5, 100 rounds and a factor of 2, it runs seeds 5 to 204. It ends after the
// first round that fails, so the last seed printed is the one to set in MIREL_MUTATION_SEED.
void ForEachSeed(uint64_t rounds, const Callback<Mutator&>& round) {
    const uint64_t first = Setting("MIREL_MUTATION_SEED");
    const uint64_t end = first + rounds * Setting("MIREL_MUTATION_FACTOR");
    std::cerr << "Seeds:";
    for (uint64_t seed = first; seed < end && !testing::Test::HasFailure(); ++seed) {
        // Printed before the round, so that the seed is known even if the round crashes.
        std::cerr << ' ' << seed;
        Mutator mutator(seed);
        round(mutator);
    }
    std::cerr << '\n';
}

}  // namespace Mirel::Testing
