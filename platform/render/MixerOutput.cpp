/*
 * Mirrors the state of the engine's audio sources onto SDL_mixer channels. Sync compares each live
 * source with the channel remembered under its instance id and starts, pauses, resumes or halts to
 * match. Decoded clips are kept by file name and shared between sources until Close, and nothing
 * plays unless Open has succeeded.
 */
#include "platform/render/MixerOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <unordered_set>

#include "platform/engine/Audio.h"
#include "platform/engine/Log.h"

namespace tovrane::render {

namespace {
// The limit on sounds at one time; Mix_PlayChannel answers -1 when no channel is free.
constexpr int kChannels = 32;
}

MixerOutput::~MixerOutput() { Close(); }

bool MixerOutput::Open() {
    if (open_) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::string line = "[Audio]No sound device: ";
        line.append(SDL_GetError());
        engine::LogSink::Info(line);
        return false;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        std::string line = "[Audio]No sound device: ";
        line.append(Mix_GetError());
        engine::LogSink::Info(line);
        // Undoes the SDL_InitSubSystem above, since Close does nothing while open_ is false.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(kChannels);
    open_ = true;
    return true;
}

void MixerOutput::Close() {
    if (!open_) return;
    // Playback stops before the chunks are freed, and the chunks go before the mixer that decoded
    // them closes.
    Mix_HaltChannel(-1);
    channels_.clear();
    for (auto& [file, chunk] : chunks_) Mix_FreeChunk(chunk);
    chunks_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
}

Mix_Chunk* MixerOutput::ChunkFor(const std::string& file) {
    if (auto it = chunks_.find(file); it != chunks_.end()) return it->second;
    if (failed_.count(file) != 0) return nullptr;
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (chunk == nullptr) {
        std::string line = "[Audio]Clip Does Not Decode: ";
        line.append(file).append(" (").append(Mix_GetError()).append(")");
        engine::LogSink::Error(line);
        failed_.insert(file);
        return nullptr;
    }
    chunks_.emplace(file, chunk);
    return chunk;
}

void MixerOutput::Halt(const Channel& c) {
    // The channel may already carry another source's sound once this one ended by itself.
    if (c.channel >= 0 && Mix_GetChunk(c.channel) == c.chunk) Mix_HaltChannel(c.channel);
}

void MixerOutput::Sync() {
    if (!open_) return;
    std::unordered_set<int> seen;
    const float master = engine::AudioListener::volume();
    for (engine::AudioSource* source : engine::AudioSource::All()) {
        if (!source->IsAlive()) continue;
        const int id = source->GetInstanceID();
        // Noted before any of the early exits below, so a paused source keeps its channel in the
        // final sweep.
        seen.insert(id);
        auto it = channels_.find(id);
        const bool usable = source->isActiveAndEnabled() && source->clip && !source->clip->file.empty();
        // A source that is paused before it ever got a channel starts none until the pause ends.
        if (usable && (source->isPaused() || engine::AudioListener::pause())) {
            if (it != channels_.end() && !it->second.paused) {
                if (Mix_GetChunk(it->second.channel) == it->second.chunk) Mix_Pause(it->second.channel);
                it->second.paused = true;
            }
            continue;
        }
        if (!usable || !source->sounding()) {
            if (it != channels_.end()) {
                Halt(it->second);
                channels_.erase(it);
            }
            continue;
        }
        // A changed play count means the source was started again, so its sound restarts from the
        // beginning. A one-shot that ended by itself keeps its count and is not replayed.
        if (it == channels_.end() || it->second.playCount != source->playCount()) {
            if (it != channels_.end()) Halt(it->second);
            Mix_Chunk* chunk = ChunkFor(source->clip->file);
            if (chunk == nullptr) continue;
            const int channel = Mix_PlayChannel(-1, chunk, source->loop ? -1 : 0);
            // The new play count is not recorded, so the start is tried again next frame.
            if (channel < 0) continue;
            it = channels_.insert_or_assign(id, Channel{channel, source->playCount(), chunk, false}).first;
        } else if (it->second.paused) {
            Mix_Resume(it->second.channel);
            it->second.paused = false;
        }
        const float volume = source->mute ? 0.0f : std::clamp(source->volume, 0.0f, 1.0f) * master;
        // Adding 0.5 rounds to the nearest step of 128: volume 0.7 with master 1 gives 89.6, so
        // 90.
        Mix_Volume(it->second.channel, static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f));
    }
    // Sources that are gone or no longer alive were not seen above; their sounds are halted here.
    for (auto it = channels_.begin(); it != channels_.end();) {
        if (seen.count(it->first) == 0) {
            Halt(it->second);
            it = channels_.erase(it);
        } else {
            ++it;
        }
    }
}

// Paused channels count too, as Mix_Playing does not look at pausing.
int MixerOutput::channelsPlaying() const { return open_ ? Mix_Playing(-1) : 0; }

}  // namespace tovrane::render
