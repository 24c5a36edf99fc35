#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "sdk/records/saved.h"

namespace MirelSDK::Profile {

/// The base of every section of the profile and of every record in one. Derive through `ProfileRecord`.
///
/// Records have identity, so they are shared and never copied. Main thread only.
class ProfileBase {
public:
    ProfileBase() = default;
    ProfileBase(const ProfileBase&) = delete;
    ProfileBase& operator=(const ProfileBase&) = delete;
    virtual ~ProfileBase() = default;

    /// The name of the class, without its namespace.
    virtual std::string GetKey() const { return SimpleTypeName(typeid(*this)); }

    /// Sets numbers to 0, flags to false and texts to empty, here and in nested records, and empties the containers.
    /// Each counts as it would if the caller had done it.
    void Clear() { ClearFields(); }

    virtual void WriteTo(DocumentWriter& writer) const = 0;

    /// Takes the values that `node` has, and counts nothing. A misfit throws `DataError`, perhaps half way.
    virtual void ReadFrom(const JsonNode& node) = 0;

    /// A new record of the same class.
    virtual std::shared_ptr<ProfileBase> CreateFresh() const = 0;

protected:
    virtual void ClearFields() = 0;
};

/// A member of a record and its name in the document. That name is stored data: it never changes, even if misspelt.
template <class Record, class Member>
struct Field {
    constexpr Field(std::string_view storedName, Member Record::* field) : name(storedName), member(field) {}

    std::string_view name;
    Member Record::* member;
};

/// Gives a record everything but its fields, which it lists in the order of the document:
///
///     struct ItemData : ProfileRecord<ItemData> {
///         Saved<int32_t> ItemId, Count;
///
///         static constexpr auto Fields = std::tuple{
///             Field{"_ItemId", &ItemData::ItemId},
///             Field{"_Count", &ItemData::Count},
///         };
///     };
template <class Record>
class ProfileRecord : public ProfileBase {
public:
    void WriteTo(DocumentWriter& writer) const final {
        writer.BeginObject();
        ForEachField(static_cast<const Record&>(*this), [&](std::string_view name, const auto& field) {
            if (IsAbsent(field) && writer.OmitsNulls()) return;
            writer.FieldName(name);
            field.WriteTo(writer);
        });
        writer.EndObject();
    }

    void ReadFrom(const JsonNode& node) final {
        ForEachField(static_cast<Record&>(*this), [&](std::string_view name, auto& field) {
            if (const auto member = node.Find(name)) field.ReadFrom(*member);
        });
    }

    std::shared_ptr<ProfileBase> CreateFresh() const final { return std::make_shared<Record>(); }

protected:
    void ClearFields() override {
        ForEachField(static_cast<Record&>(*this), [](std::string_view, auto& field) { field.Clear(); });
    }

private:
    static void ForEachField(auto& record, const auto& visit) {
        std::apply([&](const auto&... fields) { (visit(fields.name, record.*fields.member), ...); }, Record::Fields);
    }
};

}  // namespace MirelSDK::Profile
