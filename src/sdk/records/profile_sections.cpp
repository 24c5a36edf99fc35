/*
 * Keeps the registered sections under their class names and turns them into one JSON object and
 * back. Loading has two steps: `Verify` parses the text and tries it on throwaway records, then
 * `Fill` reads the resulting node into the live sections, where a misfit could stop half way.
 */
#include "sdk/records/profile_sections.h"

#include <algorithm>

namespace MirelSDK::Profile {

// Of two sections of one class the later wins but takes the earlier one's place: A1, B, A2 becomes
// A2, B.
void ProfileSections::Register(const List& sections) {
    std::vector<Entry> entries;
    for (const auto& section : sections) {
        if (!section) throw NullError("A profile section is missing from the list");
        const ProfileBase& record = *section;
        // Takes the object's actual class, so an override of `GetKey` has no effect on the key.
        std::string key = SimpleTypeName(typeid(record));
        if (const auto same = std::ranges::find(entries, key, &Entry::key); same != entries.end()) {
            same->section = section;
        } else {
            entries.push_back({std::move(key), section});
        }
    }
    // Replaced only at the end, so a null in the list leaves the earlier registration intact.
    _entries = std::move(entries);
}

void ProfileSections::Clear(std::string_view keptKey) {
    for (const auto& [key, section] : _entries) {
        if (key != keptKey) section->Clear();
    }
}

std::string ProfileSections::ToJson(Nulls nulls) const {
    // With a little room to spare, the buffer is nearly always allocated just once.
    DocumentWriter writer(nulls, _lastDocumentSize + (_lastDocumentSize / 16));
    writer.BeginObject();
    for (const auto& [key, section] : _entries) {
        writer.Key(key);
        section->WriteTo(writer);
    }
    writer.EndObject();
    std::string document = std::move(writer).Finish();
    // After a document of 1600 bytes, the next writer is given 1600 + 100 = 1700.
    _lastDocumentSize = document.size();
    return document;
}

JsonNode ProfileSections::Verify(std::string_view text) const {
    JsonNode document = JsonNode::Parse(text, "profile");
    if (!document.IsObject()) document.Fail("expected an object");
    for (const auto& [key, section] : _entries) {
        // Sections the document lacks are skipped, and so are document keys that no section has.
        if (const auto member = document.Find(key)) section->CreateFresh()->ReadFrom(*member);
    }
    return document;
}

// Reads over the present values: a section that the document lacks keeps what it had.
void ProfileSections::Fill(const JsonNode& document) {
    for (const auto& [key, section] : _entries) {
        if (const auto member = document.Find(key)) section->ReadFrom(*member);
    }
}

std::shared_ptr<ProfileBase> ProfileSections::FindByKey(std::string_view key) const {
    const auto found = std::ranges::find(_entries, key, &Entry::key);
    return found == _entries.end() ? nullptr : found->section;
}

// Throws on both paths; the key alone decides which error.
void ProfileSections::ThrowNotFound(const std::string& key) const {
    if (FindByKey(key)) throw TypeMismatchError("The profile section " + key + " is of another type");
    throw StateError("The profile has no section " + key);
}

}  // namespace MirelSDK::Profile
