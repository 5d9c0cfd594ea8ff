#pragma once

// What nearly every component needs. A .cpp that registers types includes engine/content/Register.h as well.

#include "engine/content/Asset.h"
#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Routine.h"
#include "engine/core/SharedEvent.h"
#include "engine/core/Time.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneObject.h"
