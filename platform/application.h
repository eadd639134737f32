#pragma once

#include <QApplication>
#include <exception>

// The application object. An error that escapes an event handler is shown by the standard
// error report (a message box) and the event loop goes on.
class TApplication : public QApplication {
    Q_OBJECT
public:
    TApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // The standard error report: a stop box with the error's text, captioned with the
    // application's name.
    static void ShowException(const std::exception& error);
    static void ShowException(const QString& message);
    // The standard error report for the error being handled, of whatever type; call it only
    // from a catch block.
    static void ShowCurrentException();
};
