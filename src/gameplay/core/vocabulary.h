#pragma once

// What every gameplay component is written in: objects, transforms, time, routines, events and maths.

#include "engine/math/rotation.h"
#include "engine/scene/event_list.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

namespace engine {
class Reader;
}

// Some of the game's scripts have no namespace of their own to put this in.
using namespace engine;
