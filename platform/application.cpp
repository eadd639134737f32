#include "platform/application.h"

#include <QWidget>
#include <QWindow>

#include "platform/applicationstyle.h"
#include "platform/messagebox.h"
#include "translations/catalogue.h"

namespace {

// The widget window that holds a window; none for a window that no widget owns.
QWidget* TopLevelWidgetOf(QWindow* window) {
    if (!window) return nullptr;
    while (window->parent()) window = window->parent();
    QWidget* widget = QWidget::find(window->winId());
    return widget ? widget->window() : nullptr;
}

}  // namespace

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // The application owns its style.
    setStyle(new TApplicationStyle);
    Catalogue::InstallInApplication();
    connect(this, &QGuiApplication::focusWindowChanged, this, [](QWindow* focus) {
        // Qt leaves its active window as it was while a popup menu is up, whatever window the
        // window system activates meanwhile; the popup menu itself is never the active window.
        if (!activePopupWidget() || (focus && focus->type() == Qt::Popup)) return;
        setActiveWindow(TopLevelWidgetOf(focus));
    });
}

// Handlers of ours catch their own errors where Qt calls them (guarded.h); this is the last
// resort for one that escaped anyway.
bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ShowCurrentException();
    }
    return true;
}

void TApplication::ShowCurrentException() {
    try {
        throw;
    } catch (const std::exception& error) {
        ShowException(error);
    } catch (...) {
        ShowException(tr("Unknown error"));
    }
}

void TApplication::ShowException(const std::exception& error) {
    ShowException(QString::fromLocal8Bit(error.what()));
}

void TApplication::ShowException(const QString& message) {
    ShowMessageBox(message, QCoreApplication::applicationName(), MB_OK | MB_ICONSTOP);
}
