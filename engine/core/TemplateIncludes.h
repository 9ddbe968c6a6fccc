#pragma once
#include <string>
#include <vector>

namespace eng {

/// The templates a template includes: every "template" key of its root and of its children, at any
/// depth. Templates that are missing or broken include nothing.
std::vector<std::string> IncludedTemplates(const std::string& templatePath);

/// A way by which the template includes itself, directly or through others, as the chain of paths from
/// it back to it ("A", "B", "A"); empty when it never does.
std::vector<std::string> FindTemplateCycle(const std::string& templatePath);

/// "A -> B -> A".
std::string ChainText(const std::vector<std::string>& chain);

} // namespace eng
