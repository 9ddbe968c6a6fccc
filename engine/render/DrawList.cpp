/*
 * Keeps recorded drawing calls in one process-wide list; stopping leaves them readable, and
 * starting again empties it first.
 */
#include "engine/render/DrawList.h"

namespace eng {

namespace {
std::vector<DrawCall>& List() {
    static std::vector<DrawCall> calls;
    return calls;
}
} // namespace

void DrawList::Record(bool on) {
    if (on) List().clear();
    _on = on;
}

void DrawList::Add(const DrawCall& call) {
    if (_on) List().push_back(call);
}

const std::vector<DrawCall>& DrawList::Calls() {
    return List();
}

} // namespace eng
