#pragma once
// The desktop window's sound: plays what the engine's audio sources say they play, through SDL2_mixer.
// The sources keep their own state on the frame clock; each frame Sync starts, restarts, pauses,
// resumes, sets the volume of and stops mixer channels to match. Only the executable opens one,
// beside its window; without a sound device it stays closed and the game runs the same.
#include <cstdint>
#include <set>
#include <string>
#include <unordered_map>

struct Mix_Chunk;

namespace tovrane::render {

class MixerOutput {
public:
    MixerOutput() = default;
    MixerOutput(const MixerOutput&) = delete;
    MixerOutput& operator=(const MixerOutput&) = delete;
    ~MixerOutput();

    // The default sound device; false (one line) when there is none.
    bool Open();
    void Close();
    bool isOpen() const { return open_; }

    // Once a frame, after the engine's step.
    void Sync();
    int channelsPlaying() const;

private:
    struct Channel {
        int channel = -1;
        std::uint32_t playCount = 0;
        Mix_Chunk* chunk = nullptr;
        bool paused = false;
    };
    Mix_Chunk* ChunkFor(const std::string& file);
    void Halt(const Channel& c);

    bool open_ = false;
    std::unordered_map<int, Channel> channels_;  // by the source's instance id
    std::unordered_map<std::string, Mix_Chunk*> chunks_;
    std::set<std::string> failed_;  // reported once each
};

}  // namespace tovrane::render
