#include "app/assembly.h"

namespace plumfall {

void WireHooks() {}

}  // namespace plumfall
