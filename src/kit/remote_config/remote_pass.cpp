/*
 * Runs the parsers in a fixed order inside one try block, so the first RemoteValueError skips the
 * steps after it. The closing "parserConfig1" in the log therefore shows that no step threw.
 */
#include "kit/remote_config/remote_pass.h"

#include "base/log.h"
#include "kit/promotion/cross_promotion.h"
#include "kit/remote_config/remote_ad_keys.h"
#include "kit/remote_config/remote_kit_keys.h"
#include "kit/remote_config/remote_values.h"
#include "kit/remote_config/update_check.h"

namespace plumfall {

void RemotePass::parserConfig() {
  LogInfo("dodev: fir parserConfig0");
  try {
    ApplyRemoteAdKeys();
    if (const auto list = RemoteText("cf_game_promo_android")) CrossPromotion::Instance().parserPromo(*list);
    parserUpdateGame();
    parserMoregame();
    parserCfGame();
    // An unset parser is skipped.
    if (*gameParser) (*gameParser)();
    LogInfo("dodev: fir parserConfig1");
  } catch (const RemoteValueError& error) {
    LogWarning("dodev: fir ex={}", error.what());
  }
}

}  // namespace plumfall
