#pragma once
// A label that runs an action when clicked: the description labels of the dialog rows and the link
// labels.

#include <QLabel>
#include <functional>

namespace balka {

class ClickableLabel : public QLabel {
public:
    ClickableLabel(const QString& text, QWidget* parent, std::function<void()> onClick = {});

    void SetOnClick(std::function<void()> onClick) { OnClick = std::move(onClick); }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<void()> OnClick;
};

}  // namespace balka
