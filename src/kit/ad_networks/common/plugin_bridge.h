#pragma once
// The base of the scene components that stand between an adapter and a Java plug-in. The first one of a class
// registers; later ones stay inert while it lives. `Self` names its object in `kObjectName`.

#include "base/log.h"
#include "engine/scene/component.h"
#include "kit/ad_networks/common/plugin_events.h"
#include "platform/java_bridge.h"

namespace plumfall {

template <class Self>
class PluginBridge : public Component {
 public:
  // Null while none is registered.
  [[nodiscard]] static Self* Instance() { return instance_->Get(); }
  // As Instance, but throws.
  [[nodiscard]] static Self& Require() { return **instance_; }
  // An adapter may subscribe before the bridge exists.
  [[nodiscard]] static PluginEvents& Events() { return *events_; }

 protected:
  // Called on the bridge that registers, to make its proxy. After a JavaError the bridge is left without one.
  virtual void Connect(const PluginInlet& inlet) = 0;

 private:
  void OnCreate() final {
    if (Instance()) return;
    *instance_ = static_cast<Self*>(this);
    Object().name = Self::kObjectName;
    inlet_ = Events().OpenInlet();
    try {
      Connect(inlet_);
    } catch (const JavaError& error) {
      LogWarning("{} has no plug-in: {}", Self::kObjectName, error.what());
    }
  }

  void OnDestroy() final {
    if (inlet_) inlet_->Close();
  }

  static inline AppStatic<Handle<Self>> instance_;
  static inline AppStatic<PluginEvents> events_;

  PluginInlet inlet_;
};

}  // namespace plumfall
