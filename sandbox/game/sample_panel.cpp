/*
 * Wires the panel's buttons to the shop, the wallet, the list panel and the language, and shows
 * the coin count. Changes are not pushed here: Refresh polls for them from OnShow until OnHide
 * calls _stopRefreshing.
 */
#include "sample_panel.h"

#include "framework/badges/red_dot_hub.h"
#include "framework/ui/ui_manager.h"
#include "sample_list_panel.h"
#include "sdk/core/utils_timer.h"
#include "shop.h"

namespace Mirel::Sample {

namespace {

void SwitchLanguage() {
    using enum SystemLanguage;
    // From a language other than English, the switch leads to English.
    LocaleManager::SetLanguage(LocaleManager::Language() == English ? ChineseSimplified : English);
}

}  // namespace

void SamplePanel::OnPostUIAssemble() {
    _coins = Widget<UIText>("txt_coins");
    _buy = Widget<Button>("btn_buy");
    _ad = Widget<Button>("btn_ad");
    _buy->onClick.Add(Shop::Buy);
    _ad->onClick.Add(Shop::WatchAd);
    Widget<Button>("btn_earn")->onClick.Add([] { Wallet::Add(1); });
    Widget<Button>("btn_list")->onClick.Add([] { UIManager::Instance().Open<SampleListPanel>(UIOperation::Click); });
    Widget<Button>("btn_language")->onClick.Add(SwitchLanguage);
}

void SamplePanel::OnShow() {
    _stopRefreshing = UtilsTimer::Instance().AddDelegate({this, &SamplePanel::Refresh});
    Refresh(0);
}

void SamplePanel::Refresh(float /*dt*/) {
    _buy->SetInteractable(Shop::CanBuy());
    _ad->SetInteractable(Shop::CanWatchAd());

    const int coins = Wallet::Coins();
    // The optional starts empty, so the first call writes the text even for 0 coins. Later the
    // text and the dot change only with the count: going from 0 to 1 clears the dot.
    if (std::exchange(_shownCoins, coins) == coins) return;
    _coins->SetText(std::to_string(coins));
    RedDotHub::Instance().Set("sample.earn", coins == 0 ? 1 : 0);  // Shows a new player where to begin.
}

}  // namespace Mirel::Sample
