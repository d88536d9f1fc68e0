#pragma once
// How the stand-ins take their time, as a service on the network does.

#include "engine/scene/dispatcher.h"
#include "platform/clock.h"

namespace plumfall {

// Calls back on a later frame, once that many real seconds have passed. An infinite delay is a stall.
inline void AnswerLater(double seconds, Action answer) {
  Dispatcher::Main().Enqueue([due = Clock().MonotonicSeconds() + seconds, answer = std::move(answer)] {
    const double left = due - Clock().MonotonicSeconds();
    if (left > 0) return AnswerLater(left, answer);
    answer();
  });
}

}  // namespace plumfall
