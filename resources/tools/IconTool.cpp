// IconTool: draws the program's icon and its document icon at the sizes of the desktop's icon theme.
//
//     veltra_icon_tool <folder> <size>...
//
// writes <folder>/<size>x<size>/apps/veltra.png (the gold ball of the program's icon 128) and
// <folder>/<size>x<size>/mimetypes/application-x-veltra.png (the page of the document icon 129), drawn
// afresh at each size so that no size is a blurred copy of another.
#include <QColor>
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Draws two icons with QPainter and writes them as PNG files for each size on the command line.
// Both drawing functions work in a 32 by 32 unit square that is scaled to the wanted size, so one
// set of coordinates serves them all. main checks a size, draws both images and hands them to
// Save, which creates the folder first. The first bad size or failed write ends the run, and files
// of earlier sizes stay on disk.
QImage ProgramIcon(int iSize) {
    QImage image(iSize, iSize, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // From here on coordinates and pen widths are in units of 1/32 of the image: at size 64 the
    // 0.8 pen below is 1.6 pixels wide.
    painter.scale(iSize / 32.0, iSize / 32.0);
    // The focal point (11, 11) lies up and left of the ball's centre (16, 16), which puts the
    // highlight there. Parts of the ball outside the gradient's circle take its last colour.
    QRadialGradient shade(QPointF(12.5, 12.5), 15.0, QPointF(11.0, 11.0));
    shade.setColorAt(0.0, QColor(255, 240, 140));
    shade.setColorAt(0.55, QColor(228, 182, 60));
    shade.setColorAt(1.0, QColor(200, 150, 20));
    painter.setPen(QPen(QColor(150, 105, 10), 0.8));
    painter.setBrush(shade);
    painter.drawEllipse(QPointF(16.0, 16.0), 14.0, 14.0);
    return image;
}

QImage DocumentIcon(int iSize) {
    QImage image(iSize, iSize, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(iSize / 32.0, iSize / 32.0);
    QPainterPath page;
    // With a pen 1 unit wide, lines at half coordinates cover whole units, so straight edges are
    // sharp at size 32.
    page.moveTo(7.5, 3.5);
    page.lineTo(19.5, 3.5);
    page.lineTo(25.5, 9.5);
    page.lineTo(25.5, 28.5);
    page.lineTo(7.5, 28.5);
    page.closeSubpath();
    painter.setPen(QPen(Qt::black, 1.0));
    painter.setBrush(Qt::white);
    painter.drawPath(page);
    // This triangle fills the inner side of the cut corner and must be drawn after the page, whose
    // white would cover it.
    QPainterPath fold;
    fold.moveTo(19.5, 3.5);
    fold.lineTo(25.5, 9.5);
    fold.lineTo(19.5, 9.5);
    fold.closeSubpath();
    painter.setBrush(QColor(160, 160, 160));
    painter.drawPath(fold);
    painter.setPen(QPen(QColor(60, 90, 200), 1.0));
    for (const double y : {13.5, 17.5, 21.5})
        painter.drawLine(QPointF(11.0, y), QPointF(22.0, y));
    // The program's ball in the page's corner.
    QRadialGradient shade(QPointF(11.0, 23.0), 4.5, QPointF(10.0, 22.0));
    shade.setColorAt(0.0, QColor(255, 240, 140));
    shade.setColorAt(1.0, QColor(200, 150, 20));
    painter.setPen(QPen(QColor(150, 105, 10), 0.5));
    painter.setBrush(shade);
    painter.drawEllipse(QPointF(12.0, 24.5), 3.0, 3.0);
    return image;
}

bool Save(const QImage& iImage, const QString& iFolder, const char* iName) {
    // mkpath also creates missing parent folders and succeeds when the folder is already there.
    if (!QDir().mkpath(iFolder))
        return false;
    return iImage.save(iFolder + QLatin1Char('/') + QLatin1String(iName), "PNG");
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <folder> <size>...\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    for (int i = 2; i < argc; ++i) {
        // atoi gives 0 for text that does not start with a number, and the range test then refuses
        // it.
        const int size = std::atoi(argv[i]);
        if (size < 8 || size > 1024) {
            std::fprintf(stderr, "%s: bad size %s\n", argv[0], argv[i]);
            return 2;
        }
        // arg replaces both %1 marks, so 48 gives "/48x48".
        const QString sized = folder + QStringLiteral("/%1x%1").arg(size);
        if (!Save(ProgramIcon(size), sized + QStringLiteral("/apps"), "veltra.png") ||
            !Save(DocumentIcon(size), sized + QStringLiteral("/mimetypes"), "application-x-veltra.png")) {
            std::fprintf(stderr, "%s: cannot write the icons of size %d under %s\n", argv[0], size, argv[1]);
            return 1;
        }
    }
    return 0;
}
