#include "ui/picture_view.h"

#include <QPainter>

#include "ui/accessible_pictures.h"

PictureView::PictureView(QWidget* parent) : QWidget(parent) {
    InstallAccessiblePictures();
}

void PictureView::setPlacement(Placement placement) {
    m_placement = placement;
    update();
}

void PictureView::setImage(const QImage& image) {
    m_image = image;
    update();
}

QPoint PictureView::imageOrigin() const {
    if (m_placement == Placement::TopLeft) {
        return {0, 0};
    }
    // Integer division truncates toward zero, also for a picture larger than the view. A picture
    // with more pixels to the screen's pixel counts by the size it covers.
    const QSize size = m_image.deviceIndependentSize().toSize();
    return {(width() - size.width()) / 2, (height() - size.height()) / 2};
}

void PictureView::paintEvent(QPaintEvent*) {
    if (m_image.isNull()) {
        return;
    }
    QPainter painter(this);
    // A sharper picture scaled to a screen between its ratio and 1 stays even; an ordinary one
    // is drawn as it always was.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, m_image.devicePixelRatio() > 1.0);
    painter.drawImage(imageOrigin(), m_image);
}
