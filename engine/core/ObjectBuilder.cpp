/*
 * Turns JSON nodes into live object trees in phases, so that creation steps see finished objects.
 * BuildNode recurses through a node, first merging in any template it names, then creating the
 * object, its transform and its bare components, while copies of the component JSON pile up in a
 * shared list. BuildRoots then feeds those copies to each component's reflect function, runs the
 * reference fixups and only then activates the roots. A LoadContext carries the file name, the
 * path-to-object map, the fixups and the template cycle results through one build. Bad values are
 * logged with the object's path and skipped, and the rest of the tree still loads.
 */
#include "engine/core/ObjectBuilder.h"

#include "engine/core/FirstUses.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateIncludes.h"
#include "engine/core/World.h"

namespace eng {

using nlohmann::json;

namespace {

// Limit on templates nested inside one another: depths 0 to 15 load, so a chain of 16 templates is
// accepted and the 17th is refused.
constexpr int kMaxTemplateDepth = 16;

// Accepts a number, which fills all three axes (2 gives 2, 2, 2), or an array of two or three
// numbers, where a missing z becomes 0. Callers that want another meaning for a number or a short
// array must handle it themselves. On failure `out` is left untouched.
bool ReadVec(const json& j, Vec3& out) {
    if (j.is_number()) {
        out = {j.get<float>(), j.get<float>(), j.get<float>()};
        return true;
    }
    if (!j.is_array() || j.size() < 2 || j.size() > 3) return false;
    for (auto& e : j)
        if (!e.is_number()) return false;
    out = {j[0].get<float>(), j[1].get<float>(), j.size() > 2 ? j[2].get<float>() : 0.0f};
    return true;
}

// Stricter than ReadVec: exactly two numbers, with no single-number shorthand. `out` changes only
// on success.
bool ReadVec2(const json& j, Vec2& out) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return false;
    out = {j[0].get<float>(), j[1].get<float>()};
    return true;
}

// Fallback for a template that is refused or not found: the object is still built, from the node's
// own keys alone.
json WithoutTemplate(const json& node) {
    json copy = node;
    copy.erase("template");
    return copy;
}

// A template that includes itself, directly or through others, would build for ever: every template of
// such a chain is refused, with one line naming the chain for the whole file.
bool IncludesItself(const std::string& templatePath, LoadContext& ctx, const std::string& path) {
    // A path already judged is answered here without a new search and without logging, which is
    // what keeps the error to one line per chain.
    if (auto known = ctx.selfIncluding.find(templatePath); known != ctx.selfIncluding.end())
        return known->second;
    std::vector<std::string> chain = FindTemplateCycle(templatePath);
    ctx.selfIncluding[templatePath] = !chain.empty();
    if (chain.empty()) return false;
    // Marks the other templates of the chain too, so meeting one of them later in the same build
    // is refused silently.
    for (const std::string& member : chain)
        ctx.selfIncluding[member] = true;
    ctx.Error(path, "template", "refused: the template includes itself (" + ChainText(chain) + ")");
    return true;
}

// Expands a node that names a template into the template's root with the node's keys on top.
json Expand(const json& node, LoadContext& ctx, const std::string& path, int depth) {
    auto it = node.find("template");
    if (it == node.end()) return node;
    if (!it->is_string()) {
        ctx.Error(path, "template", "expected a resource path");
        return node;
    }
    const std::string templatePath = it->get<std::string>();
    if (IncludesItself(templatePath, ctx, path)) return WithoutTemplate(node);
    if (depth >= kMaxTemplateDepth) {
        ctx.Error(path, "template", "templates nest too deep");
        return WithoutTemplate(node);
    }
    auto asset = Resources::LoadTemplate(templatePath);
    if (!asset) {
        ctx.Error(path, "template", "no template \"" + templatePath + "\"");
        return WithoutTemplate(node);
    }
    // The template's root may itself name a template, so it is expanded first and the node's keys
    // are laid over the finished result. The outermost node therefore has the last word.
    json merged = Expand(asset->root, ctx, path, depth + 1);
    for (auto kv = node.begin(); kv != node.end(); ++kv) {
        if (kv.key() == "template") continue;
        // Lists are joined only when both sides are arrays: template children [A] and node
        // children [B] give [A, B]. Any other key replaces the template's value whole, so a node
        // whose "rect" holds only "pivot" drops the anchors given in the template's "rect". Joined
        // children keep their own "template" keys until BuildNode reaches them.
        if ((kv.key() == "components" || kv.key() == "children") && kv->is_array() &&
            merged.contains(kv.key()) && merged[kv.key()].is_array()) {
            for (auto& e : *kv)
                merged[kv.key()].push_back(e);
        } else {
            merged[kv.key()] = *kv;
        }
    }
    return merged;
}

// A component whose fields are still to be read. It holds an index, not a pointer, because the
// list of copies reallocates as it grows.
struct PendingComponent {
    Component* component;
    size_t data; // index into the kept JSON copies
    std::string path;
};

// Creates one object and its subtree, and returns nullptr only when the node is not a JSON object.
// Field data and root activation are not applied here but queued in `keep`, `pending` and
// `activation` for BuildRoots. An empty `parentPath` marks a root. `nameSuffix` reaches only the
// root's object name; paths leave it out, so lookups use the authored names.
GameObject* BuildNode(const json& rawNode, Transform* parent, LoadContext& ctx, const std::string& parentPath,
                      std::vector<json>& keep, std::vector<PendingComponent>& pending,
                      std::vector<std::pair<GameObject*, bool>>& activation, const std::string& nameSuffix,
                      int depth) {
    // Errors met while expanding the template need a path before the merged name is known, so this
    // one uses the node's own name. The path is rebuilt below, since the name may come from the
    // template.
    std::string guessName = "?";
    if (rawNode.is_object()) {
        auto n = rawNode.find("name");
        guessName = n != rawNode.end() && n->is_string() ? n->get<std::string>() : "GameObject";
    }
    std::string path = parentPath.empty() ? guessName : parentPath + "/" + guessName;
    if (!rawNode.is_object()) {
        ctx.Error(path, "", "an object must be a JSON object");
        return nullptr;
    }
    json local = Expand(rawNode, ctx, path, depth);
    std::string name = "GameObject";
    if (auto n = local.find("name"); n != local.end()) {
        if (n->is_string())
            name = n->get<std::string>();
        else
            ctx.Error(path, "name", "expected a text");
    }
    path = parentPath.empty() ? name : parentPath + "/" + name;
    auto ui = local.find("ui");
    // The kind of transform is chosen at creation. Having a "rect" key at all asks for a
    // rectangle, which the static_cast further down relies on; "ui": true asks for one with
    // default values.
    bool rect = local.contains("rect") || (ui != local.end() && ui->is_boolean() && ui->get<bool>());
    GameObject* go = GameObject::Create(name + nameSuffix, parent, rect);
    bool active = true;
    if (auto a = local.find("active"); a != local.end()) {
        if (a->is_boolean())
            active = a->get<bool>();
        else
            ctx.Error(path, "active", "expected true or false");
    }
    // The roots of the build are held inactive until the whole file is in place; every other object
    // takes its authored flag at once (no creation step runs under an inactive root), so a creation step
    // that hides a child is not undone afterwards.
    if (parentPath.empty()) {
        go->SetActive(false);
        activation.emplace_back(go, active);
    } else if (!active) {
        go->SetActive(false);
    }
    // The first object built at a path keeps it: of two siblings both named "A", the second is
    // created but not entered in the map.
    if (!ctx.objects.count(path)) ctx.objects[path] = go;

    if (auto t = local.find("tag"); t != local.end()) {
        if (t->is_string())
            go->SetTag(t->get<std::string>());
        else
            ctx.Error(path, "tag", "expected a text");
    }
    if (auto l = local.find("layer"); l != local.end()) {
        // Layers are numbered 0 to 31; a text goes through the layer names, where a negative
        // result means unknown.
        if (l->is_number_integer() && l->get<int>() >= 0 && l->get<int>() < 32) {
            go->SetLayer(l->get<int>());
        } else if (l->is_string() && Layers::NameToLayer(l->get<std::string>()) >= 0) {
            go->SetLayer(Layers::NameToLayer(l->get<std::string>()));
        } else {
            ctx.Error(path, "layer", "not a layer: " + l->dump());
        }
    }
    Transform* t = go->transform();
    if (auto r = local.find("rect"); r != local.end() && r->is_object()) {
        auto* rt = static_cast<RectTransform*>(t);
        Vec2 v;
        // An absent key leaves the transform's default, and a malformed one is logged and also
        // leaves it.
        auto field = [&](const char* key, auto setter) {
            if (auto f = r->find(key); f != r->end()) {
                if (ReadVec2(*f, v))
                    setter(v);
                else
                    ctx.Error(path, std::string("rect.") + key, "expected [x, y]");
            }
        };
        field("anchorMin", [&](Vec2 x) { rt->SetAnchorMin(x); });
        field("anchorMax", [&](Vec2 x) { rt->SetAnchorMax(x); });
        field("pivot", [&](Vec2 x) { rt->SetPivot(x); });
        field("sizeDelta", [&](Vec2 x) { rt->SetSizeDelta(x); });
        field("anchoredPosition", [&](Vec2 x) { rt->SetAnchoredPosition(x); });
    }
    Vec3 v;
    // Read after "rect" on purpose of order: on a RectTransform this call recomputes the anchored
    // position, so an authored "position" overrides "rect.anchoredPosition". The array test turns
    // away the single number that ReadVec would accept.
    if (auto p = local.find("position"); p != local.end()) {
        if (ReadVec(*p, v) && p->is_array())
            t->SetLocalPosition(v);
        else
            ctx.Error(path, "position", "expected [x, y] or [x, y, z]");
    }
    if (auto p = local.find("rotation"); p != local.end()) {
        // A lone number is a turn about z in degrees. It must be tested before ReadVec, which
        // would spread it over all three axes.
        if (p->is_number())
            t->SetLocalEulerAngles({0, 0, p->get<float>()});
        else if (ReadVec(*p, v))
            t->SetLocalEulerAngles(v);
        else
            ctx.Error(path, "rotation", "expected degrees or [x, y, z]");
    }
    if (auto p = local.find("scale"); p != local.end()) {
        if (ReadVec(*p, v)) {
            // ReadVec gives a two-element array z = 0, which would flatten the object, so [2, 3]
            // becomes (2, 3, 1).
            if (p->is_array() && p->size() == 2) v.z = 1;
            t->SetLocalScale(v);
        } else {
            ctx.Error(path, "scale", "expected a number or [x, y, z]");
        }
    }
    if (auto cs = local.find("components"); cs != local.end()) {
        if (!cs->is_array()) {
            ctx.Error(path, "components", "expected a list");
        } else {
            for (size_t i = 0; i < cs->size(); ++i) {
                const json& c = (*cs)[i];
                if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
                    ctx.Error(path, "components[" + std::to_string(i) + "]", "a component needs a \"type\"");
                    continue;
                }
                std::string type = c["type"].get<std::string>();
                if (!Registry::Find(type)) {
                    ctx.Error(path, "components[" + std::to_string(i) + "]",
                              "unknown component type \"" + type + "\"");
                    continue;
                }
                Component* comp = go->AddComponentByName(type);
                if (!comp) continue;
                // Set while the root is still inactive, so the flag is in place before any
                // creation step runs.
                if (auto e = c.find("enabled"); e != c.end() && e->is_boolean())
                    comp->SetEnabled(e->get<bool>());
                // The merged node is local to this call, so the component's JSON is copied to
                // outlive it.
                keep.push_back(c);
                pending.push_back({comp, keep.size() - 1, path});
            }
        }
    }
    if (auto ch = local.find("children"); ch != local.end()) {
        if (!ch->is_array()) {
            ctx.Error(path, "children", "expected a list");
        } else {
            {
                // Children of a node that names a template count one level deeper, so nesting
                // through children meets the same limit as nesting through template roots. Plain
                // nodes pass their depth on unchanged, and ordinary hierarchies can be deeper than
                // 16.
                int childDepth = depth + (rawNode.contains("template") ? 1 : 0);
                for (auto& child : *ch)
                    BuildNode(child, t, ctx, path, keep, pending, activation, "", childDepth);
            }
        }
    }
    return go;
}

