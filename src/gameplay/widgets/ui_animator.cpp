/*
 * Shows and hides a panel through two named animator triggers. The matching event is invoked as
 * soon as the trigger is set, without waiting for the animation.
 */
#include "gameplay/widgets/ui_animator.h"

#include "engine/content/declaration.h"

namespace VORDANE::Trellwick {

void UIAnimator::Declare(Declaration<UIAnimator>& type)
{
    type.Requires<Animator>();
    type.Setting("OnShow", &UIAnimator::OnShow);
    type.Setting("OnHide", &UIAnimator::OnHide);
    type.Setting("hidenOnAwake", &UIAnimator::hidenOnAwake);
    type.Setting("showTrigger", &UIAnimator::showTrigger);
    type.Setting("hideTrigger", &UIAnimator::hideTrigger);
    type.Call("Show", &UIAnimator::Show);
    type.Call("Hide", &UIAnimator::Hide);
    type.Call("SetActive", &UIAnimator::SetActive);
}
REGISTER_TYPE(UIAnimator);

void UIAnimator::OnCreate()
{
    m_animator = GetComponent<Animator>();
    // Starts at the end of the state, so the panel isn't first seen and then animated away. OnHide
    // isn't invoked here.
    if (hidenOnAwake)
        m_animator->Play(hideTrigger, 0, 1);
}

void UIAnimator::Show()
{
    m_animator->SetTrigger(showTrigger);
    OnShow.Invoke();
}

void UIAnimator::Hide()
{
    m_animator->SetTrigger(hideTrigger);
    OnHide.Invoke();
}

} // namespace VORDANE::Trellwick
