/*
 * Exercises the file helpers on real files in the fixture's folders: INI and line table parsing,
 * zip packing and unpacking, and path and folder tools. Archives are built directly with libzip
 * through MakeZip, so they can hold entries that ZipFolder would not be asked to write, such as
 * links, parent paths and encrypted data. Slurp then reads the unpacked files back for comparison.
 * Some tests change static settings, which they put back before they end, so the order of those
 * lines matters.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/Application.h"
#include "services/files/AppPath.h"
#include "services/files/IniFile.h"
#include "services/files/LineTable.h"
#include "services/files/PathHelper.h"
#include "services/files/ZipUtil.h"
#include "tests/support/EngineFixture.h"

namespace tovrane::test {
namespace {

namespace fs = std::filesystem;

using FileToolsTest = EngineFixture;

// A file that cannot be opened gives an empty string, so comparing with non-empty text also proves
// that the file exists. Binary mode keeps the bytes unchanged.
std::string Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A name ending in "/" makes a folder entry and its data is ignored. With link set, data holds the
// path the link points to.
struct ZipEntry {
    std::string name;
    std::string data;
    bool link = false;
};

// Writes the entries in order and encrypts the files when a password is given. A failed ASSERT in
// here leaves this helper but not the calling test.
void MakeZip(const fs::path& file, const std::vector<ZipEntry>& entries, const char* password = nullptr) {
    int err = 0;
    // ZIP_TRUNCATE discards an existing archive, so a test can reuse one file name for several
    // cases.
    zip_t* za = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    ASSERT_TRUE(za);
    for (const auto& e : entries) {
        if (!e.name.empty() && e.name.back() == '/') {
            zip_dir_add(za, e.name.c_str(), ZIP_FL_ENC_RAW);
            continue;
        }
        // The last argument 0 leaves the buffer with the caller. The bytes are read when the
        // archive is closed, so entries must stay alive until then.
        zip_source_t* src = zip_source_buffer(za, e.data.data(), e.data.size(), 0);
        const auto idx = zip_file_add(za, e.name.c_str(), src, ZIP_FL_ENC_RAW);
        ASSERT_GE(idx, 0) << e.name;
        // The upper 16 bits of the attributes hold the Unix file mode, hence the shift. The mode
        // marks the entry as a symbolic link.
        if (e.link) zip_file_set_external_attributes(za, idx, 0, ZIP_OPSYS_UNIX, (S_IFLNK | 0777) << 16);
        if (password) zip_file_set_encryption(za, idx, ZIP_EM_AES_256, password);
    }
    // Closing is what writes the archive to disk, so the file is not usable before this succeeds.
    ASSERT_EQ(zip_close(za), 0);
}

TEST_F(FileToolsTest, IniParsesSectionsCommentsAndWritesBack) {
    IniFile ini("top=1\n# note\na = x=y \r\nb=2\n[S2]\nk=v\n[S1]\n; other\nk=w\n[S2]\nj=3\n");
    ASSERT_TRUE(ini.ok());
    EXPECT_EQ(ini.GetValue("top"), "1");
    EXPECT_EQ(ini.GetValue("a"), "x=y");              // only the first "=" splits; trimmed at both ends
    EXPECT_EQ(ini.GetEntry("b")->comment, "# note");  // the pending comment stays for every later entry
    EXPECT_EQ(ini.GetValue("S2", "j"), "3");          // repeated sections merge
    EXPECT_FALSE(ini.GetValue("S3", "k"));
    EXPECT_TRUE(ini.HasKey("S1", "k"));
    // Sections come out as S1, S2 although S2 was read first, while keys keep the order in which
    // they were read. The comment "# note" also carries over into [S2], and "; other" from [S1]
    // reaches the later key j.
    EXPECT_EQ(ini.ToText(),
              "top=1\n# note\na=x=y\n# note\nb=2\n[S1]\n; other\nk=w\n[S2]\n# note\nk=v\n; other\nj=3\n");

    IniFile noSections;
    EXPECT_FALSE(noSections.GetValue("x"));
    // Setting a value creates the missing section and key.
    noSections.SetValue("A", "k", std::string("v"), std::string("// c"));
    noSections.SetValue("A", "k", std::nullopt, std::nullopt);  // none changes nothing
    EXPECT_EQ(noSections.GetEntry("A", "k")->value, "v");
    noSections.RemoveKey("A", "k");
    EXPECT_FALSE(noSections.HasKey("A", "k"));
    noSections.RemoveSection("A");
    EXPECT_TRUE(noSections.GetSections().empty());
}

TEST_F(FileToolsTest, IniMalformedLineStopsWithItsNumber) {
    // Line numbers start at 1 and count blank lines: [A], k=v, the blank line, then the broken one
    // as 4. Reading stops there, so A is kept and B is not reached.
    IniFile ini("[A]\nk=v\n\nbroken line\n[B]\nz=1\n");
    EXPECT_FALSE(ini.ok());
    EXPECT_EQ(ini.error(),
              "initialize is error : 4 行填写错误, 注释使用 # ; //  数据格式为 key=value, 不支持回车");
    EXPECT_EQ(ini.GetValue("A", "k"), "v");
    EXPECT_FALSE(ini.GetSection("B"));
}

TEST_F(FileToolsTest, IniFromAbsentFileCreatesItEmpty) {
    const fs::path file = dataDir() / "fresh.ini";
    IniFile ini(file, TextEncodings::Utf8);
    EXPECT_TRUE(ini.ok());
    EXPECT_TRUE(fs::exists(file));
    // The first three bytes are the UTF-8 byte order mark, which must not break parsing. The hex
    // escape ends before k because k is not a hex digit.
    const std::string bom = "\xEF\xBB\xBFk=v\n";
    IniFile fromBytes(ByteSpan(reinterpret_cast<const std::uint8_t*>(bom.data()), bom.size()),
                      TextEncodings::Utf8);
    EXPECT_TRUE(fromBytes.ok());
}

TEST_F(FileToolsTest, LineTableKeysValuesAndDuplicates) {
    // The line is trimmed first and then split at each "=" without trimming the parts. So "
    // spaced = a " becomes the key "spaced " with its trailing space and the value " a".
    auto t = LineTable::FromText("k=1=2\r\nplain\n  spaced = a \n");
    ASSERT_TRUE(t.ok());
    EXPECT_EQ(*t.GetValues("k"), (std::vector<std::string>{"1", "2"}));
    EXPECT_TRUE(t.GetValues("plain")->empty());
    EXPECT_EQ(*t.GetValues("spaced "), (std::vector<std::string>{" a"}));
    EXPECT_EQ(t.GetLines(), (std::vector<std::string>{"k=1=2", "plain", "spaced = a"}));
    EXPECT_FALSE(t.GetValues("missing"));

    // The first text repeats the key a. The second repeats a blank line, which fails the table as
    // well.
    for (const char* bad : {"a=1\nb=2\na=3\n", "x\n\n\ny\n"}) {
        auto d = LineTable::FromText(bad);
        EXPECT_FALSE(d.ok()) << bad;
        EXPECT_TRUE(d.GetValues(bad[0] == 'a' ? "b" : "x"));  // the lines before stay
    }
    LineTable missing(dataDir() / "none.txt");
    EXPECT_FALSE(missing.ok());
    EXPECT_TRUE(LogContains("[LineTable]"));
}

TEST_F(FileToolsTest, UnzipOfAbsentFileDoesNothing) {
    EXPECT_FALSE(ZipUtil::Unzip((tempDir() / "none.zip").string(), (tempDir() / "out").string()));
    EXPECT_FALSE(fs::exists(tempDir() / "out"));
}

TEST_F(FileToolsTest, UnzipUtf8NamesFoldersBackslashesAndPassword) {
    const fs::path zip = tempDir() / "a.zip";
    // Backslashes in a name act as folder separators, and the entry with an empty name does not
    // make the call fail.
    MakeZip(zip, {{"资源/", ""}, {"资源/图片.txt", "画"}, {"win\\sub\\f.txt", "w"}, {"", ""}});
    const fs::path out = tempDir() / "out";
    ASSERT_TRUE(ZipUtil::Unzip(zip.string(), out.string()));
    EXPECT_EQ(Slurp(out / "资源/图片.txt"), "画");
    EXPECT_EQ(Slurp(out / "win/sub/f.txt"), "w");

    const fs::path locked = tempDir() / "locked.zip";
    MakeZip(locked, {{"s.txt", "secret"}}, "pw");
    // Every attempt gets its own target folder, so no file left by one can satisfy the check of
    // another.
    EXPECT_FALSE(ZipUtil::Unzip(locked.string(), (tempDir() / "o1").string(), "wrong"));
    EXPECT_FALSE(ZipUtil::Unzip(locked.string(), (tempDir() / "o2").string()));
    ASSERT_TRUE(ZipUtil::Unzip(locked.string(), (tempDir() / "o3").string(), "pw"));
    EXPECT_EQ(Slurp(tempDir() / "o3/s.txt"), "secret");
}

TEST_F(FileToolsTest, UnzipRefusesEntriesThatLeaveTheTarget) {
    const fs::path out = tempDir() / "box";
    fs::create_directories(out);
    fs::create_directories(tempDir() / "elsewhere");
    // Puts a link inside the target before unpacking, so "door/escape.txt" would land in the
    // folder elsewhere without any ".." in its name.
    fs::create_directory_symlink(tempDir() / "elsewhere", out / "door");
    struct Case {
        const char* what;
        std::vector<ZipEntry> entries;
    };
    const std::vector<Case> cases = {
        {"parent", {{"ok.txt", "1"}, {"../escape.txt", "x"}}},
        {"deep parent", {{"a/../../escape.txt", "x"}}},
        {"backslash parent", {{"a\\..\\..\\escape.txt", "x"}}},
        {"absolute", {{"/tmp/escape.txt", "x"}}},
        {"drive", {{"C:/escape.txt", "x"}}},
        {"link entry", {{"lnk", "../elsewhere", true}}},
        {"through a link", {{"door/escape.txt", "x"}}},
    };
    for (const auto& c : cases) {
        const fs::path zip = tempDir() / "evil.zip";
        MakeZip(zip, c.entries);
        EXPECT_FALSE(ZipUtil::Unzip(zip.string(), out.string())) << c.what;
        EXPECT_FALSE(fs::exists(tempDir() / "escape.txt")) << c.what;
        EXPECT_FALSE(fs::exists(tempDir() / "elsewhere/escape.txt")) << c.what;
        // symlink_status looks at the link itself and does not follow it, so a created link would
        // be noticed wherever it points.
        EXPECT_FALSE(fs::exists(fs::symlink_status(out / "lnk"))) << c.what;
    }
    EXPECT_TRUE(LogContains("[ZipUtil]Unzip Error"));
}

TEST_F(FileToolsTest, UnzipCapsEntriesAndUnpackedSize) {
    // The limits are static and shared with other tests, so they are saved here. The checks in
    // between use EXPECT, since an ASSERT would return before the limits are restored.
    const auto entries = ZipUtil::kMaxEntries;
    const auto bytes = ZipUtil::kMaxUnpackedBytes;
    const fs::path zip = tempDir() / "big.zip";
    MakeZip(zip, {{"a", std::string(600, 'a')}, {"b", std::string(600, 'b')}});
    ZipUtil::kMaxEntries = 1;
    EXPECT_FALSE(ZipUtil::Unzip(zip.string(), (tempDir() / "c1").string()));
    ZipUtil::kMaxEntries = entries;
    // Both files are below the limit with 600 bytes each, but together they unpack to 1200, so the
    // sum is what counts.
    ZipUtil::kMaxUnpackedBytes = 1000;  // a bomb is stopped by what it unpacks, not what it claims
    EXPECT_FALSE(ZipUtil::Unzip(zip.string(), (tempDir() / "c2").string()));
    ZipUtil::kMaxUnpackedBytes = bytes;
    EXPECT_TRUE(ZipUtil::Unzip(zip.string(), (tempDir() / "c3").string()));
}

TEST_F(FileToolsTest, ZipFolderPacksTheTreeUnderItsName) {
    const fs::path src = tempDir() / "pack";
    fs::create_directories(src / "sub/deeper");
    // The temporary stream closes at the end of the statement, so the content is on disk before
    // packing starts.
    std::ofstream(src / "a.txt") << "A";
    std::ofstream(src / "a.txt.meta") << "skip";
    std::ofstream(src / "sub/deeper/b.bin") << "B";
    const fs::path zip = tempDir() / "pack.zip";
    // The extra parentheses are needed because the preprocessor would otherwise split the macro
    // argument at the commas inside the braces.
    ASSERT_TRUE((ZipUtil::ZipFolder{src.string(), zip.string(), "Top"}.Run()));
    const fs::path out = tempDir() / "unpacked";
    ASSERT_TRUE(ZipUtil::Unzip(zip.string(), out.string()));
    EXPECT_EQ(Slurp(out / "Top/a.txt"), "A");
    EXPECT_EQ(Slurp(out / "Top/sub/deeper/b.bin"), "B");
    EXPECT_FALSE(fs::exists(out / "Top/a.txt.meta"));
}

TEST_F(FileToolsTest, PathTablesAndFolderTools) {
    EXPECT_EQ(AppPath::dataDir(), AppPath::root() + "Data/");
    EXPECT_EQ(AppPath::obsoleteConfigDir(), AppPath::root() + "Data/Config/ObsoleteConfig/");
    EXPECT_EQ(AppPath::cacheLoginMsgFile(), AppPath::root() + "Data/Cache/CacheLoginMsg.bytes");
    EXPECT_EQ(AppPath::logDir(), AppPath::root() + "Log/");
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    EXPECT_EQ(PathHelper::GetABRootPath(), PathHelper::GetPersistentRoot() + "www/Android/");
    // A static switch, turned off again right after the check so that later tests see the usual
    // roots.
    PathHelper::UseLocalAssets = true;
    EXPECT_EQ(PathHelper::GetLocalRoot(), PathHelper::GetStreamingRoot());
    PathHelper::UseLocalAssets = false;

    const fs::path dir = tempDir() / "re";
    fs::create_directories(dir / "sub");
    std::ofstream(dir / "sub/f") << "x";
    fs::create_directories(tempDir() / "keep");
    std::ofstream(tempDir() / "keep/k") << "k";
    fs::create_directory_symlink(tempDir() / "keep", dir / "link");
    ASSERT_TRUE(PathHelper::RecreateDirectory(dir.string()));
    EXPECT_TRUE(fs::is_empty(dir));
    EXPECT_TRUE(fs::exists(tempDir() / "keep/k"));  // a link inside is removed, not followed
    EXPECT_TRUE(PathHelper::EnsureDirectory((dir / "a/b").string()));
    EXPECT_TRUE(fs::is_directory(dir / "a/b"));
}

}  // namespace
}  // namespace tovrane::test
