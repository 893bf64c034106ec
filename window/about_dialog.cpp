#include "window/about_dialog.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "output/qt/picture_resources.h"
#include "window/clickable_label.h"
#include "window/contacts.h"
#include "window/form_style.h"
#include "window/picture_box.h"
#include "window/window_services.h"

namespace balka {

namespace {

const char* const kDescription =
    "Ортамакс-Балка v1.0\n"
    "\n"
    "Программа предназначена для расчета деревянных балок двутаврового сечения с полками из древесины или "
    "LVL и стенкой из OSB-3. Расчет производится по СП 64.13330.2011 \"Деревянные конструкции\". "
    "Выполняются все необходимые проверки за исключением проверки стенки на главные растягивающие "
    "напряжения и проверки устойчивости стенки, когда она необходима. Данные проверки не выполняются из-за "
    "недостатка нормативных данных по материалу OSB.";

const char* const kDisclaimer =
    "ВНИМАНИЕ! Авторы программы не несут ответственности за возможный ущерб, вызванный использованием "
    "программы. Пользователи используют программу на свое усмотрение.";

const char* const kOrders = "Заказы на балку принимаются компанией ООО Ортамакс по адресу";

}  // namespace

TFAbout::TFAbout(QWidget* parent, DesktopOpener& opener, UserMessages& messages)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      Opener(opener),
      Messages(messages),
      Label4_(new ClickableLabel(QString::fromUtf8(contacts::kEmail), this, [this] { Label4Click(); })) {
    setObjectName("FAbout");
    setWindowTitle(QStringLiteral("О программе"));
    setFont(formstyle::FormFont());
    setModal(true);

    auto* logo = new PictureBox(this, "Image1", QSize(160, 160));
    logo->SetPicture(LoadBitmapResource("LOGO"));

    auto* description = new QLabel(QString::fromUtf8(kDescription), this);
    description->setObjectName("Label1");
    description->setWordWrap(true);
    auto* disclaimer = new QLabel(QString::fromUtf8(kDisclaimer), this);
    disclaimer->setObjectName("Label2");
    disclaimer->setWordWrap(true);
    disclaimer->setFont(formstyle::FormFont(8, true));
    QPalette red = disclaimer->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    disclaimer->setPalette(red);

    auto* texts = new QVBoxLayout;
    texts->addWidget(description);
    texts->addWidget(disclaimer);
    texts->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(logo, 0, Qt::AlignTop);
    top->addLayout(texts, 1);

    auto* rule = new QFrame(this);
    rule->setObjectName("Bevel1");
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);

    auto* orders = new QLabel(QString::fromUtf8(kOrders), this);
    orders->setObjectName("Label3");
    Label4_->setObjectName("Label4");
    formstyle::StyleAsLink(*Label4_);
    auto* close = new QPushButton(QStringLiteral("Закрыть"), this);
    close->setObjectName("Button1");
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(orders);
    bottom->addWidget(Label4_);
    bottom->addStretch();
    bottom->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(rule);
    layout->addLayout(bottom);
    formstyle::FixFormSize(*this, 650, 228);
}

void TFAbout::Label4Click() {
    OpenOrSay(this, QUrl(QStringLiteral("mailto:") + QString::fromUtf8(contacts::kEmail)), Opener, Messages);
}

}  // namespace balka
