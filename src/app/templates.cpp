#include "app/assembly.h"
#include "kit/ads/ad_objects.h"
#include "kit/startup/startup_objects.h"

namespace plumfall {

void RegisterTemplates() {
  RegisterStartupTemplates();
  RegisterAdTemplates();
}

}  // namespace plumfall
