#include "platform/applicationstyle.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QWidget>
#include <functional>

namespace {

// An icon made on its first use, by the style it stands for. Qt asks an icon's engine for
// device pixels (the size times the scale); the made icon is asked for the same pixels.
class DeferredIconEngine : public QIconEngine {
public:
    explicit DeferredIconEngine(std::function<QIcon()> make) : make_(std::move(make)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        if (!(scale > 1.0)) return pixmap(size, mode, state);
        return Icon().pixmap(QSize(qRound(size.width() / scale), qRound(size.height() / scale)),
                             scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return pixmap(size, mode, state).size();
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal scale = painter->device()->devicePixelRatio();
        painter->drawPixmap(rect, scaledPixmap(rect.size() * scale, mode, state, scale));
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Icon().availableSizes(mode, state);
    }
    // The overflow icons are files of Qt's own, always there.
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("TDeferredIcon"); }
    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

private:
    const QIcon& Icon() {
        if (make_) {
            icon_ = make_();
            make_ = nullptr;
        }
        return icon_;
    }

    std::function<QIcon()> make_;
    QIcon icon_;
};

}  // namespace

QIcon TApplicationStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                      const QWidget* widget) const {
    const bool overflow =
        icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton;
    if (!overflow || option) return QProxyStyle::standardIcon(icon, option, widget);
    // Qt's weak pointers hold only non-const objects; these are only read.
    QPointer<QStyle> base = baseStyle();
    QPointer<QWidget> asker = const_cast<QWidget*>(widget);
    return QIcon(new DeferredIconEngine(
        [base, icon, asker] { return base ? base->standardIcon(icon, nullptr, asker) : QIcon(); }));
}
