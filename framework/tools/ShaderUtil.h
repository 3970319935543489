#pragma once
// Shortcuts to the renderer's shaders and per-renderer property overrides.
#include <functional>
#include <memory>
#include <string_view>

#include "platform/engine/Rendering.h"

namespace tovrane {

class ShaderUtil {
public:
    static bool Exists(std::string_view name) { return engine::Shader::Find(name) != nullptr; }
    // Looks the shader up once so that it is loaded before its first use.
    static void Preload(std::string_view name) { (void)engine::Shader::Find(name); }
    static void WarmUpAll() { engine::Shader::WarmupAllShaders(); }
    static void WarmUp(engine::ShaderVariantCollection* collection) {
        if (collection != nullptr) collection->WarmUp();
    }
    static bool IsSupported(const engine::Shader* shader) { return shader != nullptr && shader->isSupported; }

    // Makes the block when absent, lets `edit` fill it, applies it to the renderer and answers it.
    static std::shared_ptr<engine::MaterialPropertyBlock> ApplyPropertyBlock(
        engine::Renderer* renderer, std::shared_ptr<engine::MaterialPropertyBlock> block,
        const std::function<void(engine::MaterialPropertyBlock&)>& edit = {}) {
        if (!block) block = std::make_shared<engine::MaterialPropertyBlock>();
        if (edit) edit(*block);
        if (renderer != nullptr && renderer->IsAlive()) renderer->SetPropertyBlock(*block);
        return block;
    }
    static void ClearPropertyBlock(engine::MaterialPropertyBlock* block) {
        if (block != nullptr) block->Clear();
    }
};

}  // namespace tovrane
