/*
 * Makes objects from template functions or live originals by handing them to Construction, and
 * keeps the registry that maps a path to its template.
 */
#include "engine/scene/templates.h"

#include "base/log.h"
#include "engine/scene/construction.h"

namespace plumfall {
namespace {

AppStatic<std::map<std::string, Template, std::less<>>> registry;

}  // namespace

GameObject& Instantiate(const Template& build, GameObject* parent, std::string name) {
  return Construction::Build(build, parent, std::move(name));
}

GameObject& Clone(const GameObject& original, GameObject* parent) { return Construction::Copy(original, parent); }

// Registering a path again replaces its template.
void Templates::Register(std::string path, Template build) { (*registry)[std::move(path)] = std::move(build); }

const Template* Templates::Find(std::string_view path) {
  const auto found = registry->find(path);
  return found == registry->end() ? nullptr : &found->second;
}

GameObject* Templates::Instantiate(std::string_view path, GameObject* parent) {
  const Template* build = Find(path);
  if (!build) {
    LogError("no template is registered as \"{}\"", path);
    return nullptr;
  }
  // "UI/Popups/UIContinue" names the object "UIContinue". Without a slash, rfind gives npos, which
  // plus 1 wraps to 0, so the whole path is the name.
  return &Construction::Build(*build, parent, std::string(path.substr(path.rfind('/') + 1)));
}

}  // namespace plumfall
