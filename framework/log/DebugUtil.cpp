#include "framework/log/DebugUtil.h"

#include <execinfo.h>

#include <cstdlib>

#include "framework/log/LogUtil.h"
#include "platform/native/Clipboard.h"

namespace tovrane {

void DebugUtil::ExtractStackTrace() {
    if (!LogUtil::IsEnableLog()) return;
    void* frames[64];
    int count = backtrace(frames, 64);
    std::string text;
    if (char** symbols = backtrace_symbols(frames, count)) {
        for (int i = 0; i < count; ++i) {
            if (i) text += "\n";
            text += symbols[i];
        }
        std::free(symbols);
    }
    LogUtil::LogFormat("[DebugUtil]ExtractStackTrace:\n{0}\nEND", text);
}

void DebugUtil::CopyToClipboard(const std::string& text) { native::Clipboard::SetText(text); }

}  // namespace tovrane
