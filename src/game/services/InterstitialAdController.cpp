/*
 * Passes the moment on as a viewed video, or does nothing when there is no current quest object.
 */
#include "game/services/InterstitialAdController.h"

#include "game/services/CBeginnerQuest.h"

void InterstitialAdController::ShowAd() {
  if (auto* quests = controller::CBeginnerQuest::Current()) quests->ViewAd();
}
