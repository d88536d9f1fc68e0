#pragma once
// A table of product objects by key. A derived factory fills it in its constructor:
//   for (const auto& type : MasterHelper::GetAllTypesThatImplement<IShowPack, ShowStarter, ShowWeekend>())
//     dic[type.name] = type.create();

#include <map>
#include <memory>

namespace plumfall {

template <class TKey, class TProduct>
class FactoryBase {
 public:
  // Null for an unknown key.
  [[nodiscard]] TProduct* GetObj(const TKey& type) const {
    const auto found = dic.find(type);
    return found == dic.end() ? nullptr : found->second.get();
  }

 protected:
  std::map<TKey, std::unique_ptr<TProduct>> dic;
};

}  // namespace plumfall
