#include "game/ranking/player_row_template.h"

#include "base/format.h"

namespace plumfall::ui {
namespace {

// The rows' pictures have a thick lower edge, so their face is centred this much higher.
constexpr float kFaceRise = 4;
constexpr Color kScoreColor = Color::FromHex(0xb8500c);

// Names come from other players: their angle brackets are not tags.
Widget<Text> NameLabel(GameObject& parent, TextStyle style) {
  const auto label = Label(parent, "nameText", "", style);
  label->format.richText = false;
  return label;
}

}  // namespace

Widget<PlayerPortrait> Portrait(GameObject& parent, std::string name, float size) {
  const auto portrait = Make<PlayerPortrait>(parent, std::move(name)).Size(size);
  portrait->avatar = Icon(portrait, "avatar", "avatars/plum", size * 0.94f);
  Art(portrait, "frame", "theme/avatar_frame").Size(size)->borderScale = size / 256;
  const Vec2 flagSize = Vec2{4, 3} * (size * 0.13f);
  // The flags' pictures have a clear margin, through which the border shows.
  const auto border = Art(portrait, "flagBorder", "theme/rounded_small").Size(flagSize.x, flagSize.y);
  border.Tint(kInk).In(kBottomRight, size * 0.14f, -size * 0.02f)->borderScale = 0.35f;
  portrait->flag = Icon(border, "flag", "").Size(flagSize.x, flagSize.y);
  return portrait;
}

PlayerRow& BuildPlayerRow(GameObject& row, PlayerRowStyle style) {
  Place(row).Size(900, kPlayerRowHeight);
  auto& self = row.Add<PlayerRow>();
  self.background = Art(row, "background", "theme/row").Stretch();
  self.playerFrame = Art(row, "playerFrame", "theme/rounded_outline").Stretch().Tint(kGreen).Hidden();
  self.medal = Icon(row, "medal", "", 104).At(kLeft, 82, kFaceRise).Hidden();
  self.rankText = Label(row, "rankText", "", kStrong.Sized(46).Colored(kBrown)).Width(128).At(kLeft, 84, kFaceRise);
  self.portrait = Portrait(row, "portrait", 96).At(kLeft, 206, kFaceRise);
  self.nameText = NameLabel(row, kStrong.Sized(42)).Width(style.nameWidth).Align(kLeft).In(kLeft, 284, kFaceRise);
  self.scoreText = Label(row, "scoreText", "", kStrong.Sized(50).Colored(kScoreColor))
                       .Width(190)
                       .Align(kRight)
                       .In(kRight, -30 - style.endRoom, kFaceRise);
  return self;
}

PodiumParts Podium(GameObject& parent, std::string name) {
  // The middle of each step's top, from the middle of the podium's foot.
  constexpr std::array<Vec2, kMedalRanks> kSteps = {{{0, 266}, {-240, 194}, {240, 154}}};
  PodiumParts parts{Box(parent, std::move(name), 720, 560), {}};
  Icon(parts.podium, "steps", "ranking/podium").Size(720, 272).In(kBottom);
  for (int i = 0; i < kMedalRanks; ++i) {
    const float size = i == 0 ? 170 : 146;
    const auto holder =
        Box(parts.podium, Format("place{}", i + 1), 230, size + 60).In(kBottom, kSteps[i].x, kSteps[i].y);
    parts.places[i] = {holder, Portrait(holder, "portrait", size).In(kBottom, 0, 58),
                       NameLabel(holder, kCaption.Sized(38)).Width(224).In(kBottom, 0, 2)};
    if (i == 0) Icon(holder, "crown", "icons/crown", 96).At(kTop, 0, 24);
  }
  return parts;
}

}  // namespace plumfall::ui
