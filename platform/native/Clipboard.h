#pragma once
// The system clipboard. Desktop builds keep the text in-process so tests and the console can read it.
#include <mutex>
#include <string>

namespace tovrane::native {

class Clipboard {
public:
    static void SetText(const std::string& text) {
        std::lock_guard lock(Mutex());
        Text() = text;
    }
    static std::string GetText() {
        std::lock_guard lock(Mutex());
        return Text();
    }

private:
    static std::mutex& Mutex() {
        static std::mutex m;
        return m;
    }
    static std::string& Text() {
        static std::string t;
        return t;
    }
};

}  // namespace tovrane::native
