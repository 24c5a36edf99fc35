#include "sandbox/server/player_store.h"

#include <boost/describe/class.hpp>
#include <boost/json.hpp>

#include "platform/base/errors.h"
#include "platform/base/files.h"
#include "platform/base/format.h"
#include "platform/base/json.h"

namespace Mirel::Sandbox {

using namespace Platform;

BOOST_DESCRIBE_STRUCT(Player::Session, (), (deviceId, accessHash, refreshHash, accessExpiresAt, refreshExpiresAt))
BOOST_DESCRIBE_STRUCT(Player::Profile, (), (document, version, isForce))
BOOST_DESCRIBE_STRUCT(Player::Order, (), (id, productId, price, transactionId, type, status))
BOOST_DESCRIBE_STRUCT(Player, (), (id, deviceId, facebookId, appleId, sessions, profile, orders))

template <class Record>
    requires boost::describe::has_describe_members<Record>::value
void FromJson(const JsonNode& node, Record& into) {
    using Members = boost::describe::describe_members<Record, boost::describe::mod_public>;
    boost::mp11::mp_for_each<Members>([&](auto member) { node.Read(member.name, into.*member.pointer); });
}

void FromJson(const JsonNode& node, std::optional<Player::Profile>& into) { into = node.As<Player::Profile>(); }

namespace {

constexpr uint64_t FirstPlayerId = 100'001;

Player ReadPlayer(const std::filesystem::path& file) { return JsonNode::Parse(ReadFile(file), file).As<Player>(); }

}  // namespace

PlayerStore::PlayerStore(std::filesystem::path folder) : _folder(std::move(folder)) {
    if (_folder.empty()) return;
    std::filesystem::create_directories(_folder);
    for (const auto& entry : std::filesystem::directory_iterator(_folder)) {
        if (entry.path().extension() != ".json") continue;
        const Player player = ReadPlayer(entry.path());
        _players[player.id] = player;
    }
}

Player* PlayerStore::FindBy(std::string Player::* field, std::string_view value) {
    if (value.empty()) return nullptr;
    for (auto& [id, player] : _players) {
        if (player.*field == value) return &player;
    }
    return nullptr;
}

Player& PlayerStore::Create() {
    const uint64_t id = _players.empty() ? FirstPlayerId : _players.rbegin()->first + 1;
    return _players[id] = Player{.id = id};
}

void PlayerStore::Save(const Player& player) const {
    if (_folder.empty()) return;
    WriteFileAtomically(_folder / Format("{0}.json", player.id),
                        boost::json::serialize(boost::json::value_from(player)));
}

}  // namespace Mirel::Sandbox
