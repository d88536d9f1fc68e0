/*
 * Keeps one reactive value per name, created by the first call that mentions it.
 */
#include "core/events/master_observer.h"

#include <string>

#include "base/app_static.h"
#include "base/log.h"

namespace plumfall {
namespace {

AppStatic<std::map<std::string, ReactiveValue>> dicObservable;

}  // namespace

void ReactiveValue::Subscribe(const Tracked* owner, const std::function<void(NoticeValue)>& handler) {
  std::erase_if(tokens_, [](const auto& entry) { return !entry.first.IsAlive(); });
  // An owner that subscribes again reuses its token, so one Unsubscribe ends both subscriptions.
  published_.Connect(&tokens_[owner->Id()], owner->Guarded(handler));
  RunIsolated([&] { handler(value_); });
}

void ReactiveValue::Unsubscribe(const Tracked* owner) { tokens_.erase(owner->Id()); }

ReactiveValue& MasterObserver::GetObservable(std::string_view notiName, NoticeValue defaultValue) {
  return dicObservable->try_emplace(std::string(notiName), defaultValue).first->second;
}

void MasterObserver::Notify(std::string_view notiName, NoticeValue value, bool isForce) {
  ReactiveValue& reactive = GetObservable(notiName, value);
  // An unforced notice that creates the name stops here, as the new value already equals it.
  if (!isForce && reactive.value_ == value) return;
  // Stored before the emit, so a handler that reads the value sees the new one.
  reactive.value_ = value;
  reactive.published_.Emit(value);
}

}  // namespace plumfall
