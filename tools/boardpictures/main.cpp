// Makes the two pictures built into the settings program, each at its own size and at twice
// that for high-density screens, and writes them into the given folder (settings/assets of the
// source tree), replacing the committed files.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

#include "tools/boardpictures/bmpfile.h"
#include "tools/boardpictures/boardphotograph.h"
#include "tools/boardpictures/jackpolarity.h"
#include "tools/boardpictures/jpegfile.h"

namespace {

bool WriteFile(const QDir& folder, const QString& name, const QByteArray& bytes) {
    QFile file(folder.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
        return false;
    }
    std::printf("%s: %lld bytes\n", qPrintable(file.fileName()),
                static_cast<long long>(bytes.size()));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // Text needs the font database, which needs a GUI application, but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const bool ok = WriteFile(folder, QStringLiteral("boardphotograph.jpg"),
                              EncodeProgressiveJpeg(RenderBoardPhotograph(1), 90)) &&
                    WriteFile(folder, QStringLiteral("boardphotograph@2x.jpg"),
                              EncodeProgressiveJpeg(RenderBoardPhotograph(2), 90, 144)) &&
                    WriteFile(folder, QStringLiteral("jackpolarity.bmp"),
                              EncodeBitmap24(RenderJackPolarity(1), 300)) &&
                    WriteFile(folder, QStringLiteral("jackpolarity@2x.bmp"),
                              EncodeBitmap24(RenderJackPolarity(2), 600));
    return ok ? 0 : 1;
}
