/*
 * Requests go down from the game through this facade to the current client, and notifications come
 * back up through the On... operations to the matching callback. Set a callback before making the
 * call it belongs to: a client may answer from inside that call, and a notification that finds no
 * callback is dropped, not kept for later.
 */
#include "game/services/AdmobExtension.h"

#include "game/services/AdmobExtClientAndroid.h"

namespace KiteAdExt {

// The client is non-null from construction on, which is why the forwarding operations use it
// unchecked. Init is left to the caller.
AdmobExtension::AdmobExtension() : client(std::make_unique<AdmobExtClientAndroid>()) {}

AdmobExtension& AdmobExtension::Instance() {
    if (!instance) instance = std::make_unique<AdmobExtension>();
    return *instance;
}

// The assignment destroys the old client and does not start the new one, so swap before Init or
// call Init again afterwards.
void AdmobExtension::SetClient(std::unique_ptr<IAdmobExtClient> newClient) {
    if (newClient) client = std::move(newClient);
}

void AdmobExtension::Init() {
    client->Init();
}
void AdmobExtension::InitSplash(const std::string& adId) {
    client->InitSplash(adId);
}
void AdmobExtension::ShowSplash(float timeoutInSeconds) {
    client->ShowSplash(timeoutInSeconds);
}
void AdmobExtension::CacheOpenAd(const std::string& adId, int count) {
    client->CacheOpenAd(adId, count);
}
void AdmobExtension::ShowOpenAd() {
    client->ShowOpenAd();
}
bool AdmobExtension::IsInBackground() {
    return client->IsAppBackground();
}
void AdmobExtension::AddTestDevice(const std::string& device) {
    client->AddTestDevice(device);
}
bool AdmobExtension::IsFromBackground() {
    return client->IsFromBackground();
}

// Callbacks are copied before the call: a callback may replace itself.
void AdmobExtension::OnSplashComplete() {
    if (auto fn = SplashCompleteCallback) fn();
}
void AdmobExtension::OnSplashFailed(const std::string& reason) {
    if (auto fn = SplashFailedCallback) fn(reason);
}
void AdmobExtension::OnOpenAdLoaded() {
    if (auto fn = OpenAdLoadedCallback) fn();
}
void AdmobExtension::OnOpenAdFailed(const std::string& reason) {
    if (auto fn = OpenAdFailedCallback) fn(reason);
}
void AdmobExtension::OnOpenAdShowed() {
    if (auto fn = OpenAdShowedCallback) fn();
}
void AdmobExtension::OnOpenAdComplete() {
    if (auto fn = OpenAdCompleteCallback) fn();
}

} // namespace KiteAdExt
