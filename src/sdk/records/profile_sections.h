#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sdk/records/profile_base.h"

namespace MirelSDK::Profile {

/// The sections of the profile by class name, and the JSON document that they make together.
///
/// `ProfileHub` fills it, and game code asks there; the parts of the SDK that lie below the hub ask here.
class ProfileSections {
public:
    using List = std::vector<std::shared_ptr<ProfileBase>>;

    static ProfileSections& Current() { return Engine::Current().State<ProfileSections>(); }

    /// Replaces all sections. The second of two with the same name takes the first one's place.
    void Register(const List& sections);

    /// The section, or null while there is none.
    template <std::derived_from<ProfileBase> T>
    std::shared_ptr<T> Find() const {
        return std::dynamic_pointer_cast<T>(FindByKey(KeyOf<T>()));
    }

    /// Throws `StateError` when no section has that name, and `TypeMismatchError` when one of another type has.
    template <std::derived_from<ProfileBase> T>
    std::shared_ptr<T> Get() const {
        if (auto section = Find<T>()) return section;
        ThrowNotFound(KeyOf<T>());
    }

    /// Resets every section but the one named `keptKey`.
    void Clear(std::string_view keptKey = {});

    std::string ToJson(Nulls nulls) const;

    /// Parses a document and tries it on fresh sections. Throws `DataError` unless `Fill` would take all of it.
    JsonNode Verify(std::string_view text) const;

    /// Reads a verified document into the sections. What it lacks stays as it is, and nothing counts as a change.
    void Fill(const JsonNode& document);

private:
    struct Entry {
        std::string key;
        std::shared_ptr<ProfileBase> section;
    };

    template <class T>
    static const std::string& KeyOf() {
        static const std::string key = SimpleTypeName(typeid(T));
        return key;
    }

    std::shared_ptr<ProfileBase> FindByKey(std::string_view key) const;
    [[noreturn]] void ThrowNotFound(const std::string& key) const;

    std::vector<Entry> _entries;
    mutable size_t _lastDocumentSize = 0;
};

}  // namespace MirelSDK::Profile
