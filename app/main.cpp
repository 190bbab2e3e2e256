#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Velmora.Sz Számla iktatás"));
    label.setWindowTitle(QStringLiteral("Velmora.Sz Számla iktatás"));
    label.resize(640, 400);
    label.show();
    return app.exec();
}
