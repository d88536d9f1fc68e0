/*
 * Checks that pictures are downloaded once, cached under names made from their addresses, and
 * dropped when a reply is bad. The server gives each picture its own width, so the widths that
 * Load returns tell which pictures came and in what order. The request count and the files under
 * caches then show what was kept.
 */
#include "kit/promotion/image_loader.h"

#include "kit/promotion/promotion_test.h"
#include "platform/data_folder.h"

namespace plumfall {
namespace {

class ImageCache : public PromotionTest {
 protected:
  // The widths of the pictures that came, in order.
  std::vector<int> Load(const std::vector<std::string>& urls) {
    std::vector<int> widths;
    for (const std::string& url : urls) {
      ImageLoader::loadImageTexture(url, 100, 100, [&](const Picture& picture) { widths.push_back(picture.Width()); });
    }
    // The callbacks write to widths by reference, so the downloads must end before it is returned.
    FinishDownloads();
    return widths;
  }
};

TEST(CacheNames, KeepAShortExtensionAndNeverHoldAPath) {
  const std::tuple<const char*, int, const char*> cases[] = {
      {"x/a.png", 1, "eC9h.png"},    {"x/a.jpeg", 0, "eC9h.jpeg"}, {"a.webp2", 1, "YS53ZWJwMg==.jpg"},
      {"a.io/b", 0, "YS5pby9i.txt"}, {"???", 7, "Pz8_.dat"},
  };
  for (const auto& [url, kind, name] : cases) EXPECT_EQ(ImageLoader::url2nameData(url, kind), name);
}

TEST_F(ImageCache, DownloadsInTurnAndOnlyOnce) {
  const std::vector urls = {Serve("/a.png", 1), Serve("/b", 2)};
  EXPECT_EQ(Load(urls), (std::vector{1, 2}));
  EXPECT_EQ(Load(urls), (std::vector{1, 2}));
  EXPECT_EQ(server.Requests().size(), 2u);
}

TEST_F(ImageCache, BadRepliesAndAddressesLeaveNothingAndHoldNothingUp) {
  server.Route("/text.png", {.body = "not a picture"});
  server.Route("/cut.png", {.body = Picture(9, 9).EncodePng(), .fault = ServerFault::CutReply});
  // This picture is still delivered, though its name is too long for a cache file.
  const std::string tooLongToCache = Serve("/" + std::string(400, 'x') + ".png", 3);
  EXPECT_EQ(Load({server.Url("/text.png"), server.Url("/cut.png"), server.Url("/missing.png"), "file:///etc/passwd",
                  "../../x./..", "", tooLongToCache}),
            std::vector{3});
  EXPECT_TRUE(Files().List("caches").empty());
}

TEST_F(ImageCache, ADamagedFileIsDownloadedAgain) {
  const std::string url = Serve("/a.png", 5);
  const std::string file = "caches/" + ImageLoader::url2nameData(url, 1);
  // Thirty bytes leave a file with the right name that cannot be decoded.
  Files().Write(file, Picture(9, 9).EncodePng().substr(0, 30));
  EXPECT_EQ(Load({url}), std::vector{5});
  EXPECT_TRUE(Picture::Decode(Files().Read(file).value_or("")));
}

}  // namespace
}  // namespace plumfall
