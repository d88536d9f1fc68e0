/*
 * Turns each command into a call of a Java method by name on one plug-in object. That object is
 * made in the constructor together with a listener, which sends the plug-in's events into the
 * inlet. Most commands go through Send, and some through SendIfMain. Method names and argument
 * lists are matched only at run time, so a change here has to be made on the Java side too.
 */
#include "kit/ad_networks/admob/admob_proxy.h"

#include "kit/ad_networks/common/plugin_listener.h"

namespace plumfall {

using Type = PluginAdType;

// The list names the ten formats whose events the listener is set up for. A new format must be
// added here as well as given its commands.
AdsAdmobMyAndroid::AdsAdmobMyAndroid(PluginInlet inlet)
    : AdsAdmobMyIF(std::move(inlet),
                   {Type::Banner, Type::Collapsible, Type::Rect, Type::NativeFull, Type::Interstitial, Type::Rewarded,
                    Type::NativeCollapsible, Type::AppOpen, Type::MultiNativeFull, Type::BannerNative}) {}

// Only six formats: no app-open, native banner, collapsible native or multiple native ads.
AdsAdmobMyLowAndroid::AdsAdmobMyLowAndroid(PluginInlet inlet)
    : AdsAdmobMyIF(std::move(inlet), {Type::Banner, Type::Collapsible, Type::Rect, Type::NativeFull, Type::Interstitial,
                                      Type::Rewarded}) {}

// Both kinds of proxy create the same Java class, but each gets its own object and its own
// listener. The activity is the one current at this moment, so construction has to wait until
// there is one.
AdsAdmobMyIF::AdsAdmobMyIF(PluginInlet inlet, std::vector<PluginAdType> formats)
    : adsAdmobMy_(Java().New(AdsAdmobMyName, Java().CurrentActivity(),
                             MakePluginListener(IFAdsAdmobMyName, {std::move(inlet), std::move(formats)}))) {}

bool AdsAdmobMyIF::Send(std::string_view method, const JavaArguments& arguments) {
  // The null check comes first, so a proxy without a plug-in object answers false and calls
  // nothing. Only a returned true counts as success; load, hide and destroy commands ignore the
  // result.
  return adsAdmobMy_ && adsAdmobMy_->Invoke(method, arguments) == JavaValue(true);
}

void AdsAdmobMyIF::Initialize() { Send("Initialize"); }

void AdsAdmobMyIF::setLog(bool isLog) { Send("setLog", {isLog}); }

void AdsAdmobMyIF::loadOpenAd(Name placement, Name adsId) { Send("loadOpenAd", {placement, adsId}); }

// The delay is accepted for the callers' sake and not sent; the Java method takes the placement
// alone.
bool AdsAdmobMyIF::showOpenAd(Name placement, int /*timeDelay*/) { return Send("showOpenAd", {placement}); }

bool AdsAdmobMyIF::showBanner(Name placement, int pos, int width, int maxH, int orien, bool iPad, float dxCenter) {
  // Arguments go by position, so their order must be that of the Java method. A true answer is
  // what the caller sees as a shown banner.
  return Send("showBanner", {placement, pos, width, maxH, orien, iPad, dxCenter});
}

void AdsAdmobMyIF::loadBanner(Name placement, Name adsId, bool iPad) { Send("loadBanner", {placement, adsId, iPad}); }

void AdsAdmobMyIF::hideBanner() { Send("hideBanner"); }

void AdsAdmobMyIF::destroyBanner() { Send("destroyBanner"); }

bool AdsAdmobMyIF::showBannerCl(Name placement, int pos, int width, int maxH, int orien, bool iPad, float dxCenter) {
  return Send("showBannerCl", {placement, pos, width, maxH, orien, iPad, dxCenter});
}

void AdsAdmobMyIF::loadBannerCl(Name placement, Name adsId, bool iPad) {
  Send("loadBannerCl", {placement, adsId, iPad});
}

void AdsAdmobMyIF::hideBannerCl() { Send("hideBannerCl"); }

void AdsAdmobMyIF::destroyBannerCl() { Send("destroyBannerCl"); }

bool AdsAdmobMyIF::showBannerRect(Name placement, int pos, float width, int maxH, float dxCenter, float dyVertical) {
  // The width is a float here, while showBanner and showBannerCl pass an int. There is no
  // orientation or device type, but a vertical offset comes last.
  return Send("showBannerRect", {placement, pos, width, maxH, dxCenter, dyVertical});
}

void AdsAdmobMyIF::loadBannerRect(Name placement, Name adsId) { Send("loadBannerRect", {placement, adsId}); }

void AdsAdmobMyIF::hideBannerRect() { Send("hideBannerRect"); }

void AdsAdmobMyIF::destroyBannerRect() { Send("destroyBannerRect"); }

bool AdsAdmobMyIF::showBnNt(Name placement, int pos, int width, int maxH, int orien, bool iPad, float dxCenter,
                            float dyVertical, int trefresh) {
  // Passes both offsets and the refresh time, the longest argument list of the banner calls.
  return SendIfMain("showBnNt", {placement, pos, width, maxH, orien, iPad, dxCenter, dyVertical, trefresh});
}

void AdsAdmobMyIF::loadBnNt(Name placement, Name adsId, bool iPad) { SendIfMain("loadBnNt", {placement, adsId, iPad}); }

void AdsAdmobMyIF::hideBnNt() { SendIfMain("hideBnNt", {}); }

void AdsAdmobMyIF::destroyBnNt() { SendIfMain("destroyBnNt", {}); }

void AdsAdmobMyIF::loadNativeCl(Name placement, Name adsId, int orient) {
  // The orientation does go to Java for this format, unlike in the two full-screen native loads
  // further down.
  Send("loadNativeCl", {placement, adsId, orient});
}

bool AdsAdmobMyIF::showNativeCl(Name placement, int pos, int width, float dxCenter, bool isHideBtClose,
                                bool isLouWhenick) {
  return Send("showNativeCl", {placement, pos, width, dxCenter, isHideBtClose, isLouWhenick});
}

void AdsAdmobMyIF::hideNativeCl() { Send("hideNativeCl"); }

void AdsAdmobMyIF::setCfNtFull(const NativeFullClickSettings& values) {
  // The settings are flattened into a list of arguments, whose order must agree with the Java
  // method's parameters.
  SendIfMain("setCfNtFull", ClickSettingArguments(values));
}

void AdsAdmobMyIF::setCfNtFullFbExcluse(int rows, int columns, Name areaExcluse) {
  // The Java name differs from the C++ one here and in the next method. The strings have to keep
  // their exact spelling, as the call is looked up by it.
  SendIfMain("setCfAreaExcluseFlicAsFull", {rows, columns, areaExcluse});
}

void AdsAdmobMyIF::setCfNtClFbExcluse(int rows, int columns, Name areaExcluse) {
  SendIfMain("setCfAreaExcluseFlicAscl", {rows, columns, areaExcluse});
}

void AdsAdmobMyIF::loadNativeFull(Name placement, Name adsId, int /*orient*/) {
  // Java gets only the placement and the unit id; the orientation ends here.
  Send("loadNativeFull", {placement, adsId});
}

bool AdsAdmobMyIF::showNativeFull(Name placement, int timeShowBtClose, int timeDelay, bool /*isAutoCloseWhenClick*/) {
  // The closing-button time goes before the delay. Both are ints, so swapping them would compile
  // without complaint.
  return Send("showNativeFull", {placement, timeShowBtClose, timeDelay});
}

void AdsAdmobMyIF::loadMultiNtFull(Name placement, Name adsId, int /*orient*/) {
  SendIfMain("loadMultiNtFull", {placement, adsId});
}

bool AdsAdmobMyIF::showMultiNtFull(Name placement, int timeClose, bool /*isAutoCloseWhenClick*/) {
  // Two values are sent, so a caller's choice of isAutoCloseWhenClick changes nothing in the call.
  return SendIfMain("showMultiNtFull", {placement, timeClose});
}

void AdsAdmobMyIF::clearCurrFull(Name placement) { Send("clearCurrFull", {placement}); }

void AdsAdmobMyIF::loadFull(Name placement, Name adsId) { Send("loadFull", {placement, adsId}); }

// Unlike showOpenAd, this one does send the delay, including the 0 that AdsAdmobMyBridge fills in.
bool AdsAdmobMyIF::showFull(Name placement, int timeDelay) { return Send("showFull", {placement, timeDelay}); }

void AdsAdmobMyIF::clearCurrGift(Name placement) { Send("clearCurrGift", {placement}); }

void AdsAdmobMyIF::loadGift(Name placement, Name adsId) { Send("loadGift", {placement, adsId}); }

// False covers both a missing plug-in object and a refusal, and the caller cannot tell them apart.
bool AdsAdmobMyIF::showGift(Name placement) { return Send("showGift", {placement}); }

}  // namespace plumfall
