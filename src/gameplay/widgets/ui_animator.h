#pragma once

#include "engine/animation/animator.h"
#include "gameplay/core/vocabulary.h"

namespace VORDANE::Trellwick {

/// A panel that its animator brings into sight and takes away again.
class UIAnimator : public Component {
public:
    static void Declare(Declaration<UIAnimator>& type);

    EventList<> OnShow;
    EventList<> OnHide;
    bool hidenOnAwake = false;
    std::string showTrigger = "Show";
    std::string hideTrigger = "Hide"; ///< Also the state at whose end a hidden panel begins.

    virtual void Show();
    virtual void Hide();
    virtual void SetActive(bool value) { object().active(value); }

protected:
    void OnCreate() override;

private:
    Ref<Animator> m_animator;
};

} // namespace VORDANE::Trellwick
