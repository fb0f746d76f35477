// Draws the screens' background pictures (640 x 480, 24 bits a pixel) and
// the program's icon (16 x 16, 256 colours) into the folder given as the
// only argument. Run at build time; the results are compiled into the program.
#include <QColor>
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

namespace {

// The colours of one background: the sky fades from top to bottom, and the airliner is filled with
// ink, whose alpha lets the sky show through.
struct Tint {
    QColor top;
    QColor bottom;
    QColor ink;
};

// A side view of an airliner, nose to the right, in a 100 x 40 box.
QPainterPath Airliner() {
    QPainterPath plane;
    plane.addRoundedRect(QRectF(0, 16, 100, 10), 5, 5);
    // The wing starts on the fuselage's centre line, y 21, and sweeps back and down, since y grows
    // downwards.
    plane.moveTo(40, 21);
    plane.lineTo(62, 21);
    plane.lineTo(44, 38);
    plane.lineTo(36, 38);
    plane.closeSubpath();
    plane.moveTo(2, 18);
    plane.lineTo(12, 18);
    plane.lineTo(6, 2);
    plane.lineTo(0, 2);
    plane.closeSubpath();
    return plane.simplified();
}

void DrawCloud(QPainter& painter, QPointF centre, double scale) {
    painter.setBrush(QColor(255, 255, 255, 150));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(centre, 40 * scale, 12 * scale);
    painter.drawEllipse(centre + QPointF(-18 * scale, -6 * scale), 20 * scale, 11 * scale);
    painter.drawEllipse(centre + QPointF(14 * scale, -8 * scale), 24 * scale, 13 * scale);
}

QImage Background(const Tint& tint, QPointF planeAt, double planeTurn) {
    QImage image(640, 480, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 480);
    sky.setColorAt(0, tint.top);
    sky.setColorAt(1, tint.bottom);
    painter.fillRect(image.rect(), sky);
    DrawCloud(painter, {90, 420}, 1.2);
    DrawCloud(painter, {560, 110}, 0.9);
    DrawCloud(painter, {330, 460}, 0.7);
    // Moving before turning puts the top left corner of the airliner's box at planeAt and makes it
    // the pivot. Positive degrees turn clockwise, so -8 lifts the nose.
    painter.translate(planeAt);
    painter.rotate(planeTurn);
    painter.setPen(Qt::NoPen);
    painter.setBrush(tint.ink);
    painter.drawPath(Airliner());
    // Ended by hand, because the painter's destructor would run only after the returned image has
    // been made.
    painter.end();
    return image.convertToFormat(QImage::Format_RGB888);
}

QImage Icon() {
    QImage image(16, 16, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 16);
    sky.setColorAt(0, QColor(40, 90, 170));
    sky.setColorAt(1, QColor(120, 170, 230));
    painter.fillRect(image.rect(), sky);
    painter.translate(0.5, 3);
    // The 100 x 40 box becomes 15 x 10 pixels, reaching from 0.5 to 15.5 across and from 3 to 13
    // down, so it sits centred.
    painter.scale(0.15, 0.25);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawPath(Airliner());
    painter.end();
    // QPainter cannot paint on an indexed image, so the icon is drawn in 32 bits and reduced to a
    // palette last.
    return image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
}

// QImage picks the file format from the suffix of the name, so the suffix decides between PNG and
// BMP.
bool Save(const QImage& image, const QDir& folder, const char* name) {
    const QString path = folder.filePath(name);
    if (image.save(path)) return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    // Creates the folder with its parents, and succeeds too when it already exists.
    if (!folder.mkpath(".")) return 1;
    const Tint entries{{176, 208, 240}, {240, 246, 252}, {70, 110, 170, 110}};
    const Tint monitor{{186, 222, 196}, {242, 250, 240}, {60, 120, 80, 110}};
    const Tint removal{{236, 214, 180}, {252, 248, 238}, {150, 100, 50, 110}};
    // The chain stops at the first picture that cannot be written; those saved before it stay in
    // the folder.
    const bool saved = Save(Background(entries, {24, 24}, -8), folder, "entries.png") &&
                       Save(Background(monitor, {520, 420}, -12), folder, "monitor.png") &&
                       Save(Background(removal, {536, 70}, 10), folder, "removal.png") &&
                       Save(Icon(), folder, "icon.bmp");
    return saved ? 0 : 1;
}
