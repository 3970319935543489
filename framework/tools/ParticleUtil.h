#pragma once
namespace tovrane::engine {
class GameObject;
}

namespace tovrane {

class ParticleUtil {
public:
    // Every particle system on the object and its active descendants starts again from time 0.
    static void Restart(engine::GameObject* obj);
};

}  // namespace tovrane
