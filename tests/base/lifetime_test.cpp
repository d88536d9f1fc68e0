/*
 * Checks what happens to references and callbacks when their owner dies, and that app-wide values
 * start afresh for each run. Listener is Tracked, which lets handles, guarded actions and signal
 * connections notice its end.
 */
#include <gtest/gtest.h>

#include "base/app_static.h"
#include "base/handle.h"
#include "base/signal.h"
#include "support/log_watch.h"

namespace plumfall {
namespace {

struct Listener : Tracked {
  void Add(int amount) { total += amount; }
  void Subtract(int amount) { total -= amount; }
  int total = 0;
};

TEST(Handle, StaysAbsentWhenItsSlotIsReused) {
  auto first = std::make_unique<Listener>();
  const Handle<Listener> handle = *first;
  int calls = 0;
  const Action guarded = first->Guarded([&] { ++calls; });
  guarded();

  first.reset();
  const Listener second;
  guarded();

  // The new object sits in the same slot, so the index alone cannot tell the two apart; the handle
  // must still read as null.
  EXPECT_EQ(second.Id().index, handle.Id().index);
  EXPECT_EQ(handle, nullptr);
  EXPECT_THROW(handle->Add(1), std::logic_error);
  EXPECT_EQ(calls, 1);
}

TEST(Signal, KeepsDuplicatesAndDisconnectsOneAtATime) {
  Signal<int> signal;
  Listener listener;
  signal.Connect(&listener, &Listener::Add);
  signal.Connect(&listener, &Listener::Add);
  signal.Emit(1);
  // Subtract was never connected, so this removes nothing. The total is 1 + 1 from the first emit
  // and 10 from the one connection left: 12.
  signal.Disconnect(&listener, &Listener::Subtract);
  signal.Disconnect(&listener, &Listener::Add);
  signal.Emit(10);
  signal.Disconnect(&listener);
  signal.Emit(100);
  EXPECT_EQ(listener.total, 12);
}

TEST(Signal, RunsACopyInOrderPastFailuresAndDeadOwners) {
  Signal<> signal;
  auto owner = std::make_unique<Listener>();
  std::string order;
  // Emit works on a copy: the cleared c still runs, the new d waits for the second emit, and b is
  // skipped because its owner is gone.
  signal.Connect(nullptr, [&] {
    order += 'a';
    owner.reset();
    signal.Clear();
    signal.Connect(nullptr, [&] { order += 'd'; });
    throw std::runtime_error("broken handler");
  });
  signal.Connect(owner.get(), [&] { order += 'b'; });
  signal.Connect(nullptr, [&] { order += 'c'; });

  signal.Emit();
  signal.Emit();

  EXPECT_EQ(order, "acd");
  EXPECT_EQ(TakeLoggedErrors("broken handler"), 1);
}

TEST(AppStatic, StartsEachRunFromItsInitialValue) {
  static AppStatic<int, 7> counter;
  *counter += 1;
  EXPECT_EQ(*counter, 8);
  ResetAppStatics();
  EXPECT_EQ(counter.IfMade(), nullptr);
  EXPECT_EQ(*counter, 7);
}

}  // namespace
}  // namespace plumfall
