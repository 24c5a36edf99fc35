/*
 * Lays tiles and elements out in rows of a hundred, gives the profile hub new sections, and puts
 * the level in its merge profile.
 */
#include "bench/board.h"

#include "sdk/profile/profile_hub.h"
#include "sdk/records/standard_sections.h"

namespace Mirel::Bench {

using namespace MirelSDK::Profile;

std::shared_ptr<LevelData> StartWithBoard(int size) {
    const auto level = std::make_shared<LevelData>();
    for (int i = 0; i < size; ++i) {
        const auto tile = std::make_shared<TileItemData>();
        const auto element = std::make_shared<ElementData>();
        // Item 250 lands in column 50 of row 2, for its tile and its element alike.
        tile->point->x = element->point->x = i % 100;
        tile->point->y = element->point->y = i / 100;
        tile->needEnergy = 250;
        element->tableId = 100'000 + i;
        element->OutputData->Time = 1'700'000'000'000U + static_cast<uint64_t>(i);
        level->tileItemDataList->Add(tile);
        level->elementList->Add(element);
    }
    ProfileHub::Instance().Init(CreateStandardSections());
    ProfileHub::Instance().GetProfile<ProfileMerge>()->LevelDataDic->Set(201, level);
    // The caller shares this level with the profile, so a later change to it reaches the next
    // save.
    return level;
}

}  // namespace Mirel::Bench
