#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include "bench/board.h"
#include "bench/figures.h"
#include "sdk/codec/utils_encryption.h"
#include "sdk/profile/profile_hub.h"
#include "sdk/records/profile_merge.h"
#include "sdk/records/standard_sections.h"
#include "tests/support/test_app.h"

namespace Mirel::Bench {
namespace {

using namespace MirelSDK::Profile;

// A whole save against only serialising a tree that is already built, and protecting the text.
void ProfileSave(benchmark::State& state) {
    const Testing::TestApp app;
    const auto level = StartWithBoard(5'000);
    const boost::json::value tree = boost::json::parse(ProfileSections::Current().ToJson(Nulls::Omit));

    const auto save = [&] {
        ++level->HealCount;
        ProfileHub::Instance().SaveToLocal(false);
    };
    const auto serialise = [&] {
        benchmark::DoNotOptimize(MirelSDK::UtilsEncryption::ToProtectString(boost::json::serialize(tree)));
    };
    state.counters["profile_save_ratio"] = TimeRatio(state, save, serialise);
}
BENCHMARK(ProfileSave);

// The cost of an element must not rise with their number: one large board against ten that are a tenth of its size.
void ProfileGrowth(benchmark::State& state) {
    constexpr int Factor = 10;
    Testing::TestApp small;
    StartWithBoard(5'000);
    Testing::TestApp large;
    StartWithBoard(5'000 * Factor);

    const auto saveAndLoad = [](Testing::TestApp& app, int times) {
        app.GetEngine();
        for (int i = 0; i < times; ++i) {
            ProfileHub::Instance().SaveToLocal(false);
            ProfileHub::Instance().Init(CreateStandardSections());
        }
    };
    state.counters["profile_growth_ratio"] =
        TimeRatio(state, [&] { saveAndLoad(large, 1); }, [&] { saveAndLoad(small, Factor); });
}
BENCHMARK(ProfileGrowth)->Iterations(7);

}  // namespace
}  // namespace Mirel::Bench
