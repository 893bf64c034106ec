#pragma once
// FAbout: what the program does and does not check, the authors' disclaimer, and where to order the
// beams (the e-mail label starts a new mail message, or says that the desktop could not).

#include <QDialog>

namespace balka {

class ClickableLabel;
class DesktopOpener;
class UserMessages;

class TFAbout : public QDialog {
public:
    TFAbout(QWidget* parent, DesktopOpener& opener, UserMessages& messages);

    ClickableLabel& Label4() const { return *Label4_; }

private:
    void Label4Click();

    DesktopOpener& Opener;
    UserMessages& Messages;
    ClickableLabel* Label4_;
};

}  // namespace balka
