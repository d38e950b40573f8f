#include "app_images.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "window_texts.h"

namespace hsweep::gui {
namespace {

// A radar screen: rings around a centre and a sweep line, the scanner's emblem.
void DrawEmblem(QPainter& painter, const QRectF& box) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(20, 80, 40), box.width() / 24));
    painter.setBrush(QColor(30, 120, 60));
    painter.drawEllipse(box.adjusted(1, 1, -1, -1));
    painter.setPen(QPen(QColor(150, 240, 160), box.width() / 32));
    painter.setBrush(Qt::NoBrush);
    for (qreal inset : {box.width() / 5, box.width() / 3}) {
        painter.drawEllipse(box.adjusted(inset, inset, -inset, -inset));
    }
    const QPointF centre = box.center();
    painter.drawLine(centre, QPointF(box.right() - box.width() / 8, box.top() + box.height() / 8));
    painter.setBrush(QColor(255, 230, 90));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(box.left() + box.width() * 0.68, box.top() + box.height() * 0.62),
                        box.width() / 14, box.width() / 14);
}

}  // namespace

QIcon ProgramIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        DrawEmblem(painter, QRectF(0, 0, size, size));
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

QPixmap AboutBanner(const QSize& size) {
    QPixmap pixmap(size);
    QPainter painter(&pixmap);
    QLinearGradient sky(0, 0, size.width(), 0);
    sky.setColorAt(0, QColor(18, 60, 110));
    sky.setColorAt(1, QColor(60, 140, 200));
    painter.fillRect(pixmap.rect(), sky);
    const int emblem = size.height() - 8;
    DrawEmblem(painter, QRectF(6, 4, emblem, emblem));
    // The dialog names the program below the banner; the banner shows what it does.
    const QString motto = ui::kBannerMotto;
    const QRect room(emblem + 16, 0, size.width() - emblem - 24, size.height());
    QFont font = painter.font();
    font.setItalic(true);
    // As large as the banner allows, and whole.
    for (int points = std::max(size.height() / 4, 8); points > 6; --points) {
        font.setPointSize(points);
        if (QFontMetrics(font).horizontalAdvance(motto) <= room.width()) break;
    }
    painter.setFont(font);
    painter.setPen(QColor(225, 238, 250));
    painter.drawText(room, Qt::AlignVCenter | Qt::AlignLeft, motto);
    return pixmap;
}

QIcon ScanCommandIcon(int image) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    if (image == 7) {
        painter.setBrush(QColor(200, 50, 40));
        painter.drawRoundedRect(QRectF(3, 3, 10, 10), 2, 2);
    } else {
        painter.setBrush(QColor(40, 160, 60));
        QPainterPath triangle;
        triangle.moveTo(4, 2);
        triangle.lineTo(14, 8);
        triangle.lineTo(4, 14);
        triangle.closeSubpath();
        painter.drawPath(triangle);
    }
    return QIcon(pixmap);
}

}  // namespace hsweep::gui
