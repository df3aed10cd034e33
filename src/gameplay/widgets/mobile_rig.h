#pragma once

#include "gameplay/core/vocabulary.h"

namespace VORDANE::Trellwick {

/// The parent of the touch controls, which it switches on whenever it is enabled.
class MobileRig : public Component {
public:
    static void Declare(Declaration<MobileRig>& type);

    virtual void CheckEnable() { EnableRig(true); }
    virtual void EnableRig(bool value);

protected:
    void OnEnable() override { CheckEnable(); }
};

} // namespace VORDANE::Trellwick
