/*
 * Turns a font name, pixel size and boldness into an ordered list of opened SDL_ttf fonts. Get
 * looks in its chain cache first, then takes candidate files from FilesFor and a handle for each
 * from Open, leaving out those that fail. Chains share handles, which the library owns until it is
 * destroyed, so nobody else may close them. The system faces are looked up once per process, while
 * chains are dropped when the assets root changes.
 */
#include "platform/render/FontLibrary.h"

#include <SDL2/SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>

#include "platform/engine/Files.h"
#include "platform/render/RenderLog.h"

namespace tovrane::render {

namespace {
namespace fs = std::filesystem;

// Where Debian's font packages put the faces (fonts-dejavu-core, fonts-noto-cjk); fontconfig is
// asked only when a file is not there.
struct SystemFace {
    FontFile file;
    const char* pattern;  // for fontconfig
    unsigned needsChar;   // a character the face must have, 0 for none
};
// The order must match the Face enum, because FilesFor indexes the list built from this table with
// kLatin, kLatinBold, kCjk and kCjkBold.
const std::array<SystemFace, 4> kSystemFaces{{
    {{"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 0}, "DejaVu Sans", 0},
    {{"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 0}, "DejaVu Sans:bold", 0},
    // Face 2 of the collections is the simplified-Chinese one.
    {{"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 2}, "Noto Sans CJK SC:lang=zh-cn", 0x4E2D},
    {{"/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", 2}, "Noto Sans CJK SC:lang=zh-cn:bold", 0x4E2D},
}};

// Answers an empty path when nothing fits, which Open turns into no font without a log line.
FontFile AskFontconfig(const SystemFace& face) {
    FontFile found;
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (config == nullptr) return found;
    if (FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(face.pattern))) {
        FcConfigSubstitute(config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
            FcChar8* file = nullptr;
            int index = 0;
            FcCharSet* chars = nullptr;
            // Fontconfig gives its closest match even when the wanted family is absent, so a CJK
            // request must prove it has U+4E2D; otherwise a Latin-only face could fill the CJK
            // slot.
            const bool hasChar = face.needsChar == 0 ||
                                 (FcPatternGetCharSet(match, FC_CHARSET, 0, &chars) == FcResultMatch &&
                                  FcCharSetHasChar(chars, face.needsChar));
            if (hasChar && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
                FcPatternGetInteger(match, FC_INDEX, 0, &index);
                // The name is copied here because it belongs to match, which is destroyed next.
                found = {reinterpret_cast<const char*>(file), index};
            }
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pattern);
    }
    FcConfigDestroy(config);
    return found;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    // Taking unsigned char keeps bytes above 127 from reaching tolower as negative values, which
    // would be undefined.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}
}  // namespace

const std::vector<FontFile>& FontLibrary::SystemFaces() {
    static const std::vector<FontFile> faces = [] {
        std::vector<FontFile> out;
        for (const SystemFace& face : kSystemFaces) {
            std::error_code ec;
            // A face found nowhere still takes its slot, with an empty path, so the later indexes
            // stay right.
            out.push_back(fs::is_regular_file(face.file.path, ec) ? face.file : AskFontconfig(face));
        }
        return out;
    }();
    return faces;
}

FontLibrary::FontLibrary() {
    if (TTF_Init() != 0) LogError(std::string("Font engine failed to start: ") + TTF_GetError());
}

FontLibrary::~FontLibrary() {
    // Fonts must be closed before TTF_Quit; null entries are remembered failures.
    for (auto& [key, font] : open_) {
        if (font != nullptr) TTF_CloseFont(font);
    }
    TTF_Quit();
}

void FontLibrary::SetAssetsRoot(const std::string& root) {
    if (root == assetsRoot_) return;
    assetsRoot_ = root;
    // A chain may hold a game font from the old root, so all are rebuilt on demand, and references
    // from earlier Get calls end here. Opened fonts stay in open_ under their full path and are
    // reused.
    chains_.clear();
}

std::vector<FontFile> FontLibrary::FilesFor(std::string_view name, bool bold) {
    std::vector<FontFile> files;
    // The game's own file for the name comes first.
    if (!name.empty() && engine::Files::IsSafeRelative(name)) {
        for (const char* ext : {".ttf", ".otf", ".ttc"}) {
            const fs::path p = fs::path(assetsRoot_) / "DynamicFont" / (std::string(name) + ext);
            std::error_code ec;
            if (fs::is_regular_file(p, ec)) {
                files.push_back({p.string(), 0});
                break;
            }
        }
    }
    const auto& system = SystemFaces();
    // The toolkit's heavy display face is drawn bold; every other name with the plain sans.
    const bool heavy = bold || Lower(name) == "impact";
    files.push_back(system[heavy ? kLatinBold : kLatin]);
    files.push_back(system[heavy ? kCjkBold : kCjk]);
    // A missing bold face falls back to the regular one rather than to nothing.
    if (heavy) {
        files.push_back(system[kLatin]);
        files.push_back(system[kCjk]);
    }
    return files;
}

TTF_Font* FontLibrary::Open(const FontFile& file, int pixelSize) {
    if (file.path.empty()) return nullptr;
    const auto key = std::make_tuple(file.path, file.index, pixelSize);
    if (auto it = open_.find(key); it != open_.end()) return it->second;
    TTF_Font* font = TTF_OpenFontIndex(file.path.c_str(), pixelSize, file.index);
    if (font == nullptr && !reported_[file.path]) {
        reported_[file.path] = true;
        LogError("Font file unreadable: " + file.path + " (" + TTF_GetError() + ")");
    }
    // A failure is stored as null too, so that size is not tried again. The log goes by path:
    // sizes 20 and 24 of one bad file give one line.
    open_.emplace(key, font);
    return font;
}

const FontLibrary::Chain& FontLibrary::Get(std::string_view name, int pixelSize, bool bold) {
    // Clamped before the key is made, so 0 becomes 1 and 900 shares the chain of 512.
    pixelSize = std::clamp(pixelSize, 1, 512);
    const auto key = std::make_tuple(std::string(name), pixelSize, bold);
    if (auto it = chains_.find(key); it != chains_.end()) return it->second;
    Chain chain;
    for (const FontFile& file : FilesFor(name, bold)) {
        TTF_Font* font = Open(file, pixelSize);
        // Bold and regular may resolve to the same file; Open then returns the same pointer, which
        // keeps only its earlier place.
        if (font != nullptr && std::find(chain.begin(), chain.end(), font) == chain.end()) chain.push_back(font);
    }
    if (chain.empty() && !reportedNoFont_) {
        reportedNoFont_ = true;
        LogError("No font file could be opened (install fonts-dejavu-core and fonts-noto-cjk); texts are drawn as boxes");
    }
    // Map nodes do not move, so this reference survives the adding of other chains.
    return chains_.emplace(key, std::move(chain)).first->second;
}

}  // namespace tovrane::render
