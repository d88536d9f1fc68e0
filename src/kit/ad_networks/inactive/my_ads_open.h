#pragma once
// The game's side of the plug-in that shows a house app-open page from a path. This build makes no plug-in object, so
// the commands load and show nothing.

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace plumfall {

class MyAdsOpenIF {
 public:
  virtual ~MyAdsOpenIF() = default;

  virtual void load(const std::string& path, bool isCache) = 0;
  virtual bool show(const std::string& path, int flagBtNo, int isFull) = 0;
  virtual void loadAndShow(const std::string& path, bool isCache, int flagBtNo, int isFull) = 0;
};

// Unlike the other bridges it raises its events at once, so it must be called on the main thread.
class MyAdsOpenBridge : public Component {
 public:
  static constexpr char kObjectName[] = "MyAdsOpenBridge";

  static inline AppStatic<Signal<>> onLoaded;
  static inline AppStatic<Signal<const std::string&>> onLoadFail;
  static inline AppStatic<Signal<>> onOpen;
  static inline AppStatic<Signal<>> onClose;

  // The first one created, or null.
  [[nodiscard]] static MyAdsOpenBridge* Instance() { return instance_->Get(); }

  void load(const std::string& path, bool isCache);
  bool show(const std::string& /*path*/, int /*flagBtNo*/, int /*isFull*/) { return false; }
  void loadAndShow(const std::string& /*path*/, bool /*isCache*/, int /*flagBtNo*/, int /*isFull*/) {}

  // Each is also reached by a message of its name after "iOS".
  void CBLoaded() { onLoaded->Emit(); }
  void CBLoadFail(const std::string& err) { onLoadFail->Emit(err); }
  void CBOpen() { onOpen->Emit(); }
  void CBClose() { onClose->Emit(); }

 private:
  void OnCreate() override;
  void OnMessage(std::string_view method, std::string_view argument) override;

  static inline AppStatic<Handle<MyAdsOpenBridge>> instance_;
};

class MyAdsOpenAndroid final : public MyAdsOpenIF {
 public:
  static constexpr char MyAdsOpenName[] = "veveda.plugin.myopenads.MyAdsOpen";
  static constexpr char IFMyAdsOpenName[] = "veveda.plugin.myopenads.IFMyAdsOpen";

  void load(const std::string&, bool) override {}
  bool show(const std::string&, int, int) override { return false; }
  void loadAndShow(const std::string&, bool, int, int) override {}

  // The plug-in's callbacks. Without a bridge they are dropped.
  void onLoaded();
  void onLoadFail(const std::string& err);
  void onStart();
  void onClose();
};

}  // namespace plumfall
