#pragma once

// All twenty of the hero's states, for code that changes to them or tests for them.

#include "gameplay/player/states/air_dive_player_state.h"
#include "gameplay/player/states/backflip_player_state.h"
#include "gameplay/player/states/brake_player_state.h"
#include "gameplay/player/states/crawling_player_state.h"
#include "gameplay/player/states/crouch_player_state.h"
#include "gameplay/player/states/dash_player_state.h"
#include "gameplay/player/states/die_player_state.h"
#include "gameplay/player/states/fall_player_state.h"
#include "gameplay/player/states/gliding_player_state.h"
#include "gameplay/player/states/hurt_player_state.h"
#include "gameplay/player/states/idle_player_state.h"
#include "gameplay/player/states/ledge_climbing_player_state.h"
#include "gameplay/player/states/ledge_hanging_player_state.h"
#include "gameplay/player/states/pole_climbing_player_state.h"
#include "gameplay/player/states/rail_grind_player_state.h"
#include "gameplay/player/states/spin_player_state.h"
#include "gameplay/player/states/stomp_player_state.h"
#include "gameplay/player/states/swim_player_state.h"
#include "gameplay/player/states/walk_player_state.h"
#include "gameplay/player/states/wall_drag_player_state.h"
