#include "platform/activewindow.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include "platform/guarded.h"

namespace {

QWidget* TopLevelOf(QWindow* window) {
    while (window && window->parent()) window = window->parent();
    if (!window) return nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->windowHandle() == window) return widget;
    return nullptr;
}

// Follows the focus window of the application, made with the first question and owned by the
// application.
class ActiveWindow : public QObject {
    Q_OBJECT
public:
    static ActiveWindow* Instance() {
        static QPointer<ActiveWindow> instance;
        if (!instance) instance = new ActiveWindow(QCoreApplication::instance());
        return instance;
    }

    QWidget* Window() const { return window_; }

signals:
    void Changed();

private:
    explicit ActiveWindow(QObject* application)
        : QObject(application), window_(TopLevelOf(QGuiApplication::focusWindow())) {
        connect(qApp, &QGuiApplication::focusWindowChanged, this,
                Guarded([this](QWindow* focus) { FocusWindowChanged(focus); }));
    }

    void FocusWindowChanged(QWindow* focus) {
        // Qt passes over a change that comes while a popup menu is up.
        if (QApplication::activePopupWidget()) WatchPopup();
        if (focus && focus->type() == Qt::Popup) return;
        QWidget* window = TopLevelOf(focus);
        if (window == window_) return;
        window_ = window;
        emit Changed();
    }

    // Once the last popup menu is closed, Qt's active window is brought in step.
    void WatchPopup() {
        QWidget* popup = QApplication::activePopupWidget();
        if (popup == watchedPopup_) return;
        if (watchedPopup_) watchedPopup_->removeEventFilter(this);
        watchedPopup_ = popup;
        popup->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide && watched == watchedPopup_) {
            watchedPopup_->removeEventFilter(this);
            watchedPopup_ = nullptr;
            // Qt gives the focus back inside its active window as the menu closes; after that.
            QMetaObject::invokeMethod(
                this, [this] { RunGuarded([this] { BringQtInStep(); }); }, Qt::QueuedConnection);
        }
        return false;
    }

    void BringQtInStep() {
        if (QApplication::activePopupWidget()) {
            WatchPopup();
            return;
        }
        QWidget* window = window_ && window_->isVisible() ? window_.data() : nullptr;
        if (QApplication::activeWindow() != window) QApplication::setActiveWindow(window);
    }

    QPointer<QWidget> window_;
    QPointer<QWidget> watchedPopup_;
};

}  // namespace

QWidget* ActiveWindowForUser() {
    return ActiveWindow::Instance()->Window();
}

QMetaObject::Connection OnActiveWindowChanged(QObject* context, std::function<void()> changed) {
    return QObject::connect(ActiveWindow::Instance(), &ActiveWindow::Changed, context,
                            std::move(changed));
}

#include "activewindow.moc"
