#pragma once
// The toolkit's frame clock. Transitions and tweened values tick here; the root's Update(dt) drives it
// once a frame.
#include <cstddef>
#include <cstdint>
#include <functional>

#include "platform/engine/PassList.h"

namespace tovrane::ui {

class UITicker {
public:
    using Id = std::uint64_t;
    // Answers false when it is done; it is then dropped.
    using Tick = std::function<bool(float dt)>;

    static UITicker& Instance();

    Id Add(Tick tick);
    void Remove(Id id);
    void Advance(float dt);
    std::size_t Count() const;
    void Clear() { entries_.Clear(); }

private:
    struct Entry {
        Id id;
        Tick tick;
    };

    engine::PassList<Entry> entries_;
    Id lastId_ = 0;
    bool advancing_ = false;
};

}  // namespace tovrane::ui
