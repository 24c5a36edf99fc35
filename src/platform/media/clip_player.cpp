/*
 * Plays clips by name, fading between them and keeping a queue. `Begin` is the one place where a
 * state enters `_playing`, and it decides what happens to those it displaces. `Advance` moves the
 * playing states on, drops the ended ones, and only then lets the queue fill the gap. A state
 * begun there joins the pose in the next `Advance`.
 */
#include "platform/media/clip_player.h"

#include <algorithm>

namespace Mirel::Platform {

void ClipPlayer::AddClip(std::shared_ptr<AnimationClip> clip) {
    if (!clip) throw NullError("There is no clip to add");
    _states.push_back(std::make_shared<AnimationState>(clip));
    _clips.push_back(std::move(clip));
}

bool ClipPlayer::CrossFade(std::string_view name, float fadeLength, PlayMode mode) {
    const Request request{Find(name), mode};
    if (!request.state) return false;
    // Queued states are copies, so even one of the same clip counts as another state and is
    // removed.
    std::erase_if(_queue, [&](const Request& queued) { return request.Displaces(queued.state); });
    if (std::ranges::count(_playing, request.state) == 0) request.state->time = 0;
    Begin(request, fadeLength);
    return true;
}

ClipPlayer::State ClipPlayer::PlayQueued(std::string_view name, QueueMode queue, PlayMode mode) {
    const State original = Find(name);
    if (!original) return nullptr;
    // A copy has its own time and weight, so a clip can be queued behind itself. It is not added
    // to `_states`, and `Find` never returns it.
    const Request request{std::make_shared<AnimationState>(original->_clip), mode};
    request.state->speed = original->speed;
    request.state->layer = original->layer;
    if (queue == QueueMode::PlayNow) {
        Begin(request, 0);
    } else {
        _queue.push_back(request);
        BeginNextInQueue();
    }
    return request.state;
}

bool ClipPlayer::IsPlaying(std::string_view name) const {
    return std::ranges::any_of(_playing, [name](const State& state) { return state->Name() == name; });
}

void ClipPlayer::Stop() {
    _playing.clear();
    _queue.clear();
}

void ClipPlayer::DescribeFields(Fields& fields) {
    Animated::DescribeFields(fields);
    fields("clips", _clips);
    fields("playAutomatically", _playAutomatically);
}

void ClipPlayer::OnCreate() {
    // The list is emptied first because `AddClip` appends each clip to it again.
    for (auto& clip : std::exchange(_clips, {})) AddClip(std::move(clip));
}

void ClipPlayer::OnEnable() {
    Animated::OnEnable();
    if (_playAutomatically && !_states.empty()) Play(_states.front()->Name());
}

void ClipPlayer::Advance(float seconds) {
    for (const State& state : _playing) {
        const AnimationClip& clip = *state->_clip;
        const float time = state->time + seconds * state->speed;
        state->time = clip.MomentAt(time);
        // The size of the step drives the fade, so a negative step still completes it.
        state->_weight = std::clamp(state->_weight + std::abs(seconds) * state->_weightPerSecond, 0.0f, 1.0f);

        const bool fadingOut = state->_weightPerSecond < 0;
        // Tests the time before `MomentAt` has brought it into the clip. An ended state is still
        // added to the pose below, so its last moment is shown.
        const bool ranOut = !clip.Loops() && (time >= clip.Length() || time < 0);
        state->_ended = ranOut || (fadingOut && state->_weight == 0);
        // What fades out lies below what fades in, which alone decides the mixture.
        _pose.Add(*GetTransform(), state->_clip, state->time, fadingOut ? std::ceil(state->_weight) : state->_weight);
    }
    std::erase_if(_playing, [](const State& state) { return state->_ended; });
    BeginNextInQueue();
    _pose.Apply();
}

ClipPlayer::State ClipPlayer::Find(std::string_view name) const {
    const auto found = std::ranges::find(_states, name, &AnimationState::Name);
    return found == _states.end() ? nullptr : *found;
}

void ClipPlayer::Begin(const Request& request, float fadeLength) {
    const State& state = request.state;
    const float pace = fadeLength > 0 ? DivideOr(1, fadeLength) : 0;
    // A state that is already playing keeps its weight. Caught at 0.6 while fading out, it needs
    // only 0.2 s to reach 1 in a fade of 0.5 s, whose pace is 2 per second.
    if (std::erase(_playing, state) == 0) state->_weight = 0;
    if (pace == 0) {
        state->_weight = 1;
        std::erase_if(_playing, [&](const State& other) { return request.Displaces(other); });
    }
    for (const State& other : _playing) {
        if (request.Displaces(other)) other->_weightPerSecond = -pace;
    }
    state->_weightPerSecond = pace;
    // Goes before the first higher layer, hence after its equals: among layers 0, 0, 1 a new 0
    // takes the third place.
    _playing.insert(std::ranges::find_if(_playing, [&](const State& other) { return other->layer > state->layer; }),
                    state);
}

void ClipPlayer::BeginNextInQueue() {
    if (_queue.empty()) return;
    // Copied, because the entry is erased before it begins.
    const Request next = _queue.front();
    // Only the head of the queue is considered, so a blocked one also holds up those behind it.
    if (std::ranges::any_of(_playing, [&](const State& other) { return next.Displaces(other); })) return;
    _queue.erase(_queue.begin());
    Begin(next, 0);
}

}  // namespace Mirel::Platform
