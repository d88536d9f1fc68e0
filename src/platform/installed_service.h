#pragma once
// The base of a phone's service that a run may or may not have: `class Store : public InstalledService<Store>`.

#include <memory>
#include <utility>

#include "base/app_static.h"

namespace plumfall {

template <class Service>
class InstalledService {
 public:
  virtual ~InstalledService() = default;

  // For the rest of this run.
  static void Install(std::unique_ptr<Service> service) { *installed_ = std::move(service); }
  // Null when the device has none.
  [[nodiscard]] static Service* Current() { return installed_->get(); }

 private:
  static inline AppStatic<std::unique_ptr<Service>> installed_;
};

}  // namespace plumfall
