#pragma once

#include <QImage>
#include <QWidget>

// Shows a picture at its natural size: centred (the extra pixel of an odd margin on the right
// and at the bottom), or at the top-left corner. Where it draws nothing, its parent shows through.
class PictureView : public QWidget {
    Q_OBJECT

public:
    enum class Placement { Centred, TopLeft };

    explicit PictureView(QWidget* parent = nullptr);

    void setPlacement(Placement placement);
    const QImage& image() const { return m_image; }
    void setImage(const QImage& image);
    void clear() { setImage(QImage()); }

    // Where the picture's top-left corner lies in the view.
    QPoint imageOrigin() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_image;
    Placement m_placement = Placement::Centred;
};
