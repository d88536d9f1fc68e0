#pragma once
// The Java bridge of a host without Java: its classes are stand-ins, registered by name.
//   JavaClasses().Define("some.plugin.Device").Static("freeMemory", [](JavaRef activity) { return 2048; });
//   JavaClasses().Define("some.plugin.Ads").Constructor([](JavaRef activity, JavaRef listener) {
//     auto ads = std::make_shared<JavaProxy>("some.plugin.Ads");
//     ads->On("load", [listener](std::string placement) { listener->Call("onLoaded", 4, placement); });
//     return ads;
//   });

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/java_bridge.h"

namespace plumfall {

// A class that is given no constructor has the empty one.
class JavaClass {
 public:
  explicit JavaClass(std::string_view name) : statics_(name) {}

  // The function returns the new object.
  template <class Function>
  JavaClass& Constructor(Function function) {
    return Static(kConstructor, std::move(function));
  }

  template <class Function>
  JavaClass& Static(std::string_view method, Function function) {
    statics_.On(method, std::move(function));
    return *this;
  }

  JavaClass& StaticField(std::string_view field, JavaValue value);

 private:
  friend class JavaRegistry;

  static constexpr std::string_view kConstructor = "<init>";

  JavaProxy statics_;
  std::map<std::string, JavaValue, std::less<>> fields_;
};

// Starts with the player class alone.
class JavaRegistry final : public JavaBridge {
 public:
  JavaRegistry();

  // The class of that name, added if it is new.
  JavaClass& Define(std::string_view className);
  void Remove(std::string_view className);
  // The current activity, to give it methods.
  [[nodiscard]] JavaProxy& Activity() { return *activity_; }

  JavaRef Construct(std::string_view className, const JavaArguments& arguments) override;
  JavaValue InvokeStatic(std::string_view className, std::string_view method, const JavaArguments& arguments) override;
  [[nodiscard]] JavaValue GetStatic(std::string_view className, std::string_view field) override;

 private:
  JavaClass& Find(std::string_view className);

  std::shared_ptr<JavaProxy> activity_;
  std::map<std::string, JavaClass, std::less<>> classes_;
};

// The registry behind Java(), unless the platform has been given another bridge.
[[nodiscard]] JavaRegistry& JavaClasses();

}  // namespace plumfall
