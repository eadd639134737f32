// The yardstick for pollix: a bare Qt window of pollix's size and place with two labels, a
// heading and a reading. With --poll a 100 ms timer sets the reading's text, as pollix does with
// steady inputs. Run by bench/pollix_startup.sh and bench/pollix_cpu.sh.
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <cstring>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const bool poll = argc > 1 && std::strcmp(argv[1], "--poll") == 0;
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare labels"));
    window.move(194, 128);
    window.resize(254, 252);
    auto* heading = new QLabel(QStringLiteral("USB-TR16-LX inputs shown below"));
    heading->setAlignment(Qt::AlignCenter);
    heading->setFixedHeight(41);
    auto* reading = new QLabel;
    reading->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(heading);
    layout->addWidget(reading, 1);
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, reading, [reading] {
        reading->setText(QStringLiteral("input 15 on left\r\n1000000000000001"));
    });
    if (poll) timer.start(100);
    window.show();
    return app.exec();
}
