#include "window/picture_box.h"

#include <QPainter>

namespace balka {

PictureBox::PictureBox(QWidget* parent, const char* objectName, QSize size) : QWidget(parent) {
    setObjectName(objectName);
    setFixedSize(size);
}

void PictureBox::SetPicture(QImage picture) {
    Picture_ = std::move(picture);
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Under a scaled screen the picture is enlarged; smoothing keeps its thin lines even.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QPoint(0, 0), Picture_);
}

}  // namespace balka
