#pragma once
// The way to a phone's Java side: objects by class name, methods by name, and callback interfaces.
//   auto listener = std::make_shared<JavaProxy>("some.plugin.Listener");
//   listener->On("onLoaded", [queue](int type, std::string placement) { ... });
//   JavaRef plugin = Java().New("some.plugin.Ads", Java().CurrentActivity(), listener);
//   const bool isShown = plugin->Call("show", placement).As<bool>();

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace plumfall {

// The class whose static field "currentActivity" holds the game's activity.
inline constexpr std::string_view kJavaPlayerClass = "plumfall.player.GamePlayer";

// A missing class, method or field, a value of the wrong type, or an exception on the Java side.
class JavaError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class JavaObject;
using JavaRef = std::shared_ptr<JavaObject>;

// An argument or a result: null (also for void), boolean, int, long, float, double, String or an object.
class JavaValue {
 public:
  JavaValue() = default;
  JavaValue(std::nullptr_t) {}
  JavaValue(bool value) : value_(value) {}
  JavaValue(int value) : value_(value) {}
  JavaValue(int64_t value) : value_(value) {}
  JavaValue(float value) : value_(value) {}
  JavaValue(double value) : value_(value) {}
  JavaValue(const char* text) : value_(std::string(text)) {}
  JavaValue(std::string_view text) : value_(std::string(text)) {}
  JavaValue(std::string text) : value_(std::move(text)) {}
  JavaValue(const std::optional<std::string>& text) : JavaValue(text ? JavaValue(*text) : JavaValue()) {}
  template <class Object>
  JavaValue(std::shared_ptr<Object> object) {
    if (object) value_ = JavaRef(std::move(object));
  }

  [[nodiscard]] bool IsNull() const { return value_.index() == 0; }

  // T is one of the held types, or JavaValue. Types must match exactly, as in a Java signature, or JavaError is
  // thrown; null reads as the empty text or as no object.
  template <class T>
  [[nodiscard]] T As() const {
    if constexpr (std::is_same_v<T, JavaValue>) {
      return *this;
    } else {
      if (const T* value = std::get_if<T>(&value_)) return *value;
      if (IsNull() && !std::is_arithmetic_v<T>) return T{};
      throw JavaError("a Java value has another type than its reader expects");
    }
  }

  // For logs and tests: "null", "true", a number, the text itself, or an object's class name.
  [[nodiscard]] std::string ToText() const;

  friend bool operator==(const JavaValue&, const JavaValue&) = default;

 private:
  std::variant<std::monostate, bool, int, int64_t, float, double, std::string, JavaRef> value_;
};

using JavaArguments = std::vector<JavaValue>;

class JavaObject {
 public:
  virtual ~JavaObject() = default;

  [[nodiscard]] virtual const std::string& ClassName() const = 0;
  // Runs on the calling thread. Throws JavaError.
  virtual JavaValue Invoke(std::string_view method, const JavaArguments& arguments) = 0;

  template <class... Args>
  JavaValue Call(std::string_view method, const Args&... args) {
    return Invoke(method, {JavaValue(args)...});
  }
};

// A Java object whose methods are C++ functions: our side of a callback interface, or a stand-in for a Java class.
// A callback may be called on any thread, so add every method before handing the proxy over, and let the functions
// capture only what is safe there.
class JavaProxy : public JavaObject {
 public:
  using Method = std::function<JavaValue(const JavaArguments&)>;

  explicit JavaProxy(std::string_view className) : className_(className) {}

  // The function's parameters are the method's signature. Methods of one name differ in their number of arguments;
  // a later one replaces an earlier one.
  template <class Function>
  JavaProxy& On(std::string_view method, Function function) {
    return AddTyped(method, std::function(std::move(function)));
  }

  // Takes the calls of that name that no typed method takes.
  JavaProxy& OnAnyArguments(std::string_view method, Method body) { return Add(method, std::nullopt, std::move(body)); }

  [[nodiscard]] const std::string& ClassName() const override { return className_; }
  JavaValue Invoke(std::string_view method, const JavaArguments& arguments) override;
  [[nodiscard]] bool Has(std::string_view method) const;

 private:
  struct Entry {
    std::string name;
    std::optional<size_t> argumentCount;
    Method body;
  };

  template <class Result, class... Params>
  JavaProxy& AddTyped(std::string_view method, std::function<Result(Params...)> function) {
    return Add(method, sizeof...(Params), [function = std::move(function)](const JavaArguments& arguments) {
      return Apply(function, arguments, std::index_sequence_for<Params...>());
    });
  }

  template <class Result, class... Params, size_t... Index>
  static JavaValue Apply(const std::function<Result(Params...)>& function,
                         [[maybe_unused]] const JavaArguments& arguments, std::index_sequence<Index...>) {
    if constexpr (std::is_void_v<Result>) {
      function(arguments[Index].template As<std::decay_t<Params>>()...);
      return {};
    } else {
      return function(arguments[Index].template As<std::decay_t<Params>>()...);
    }
  }

  JavaProxy& Add(std::string_view method, std::optional<size_t> argumentCount, Method body);

  std::string className_;
  std::vector<Entry> methods_;
};

// Main thread only. Every operation throws JavaError.
class JavaBridge {
 public:
  virtual ~JavaBridge() = default;

  // Never null.
  virtual JavaRef Construct(std::string_view className, const JavaArguments& arguments) = 0;
  virtual JavaValue InvokeStatic(std::string_view className, std::string_view method,
                                 const JavaArguments& arguments) = 0;
  [[nodiscard]] virtual JavaValue GetStatic(std::string_view className, std::string_view field) = 0;

  template <class... Args>
  JavaRef New(std::string_view className, const Args&... args) {
    return Construct(className, {JavaValue(args)...});
  }

  template <class... Args>
  JavaValue CallStatic(std::string_view className, std::string_view method, const Args&... args) {
    return InvokeStatic(className, method, {JavaValue(args)...});
  }

  [[nodiscard]] JavaRef CurrentActivity() { return GetStatic(kJavaPlayerClass, "currentActivity").As<JavaRef>(); }
};

// The bridge of this run.
[[nodiscard]] JavaBridge& Java();

}  // namespace plumfall
