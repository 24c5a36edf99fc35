#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/base/numbers.h"
#include "sdk/records/document_values.h"
#include "sdk/records/profile_changes.h"

namespace MirelSDK::Profile {

/// What a field does when it is given a different value.
enum class OnChange {
    Count,
    SaveSoon,  ///< Counts, and has the profile saved on the next frame.
    Nothing,
};

/// A field of a saved record. It reads like a `T`, and assigning a different value counts one change.
template <class T, OnChange Rule = OnChange::Count>
class Saved {
public:
    Saved() = default;
    explicit Saved(T initial) : _value(std::move(initial)) {}
    Saved(const Saved&) = delete;

    const T& Get() const { return _value; }
    operator const T&() const { return _value; }
    const T* operator->() const { return &_value; }

    Saved& operator=(T value) {
        if (_value == value) return *this;
        _value = std::move(value);
        if constexpr (Rule != OnChange::Nothing) ProfileChanges::Report(Rule == OnChange::SaveSoon);
        return *this;
    }
    Saved& operator=(const Saved& other) {
        *this = other._value;
        return *this;
    }

    /// A signed count stops at its limits, so that a full purse does not turn into a debt.
    Saved& operator+=(const T& amount) { return *this = AddClamped(_value, amount); }
    Saved& operator-=(const T& amount) { return *this = SubtractClamped(_value, amount); }
    Saved& operator++() { return *this += 1; }
    Saved& operator--() { return *this -= 1; }

    /// Numbers become 0, flags false and texts empty; anything else stays.
    void Clear() {
        if constexpr (std::is_arithmetic_v<T>) {
            *this = T{};
        } else if constexpr (std::is_constructible_v<T, std::string>) {
            *this = T(std::string());
        }
    }

    bool IsAbsent() const { return Profile::IsAbsent(_value); }
    void WriteTo(DocumentWriter& writer) const { WriteValue(writer, _value); }
    void ReadFrom(const JsonNode& node) { ReadValue(node, _value); }

private:
    T _value{};
};

/// A text that is absent until it is first set.
using SavedText = Saved<std::optional<std::string>>;

/// A field that holds a record or a container, which it creates. Putting another object in its place counts one change,
/// whatever that contains. It may be set to nothing; reaching through it then throws `NullError`.
template <class T, OnChange Rule = OnChange::Count>
class Nested : public Saved<std::shared_ptr<T>, Rule> {
    using Base = Saved<std::shared_ptr<T>, Rule>;

public:
    Nested() : Base(std::make_shared<T>()) {}

    using Base::operator=;

    explicit operator bool() const { return !this->IsAbsent(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (this->IsAbsent()) throw NullError("This " + SimpleTypeName(typeid(T)) + " has been set to nothing");
        return *this->Get();
    }

    void Clear() {
        if (*this) this->Get()->Clear();
    }
};

}  // namespace MirelSDK::Profile
