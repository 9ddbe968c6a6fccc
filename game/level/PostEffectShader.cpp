/*
 * Keeps the table of effect programs by name and owns them.
 */
#include "game/level/PostEffectShader.h"

#include <unordered_map>

namespace {
// A function-local static is built on first call, so registrations made during static
// initialisation, as RipperShader's is, find the map ready.
std::unordered_map<std::string, std::unique_ptr<PostEffectShader>>& Programs() {
    static std::unordered_map<std::string, std::unique_ptr<PostEffectShader>> programs;
    return programs;
}
} // namespace

PostEffectShader* PostEffectShader::Find(const std::string& name) {
    auto it = Programs().find(name);
    return it == Programs().end() ? nullptr : it->second.get();
}

void PostEffectShader::Register(const std::string& name, std::unique_ptr<PostEffectShader> program) {
    Programs()[name] = std::move(program);
}
