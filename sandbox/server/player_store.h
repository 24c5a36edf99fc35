#pragma once

#include <filesystem>
#include <map>

#include "sandbox/server/player.h"

namespace Mirel::Sandbox {

/// The players, in memory and as one JSON file each.
class PlayerStore {
public:
    /// Reads the players in `folder`, and throws `DataError` for a damaged file. With no folder nothing is written.
    explicit PlayerStore(std::filesystem::path folder);

    std::map<uint64_t, Player>& All() { return _players; }

    /// The player whose `field` is `value`, or null. The empty value is nobody's.
    Player* FindBy(std::string Player::* field, std::string_view value);

    /// A player with the next id, not yet saved.
    Player& Create();

    /// The file has the player's old state or the new one, whenever the server is killed.
    void Save(const Player& player) const;

private:
    std::filesystem::path _folder;
    std::map<uint64_t, Player> _players;
};

}  // namespace Mirel::Sandbox
