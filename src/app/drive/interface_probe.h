#pragma once
// What a player can see and reach of the interface right now.
//
// A query is an object's name, or names joined by "/", each somewhere below the one before: "UIContinue/btnClose".
// An ending "#N" picks the Nth visible match, from 1.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/game_object.h"

namespace plumfall {

// Active, on the canvas, and neither transparent, shrunk to nothing, masked out nor off the screen.
[[nodiscard]] bool IsOnView(const GameObject& object);

// In the tree's order.
[[nodiscard]] std::vector<GameObject*> FindOnView(std::string_view query);

// The middle of the object's visible part, in canvas space.
[[nodiscard]] Vec2 VisibleCenter(const GameObject& object);

// What a tap on the object would land on instead of it, or null.
[[nodiscard]] GameObject* CoverOf(const GameObject& object);

// The visible texts on and below the object, joined by spaces.
[[nodiscard]] std::string VisibleText(const GameObject& object);

// One line for each visible object, indented by depth: name, left, top, width, height and text.
[[nodiscard]] std::string DescribeInterface();

// Between canvas space and canvas units from the top left of the play area, which the driver's commands use.
[[nodiscard]] Vec2 CanvasToTopLeft(Vec2 point);
[[nodiscard]] Vec2 TopLeftToCanvas(Vec2 point);

}  // namespace plumfall
