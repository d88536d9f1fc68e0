#include "base/handle.h"

#include <stdexcept>
#include <vector>

#include "base/format.h"
#include "base/type_name.h"

namespace plumfall {
namespace {

struct Slot {
  Tracked* object = nullptr;
  uint32_t generation = 1;
};

struct SlotTable {
  std::vector<Slot> slots;
  std::vector<uint32_t> free;
};

// Outlives every run of the application, so a handle kept from an earlier run stays absent.
constinit SlotTable table;

}  // namespace

Tracked* TrackedId::Find() const {
  if (index >= table.slots.size()) return nullptr;
  const Slot& slot = table.slots[index];
  return slot.generation == generation ? slot.object : nullptr;
}

Tracked::Tracked() {
  if (table.free.empty()) {
    id_.index = static_cast<uint32_t>(table.slots.size());
    table.slots.emplace_back();
  } else {
    id_.index = table.free.back();
    table.free.pop_back();
  }
  Slot& slot = table.slots[id_.index];
  slot.object = this;
  id_.generation = slot.generation;
}

Tracked::~Tracked() {
  table.slots[id_.index] = {nullptr, id_.generation + 1};
  table.free.push_back(id_.index);
}

size_t Tracked::LiveCount() { return table.slots.size() - table.free.size(); }

void ThrowAbsentObject(const std::type_info& handleType) {
  throw std::logic_error(Format("use of an absent {}", TypeName(handleType)));
}

}  // namespace plumfall
