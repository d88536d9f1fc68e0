/*
 * Turns catalogue text into products for each country and picks the country of the player. Load
 * tries the downloaded catalogue first and falls back on the packaged one; both go through
 * parserDataSkus, which rejects the text on the first bad product. What a purchase gives is kept
 * as text and split into tables when a getter first needs them. getListSkuApp fetches a catalogue
 * into the file that a later Load reads.
 */
#include "kit/store/catalogue.h"

#include <cmath>

#include "base/json.h"
#include "base/log.h"
#include "base/saturating.h"
#include "base/text.h"
#include "core/storage/down_load_util.h"
#include "core/storage/player_prefs_base.h"
#include "engine/assets/assets.h"
#include "kit/device/country_code_util.h"
#include "platform/data_folder.h"
#include "platform/preferences.h"

namespace plumfall {
namespace {

constexpr char kCountryKey[] = "mem_countryCode";
constexpr char kDefaultCountry[] = "default";
// Its value is a status of three characters, then an address.
constexpr char kDownloadKey[] = "mem_link_inapp";
constexpr std::string_view kDownloadedStatus = "105";
// A shorter catalogue or download state counts as none.
constexpr size_t kShortestText = 10;

std::optional<int> ParseAmount(std::string_view text) { return ParseInt(text); }

// Reads ids parted by '#': "3#7" gives 3 and 7. One unreadable piece rejects the whole list.
std::optional<InappRcvItemsObject> ParseEquipment(std::string_view text) {
  InappRcvItemsObject equipment;
  for (const std::string& piece : Split(text, '#')) {
    const std::optional<int> id = ParseInt(piece);
    if (!id) return std::nullopt;
    equipment.listValue.push_back(*id);
  }
  return equipment;
}

// Splits the text on the first call and returns the same table from then on, so a text changed
// after that goes unseen once the table has entries. "gold:100,gem:5" gives gold 100 and gem 5. An
// entry that does not split into two parts is skipped, whereas a value that cannot be parsed, or a
// key that Add refuses, ends the reading; the entries before it stay.
template <class Value>
const OrderedMap<std::string, Value>& FillOnce(OrderedMap<std::string, Value>& table, std::string_view text,
                                               std::optional<Value> (*parse)(std::string_view)) {
  if (!table.empty()) return table;
  for (const std::string& entry : Split(text, ',')) {
    const std::vector<std::string> parts = Split(entry, ':');
    if (parts.size() != 2) continue;
    const std::optional<Value> value = parse(parts[1]);
    if (value && table.Add(parts[0], *value)) continue;
    LogWarning("dodev: ex=cannot read the entry {}", entry);
    break;
  }
  return table;
}

int AmountIn(const InappRcvObject::Amounts& table, std::string_view key) {
  const int* amount = key.empty() ? nullptr : table.Find(key);
  return amount ? *amount : 0;
}

// The shortest entry with a key and a value, such as "a:1", has three characters, so a shorter
// text counts as none. Beyond that the pieces between commas are counted without being parsed.
int CountEntries(std::string_view text) { return text.size() < 3 ? 0 : static_cast<int>(Split(text, ',').size()); }

// These two leave the field alone when the key is absent, and fail on a value of the wrong kind.
bool ReadOptional(const Json& object, std::string_view key, int& field) {
  if (!object.Has(key)) return true;
  const std::optional<double> number = object[key].AsDouble();
  // Fractions are rounded to the nearest whole number, so 2.6 gives 3, and a number beyond the
  // range of int stops at its limit.
  if (number) field = SaturatingCast<int>(std::nearbyint(*number));
  return number.has_value();
}

bool ReadOptional(const Json& object, std::string_view key, std::string& field) {
  if (!object.Has(key)) return true;
  const std::optional<std::string> text = object[key].AsString();
  if (text) field = *text;
  return text.has_value();
}

// Unlike ReadOptional, an absent key is a failure here.
bool ReadRequired(const Json& object, std::string_view key, std::string& field) {
  return object.Has(key) && ReadOptional(object, key, field);
}

bool ReadProduct(const Json& data, PkgObject& product) {
  const bool isSound = ReadRequired(data, "id", product.id) && ReadRequired(data, "pkg", product.sku) &&
                       ReadRequired(data, "price", product.price) && ReadOptional(data, "vip", product.vip) &&
                       ReadOptional(data, "mem_price", product.memPrice) && InappUtil::getReceiver(data, product);
  if (!isSound) return false;
  if (product.typeInapp != ProductType::NonConsumable && !ReadOptional(data, "period", product.periodSub)) return false;
  // The counters are stored under keys made from the id, so the id must have been read by now.
  if (product.IsDailyPack()) product.LoadDailyCounters();
  // Kept before the next line may replace the price, so the catalogue's own price is still at
  // hand. With mem_price 1 the price stored under the SKU wins, and the catalogue's serves when
  // none is stored.
  product.cataloguePrice = product.price;
  if (product.memPrice == 1) product.price = Prefs().GetString(product.sku, product.price);
  return true;
}

std::optional<ProductType> TypeOfList(std::string_view key) {
  if (key == "sub") return ProductType::Subscription;
  if (key == "consum") return ProductType::Consumable;
  if (key == "non_consum") return ProductType::NonConsumable;
  return std::nullopt;
}

bool ReadCountry(const Json& data, InappCountryOb& country) {
  for (const auto& [key, list] : data.Members()) {
    const std::optional<ProductType> type = TypeOfList(key);
    // Lists under an unknown key are passed over and do not make the catalogue fail.
    if (!type) continue;
    if (!list.IsArray()) return false;
    for (const Json& element : list.Items()) {
      // Both tables share this one product, so a change made through its id is seen through its
      // SKU too.
      const auto product = std::make_shared<PkgObject>();
      product->typeInapp = *type;
      // An id or SKU may occur once per country, across all three lists; a repeat fails the whole
      // catalogue, as an unreadable product does.
      if (!ReadProduct(element, *product) || country.WithId(product->id) || country.WithSku(product->sku)) return false;
      country.listWithId.Add(product->id, product);
      country.listWithSku.Add(product->sku, product);
    }
  }
  return data.IsObject();
}

const InappCountryOb* CountryOfPlayer(const Catalogues& catalogues) {
  // The code as it stands comes first: the conversion takes Canada and Argentina for languages.
  const std::string code = ToLower(Prefs().GetString(kCountryKey));
  // Tries the stored code, then its converted form, then "default". The stored code is
  // lower-cased, so a country key has to be in lower case to match it.
  for (const std::string& key : {code, CountryCodeUtil::convertToCountryCode(code), std::string(kDefaultCountry)}) {
    if (const InappCountryOb* country = catalogues.Find(key)) return country;
  }
  return nullptr;
}

// The pointer does not own the product and holds good only as long as a table still shares it. An
// unknown key gives null.
PkgObject* FindIn(const InappCountryOb::Products& products, std::string_view key) {
  const auto* found = products.Find(key);
  return found ? found->get() : nullptr;
}

}  // namespace

const InappRcvObject::Amounts& InappRcvObject::getMoneys() { return FillOnce(dicMoneys_, money, ParseAmount); }

const InappRcvObject::Amounts& InappRcvObject::getItems() { return FillOnce(dicItems_, items, ParseAmount); }

const InappRcvObject::Equipments& InappRcvObject::getEquipments() {
  return FillOnce(dicEquipments_, equipments, ParseEquipment);
}

int InappRcvObject::getMoney(std::string_view key) { return AmountIn(getMoneys(), key); }

int InappRcvObject::getItem(std::string_view key) { return AmountIn(getItems(), key); }

// Counts entries, not amounts: money "gold:100,gem:5" adds 2. Equipment is left out.
int InappRcvObject::countAllItemRcv() const { return CountEntries(money) + CountEntries(items); }

void PkgObject::LoadDailyCounters() {
  countRcvDaily = PlayerPrefsBase::getInt("iap_" + id + "_dayrcv");
  dayPurchased = PlayerPrefsBase::getInt("iap_" + id + "_daypur");
  dayRcvFakeSub = PlayerPrefsBase::getInt("iap_" + id + "_dayrcvpur");
}

// Writes the same three keys that LoadDailyCounters reads, so the two must change together. A
// product given a new id no longer finds its old counts.
void PkgObject::SaveDailyCounters() const {
  PlayerPrefsBase::setInt("iap_" + id + "_dayrcv", countRcvDaily);
  PlayerPrefsBase::setInt("iap_" + id + "_daypur", dayPurchased);
  PlayerPrefsBase::setInt("iap_" + id + "_dayrcvpur", dayRcvFakeSub);
}

PkgObject* InappCountryOb::WithId(std::string_view id) const { return FindIn(listWithId, id); }

PkgObject* InappCountryOb::WithSku(std::string_view sku) const { return FindIn(listWithSku, sku); }

bool InappUtil::parserDataSkus(std::string_view str, Catalogues& listCountry) {
  // Load may parse twice into the same table, so whatever a failed first attempt left behind has
  // to go.
  listCountry.clear();
  const Json root = Json::Parse(str).value_or(Json());
  for (const auto& [code, data] : root.Members()) {
    InappCountryOb& country = listCountry[code];
    country.countryCode = code;
    if (!ReadCountry(data, country)) return false;
  }
  return root.IsObject();
}

bool InappUtil::getReceiver(const Json& data, PkgObject& ob) {
  const Json* receiver = data.Find("receiver");
  // A product need not have a receiver. One that is present must be an object whose known fields
  // have the right kinds, or ReadProduct fails.
  if (!receiver) return true;
  return receiver->IsObject() && ReadOptional(*receiver, "vipPoint", ob.rcv.vipPoint) &&
         ReadOptional(*receiver, "removeads", ob.rcv.removeads) && ReadOptional(*receiver, "money", ob.rcv.money) &&
         ReadOptional(*receiver, "items", ob.rcv.items) && ReadOptional(*receiver, "equipments", ob.rcv.equipments);
}

InappCountryOb InappUtil::Load(Catalogues& listAll) {
  if (const std::string downloaded = Files().Read(kDownloadedCatalogue).value_or("");
      downloaded.size() >= kShortestText) {
    const InappCountryOb* country = parserDataSkus(downloaded, listAll) ? CountryOfPlayer(listAll) : nullptr;
    // The country is copied but its products are shared, so the caller's copy and listAll see the
    // same changes.
    if (country) return *country;
    LogWarning("dodev: IAP the downloaded catalogue is malformed or lacks this country; using the packaged one");
  }
  // A failure here is logged and the search still goes on, among the countries read up to that
  // point. If none fits, the caller gets an empty country.
  if (!parserDataSkus(Assets::Read(kPackagedCatalogue), listAll)) LogError("The packaged catalogue is malformed");
  const InappCountryOb* country = CountryOfPlayer(listAll);
  return country ? *country : InappCountryOb();
}

void InappUtil::getListSkuApp() {
  const std::string state = Prefs().GetString(kDownloadKey);
  // A finished download is marked by the status in front of its address, so it is not fetched
  // again while that state stands.
  if (state.size() < kShortestText || state.starts_with(kDownloadedStatus)) return;
  const std::string address = state.substr(kDownloadedStatus.size());
  // The address is captured by value, as the callback may run after this method has returned. The
  // status changes only on kDone, so after a failed download the next call tries again.
  DownLoadUtil::downloadText(address, *Files().PathOf(kDownloadedCatalogue), [address](int result) {
    if (result == DownLoadUtil::kDone) Prefs().SetString(kDownloadKey, std::string(kDownloadedStatus) + address);
  });
}

}  // namespace plumfall
