/*
 * Supplies the links for the social pages, sharing, feedback and the store, starting from built-in
 * values that the service configuration can replace one by one.
 */
#include "engine/core/log.h"
#include "game/core/ads.h"
#include "game/core/ads_local.h"

namespace qx {

void InitSocialNetwork() { Log::Info("social network: initialised (local stand-in, no callbacks)"); }

ServiceLinks LoadServiceLinks() {
  // The values fill ServiceLinks by position, so their order must match its members; a swapped
  // pair of strings would still compile.
  ServiceLinks l{"https://www.facebook.com/quandrixgame",
                 "fb://page/quandrixgame",
                 "https://www.instagram.com/quandrixgame",
                 "instagram://user?username=quandrixgame",
                 "https://quandrix.example/get",
                 "feedback@quandrix.example",
                 "com.quandrix.game",
                 "https://play.google.com/store/apps/details?id="};
  auto config = ReadServiceConfig();
  // With no configuration the built-in links are returned as they stand, and no setting is
  // reported missing.
  if (!config) return l;
  // One list goes through all the reads, so ReportMissingSettings is called once for the lot.
  std::vector<std::string> missing;
  ReadServiceSetting(*config, "facebookUrl", l.facebookUrl, missing);
  ReadServiceSetting(*config, "facebookAppUrl", l.facebookAppUrl, missing);
  ReadServiceSetting(*config, "instagramUrl", l.instagramUrl, missing);
  ReadServiceSetting(*config, "instagramAppUrl", l.instagramAppUrl, missing);
  ReadServiceSetting(*config, "shareLink", l.shareLink, missing);
  ReadServiceSetting(*config, "feedbackMail", l.feedbackMail, missing);
  ReadServiceSetting(*config, "storePackage", l.storePackage, missing);
  ReadServiceSetting(*config, "storeWebUrl", l.storeWebUrl, missing);
  ReportMissingSettings(missing);
  return l;
}

}  // namespace qx
