#include "engine/platform/SessionBus.h"

namespace eng {

void NameAbsentSessionBus() {} // a page has no session bus to ask for

} // namespace eng
