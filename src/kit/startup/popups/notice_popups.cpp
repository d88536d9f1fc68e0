/*
 * Builds both notices from one shared layout whose two buttons deactivate the root instead of
 * destroying it, so the same object can be shown again. The no-connection popup keeps the handles
 * of its title and message, because show rewrites them each time; the no-purchases popup has fixed
 * texts and drops them.
 */
#include "kit/startup/popups/notice_popups.h"

#include "base/unicode.h"
#include "kit/language/text_mutil.h"
#include "kit/startup/popups/kit_popup_frame.h"

namespace plumfall {
namespace {

constexpr size_t kShortestText = 6;
constexpr const char* kNoConnectionTitle = "no_connection_title";
constexpr const char* kNoConnectionMessage = "no_connection_message";

// "Oops!" has five characters, so the key's text appears; "No net" has six and is used as given.
void ShowTextOrKey(Text& element, const std::string& text, const char* key) {
  const bool isUsable = CharacterCount(text) >= kShortestText;
  MutilLanguage::setTextWithKey(&element, isUsable ? "" : key, text);
}

struct NoticeTexts {
  Handle<Text> title;
  Handle<Text> message;
};

NoticeTexts BuildNotice(GameObject& root, const char* titleKey, const char* picture, const char* messageKey) {
  const ui::PopupParts frame = KitPopupFrame(root, titleKey);
  ui::Icon(ui::Well(frame.panel, "well").Size(680, 300), "picture", picture, 230);
  const auto message = ui::Paragraph(frame.panel, "msgtxt", {});
  Localise(message, messageKey);

  const auto hide = [&root] { root.SetActive(false); };
  LocalisedButton(frame.panel, "okButton", "ok")->onClick.Connect(&root, hide);
  // The close button is used unchecked, so the frame must be built with one; this relies on the
  // default options.
  frame.closeButton->onClick.Connect(&root, hide);
  return {frame.title, message};
}

}  // namespace

// The two texts are judged separately, so a caller's title can stand above the built-in message.
void PopupNoConnectionCtr::show(const std::string& ti, const std::string& msg) {
  ShowTextOrKey(*title, ti, kNoConnectionTitle);
  ShowTextOrKey(*msgtxt, msg, kNoConnectionMessage);
}

void BuildNoConnectionPopup(GameObject& root) {
  auto& self = root.Add<PopupNoConnectionCtr>();
  const NoticeTexts texts = BuildNotice(root, kNoConnectionTitle, "icons/no_connection", kNoConnectionMessage);
  // show dereferences both handles, so they must be set before its first call.
  self.title = texts.title;
  self.msgtxt = texts.message;
}

void BuildNoPurchasesPopup(GameObject& root) {
  BuildNotice(root, "no_purchases_title", "icons/shop", "no_purchases_message");
}

}  // namespace plumfall
