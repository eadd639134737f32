#include "platform/displaychoice.h"

#include <QFileInfo>
#include <QLibraryInfo>

QByteArray PlatformForSession(const TDisplayEnvironment& environment) {
    if (!environment.chosenPlatform.isEmpty() || !environment.waylandPluginInstalled) return {};
    if (environment.waylandDisplay.isEmpty() && environment.sessionType != "wayland") return {};
    return QByteArrayLiteral("wayland;xcb");
}

void ChooseNativePlatform() {
    // Looked for here so that a missing plugin leaves X11 to Qt without a warning about it.
    const QString plugin = QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                           QStringLiteral("/platforms/libqwayland-generic.so");
    const QByteArray platform =
        PlatformForSession({qgetenv("QT_QPA_PLATFORM"), qgetenv("WAYLAND_DISPLAY"),
                            qgetenv("XDG_SESSION_TYPE"), QFileInfo::exists(plugin)});
    if (!platform.isEmpty()) qputenv("QT_QPA_PLATFORM", platform);
}