// Runs the phases in their required order for all the given nodes and returns the first root
// built, or nullptr if there was none. `roots`, when given, receives every root built.
GameObject* BuildRoots(const json* nodes, size_t count, Transform* parent, Scene* scene, LoadContext& ctx,
                       const std::string& nameSuffix, std::vector<GameObject*>* roots) {
    std::vector<json> keep;
    std::vector<PendingComponent> pending;
    std::vector<std::pair<GameObject*, bool>> activation;
    GameObject* first = nullptr;
    (void)scene;
    for (size_t i = 0; i < count; ++i) {
        GameObject* go = BuildNode(nodes[i], parent, ctx, "", keep, pending, activation, nameSuffix, 0);
        if (go && !first) first = go;
        if (go && roots) roots->push_back(go);
    }
    // Fields are read once `keep` has stopped growing: reference fixups point into it.
    for (auto& p : pending) {
        const json& data = keep[p.data];
        const ComponentType* type = p.component->Type();
        Fields fields(data, ctx, p.path, type ? type->name : "?");
        // Caught per component, so one that throws does not stop the fields of the others from
        // being read.
        try {
            if (type && type->reflect) type->reflect(p.component, fields);
        } catch (const std::exception& ex) {
            // A component's own field reading met a value it could not take; the rest still loads.
            ctx.Error(p.path, type ? type->name : "?", std::string("fields not read: ") + ex.what());
        }
        for (auto& unknown : fields.Unread())
            ctx.Error(p.path, (type ? type->name : "?") + "." + unknown, "unknown field");
    }
    // By now every object is in the path map and every component has had its fields read, so a
    // reference may point to an object later in the file. Activation must come after this, or
    // creation steps would see unresolved references.
    for (auto& fix : ctx.fixups)
        fix();
    // Fixups point into `keep`, which dies with this call, so none may be left in the context.
    ctx.fixups.clear();
    // Activating a root runs the creation steps of its whole subtree, top-down in tree order.
    for (auto& [go, active] : activation)
        if (active) go->SetActive(true);
    return first;
}

} // namespace

