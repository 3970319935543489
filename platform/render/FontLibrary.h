#pragma once
// Fonts for the toolkit's font names. A name is drawn with the game's own file when the assets hold
// one ("DynamicFont/<name>.ttf"), else with a Debian face chosen for it; every chain ends in a
// CJK-capable face so Chinese texts render whatever font a field names.
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace tovrane::render {

struct FontFile {
    std::string path;
    long index = 0;  // the face within a collection file
    bool operator==(const FontFile&) const = default;
};

class FontLibrary {
public:
    // The fonts to try for each character, best first; empty when no font file could be opened.
    using Chain = std::vector<TTF_Font*>;

    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    const Chain& Get(std::string_view name, int pixelSize, bool bold);
    // Where the game's own font files are looked for ("DynamicFont/" under it).
    void SetAssetsRoot(const std::string& root);

    // The Debian faces this machine has: Latin regular and bold, CJK regular and bold ("" when missing).
    static const std::vector<FontFile>& SystemFaces();

private:
    enum Face { kLatin, kLatinBold, kCjk, kCjkBold, kFaceCount };
    std::vector<FontFile> FilesFor(std::string_view name, bool bold);
    TTF_Font* Open(const FontFile& file, int pixelSize);

    std::string assetsRoot_;
    std::map<std::tuple<std::string, int, bool>, Chain, std::less<>> chains_;
    std::map<std::tuple<std::string, long, int>, TTF_Font*> open_;
    std::unordered_map<std::string, bool> reported_;
    bool reportedNoFont_ = false;
};

}  // namespace tovrane::render
