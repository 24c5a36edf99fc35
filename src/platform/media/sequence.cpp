/*
 * Plays its members back to back by mapping its own elapsed time onto them. Members stay in the
 * runner's list too, but their link to the sequence keeps the runner from moving them.
 */
#include "platform/media/sequence.h"

namespace Mirel::Platform {

std::shared_ptr<Sequence> Sequence::Start() {
    const std::shared_ptr<Sequence> sequence(new Sequence);
    Run(sequence);
    return sequence;
}

void Sequence::Append(const std::shared_ptr<Tween>& tween) {
    if (!IsActive() || !tween || !tween->IsActive() || !tween->_sequence.expired()) return;
    // Walks outward from this sequence, since a cycle would make Duration recurse without end.
    for (auto outer = shared_from_this(); outer; outer = outer->_sequence.lock()) {
        if (outer == tween) return;
    }
    tween->_sequence = weak_from_this();
    _members.push_back(tween);
}

void Sequence::AppendInterval(float seconds) {
    if (IsActive()) Append(Tween::Start(seconds, nullptr));
}

void Sequence::Kill() {
    Tween::Kill();
    for (const auto& member : _members) member->Kill();
}

float Sequence::Duration() const {
    float total = 0;
    for (const auto& member : _members) total += member->Duration();
    return total;
}

void Sequence::Show(float time) {
    float start = 0;
    // With members of 1 and 2 seconds, time 1.5 moves the first to 1 and the second to 0.5.
    for (size_t i = 0; i < _members.size() && time >= start; ++i) {
        Tween& member = *_members[i];
        const float end = start + member.Duration();
        member.MoveTo(time >= end ? member.Duration() : time - start);  // Rounding must not leave it just short.
        start = end;
    }
}

}  // namespace Mirel::Platform
