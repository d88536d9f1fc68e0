#include "app/assembly.h"

namespace plumfall {

void InstallStandIns(RunMode /*mode*/) {}

}  // namespace plumfall
