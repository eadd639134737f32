#include "platform/fontdatabaseloader.h"

#include <fontconfig/fontconfig.h>
#include <QFontMetrics>

#include "platform/startuptrace.h"

namespace {

bool HasCacheFolders(FcConfig* config) {
    FcStrList* folders = FcConfigGetCacheDirs(config);
    const bool any = folders && FcStrListNext(folders);
    if (folders) FcStrListDone(folders);
    return any;
}

// Loads what FcInit() loads, without also reading every configuration template the system has
// but does not use (for the descriptions that configuration tools list): that reading takes a
// third of the time. Anything out of the ordinary goes FcInit()'s way, which reports it and
// falls back as it always has; so does a run with fontconfig's FC_DEBUG tracing, which FcInit()
// turns on.
void LoadFontConfiguration() {
    if (!qEnvironmentVariableIsSet("FC_DEBUG")) {
        FcConfig* config = FcConfigCreate();
        const bool loaded = config && FcConfigParseAndLoad(config, nullptr, FcTrue) &&
                            HasCacheFolders(config) && FcConfigBuildFonts(config) &&
                            FcConfigSetCurrent(config);
        // The current configuration holds a reference of its own.
        if (config) FcConfigDestroy(config);
        if (loaded) return;
    }
    FcInit();
}

}  // namespace

TFontConfigLoader::TFontConfigLoader() {
    std::promise<void> read;
    read_ = read.get_future().share();
    // Qt asks for the same configuration later and finds it loaded.
    thread_ = std::thread([read = std::move(read)]() mutable {
        LoadFontConfiguration();
        StartupTrace::Mark("font configuration read");
        read.set_value();
    });
}

TFontConfigLoader::~TFontConfigLoader() {
    thread_.join();
}

// Every use of a font loads the database first, under the database's own lock, and the family it
// resolves to is kept there for every thread.
TFontDatabaseLoader::TFontDatabaseLoader(const QFont& font, const TFontConfigLoader& config)
    : thread_([font, &config] {
          config.Wait();
          QFontMetrics(font).height();
          StartupTrace::Mark("font database loaded");
      }) {}

TFontDatabaseLoader::~TFontDatabaseLoader() {
    thread_.join();
}
