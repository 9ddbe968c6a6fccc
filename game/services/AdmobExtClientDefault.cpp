/*
 * Answers a splash request from inside the call itself, so SplashCompleteCallback runs before
 * ShowSplash returns.
 */
#include "game/services/AdmobExtClientDefault.h"

#include "game/services/AdmobExtension.h"

namespace KiteAdExt {

void AdmobExtClientDefault::ShowSplash(float /*timeoutInSeconds*/) {
    AdmobExtension::Instance().OnSplashComplete();
}

} // namespace KiteAdExt
