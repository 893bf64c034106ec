#include "window/about_dialog.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "output/qt/picture_resources.h"
#include "report/title_block.h"
#include "window/form_style.h"
#include "window/picture_box.h"

namespace balka {

namespace {

// A code's letters and number stay on one line.
const char* const kDescription =
    "Программа проверяет деревянные балки двутаврового сечения с полками из древесины или LVL и стенкой из "
    "OSB-3 по СП\u00a064.13330.2011 «Деревянные конструкции» и СП\u00a020.13330.2011 «Нагрузки и "
    "воздействия».";

// The disclaimer is shown in red, 8 pt bold, in the constructor.
const char* const kDisclaimer =
    "ВНИМАНИЕ! Авторы программы не несут ответственности за возможный ущерб, вызванный использованием "
    "программы. Пользователи используют программу на свое усмотрение.";

const char* const kCopyright = "© 2026 Разработчики программы «Балка». Все права защищены.";

// Converts the UTF-8 text to a QString and turns word wrap on, so long texts fit the fixed width
// of the form.
QLabel* NewText(QWidget* parent, const char* name, const char* text) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    return label;
}

}  // namespace

// These flags give a title bar, a system menu and a close button only; there are no minimise or
// maximise buttons, and the fixed-size hint keeps Windows from offering resizing.
TFAbout::TFAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName("FAbout");
    setWindowTitle(QStringLiteral("О программе"));
    setFont(formstyle::FormFont());
    setModal(true);

    // The picture box keeps a fixed 160×160 size and holds the bitmap resource named "LOGO".
    auto* logo = new PictureBox(this, "Image1", QSize(160, 160));
    logo->SetPicture(LoadBitmapResource("LOGO"));

    QLabel* title = NewText(this, "LabelTitle", kProgramTitle);
    title->setFont(formstyle::FormFont(12, true));
    QLabel* description = NewText(this, "Label1", kDescription);
    QLabel* disclaimer = NewText(this, "Label2", kDisclaimer);
    disclaimer->setFont(formstyle::FormFont(8, true));
    // Copies the label's palette and changes only the text colour, so the rest of the label's look
    // stays as it was.
    QPalette red = disclaimer->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    disclaimer->setPalette(red);

    auto* texts = new QVBoxLayout;
    texts->addWidget(title);
    texts->addSpacing(6);
    texts->addWidget(description);
    texts->addSpacing(6);
    texts->addWidget(disclaimer);
    // The stretch takes up the spare height, which keeps the three texts packed at the top beside
    // the logo.
    texts->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(logo, 0, Qt::AlignTop);
    top->addLayout(texts, 1);

    auto* rule = new QFrame(this);
    rule->setObjectName("Bevel1");
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);

    QLabel* copyright = NewText(this, "Label3", kCopyright);
    copyright->setWordWrap(false);
    auto* close = new QPushButton(QStringLiteral("Закрыть"), this);
    close->setObjectName("Button1");
    // As the default button, it closes the box when Enter is pressed; the clicked signal accepts
    // the dialog.
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(copyright);
    bottom->addStretch();
    bottom->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(rule);
    layout->addLayout(bottom);
    // The form is fixed at 650×228 px.
    formstyle::FixFormSize(*this, 650, 228);
}

}  // namespace balka
