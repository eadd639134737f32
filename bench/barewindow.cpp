// The yardstick for the start-up of settings: a bare Qt window, maximised and white, showing the
// board photograph in its middle, as plainly as Qt allows (the file for the screen's density
// decoded by libjpeg, one label). Run by bench/startup.sh.
#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

#include "platform/jpegdecoder.h"
#include "platform/startuptrace.h"
#include "settings/assets/boardassets.h"

int main(int argc, char** argv) {
    StartupTrace::Mark("main entered");
    QApplication app(argc, argv);
    StartupTrace::Mark("application object made");
    QWidget window;
    window.setWindowTitle("Bare window");
    window.setStyleSheet("background: white");
    const bool dense = window.devicePixelRatioF() > 1;
    QImage photo = DecodeJpeg(dense ? BoardPhotographJpeg2x() : BoardPhotographJpeg()).image;
    photo.setDevicePixelRatio(dense ? 2 : 1);
    StartupTrace::Mark("picture decoded");
    auto* label = new QLabel;
    label->setPixmap(QPixmap::fromImage(photo));
    label->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(label);
    StartupTrace::Mark("main window created");
    window.showMaximized();
    StartupTrace::Mark("main window shown");
    return app.exec();
}
