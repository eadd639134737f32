#pragma once

#include <QFont>
#include <thread>

// Loads the application's font database on a thread of its own, and finds the given font in it,
// while the caller goes on building its first window: the first text that window measures then
// finds the database ready instead of loading it first. Make it after the application object;
// it waits for the thread when it goes.
class TFontDatabaseLoader {
public:
    explicit TFontDatabaseLoader(const QFont& font);
    ~TFontDatabaseLoader();
    TFontDatabaseLoader(const TFontDatabaseLoader&) = delete;
    TFontDatabaseLoader& operator=(const TFontDatabaseLoader&) = delete;

private:
    std::thread thread_;
};
