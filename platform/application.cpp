#include "platform/application.h"

#include "platform/applicationstyle.h"
#include "platform/messagebox.h"
#include "translations/catalogue.h"

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // The application owns its style.
    setStyle(new TApplicationStyle);
    Catalogue::InstallInApplication();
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
