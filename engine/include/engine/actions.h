#pragma once

// Every action a game may run on a node, in one include.
#include "engine/action.h"
#include "engine/action_composite.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/action_manager.h"
#include "engine/action_tween.h"
#include "engine/ease_actions.h"