// An exception that escapes the build is logged and becomes nullptr, so callers need to check the
// result.
GameObject* ObjectBuilder::Build(const json& node, Transform* parent, const std::string& file,
                                 const std::string& nameSuffix) {
    FirstUses::Count();
    LoadContext ctx;
    ctx.file = file;
    try {
        return BuildRoots(&node, 1, parent, nullptr, ctx, nameSuffix, nullptr);
    } catch (const std::exception& ex) {
        Log::Error(file + ": could not be built: " + ex.what());
        return nullptr;
    }
}

bool ObjectBuilder::BuildScene(const json& sceneJson, Scene* scene, const std::string& file) {
    // The key must be known to exist before it is indexed: operator[] on a const json does not add
    // a missing key, and using it on one is undefined.
    if (!sceneJson.is_object() || !sceneJson.contains("objects") || !sceneJson["objects"].is_array()) {
        Log::Error(file + ": not a scene file (expected {\"objects\": [...]})");
        return false;
    }
    LoadContext ctx;
    ctx.file = file;
    const json& objects = sceneJson["objects"];
    // BuildRoots takes a pointer and a count, which lets Build pass a single node; the copy
    // provides the contiguous array. An empty list builds nothing and still counts as a scene.
    std::vector<json> nodes(objects.begin(), objects.end());
    try {
        BuildRoots(nodes.data(), nodes.size(), nullptr, scene, ctx, "", nullptr);
    } catch (const std::exception& ex) {
        Log::Error(file + ": could not be built completely: " + ex.what());
    }
    // True means the file had the shape of a scene, not that everything in it loaded: even an
    // exception caught above ends here.
    return true;
}

} // namespace eng
