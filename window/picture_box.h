#pragma once
// A picture control of fixed size that shows a picture at its natural size from its top-left corner,
// like the scheme and section pictures of the main window. Labels may lie over it as children.

#include <QImage>
#include <QWidget>

namespace balka {

class PictureBox : public QWidget {
public:
    PictureBox(QWidget* parent, const char* objectName, QSize size);

    void SetPicture(QImage picture);
    const QImage& Picture() const { return Picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage Picture_;
};

}  // namespace balka
