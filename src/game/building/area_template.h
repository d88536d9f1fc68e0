#pragma once
// The chapters' scenes, made from assets/Data/BuildingAreas.json.

#include <string_view>

namespace plumfall {

// One template with a UIBuildingArea for each scene, under the path that its chapter names.
void RegisterBuildingAreas();

// Has the scene's pictures prepared in the background.
void PreloadBuildingArea(std::string_view path);

}  // namespace plumfall
