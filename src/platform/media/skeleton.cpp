/*
 * Each track is a queue whose front entry plays. Advance moves that entry, raises its signal when
 * it reaches an end, and drops it once the next one is due.
 */
#include "platform/media/skeleton.h"

#include "platform/base/format.h"
#include "platform/engine/fields.h"

namespace Mirel::Platform {

namespace {

/// Answers whether the animation reached its end on the way.
bool MoveOn(TrackEntry& entry, float seconds) {
    const double duration = entry.animation.duration;
    const double before = std::exchange(entry.time, entry.time + seconds);
    if (!entry.completed) return entry.completed = entry.time >= duration;
    // A loop of 2 seconds that goes from 3.9 to 4.1 passes from round 1 to round 2. A step over
    // several rounds still counts as one end.
    return entry.loop && duration > 0 && std::floor(entry.time / duration) > std::floor(before / duration);
}

}  // namespace

const SkeletonData::Animation* Skeleton::FindAnimation(std::string_view name) const {
    return skeletonData ? skeletonData->FindAnimation(name) : nullptr;
}

const SkeletonData::Animation& Skeleton::RequireAnimation(std::string_view name) const {
    if (const auto* animation = FindAnimation(name)) return *animation;
    throw ArgumentError(Format("The skeleton has no animation \"{0}\"", name));
}

std::shared_ptr<TrackEntry> Skeleton::SetAnimation(int track, std::string_view name, bool loop) {
    // An unknown name throws here, before anything on the track is replaced.
    auto entry = AddAnimation(track, name, loop);
    _tracks[track] = {entry};
    return entry;
}

std::shared_ptr<TrackEntry> Skeleton::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    auto entry = std::make_shared<TrackEntry>();
    *entry = {RequireAnimation(name), loop, delay};
    // Touches the map only after the lookup has succeeded, since a track left empty would break
    // Current and Advance, which take its front.
    _tracks[track].push_back(entry);
    return entry;
}

std::shared_ptr<TrackEntry> Skeleton::Current(int track) const {
    const auto found = _tracks.find(track);
    return found == _tracks.end() ? nullptr : found->second.front();
}

void Skeleton::DescribeFields(Fields& fields) {
    Animated::DescribeFields(fields);
    fields("skeletonData", skeletonData);
}

// Listeners may change any track, but none is ever removed, so the walk stays good.
void Skeleton::Advance(float seconds) {
    for (auto& [track, entries] : _tracks) {
        // A copy of the pointer, so the entry outlives a listener that replaces the track.
        const auto current = entries.front();
        if (MoveOn(*current, seconds)) current->complete();
        if (!IsAlive()) return;
        // If a listener put another entry in front, the old one's time must not decide when that
        // one leaves.
        if (entries.size() < 2 || entries.front() != current || !current->completed) continue;
        // With a duration of 2 and a delay of 0.5, the next entry takes over at 2.5. It starts
        // from its own zero, without the excess.
        if (current->time >= current->animation.duration + entries[1]->delay) entries.erase(entries.begin());
    }
}

}  // namespace Mirel::Platform
