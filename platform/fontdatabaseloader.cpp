#include "platform/fontdatabaseloader.h"

#include <QFontMetrics>

#include "platform/startuptrace.h"

// Every use of a font loads the database first, under the database's own lock, and the family it
// resolves to is kept there for every thread.
TFontDatabaseLoader::TFontDatabaseLoader(const QFont& font)
    : thread_([font] {
          QFontMetrics(font).height();
          StartupTrace::Mark("font database loaded");
      }) {}

TFontDatabaseLoader::~TFontDatabaseLoader() {
    thread_.join();
}
