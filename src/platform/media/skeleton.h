#pragma once

#include <map>

#include "platform/base/signal.h"
#include "platform/media/animated.h"
#include "platform/media/skeleton_data.h"

namespace Mirel::Platform {

/// One playing of one animation on a track of a skeleton.
struct TrackEntry {
    SkeletonData::Animation animation;
    bool loop = false;
    float delay = 0;
    double time = 0;  ///< Seconds since it started.
    bool completed = false;

    /// Raised when the animation reaches its end: once, or in each round of a loop.
    Signal<> complete;
};

/// Plays the animations of a figure on numbered tracks. It keeps their time and reports their ends; nothing is drawn.
class Skeleton : public Animated {
public:
    /// Null when the figure has no such animation, or there is no figure.
    const SkeletonData::Animation* FindAnimation(std::string_view name) const;
    /// Throws `ArgumentError` instead, as do the two that play.
    const SkeletonData::Animation& RequireAnimation(std::string_view name) const;

    /// Replaces all that plays or waits on the track.
    std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view name, bool loop);
    /// Queues it, to start `delay` seconds after the one before it first completes, or at once on an empty track.
    std::shared_ptr<TrackEntry> AddAnimation(int track, std::string_view name, bool loop, float delay = 0);

    /// What the track shows, which stays after its end; null when nothing was played there.
    std::shared_ptr<TrackEntry> Current(int track) const;

    std::shared_ptr<SkeletonData> skeletonData;

protected:
    void DescribeFields(Fields& fields) override;
    void Advance(float seconds) override;

private:
    std::map<int, std::vector<std::shared_ptr<TrackEntry>>> _tracks;  // The current entry first; never empty.
};

/// A figure in the world.
class SkeletonAnimation final : public Skeleton {};

/// A figure inside the UI.
class SkeletonGraphic final : public Skeleton {};

}  // namespace Mirel::Platform
