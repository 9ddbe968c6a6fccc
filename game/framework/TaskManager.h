#pragma once
#include "engine/core/Component.h"

/// The home of the task framework on the start-up object. The game hands it no tasks, so it holds none and
/// does nothing of its own; start-up attaches it so that the framework's managers share one object.
class TaskManager : public eng::Component {};
