/*
 * Joins the signals and function slots of the game, the engine and the kit to the code that
 * answers them, so that whoever raises one need not know its handler. WireHooks calls one function
 * for each subject. Connect adds a listener to a signal, while a plain assignment fills a slot
 * with a function, whose answer the caller can use. Most handlers look up their manager when they
 * are called and not while wiring, so the managers may be created later.
 */
#include "app/assembly.h"
#include "core/events/game_event.h"
#include "core/resources/game_res.h"
#include "engine/ui/button.h"
#include "game/card_sort/kn_managers.h"
#include "game/card_sort/kn_screens.h"
#include "game/data/data_level_extractor.h"
#include "game/data/data_manager.h"
#include "game/data/fir_parser_other_config.h"
#include "game/editor/ui_edit_mode.h"
#include "game/flow/game_manager.h"
#include "game/menu/menu_template.h"
#include "game/menu/ui_main_menu_screen.h"
#include "game/play/adventure/adventure_mode.h"
#include "game/play/adventure/adventure_templates.h"
#include "game/shop/screens/shop_panel.h"
#include "game/ui/ads_helper_wrapper.h"
#include "game/ui/click_sound.h"
#include "game/ui/popups/popup_receive_gift.h"
#include "game/ui/ui_manager.h"
#include "kit/ads/ad_reports.h"
#include "kit/analytics/adjust_helper.h"
#include "kit/analytics/analytic_common_param.h"
#include "kit/analytics/apps_flyer_helper_script.h"
#include "kit/analytics/fir_helper.h"
#include "kit/device/game_helper.h"
#include "kit/promotion/cross_promotion.h"
#include "kit/remote_config/remote_pass.h"
#include "kit/startup/kit_reports.h"

