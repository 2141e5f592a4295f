#include "engine/core/log.h"
#include "game/core/ads.h"
#include "game/core/ads_local.h"

namespace qx {

void InitSocialNetwork() { Log::Info("social network: initialised (local stand-in, no callbacks)"); }

ServiceLinks LoadServiceLinks(const Assets& assets) {
  ServiceLinks l{"https://www.facebook.com/quandrixgame",
                 "fb://page/quandrixgame",
                 "https://www.instagram.com/quandrixgame",
                 "instagram://user?username=quandrixgame",
                 "https://quandrix.example/get",
                 "feedback@quandrix.example",
                 "com.quandrix.game",
                 "https://play.google.com/store/apps/details?id="};
  auto config = ReadServiceConfig(assets);
  if (!config) return l;
  std::vector<std::string> missing;
  ReadServiceSetting(assets, *config, "facebookUrl", l.facebookUrl, missing);
  ReadServiceSetting(assets, *config, "facebookAppUrl", l.facebookAppUrl, missing);
  ReadServiceSetting(assets, *config, "instagramUrl", l.instagramUrl, missing);
  ReadServiceSetting(assets, *config, "instagramAppUrl", l.instagramAppUrl, missing);
  ReadServiceSetting(assets, *config, "shareLink", l.shareLink, missing);
  ReadServiceSetting(assets, *config, "feedbackMail", l.feedbackMail, missing);
  ReadServiceSetting(assets, *config, "storePackage", l.storePackage, missing);
  ReadServiceSetting(assets, *config, "storeWebUrl", l.storeWebUrl, missing);
  ReportMissingSettings(assets, missing);
  return l;
}

}  // namespace qx
