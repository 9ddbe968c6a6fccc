/*
 * Searches a scene subtree by exact object name in pre-order, so a parent comes before its
 * descendants. The single search stops at its first match, while the array search hands one output
 * vector down through Collect and gathers them all.
 */
#include "game/util/TransformExtension.h"

namespace {
void Collect(eng::Transform* node, const std::string& targetName, bool includeInactive,
             std::vector<eng::Transform*>& out) {
    // Returning here prunes the whole subtree, children included.
    if (!includeInactive && !node->gameObject()->activeInHierarchy()) return;
    if (node->gameObject()->name() == targetName) out.push_back(node);
    for (eng::Transform* child : node->children())
        Collect(child, targetName, includeInactive, out);
}
} // namespace

eng::Transform* TransformExtension::FindRecursively(eng::Transform* root, const std::string& targetName) {
    if (!root) return nullptr;
    if (root->gameObject()->name() == targetName) return root;
    for (eng::Transform* child : root->children())
        if (eng::Transform* found = FindRecursively(child, targetName)) return found;
    return nullptr;
}

std::vector<eng::Transform*>
TransformExtension::FindRecursivelyArray(eng::Transform* root, const std::string& targetName, bool value) {
    std::vector<eng::Transform*> found;
    if (root) Collect(root, targetName, value, found);
    return found;
}
