/*
 * Answers one tap by starting three animations and paying the tap reward through the shared Point,
 * then flips a flag for the next tap.
 */
#include "gameplay/features/tap_coin.h"

#include "engine/content/declaration.h"
#include "gameplay/features/point.h"

void Tap_Coin::Declare(Declaration<Tap_Coin>& type)
{
    type.Setting("Text", &Tap_Coin::Text).Required();
    type.Setting("KlorEffect", &Tap_Coin::KlorEffect).Required();
    type.Setting("BgEffect", &Tap_Coin::BgEffect).Required();
    type.Setting("on", &Tap_Coin::on);
    type.Call("CoinAnim", &Tap_Coin::CoinAnim);
}
REGISTER_TYPE(Tap_Coin);

void Tap_Coin::CoinAnim()
{
    const bool wasOn = on;
    Animator& text = *Text->GetComponent<Animator>();
    text.Play("Coin_text_Anim");
    // Gets the value from before the flip: starting from false, successive taps pass false, true,
    // false.
    text.SetBool("CoinTrue", wasOn);
    // Needs a Point to have been created already.
    Point::instance()->Mission_1_TakeMoney_5();
    KlorEffect->Play("kloreffect");
    BgEffect->Play("Bg_effect");
    on = !wasOn;
}
