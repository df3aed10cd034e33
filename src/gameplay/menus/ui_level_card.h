#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameplay/game/game_level.h"

namespace VORDANE::Trellwick {

/// One level, with its best results and a button that plays it.
class UILevelCard : public Component {
public:
    static void Declare(Declaration<UILevelCard>& type);

    Ref<Text> title;
    Ref<Text> description;
    Ref<Text> coins;
    Ref<Text> time;
    Ref<Text> missingStarsText;
    Ref<Image> image;
    std::vector<Ref<Image>> starsImages;
    Ref<Button> play;
    // Both optional. The second replaces the first while stars are missing.
    Ref<SceneObject> playContainer;
    Ref<SceneObject> missingStarsContainer;

    std::string scene;

    bool locked() const { return m_locked; }
    void locked(bool value);

    virtual void Play();
    virtual void Fill(const GameLevel* level);
    void Focus();

protected:
    virtual void HandleLocking(const GameLevel& level);
    void OnFirstFrame() override { play->onClick.AddListener(*this, &UILevelCard::Play); }

private:
    bool m_locked = false;
};

} // namespace VORDANE::Trellwick
