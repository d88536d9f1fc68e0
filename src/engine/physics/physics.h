#pragma once
// The physics world as the game sees it: gravity, and questions about where the enabled colliders are.

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/physics/collider.h"

namespace plumfall {

[[nodiscard]] constexpr uint32_t LayerBit(int layer) { return 1u << layer; }

struct QueryFilter {
  // LayerBit of each wanted GameObject::layer.
  uint32_t layers = ~0u;
  bool triggers = true;
};

struct RaycastHit {
  Collider* collider = nullptr;
  Vec2 point;
  Vec2 normal;
  float distance = 0;
};

// Queries see every transform write made so far.
class Physics {
 public:
  static void SetGravity(Vec2 gravity);

  // Solid colliders come before triggers.
  [[nodiscard]] static std::vector<Collider*> OverlapCircleAll(Vec2 center, float radius, QueryFilter filter = {});
  [[nodiscard]] static std::vector<Collider*> OverlapPointAll(Vec2 point, QueryFilter filter = {});
  // What a tap there hits, or null.
  [[nodiscard]] static Collider* OverlapPoint(Vec2 point, QueryFilter filter = {});

  // The nearest hit. A ray that starts inside a collider hits it at distance 0, even with no direction.
  [[nodiscard]] static std::optional<RaycastHit> Raycast(Vec2 origin, Vec2 direction,
                                                         float maxDistance = std::numeric_limits<float>::infinity(),
                                                         QueryFilter filter = {});
};

}  // namespace plumfall
