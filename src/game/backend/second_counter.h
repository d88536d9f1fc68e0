#pragma once
// The play trackers' clock: it calls back once for each real second while it runs.

#include "base/handle.h"
#include "base/signal.h"

namespace plumfall {

class SecondCounter : public Tracked {
 public:
  // Does nothing while it runs. The first second begins now.
  void Start(Action onSecond);
  void Stop();

 private:
  void Advance();

  // Null while it stands.
  Action onSecond_;
  double elapsed_ = 0;
};

}  // namespace plumfall
