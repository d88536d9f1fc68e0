#pragma once
// A second thread that runs actions in their order. It finishes them all before it is destroyed.

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "base/signal.h"

namespace plumfall {

class WorkerThread {
 public:
  void Post(Action action);

 private:
  void Run(const std::stop_token& stop);

  std::mutex lock_;
  std::condition_variable_any wake_;
  std::deque<Action> actions_;
  // Last, so that it is joined first.
  std::jthread thread_{[this](const std::stop_token& stop) { Run(stop); }};
};

}  // namespace plumfall
