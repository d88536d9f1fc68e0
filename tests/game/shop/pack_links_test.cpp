#include "shop_fixture.h"

namespace plumfall {

// The subscription's legal links both open the privacy policy: with no address set they are left out.
TEST_F(ShopTest, TheSubscriptionShowsItsLegalLinksOnlyWithAPolicyAddress) {
  for (const auto& [address, shown] : {std::pair{"", false}, {"https://example.org/privacy", true}}) {
    beforeStart = [address] { Settings().Set("links.privacyPolicy", address); };
    LaunchInMenu();
    Tap("shopTab");
    TapWhenReady("vipButton");
    Await("SubPack/buyButton");
    EXPECT_EQ(IsVisible("SubPack/btnPolicy"), shown) << address;
    EXPECT_EQ(IsVisible("SubPack/btnTermOfUs"), shown) << address;
  }
}

}  // namespace plumfall
