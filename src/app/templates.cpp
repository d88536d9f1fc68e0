#include "app/assembly.h"
#include "kit/startup/startup_objects.h"

namespace plumfall {

void RegisterTemplates() {
  RegisterStartupTemplates();
}

}  // namespace plumfall