namespace plumfall {
namespace {

void WireAdFacade() {
  DataManager::hooks->countFullScreenAd.Connect(nullptr, [] { ++*AdsHelperWrapper::countShowFull; });
  GameManager::hooks->showBanner.Connect(nullptr, [] { AdsHelperWrapper::SetBannerShowState(true); });
}

void WireInterface() {
  GameManager::hooks->initializeInterface.Connect(nullptr, [] { UIManager::Require().Initialize(); });
  GameManager::hooks->transition = [](Action onLoad, Action onComplete) {
    UIManager::Require().Transition(std::move(onLoad), std::move(onComplete));
  };
  AdsHelperWrapper::OnNotice->Connect(nullptr, [](const std::string& text) {
    // A notice that comes while there is no UIManager is dropped.
    if (const UIManager* manager = UIManager::Instance()) manager->NotifyContent(text);
  });
  // The popup is shown first and filled afterwards, through the pointer that ShowPopup returns.
  DataManager::hooks->showRewardPopup = [](ETypeReceiveGiftt type, const auto& rewards, Action onClose) {
    ShowPopup<PopupReceiveGift>(std::move(onClose))->VisualShowGift(type, rewards);
  };
  Button::OnAnyClick->Connect(nullptr, PlayClickSound);
}

void WireMenu() {
  GameEvent::OnStartGame->Connect(nullptr, PreloadMainMenu);
  GameManager::hooks->showMainMenu.Connect(nullptr, [] { ShowScreen<UIMainMenuScreen>(); });
  AdventureMode::openEditor->Connect(nullptr, OpenLevelEditor);
  UIManager::hooks->openShopTab.Connect(nullptr, [](ShopGoods goods) {
    // The result of GetScreen is dereferenced at once, so this hook may be raised only while the
    // UIManager has its main menu screen.
    UIMainMenuScreen& menu = *UIManager::Require().GetScreen<UIMainMenuScreen>();
    menu.SwipePanel(UIMainMenuScreen::kShopTab, false);
    const auto& shop = menu.panels[UIMainMenuScreen::kShopTab]->Object().Require<ShopPanel>();
    // Everything but Gold leads to the ticket packs, and so would a new kind of goods until it
    // gets a branch of its own.
    goods == ShopGoods::Gold ? shop.MoveContentToGoldPack() : shop.MoveContentToTicketPack();
  });
}

void WireAnalytics() {
  KitReports::OnEvent->Connect(nullptr, [](const std::string& name) { FIRhelper::logEvent(name); });
  GameManager::hooks->logGameOpen.Connect(nullptr, [] { FIRhelper::logEvent("game_open"); });
  AdReports::OnRevenue->Connect(nullptr, [](const AdRevenue& paid) {
    FIRhelper::logEventAdsPaidAdmob(paid.format, paid.adUnitId, paid.precision, paid.currencyCode, paid.value);
  });
  GameHelper::OnCountryCode->Connect(nullptr, [] {
    // Without a FIRhelper the country code is ignored.
    if (FIRhelper* analytics = FIRhelper::Instance()) analytics->checkcounty();
  });
  // Asked for anew at each call, so a token that changes after wiring is still seen. Without a
  // FIRhelper the answer is an empty text.
  DataManager::hooks->messagingToken = [] { return FIRhelper::Instance() ? FIRhelper::Instance()->gcm_id() : ""; };
  *RemotePass::gameParser = FIRParserOtherConfig::parserInGameConfig;
}

// The ad reports are shared out: revenue goes to FIRhelper in WireAnalytics, while milestones go
// to AppsFlyer and shown ads to Adjust here. Bare names such as Retention and AdsTotal are values
// of AdjustEventName.
void WireAttribution() {
  using enum AdjustEventName;
  AdReports::OnMilestone->Connect(nullptr, [](const std::string& name) { AppsFlyerHelperScript::logEvent(name); });
  // CrossPromotion is reached while wiring, unlike the managers that handlers look up later, so
  // its instance must be available by now.
  CrossPromotion::Instance().onClick.Connect(nullptr, AppsFlyerHelperScript::LogPromoClick);
  CrossPromotion::Instance().onImpression.Connect(nullptr, AppsFlyerHelperScript::LogPromoImpression);
  KitReports::OnRetention->Connect(nullptr, [] { AdjustHelper::LogEvent(Retention); });
  AdReports::OnShow->Connect(nullptr, [](AdKind kind, const std::string& /*placement*/, int count) {
    // Each shown ad gives two Adjust events, its own and the total. A rewarded ad with a count of
    // 3 sets the gift count to 3, then logs AdsGift and AdsTotal; any other kind takes the
    // full-screen branch.
    const bool isRewarded = kind == AdKind::Rewarded;
    (isRewarded ? AnalyticCommonParam::SetCountShowAdsGift : AnalyticCommonParam::SetCountShowAdsFull)(count);
    AdjustHelper::LogEvent(isRewarded ? AdsGift : AdsFull);
    AdjustHelper::LogEvent(AdsTotal);
  });
  GameRes::OnResourceFlow->Connect(nullptr, [](const ResourceFlow& flow) {
    // The resource's name is itself the parameter's key. Gaining 50 of a resource logs ResGet with
    // that name paired with "50", and spending logs ResSpend.
    AdjustHelper::LogEvent(flow.IsSource() ? ResGet : ResSpend,
                           {{flow.nameRes, std::to_string(flow.amount)}, {"des", flow.description}});
  });
}

void WireCardSort() {
  GameManager::hooks->startCardSort = StartCardSortLevel;
  GameManager::hooks->discardCardSortBoard.Connect(nullptr, [] {
    if (KN_LevelManager* levels = KN_LevelManager::Instance()) levels->DiscardBoard();
  });
  UIManager::hooks->replayCardSort.Connect(nullptr, ReplayCardSort);
  *DataLevelExtractor::hasCardSortBoard = [](int level) {
    // Without a KN_DataManager every level counts as having no board, so the question may be asked
    // before the card sort managers exist.
    const KN_DataManager* data = KN_DataManager::Instance();
    return data && data->levelContainer.GetLevel(level).has_value();
  };
}

}  // namespace

// An event raised before this has run does not reach the handlers wired here.
void WireHooks() {
  WireAnalytics();
  WireAttribution();
  WireAdFacade();
  WireBackend();
  WireInterface();
  WireMenu();
  WireShop();
  WireBoosterGuide();
  WireCardSort();
}

}  // namespace plumfall
