// The font configuration read ahead is the one FcInit() would read, by everything a program can
// ask of it: the files loaded, the font and cache folders, the fonts, the font each request
// matches. For the system's configuration it is read without the unused templates; where FcInit()
// completes or replaces a configuration, it is FcInit()'s own. Each case runs in a process of its
// own, since a process reads its configuration once.
#include <gtest/gtest.h>

#include <fontconfig/fontconfig.h>
#include <QTemporaryFile>
#include <cstdio>
#include <cstdlib>

#include "platform/fontdatabaseloader.h"

namespace {

struct Description {
    QStringList loaded, scanned, folders, matches;

    QStringList Lines() const { return loaded + folders + matches; }
};

void AddAll(QStringList& lines, const char* kind, FcStrList* list) {
    while (FcChar8* entry = FcStrListNext(list))
        lines << QStringLiteral("%1 %2").arg(kind, reinterpret_cast<const char*>(entry));
    FcStrListDone(list);
}

QString Text(FcPattern* pattern, const char* object) {
    FcChar8* value = nullptr;
    return FcPatternGetString(pattern, object, 0, &value) == FcResultMatch
               ? QString::fromUtf8(reinterpret_cast<const char*>(value))
               : QStringLiteral("-");
}

Description Describe(FcConfig* config) {
    Description description;
    FcConfigFileInfoIter files;
    FcConfigFileInfoIterInit(config, &files);
    do {
        FcChar8 *name = nullptr, *about = nullptr;
        FcBool enabled = FcFalse;
        if (!FcConfigFileInfoIterGet(config, &files, &name, &about, &enabled)) continue;
        (enabled ? description.loaded : description.scanned)
            << QString::fromUtf8(reinterpret_cast<const char*>(name));
        FcStrFree(name);
        FcStrFree(about);
    } while (FcConfigFileInfoIterNext(config, &files));
    AddAll(description.folders, "fonts in", FcConfigGetFontDirs(config));
    AddAll(description.folders, "cache in", FcConfigGetCacheDirs(config));
    const FcFontSet* fonts = FcConfigGetFonts(config, FcSetSystem);
    description.matches << QStringLiteral("%1 fonts").arg(fonts ? fonts->nfont : 0);
    for (const char* request : {"sans-serif", "serif", "monospace", "MS Sans Serif:pixelsize=11",
                                "Tahoma:bold:size=18", "Verdana:bold:size=12"}) {
        FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(request));
        FcConfigSubstitute(config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result;
        FcPattern* match = FcFontMatch(config, pattern, &result);
        description.matches << QStringLiteral("%1: %2, %3, %4")
                                   .arg(request, match ? Text(match, FC_FAMILY) : "none",
                                        match ? Text(match, FC_STYLE) : "-",
                                        match ? Text(match, FC_FILE) : "-");
        if (match) FcPatternDestroy(match);
        FcPatternDestroy(pattern);
    }
    return description;
}

struct Case {
    const char* name;
    // What FONTCONFIG_FILE names: nothing for the system's configuration; "-" for a file that
    // lists a font folder and no cache folder, which FcInit() completes.
    const char* file;
    bool withoutTemplates;
};

[[noreturn]] void Fail(const QString& what, const QStringList& ours, const QStringList& fcInits) {
    std::fprintf(stderr, "%s\nours:\n%s\nFcInit's:\n%s\n", qPrintable(what),
                 qPrintable(ours.join('\n')), qPrintable(fcInits.join('\n')));
    std::exit(1);
}

// Loads the configuration ahead and compares it with one that FcInit()'s own way loads.
[[noreturn]] void LoadAndCompare(const Case& test) {
    QTemporaryFile file;
    if (test.file && QByteArray(test.file) == "-") {
        if (!file.open()) Fail("no temporary file", {}, {});
        file.write(
            "<?xml version=\"1.0\"?>\n<fontconfig><dir>/usr/share/fonts</dir></fontconfig>\n");
        file.close();
        qputenv("FONTCONFIG_FILE", file.fileName().toLocal8Bit());
    } else if (test.file) {
        qputenv("FONTCONFIG_FILE", test.file);
    }
    {
        const TFontConfigLoader loader;
        loader.Wait();
    }
    FcConfig* current = FcConfigReference(nullptr);
    FcConfig* fcInits = FcInitLoadConfigAndFonts();
    const Description ours = Describe(current), theirs = Describe(fcInits);
    if (ours.Lines() != theirs.Lines())
        Fail("different configurations", ours.Lines(), theirs.Lines());
    if (test.withoutTemplates && !ours.scanned.isEmpty())
        Fail("templates read", ours.scanned, theirs.scanned);
    if (!test.withoutTemplates && ours.scanned != theirs.scanned)
        Fail("not FcInit()'s own", ours.scanned, theirs.scanned);
    FcConfigDestroy(current);
    FcConfigDestroy(fcInits);
    // Exiting skips the file's destructor, which would remove it.
    file.remove();
    // The application, whose end releases the configuration, outlives this exit: release it here,
    // so that the leak check at the exit sees only what this test may have lost.
    FcFini();
    std::exit(0);
}

}  // namespace

TEST(FontConfigLoader, LoadsWhatFcInitLoads) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const Case cases[] = {
        {"the system's configuration", nullptr, true},
        {"a configuration without a cache folder", "-", false},
        {"a configuration file that does not exist", "/nonexistent/fonts.conf", false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EXIT(LoadAndCompare(test), testing::ExitedWithCode(0), "");
    }
}
