/*
 * Binds the panel's widgets once, when it is assembled, and keeps its texts and buy button up to
 * date while it is shown. OnShow starts a per-frame Refresh and a one-second clock, and OnHide
 * stops both, so the two must stay paired. Refresh polls Pantry and Shop, and writes a text only
 * when its value has changed.
 */
#include "bakery_panel.h"

#include <utility>

#include "framework/badges/red_dot_hub.h"
#include "framework/locale/locale_manager.h"
#include "framework/ui/ui_tips_float.h"
#include "pantry.h"
#include "platform/base/format.h"
#include "sdk/core/timer_hub.h"
#include "sdk/core/utils_timer.h"
#include "shop.h"

namespace Bakery {

void BakeryPanel::OnPostUIAssemble() {
    _cookies = Widget<UIText>("txt_cookies");
    _time = Widget<UIText>("txt_time");
    _buy = Widget<Button>("btn_buy");
    _buyText = Widget<UIText>("btn_buy/Text");
    Widget<Button>("btn_bake")->onClick.Add({this, &BakeryPanel::Bake});
    _buy->onClick.Add(Shop::Buy);
}

void BakeryPanel::OnShow() {
    // Every frame, on game time, until the panel hides.
    _stopRefreshing = UtilsTimer::Instance().AddDelegate({this, &BakeryPanel::Refresh});
    // Once a second of real time, without end, until it is removed.
    _clockTimer = TimerHub::Instance().StartTimer(1, {this, &BakeryPanel::CountASecond}, 0, -1);
    _time->SetLocale("bakery_time", "main", {"0"});
    Refresh(0);
}

void BakeryPanel::OnHide() {
    _stopRefreshing();
    _clockTimer = TimerHub::Instance().RemoveId(_clockTimer);
}

void BakeryPanel::Bake() {
    Pantry::Add(1);
    const int cookies = Pantry::Count();
    if (cookies % 10 == 0) UITipsFloat::ShowMsg(Format(LocaleManager::GetText("bakery_toast"), cookies));
}

void BakeryPanel::CountASecond() { _time->SetLocale("bakery_time", "main", {std::to_string(++_seconds)}); }

void BakeryPanel::Refresh(float /*dt*/) {
    _buy->SetInteractable(Shop::CanBuy());
    if (std::string price = Shop::PriceText(); price != _shownPrice) {
        // Copied before the next line moves the string away.
        _shownPrice = price;
        _buyText->SetLocale("bakery_buy", "main", {std::move(price)});
    }

    const int cookies = Pantry::Count();
    // The optional starts empty, so the first pass writes the text even for 0 cookies. What
    // follows runs only when the count changes; work needed on each frame belongs above.
    if (std::exchange(_shownCookies, cookies) == cookies) return;
    _cookies->SetText(std::to_string(cookies));
    RedDotHub::Instance().Set("bakery.bake", cookies == 0 ? 1 : 0);  // Shows a new player where to begin.
}

}  // namespace Bakery
