/*
 * Fills the set of outside links from built-in values, then passes each field with its key to
 * ReadServiceSetting when a service configuration exists.
 */
#include "engine/core/log.h"
#include "game/core/ads.h"
#include "game/core/ads_local.h"

namespace qx {

void InitSocialNetwork() { Log::Info("social network: initialised (local stand-in, no callbacks)"); }

ServiceLinks LoadServiceLinks(Context& context) {
  // The values are matched to the fields of ServiceLinks by position, so a swapped pair would
  // still compile and send players to the wrong place.
  ServiceLinks l{"https://www.facebook.com/quandrixgame",
                 "fb://page/quandrixgame",
                 "https://www.instagram.com/quandrixgame",
                 "instagram://user?username=quandrixgame",
                 "https://quandrix.example/get",
                 "feedback@quandrix.example",
                 "com.quandrix.game",
                 "https://play.google.com/store/apps/details?id="};
  auto config = ReadServiceConfig(context);
  // Without a configuration the built-in links are returned as they stand and nothing is reported
  // missing.
  if (!config) return l;
  // One list goes through all the reads, so ReportMissingSettings is called once at the end.
  std::vector<std::string> missing;
  ReadServiceSetting(context, *config, "facebookUrl", l.facebookUrl, missing);
  ReadServiceSetting(context, *config, "facebookAppUrl", l.facebookAppUrl, missing);
  ReadServiceSetting(context, *config, "instagramUrl", l.instagramUrl, missing);
  ReadServiceSetting(context, *config, "instagramAppUrl", l.instagramAppUrl, missing);
  ReadServiceSetting(context, *config, "shareLink", l.shareLink, missing);
  ReadServiceSetting(context, *config, "feedbackMail", l.feedbackMail, missing);
  ReadServiceSetting(context, *config, "storePackage", l.storePackage, missing);
  ReadServiceSetting(context, *config, "storeWebUrl", l.storeWebUrl, missing);
  ReportMissingSettings(context, missing);
  return l;
}

}  // namespace qx
