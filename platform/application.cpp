#include "application.h"

#include "messagebox.h"

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowException(error);
    } catch (...) {
        ShowException(QStringLiteral("Unknown error"));
    }
    return true;
}

void TApplication::ShowException(const std::exception& error) {
    ShowException(QString::fromLocal8Bit(error.what()));
}

void TApplication::ShowException(const QString& message) {
    ShowMessageBox(message, QCoreApplication::applicationName(), MB_OK | MB_ICONSTOP);
}
