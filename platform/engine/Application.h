#pragma once
// Application-wide settings and facts. Settings without a meaning here are recorded so the code that
// sets them behaves and tests can read them back.
#include <string>

namespace tovrane::engine {

enum class RuntimePlatform { LinuxPlayer, LinuxEditor, WindowsPlayer, WindowsEditor, OSXPlayer, OSXEditor, Android, IPhonePlayer };

struct AppState {
    int targetFrameRate = -1;
    bool runInBackground = false;
    bool quitRequested = false;
    bool isQuitting = false;
    bool isFocused = true;
    bool isPaused = false;
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    std::string engineVersion = "2019.2.7f2";
    std::string identifier = "com.tovrane.game";
    std::string productName = "tovrane";
    std::string version = "1.0.0";
    std::string persistentDataPath;
    std::string streamingAssetsPath;
    std::string dataPath;
    std::string resourcesRoot;  // empty: dataPath
    int screenWidth = 1080;
    int screenHeight = 2340;
    int sleepTimeout = -2;
    int qualityLevel = 0;
    int vSyncCount = 1;
};

class Application {
public:
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static bool runInBackground();
    static void SetRunInBackground(bool value);

    static RuntimePlatform platform();
    static void SetPlatform(RuntimePlatform platform);
    static bool isEditor();
    static bool isMobilePlatform();

    // The engine's version text; the launcher expects it to begin with "2019.2".
    static const std::string& engineVersion();
    static void SetEngineVersion(std::string version);
    static const std::string& identifier();
    static const std::string& productName();
    static void SetProductName(std::string name);
    static void SetIdentifier(std::string id);
    static const std::string& version();
    static void SetVersion(std::string version);

    // Writable data folder (made on demand); packaged read-only folder; the assets folder.
    static const std::string& persistentDataPath();
    static void SetPersistentDataPath(std::string path);
    static const std::string& streamingAssetsPath();
    static void SetStreamingAssetsPath(std::string path);
    static const std::string& dataPath();
    static void SetDataPath(std::string path);
    // Where Resources looks; empty (the default) means dataPath.
    static const std::string& resourcesRoot();
    static void SetResourcesRoot(std::string path);

    // Asks the executable to stop after this frame; it then calls Engine::Quit.
    static void Quit();
    static bool quitRequested();
    static bool isQuitting();
    static bool isFocused();
};

class Screen {
public:
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;

    static int width();
    static int height();
    static void SetResolution(int width, int height);
    static int sleepTimeout();
    static void SetSleepTimeout(int value);
};

class QualitySettings {
public:
    static int GetQualityLevel();
    static void SetQualityLevel(int level);
    static int vSyncCount();
    static void SetVSyncCount(int count);
};

}  // namespace tovrane::engine
