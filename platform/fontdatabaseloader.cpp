#include "platform/fontdatabaseloader.h"

#include <fontconfig/fontconfig.h>
#include <QFontMetrics>

#include "platform/startuptrace.h"

TFontConfigLoader::TFontConfigLoader() {
    std::promise<void> read;
    read_ = read.get_future().share();
    // Qt asks for the same configuration later and finds it loaded.
    thread_ = std::thread([read = std::move(read)]() mutable {
        FcInit();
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
