/*
 * Turns a chapter's progress into indented JSON and keeps it twice, under a preference key and in
 * a data-folder file, of which only the file is ever read back.
 */
#include "game/building/save_load_system.h"

#include "base/archive.h"
#include "base/log.h"
#include "platform/data_folder.h"
#include "platform/preferences.h"

namespace plumfall {
namespace {

constexpr std::string_view kFile = "_Game/Resources/BuildData/chapter_data.json";
constexpr std::string_view kPreference = "ChapterData";

}  // namespace

void SaveLoadSystem::SaveChapterData(const DataChapter& chapter) {
  const std::string text = ToJson(chapter, {.layout = JsonLayout::Indented});
  Prefs().SetString(kPreference, text);
  if (Files().Write(kFile, text)) LogInfo("Save_Path_{}/{}", Files().Path(), kFile);
}

std::optional<DataChapter> SaveLoadSystem::LoadChapterData() {
  // A failed read is parsed as empty text, so a missing file and an empty one end alike.
  return FromJson<DataChapter>(Files().Read(kFile).value_or(""));
}

bool SaveLoadSystem::HasChapterData() { return Prefs().HasKey(kPreference); }

}  // namespace plumfall
