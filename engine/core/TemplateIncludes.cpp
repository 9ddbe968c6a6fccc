#include "engine/core/TemplateIncludes.h"

#include <nlohmann/json.hpp>
#include <unordered_set>

#include "engine/core/Resources.h"

namespace eng {

namespace {

void CollectIncludes(const nlohmann::json& node, std::vector<std::string>& out) {
    if (!node.is_object()) return;
    if (auto t = node.find("template"); t != node.end() && t->is_string())
        out.push_back(t->get<std::string>());
    if (auto c = node.find("children"); c != node.end() && c->is_array())
        for (const auto& child : *c)
            CollectIncludes(child, out);
}

// Depth-first from `path`, with the current chain in `chain`; true once the chain closes on its start.
// Every template is entered at most once, so the search is linear in the number of inclusions.
bool Reaches(const std::string& start, const std::string& path, std::vector<std::string>& chain,
             std::unordered_set<std::string>& seen) {
    chain.push_back(path);
    for (const std::string& next : IncludedTemplates(path)) {
        if (next == start) {
            chain.push_back(next);
            return true;
        }
        if (seen.insert(next).second && Reaches(start, next, chain, seen)) return true;
    }
    chain.pop_back();
    return false;
}

} // namespace

std::vector<std::string> IncludedTemplates(const std::string& templatePath) {
    std::vector<std::string> out;
    if (auto asset = Resources::LoadTemplate(templatePath)) CollectIncludes(asset->root, out);
    return out;
}

std::vector<std::string> FindTemplateCycle(const std::string& templatePath) {
    std::vector<std::string> chain;
    std::unordered_set<std::string> seen{templatePath};
    if (Reaches(templatePath, templatePath, chain, seen)) return chain;
    return {};
}

std::string ChainText(const std::vector<std::string>& chain) {
    std::string text;
    for (const std::string& path : chain)
        text += (text.empty() ? "" : " -> ") + path;
    return text;
}

} // namespace eng
