#pragma once

// A window with a board image showing a generated picture, for the board and highlight tests.

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>

#include "platform/components.h"
#include "platform/form.h"
#include "platform/menu.h"
#include "setupctrls/boardhighlight.h"
#include "setupctrls/boardimage.h"
#include "setupctrls/popupform.h"
#include "setupctrls/radiopanel.h"
#include "tests/support/offscreen.h"
#include "tests/support/qtprinters.h"
#include "tests/support/translated.h"

// A picture whose every pixel tells where it is: red = x mod 256, green = y mod 256, blue 77.
inline QImage PositionPicture(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(x % 256, y % 256, 77));
    return image;
}

// The board menu's captions in the language the test runs in, from their source texts.
inline QString BoardMenuCaption(const char* source) {
    return Translated("BoardMenu", source);
}
inline QStringList BoardMenuCaptions(std::initializer_list<const char*> sources) {
    return Translated("BoardMenu", sources);
}

inline PictureData BitmapData(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return PictureData{QStringLiteral("TBitmap"), bytes};
}

struct BoardWindow {
    TForm form;
    TBoardImage* board;

    explicit BoardWindow(QSize picture = QSize(300, 200)) {
        form.resize(700, 500);
        board = new TBoardImage(form.Client());
        board->SetAutoSize(false);
        board->setGeometry(40, 30, picture.width(), picture.height());
        board->SetStretch(true);
        board->SetPicture(BitmapData(PositionPicture(picture.width(), picture.height())));
    }

    TBoardHighlight* Add(const QString& title, SetupCtrls::THighlightType type, QRect bounds,
                         QWidget* parent = nullptr) {
        auto* highlight = new TBoardHighlight(parent ? parent : board);
        highlight->setGeometry(bounds);
        highlight->SetTitle(title);
        highlight->SetHighlightType(type);
        return highlight;
    }

    // Gives the window a main menu with these top-level items, captioned as the board menu's
    // captions of these sources are, owned by the window, and makes it the board's menu.
    TMainMenu* AddMenu(std::initializer_list<const char*> sourceCaptions) {
        auto* menu = new TMainMenu(&form);
        SetComponentOwner(menu, &form);
        for (const QString& caption : BoardMenuCaptions(sourceCaptions)) {
            auto* item = new TMenuItem(&form);
            SetComponentOwner(item, &form);
            item->SetCaption(caption);
            menu->Add(item);
        }
        form.SetMenu(menu);
        board->SetMenu(menu);
        return menu;
    }

    void Show() {
        form.show();
        PaintNow(&form);
    }

    // A panel laid out on the window's client area, as a description places one.
    TRadioPanel* Panel(QRect bounds, QStringList lines = {"First line", "", "Third line"}) {
        auto* panel = new TRadioPanel(form.Client());
        panel->setGeometry(bounds);
        panel->SetLines(lines);
        return panel;
    }

    // Shows the window with a highlight that names this panel, enters the highlight and
    // answers its popup, painted.
    TPopupForm* OpenWith(TRadioPanel* panel) {
        auto* highlight = Add("Filter Jumpers", SetupCtrls::htSettings, QRect(0, 0, 30, 20));
        highlight->SetRadioPanel(panel);
        Show();
        highlight->MouseEnter(0);
        TPopupForm* popup = highlight->Popup();
        if (popup) PaintNow(popup);
        return popup;
    }
};
