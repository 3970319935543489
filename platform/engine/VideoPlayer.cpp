/*
 * Tracks the prepared and playing states of a video by checking that its file exists. Play
 * prepares first and gives up if that fails.
 */
#include "platform/engine/VideoPlayer.h"

#include <filesystem>
#include <system_error>

namespace tovrane::engine {

void VideoPlayer::Prepare() {
    if (prepared_) return;
    std::error_code ec;
    if (url.empty() || !std::filesystem::is_regular_file(url, ec)) {
        if (errorReceived) {
            const ErrorHandler handler = errorReceived;  // the handler may replace itself
            handler(*this, "Cannot read file " + url);
        }
        return;
    }
    prepared_ = true;
}

void VideoPlayer::Play() {
    Prepare();
    if (!prepared_) return;
    // Counted even when no display lets the video keep playing.
    ++playCount_;
    playing_ = displayAvailable;
}

void VideoPlayer::Stop() {
    playing_ = false;
    // Makes the next Play check the file again.
    prepared_ = false;
}

}  // namespace tovrane::engine
