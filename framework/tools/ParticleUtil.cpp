#include "framework/tools/ParticleUtil.h"

#include "platform/anim/ParticleSystem.h"
#include "platform/engine/GameObject.h"

namespace tovrane {

void ParticleUtil::Restart(engine::GameObject* obj) {
    if (obj == nullptr || !obj->IsAlive()) return;
    for (anim::ParticleSystem* system : obj->GetComponentsInChildren<anim::ParticleSystem>()) {
        // Stopping rewinds the time; each system alone, so none is started twice.
        system->Stop(false);
        system->Play(false);
    }
}

}  // namespace tovrane
