/*
 * Turns the selected card or a held direction into a scroll position and glides there. Each frame
 * follows the interface's selection first, then paces the move input by two time stamps. Both ways
 * set the current card before they start the glide, which works out its target from it. The cards
 * are counted in the first frame.
 */
#include "gameplay/widgets/ui_horizontal_auto_scroll.h"

#include "engine/content/declaration.h"
#include "engine/ui/interface.h"

namespace VORDANE::Trellwick {

void UIHorizontalAutoScroll::Declare(Declaration<UIHorizontalAutoScroll>& type)
{
    type.Requires<ScrollView>();
    type.Setting("scrollDuration", &UIHorizontalAutoScroll::scrollDuration);
}
REGISTER_TYPE(UIHorizontalAutoScroll);

void UIHorizontalAutoScroll::OnFirstFrame()
{
    m_scrollRect = GetComponent<ScrollView>();
    if (const Ref<Transform> content = m_scrollRect->content())
        m_totalChildren = static_cast<int>(content->children().size());
}

void UIHorizontalAutoScroll::OnFrame()
{
    // The interface has moved the selection already in this frame.
    if (const int selected = SelectedChild(); selected >= 0 && selected != m_currentChild) {
        m_currentChild = selected;
        Scroll();
    }

    const float direction = Service<Interface>().move().x;
    if (direction == 0) {
        m_moving = false;
        m_moveInitTime = m_moveRepeatTime = 0;
        return;
    }

    const float now = Time::time();
    // After a release both stamps are 0, so a new push steps at once. A push at 10 s then waits
    // out the repeat delay from 10 s, and after that steps more than 0.1 s apart.
    if (now <= m_moveInitTime + Interface::k_moveRepeatDelay)
        return;
    if (!m_moving) {
        m_moving = true;
        m_moveInitTime = now;
    }
    if (now <= m_moveRepeatTime + k_inputRepeatDelay)
        return;

    m_moveRepeatTime = now;
    const int selected = SelectedChild();
    // With no card selected, the index moves by one and stops at the ends: a push to the left at
    // card 0 stays at 0.
    m_currentChild = selected >= 0
                         ? selected
                         : std::clamp(m_currentChild + (direction > 0 ? 1 : -1), 0, std::max(m_totalChildren - 1, 0));
    Scroll();
}

int UIHorizontalAutoScroll::SelectedChild() const
{
    const Ref<Transform> content = m_scrollRect->content();
    const Ref<SceneObject> selected = Service<Interface>().selected();
    if (!content || !selected)
        return -1;
    // Climbs from the selected object to the direct child of the content, so a button deep inside
    // a card yields that card.
    for (const Transform* each = &selected->transform(); each; each = each->parent().get()) {
        if (each->parent() == content) {
            const auto& cards = content->children();
            return static_cast<int>(std::ranges::find(cards, each) - cards.begin());
        }
    }
    return -1;
}

void UIHorizontalAutoScroll::Scroll()
{
    // Two glides at once would both write the position. The new one starts from wherever the old
    // one stopped.
    StopAllRoutines();
    StartRoutine(ScrollRoutine());
}

Routine UIHorizontalAutoScroll::ScrollRoutine()
{
    const float initial = m_scrollRect->horizontalPosition;
    // Card 2 of five gives 2 / 4 = 0.5. A single card would mean a division by zero, so it takes
    // 0.
    const float target = m_totalChildren < 2 ? 0 : static_cast<float>(m_currentChild) / (m_totalChildren - 1);
    for (float elapsed = 0; elapsed < scrollDuration;) {
        elapsed += Time::deltaTime();
        m_scrollRect->horizontalPosition = std::lerp(initial, target, std::min(elapsed / scrollDuration, 1.0f));
        co_await NextFrame();
    }
    m_scrollRect->horizontalPosition = target;
}

} // namespace VORDANE::Trellwick
