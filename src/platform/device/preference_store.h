#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>

namespace Mirel::Platform {

using PreferenceValue = std::variant<std::string, int64_t, double>;

/// Values by key. They are shared because a saved profile is large. Among changes, a null value deletes its key.
using PreferenceMap = std::map<std::string, std::shared_ptr<const PreferenceValue>, std::less<>>;

/// Where preferences last from one run to the next. One thread calls it at a time; failures throw `IoError`.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual PreferenceMap Load() = 0;

    /// Makes all the changes durable, or none.
    virtual void Commit(const PreferenceMap& changes) = 0;
};

/// The store in the SQLite file "prefs.db" of that folder, which only its owner may read or write. A file that SQLite
/// finds corrupt is reported and moved aside, never deleted, and the store starts empty.
std::shared_ptr<PreferenceStore> OpenSqliteStore(const std::string& folder);

}  // namespace Mirel::Platform
