#include "app/assembly.h"

namespace plumfall {

void RegisterTemplates() {}

}  // namespace plumfall
