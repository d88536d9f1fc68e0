/*
 * Answers the Java bridge's calls from a table of classes defined in C++. Define enters a class by
 * name, and its static methods and constructor are run by one JavaProxy, while static fields lie
 * in a map. Constructing, calling and reading a field go through Find, which throws JavaError for
 * a class that was not defined.
 */
#include "platform/java_registry.h"

#include "base/app_static.h"
#include "base/format.h"

namespace plumfall {
namespace {

AppStatic<JavaRegistry> registry;

}  // namespace

JavaClass& JavaClass::StaticField(std::string_view field, JavaValue value) {
  fields_[std::string(field)] = std::move(value);
  return *this;
}

JavaRegistry::JavaRegistry() : activity_(std::make_shared<JavaProxy>("android.app.Activity")) {
  // Defined from the start, so that CurrentActivity works before anything else is registered.
  Define(kJavaPlayerClass).StaticField("currentActivity", activity_);
}

JavaClass& JavaRegistry::Define(std::string_view className) {
  // Defining a name again returns the existing class with its methods and fields, so a definition
  // can be extended in steps.
  return classes_.try_emplace(std::string(className), className).first->second;
}

void JavaRegistry::Remove(std::string_view className) { classes_.erase(std::string(className)); }

JavaRef JavaRegistry::Construct(std::string_view className, const JavaArguments& arguments) {
  JavaProxy& statics = Find(className).statics_;
  // A class without a constructor can be made only without arguments, and gives an object with no
  // methods. With arguments, Invoke below throws.
  if (arguments.empty() && !statics.Has(JavaClass::kConstructor)) return std::make_shared<JavaProxy>(className);
  // A constructor that returns null passes As as an empty reference; the next check keeps it from
  // the caller.
  JavaRef object = statics.Invoke(JavaClass::kConstructor, arguments).As<JavaRef>();
  if (!object) throw JavaError(Format("the constructor of {} made no object", className));
  return object;
}

JavaValue JavaRegistry::InvokeStatic(std::string_view className, std::string_view method,
                                     const JavaArguments& arguments) {
  return Find(className).statics_.Invoke(method, arguments);
}

JavaValue JavaRegistry::GetStatic(std::string_view className, std::string_view field) {
  const auto& fields = Find(className).fields_;
  const auto found = fields.find(field);
  if (found == fields.end()) throw JavaError(Format("{} has no static field {}", className, field));
  return found->second;
}

JavaClass& JavaRegistry::Find(std::string_view className) {
  const auto found = classes_.find(className);
  if (found == classes_.end()) throw JavaError(Format("there is no Java class {}", className));
  return found->second;
}

JavaRegistry& JavaClasses() { return *registry; }

}  // namespace plumfall
