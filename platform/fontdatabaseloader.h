#pragma once

#include <QFont>
#include <future>
#include <thread>

// Reads the system's font configuration on a thread of its own, from the program's first moment:
// Qt reads it when it first needs a font, and reading takes longer than making the application
// object, which it does not need. Make it before anything else reads the configuration: what it
// loads becomes the configuration every later reader finds. It waits for the thread when it goes.
class TFontConfigLoader {
public:
    TFontConfigLoader();
    ~TFontConfigLoader();
    TFontConfigLoader(const TFontConfigLoader&) = delete;
    TFontConfigLoader& operator=(const TFontConfigLoader&) = delete;

    void Wait() const { read_.wait(); }

private:
    std::shared_future<void> read_;
    std::thread thread_;
};

// Loads the application's font database on a thread of its own, once the configuration is read,
// and finds the given font in it, while the caller goes on building its first window: the first
// text that window measures then finds the database ready instead of loading it first. Make it
// after the application object; it waits for the thread when it goes.
class TFontDatabaseLoader {
public:
    TFontDatabaseLoader(const QFont& font, const TFontConfigLoader& config);
    ~TFontDatabaseLoader();
    TFontDatabaseLoader(const TFontDatabaseLoader&) = delete;
    TFontDatabaseLoader& operator=(const TFontDatabaseLoader&) = delete;

private:
    std::thread thread_;
};
