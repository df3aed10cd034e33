#pragma once

#include "engine/ui/scroll_view.h"
#include "gameplay/core/vocabulary.h"

namespace VORDANE::Trellwick {

/// Glides a row of cards along, one card for each step of the move input. It steps on the push that moves the
/// interface's selection, and keeps in view the card that holds the selection, wherever that went (past a locked
/// card, or by the mouse), so that the card in view is always the one that Enter works.
class UIHorizontalAutoScroll : public Component {
public:
    static void Declare(Declaration<UIHorizontalAutoScroll>& type);

    float scrollDuration = 0.25f; ///< Seconds.

protected:
    virtual void Scroll();
    virtual Routine ScrollRoutine();
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    /// The position among the cards of the one that holds the interface's selection, or -1.
    int SelectedChild() const;

    static constexpr float k_inputRepeatDelay = 0.1f; ///< Seconds between the steps of a held input.

    int m_currentChild = 0;
    int m_totalChildren = 0;
    bool m_moving = false;
    float m_moveInitTime = 0;
    float m_moveRepeatTime = 0;
    Ref<ScrollView> m_scrollRect;
};

} // namespace VORDANE::Trellwick
