#include "tools/week_pictures/mother.h"

#include "tools/week_pictures/layout.h"
#include "tools/week_pictures/palette.h"
#include "tools/week_pictures/text.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace weekpictures {

FundusText fundusText(int week) {
    if (week < 12) {
        return {};
    }
    if (week < 16) {
        return {QStringLiteral("матка"), QStringLiteral("над лобком"), false};
    }
    if (week < 20) {
        return {QStringLiteral("дно матки"), QStringLiteral("ниже пупка"), false};
    }
    if (week <= 36) {
        return {QStringLiteral("дно матки"), QStringLiteral("≈ %1 см").arg(week), true};
    }
    return {QStringLiteral("дно матки"), QStringLiteral("под рёбрами"), false};
}

double bellyDepth(int week) {
    const double t = std::clamp((week - 12) / 28.0, 0.0, 1.0);
    return 17.0 * std::pow(t, 1.15);
}

void drawMother(QPainter& p, int week) {
    const double b = bellyDepth(week);
    // Fundus from the pubic bone (y 58) up towards the ribs (y 34) as the weeks go.
    const double fundusY = week < 12 ? 58.0 : 58.0 - std::min(24.0, (week - 10) * 0.8);

    QPainterPath body;
    body.moveTo(47.0, 17.0);
    body.cubicTo(43.0, 19.0, 41.0, 22.0, 41.5, 28.0);
    body.cubicTo(42.0, 36.0, 40.0 - b * 0.08, 46.0, 39.0 - b * 0.12, 52.0);
    body.cubicTo(36.5, 57.0, 37.0, 63.0, 40.0, 68.0);
    body.cubicTo(41.0, 78.0, 42.0, 88.0, 42.5, 96.0);
    body.lineTo(42.0, 99.5);
    body.lineTo(55.0, 99.5);
    body.cubicTo(55.0, 98.0, 51.0, 97.0, 48.5, 95.0);
    body.cubicTo(49.0, 86.0, 51.0, 76.0, 51.5, 69.0);
    body.cubicTo(52.5, 64.0, 53.5, 61.0, 54.0, 58.0);
    // The belly: from the pubic bone out and up to just under the breast.
    body.cubicTo(54.0 + b * 0.9, 57.0, 54.5 + b * 1.05, 45.0 - b * 0.15, 55.0 + b * 0.35,
                 38.0 - b * 0.05);
    body.cubicTo(58.5, 36.5, 59.0, 32.0, 55.5, 28.0);
    body.cubicTo(54.0, 25.0, 52.5, 22.0, 52.0, 17.0);
    body.closeSubpath();

    const qreal scale = 0.5;
    p.save();
    p.translate(area::left - 9.0, area::bottomTop + 1.0);
    p.scale(scale, scale);
    p.setPen(Qt::NoPen);
    p.setBrush(colour::silhouette);
    p.drawEllipse(QPointF(49.0, 9.5), 7.5, 8.0);
    p.drawEllipse(QPointF(42.0, 8.0), 4.5, 4.5);
    p.drawPath(body);
    // The arm hangs behind the belly.
    p.setPen(QPen(colour::silhouette.darker(112), 4.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(45.5, 25.0), QPointF(46.5 + b * 0.2, 52.0));
    if (week >= 12) {
        // The womb inside, its top at the fundus.
        QPainterPath uterus;
        const double top = fundusY;
        const double front = 53.0 + b * 0.85;
        uterus.moveTo(50.0, 58.0);
        uterus.cubicTo(front, 58.0, front + 1.0, top, (50.0 + front) / 2.0, top);
        uterus.cubicTo(46.0, top, 44.0, 56.0, 50.0, 58.0);
        p.setPen(Qt::NoPen);
        p.setBrush(colour::rose);
        p.drawPath(uterus.intersected(body));
    }
    p.restore();

    const FundusText t = fundusText(week);
    if (!t.label.isEmpty()) {
        const qreal x = area::left + 34.0;
        drawText(p, TextRole::Caption, x, area::bottomTop + 20.0, t.label);
        drawText(p, t.numeric ? TextRole::Emphasis : TextRole::Caption, x, area::bottomTop + 35.0,
                 t.value);
    }
}

}  // namespace weekpictures
