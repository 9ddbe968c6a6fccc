/*
 * Provides the one shared set of hooks, created on first use.
 */
#include "engine/core/Automation.h"

namespace eng {
AutomationHooks& AutomationHooks::Get() {
    static AutomationHooks hooks;
    return hooks;
}
} // namespace eng
