#include "base/app_static.h"

#include <vector>

namespace plumfall {
namespace {

struct MadeValue {
  const void* variable;
  void (*destroy)(const void*);
};

constinit std::vector<MadeValue> madeValues;

}  // namespace

void detail::RegisterAppStatic(const void* variable, void (*destroy)(const void*)) {
  madeValues.push_back({variable, destroy});
}

void ResetAppStatics() {
  // A destructor may make another value, which then joins the end of the list.
  while (!madeValues.empty()) {
    const MadeValue newest = madeValues.back();
    madeValues.pop_back();
    newest.destroy(newest.variable);
  }
}

}  // namespace plumfall
