// The application's style: the overflow button's icon is the platform style's, read only when
// drawn; with it a bitmap picture and a menu bar come up without any of Qt's image plugins.
#include <gtest/gtest.h>

#include <link.h>
#include <QIcon>
#include <QPainter>
#include <QProxyStyle>
#include <cstring>

#include "platform/application.h"
#include "platform/menu.h"
#include "platform/picture.h"

namespace {

bool ImagePluginLoaded() {
    bool loaded = false;
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void* found) {
            if (std::strstr(library->dlpi_name, "/imageformats/"))
                *static_cast<bool*>(found) = true;
            return 0;
        },
        &loaded);
    return loaded;
}

// A 2x1 bitmap file written by hand: Qt's bitmap writer would itself load the plugins.
QByteArray TwoPixelBitmap() {
    QByteArray file(62, '\0');
    const auto put = [&file](int at, quint32 value, int bytes) {
        for (int i = 0; i < bytes; ++i) file[at + i] = char(value >> (8 * i));
    };
    file[0] = 'B';
    file[1] = 'M';
    put(2, 62, 4);         // file size
    put(10, 54, 4);        // pixels' offset
    put(14, 40, 4);        // info header size
    put(18, 2, 4);         // width
    put(22, 1, 4);         // height
    put(26, 1, 2);         // planes
    put(28, 24, 2);        // bits per pixel
    put(54, 0x0000FF, 3);  // blue then red: a pixel is stored blue, green, red
    put(57, 0xFF0000, 3);
    return file;
}

}  // namespace

TEST(ApplicationStyle, TheOverflowIconIsThePlatformStylesOnceDrawn) {
    auto* style = qobject_cast<QProxyStyle*>(QApplication::style());
    ASSERT_NE(style, nullptr);
    for (const auto icon :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        const QIcon ours = style->standardIcon(icon);
        const QIcon platforms = style->baseStyle()->standardIcon(icon);
        EXPECT_FALSE(ours.isNull());
        EXPECT_EQ(ours.availableSizes(), platforms.availableSizes());
        for (const int side : {7, 12, 16, 32})
            for (const qreal scale : {1.0, 1.5, 2.0}) {
                const QSize size(side, side);
                const QPixmap pixmap = ours.pixmap(size, scale);
                EXPECT_EQ(pixmap.toImage(), platforms.pixmap(size, scale).toImage())
                    << icon << " " << side << " at " << scale;
                EXPECT_EQ(pixmap.devicePixelRatio(),
                          platforms.pixmap(size, scale).devicePixelRatio());
                EXPECT_EQ(ours.actualSize(size), platforms.actualSize(size)) << side;
                QImage drawnOurs(40, 40, QImage::Format_ARGB32_Premultiplied);
                drawnOurs.setDevicePixelRatio(scale);
                drawnOurs.fill(Qt::transparent);
                QImage drawnPlatforms = drawnOurs;
                {
                    QPainter painter(&drawnOurs);
                    ours.paint(&painter, QRect(QPoint(1, 2), size));
                }
                {
                    QPainter painter(&drawnPlatforms);
                    platforms.paint(&painter, QRect(QPoint(1, 2), size));
                }
                EXPECT_EQ(drawnOurs, drawnPlatforms) << "drawn " << side << " at " << scale;
            }
    }
}

TEST(ApplicationStyle, ABitmapAndAMenuBarLoadNoImagePlugin) {
    ASSERT_FALSE(ImagePluginLoaded()) << "loaded before the test began";
    TPicture picture;
    picture.Load(PictureData{QStringLiteral("TBitmap"), TwoPixelBitmap()});
    ASSERT_NE(picture.Graphic(), nullptr);
    EXPECT_EQ(picture.Graphic()->Image().pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(picture.Graphic()->Image().pixel(1, 0), qRgb(255, 0, 0));
    TMainMenu menu(nullptr);
    EXPECT_FALSE(ImagePluginLoaded());
}
