#include "window/main_layout.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMargins>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "input/coefficients.h"
#include "output/qt/picture_resources.h"
#include "output/section_picture.h"
#include "window/form_style.h"
#include "window/labeled_edit.h"
#include "window/picture_box.h"
#include "window/qt_text.h"

namespace balka {

namespace {

using formstyle::NewHeader;
using formstyle::NewSpeedButton;

// The window at its full size: 8 around, the two columns 467 x 746 side by side 13 apart, and 4 below them
// the command row, 54 high, 3 above the bottom edge.
constexpr QSize kColumnSize(467, 746);
constexpr QMargins kWindowMargins(8, 8, 8, 3);
constexpr int kColumnSpacing = 13;
constexpr int kRowSpacing = 4;
constexpr int kBottomRowHeight = 54;
constexpr QSize kSchemeSize(273, 193);
constexpr int kSchemeFrame = 3;

QRadioButton* NewRadio(QWidget* parent, const char* name, const char* caption) {
    auto* radio = new QRadioButton(QString::fromUtf8(caption), parent);
    radio->setObjectName(name);
    return radio;
}

QCheckBox* NewCheckBox(QWidget* parent, const char* name, const char* caption, bool checked) {
    auto* box = new QCheckBox(QString::fromUtf8(caption), parent);
    box->setObjectName(name);
    box->setChecked(checked);
    return box;
}

LabeledEdit* NewEdit(QWidget* parent, const char* name, const char* caption, const char* text) {
    return new LabeledEdit(parent, name, QString::fromUtf8(caption), QString::fromUtf8(text));
}

template <std::size_t N>
QComboBox* NewList(QWidget* parent, const char* name, const std::array<std::string_view, N>& items,
                   int selected) {
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    for (std::string_view item : items) {
        list->addItem(Qs(item));
    }
    list->setCurrentIndex(selected);
    return list;
}

QLabel* NewLabel(QWidget* parent, const char* name, const char* caption) {
    auto* label = new QLabel(QString::fromUtf8(caption), parent);
    label->setObjectName(name);
    return label;
}

// The scheme picture on its teal panel.
QWidget* NewSchemePanel(QWidget* parent, PictureBox*& picture) {
    auto* panel = new QWidget(parent);
    panel->setObjectName("Panel5");
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, formstyle::kSchemeBackground);
    panel->setPalette(palette);
    picture = new PictureBox(panel, "IMScheme", kSchemeSize);
    picture->move(kSchemeFrame, kSchemeFrame);
    panel->setFixedSize(kSchemeSize + QSize(2 * kSchemeFrame, 2 * kSchemeFrame));
    return panel;
}

// A label over the section picture, in the box kept free for it in the drawing.
QLabel* NewSectionLabel(PictureBox& picture, const char* name, const char* caption) {
    QLabel* label = NewLabel(&picture, name, caption);
    label->setTextFormat(Qt::PlainText);  // the catalogue's texts, never taken for markup
    for (const sectionpicture::TLabelPlace& place : sectionpicture::LabelPlaces) {
        if (place.Label != name) {
            continue;
        }
        Qt::Alignment align = Qt::AlignLeft;
        if (place.Align == sectionpicture::TAlign::Center) {
            align = Qt::AlignHCenter;
        } else if (place.Align == sectionpicture::TAlign::Right) {
            align = Qt::AlignRight;
        }
        label->setAlignment(align | Qt::AlignBottom);
        // The box fits the drawing's 8-point captions; a taller platform font grows it upwards, so the
        // text keeps standing on its line.
        const int height = std::max(place.Height, label->fontMetrics().height());
        label->setGeometry(place.X, place.Y + place.Height - height, place.Width, height);
    }
    return label;
}

// "Расчетная схема": span buttons, inclination, spans, angle, spacing, the overhangs and the further loads
// beside the scheme picture.
QLayout* BuildScheme(QWidget& column, TMainControls& c) {
    auto* inputs = new QVBoxLayout;
    inputs->setSpacing(3);
    c.RB1Span = NewRadio(&column, "RB1Span", "Один пролет");
    c.RB2Span = NewRadio(&column, "RB2Span", "Два пролета");
    c.RB3Span = NewRadio(&column, "RB3Span", "Три пролета");
    c.RB1Span->setChecked(true);
    c.SpanButtons = new QButtonGroup(&column);
    c.SpanButtons->addButton(c.RB1Span, 1);
    c.SpanButtons->addButton(c.RB2Span, 2);
    c.SpanButtons->addButton(c.RB3Span, 3);
    c.CBNaklon = NewCheckBox(&column, "CBNaklon", "Наклонная балка", false);
    // Two lines: the inputs beside the scheme picture are narrower than the caption.
    c.CBPermanentOnSlope =
        NewCheckBox(&column, "CBPermanentOnSlope", "Постоянная нагрузка\nна 1 м² ската", false);
    c.CBPermanentOnSlope->setEnabled(false);
    c.LESpanA = NewEdit(&column, "LESpanA", "Пролет А, м", "5");
    c.LESpanB = NewEdit(&column, "LESpanB", "Пролет Б, м", "4");
    c.LESpanC = NewEdit(&column, "LESpanC", "Пролет В, м", "1");
    c.LEAngle = NewEdit(&column, "LEAngle", "Угол, град", "30");
    c.LEStep = NewEdit(&column, "LEStep", "Шаг балок, м", "1");
    c.LEOverhangLeft = NewEdit(&column, "LEOverhangLeft", "Консоль слева, м", "");
    c.LEOverhangRight = NewEdit(&column, "LEOverhangRight", "Консоль справа, м", "");
    c.SpeedButtonLoads = NewSpeedButton(&column, "SpeedButtonLoads", QStringLiteral("Нагрузки…"), 8, false);
    c.SpeedButtonHoles = NewSpeedButton(&column, "SpeedButtonHoles", QStringLiteral("Отверстия…"), 8, false);
    c.LESpanB->setEnabled(false);
    c.LESpanC->setEnabled(false);
    c.LEAngle->setEnabled(false);
    for (QWidget* control :
         std::initializer_list<QWidget*>{c.RB1Span, c.RB2Span, c.RB3Span, c.CBNaklon, c.CBPermanentOnSlope,
                                         c.LESpanA, c.LESpanB, c.LESpanC, c.LEAngle, c.LEStep}) {
        inputs->addWidget(control);
    }
    inputs->addStretch();

    // Under the picture, where the inputs beside it leave room: the overhangs, the holes dialog's button at
    // the right of the first and the loads dialog's at the right of the second.
    auto* scheme = new QVBoxLayout;
    scheme->setSpacing(3);
    scheme->addWidget(NewSchemePanel(&column, c.IMScheme));
    // The holes dialog's button stands over the loads dialog's, at the right of the first overhang.
    auto* overhangLeft = new QHBoxLayout;
    overhangLeft->addWidget(c.LEOverhangLeft);
    overhangLeft->addStretch();
    overhangLeft->addWidget(c.SpeedButtonHoles);
    scheme->addLayout(overhangLeft);
    auto* overhangRight = new QHBoxLayout;
    overhangRight->addWidget(c.LEOverhangRight);
    overhangRight->addStretch();
    overhangRight->addWidget(c.SpeedButtonLoads);
    scheme->addLayout(overhangRight);
    scheme->addStretch();

    auto* row = new QHBoxLayout;
    row->addLayout(inputs, 1);
    row->addLayout(scheme);
    return row;
}

// "Постоянная нагрузка" and "Временная нагрузка" at the left, "Сечение" beside them.
QLayout* BuildLoadsAndSection(QWidget& column, TMainControls& c) {
    auto* loads = new QVBoxLayout;
    loads->setSpacing(3);
    loads->addWidget(NewHeader(&column, "Panel18", QStringLiteral("   Постоянная нагрузка")));
    c.LEConstLoadValue = NewEdit(&column, "LEConstLoadValue", "Значение q(п), кгс/м²", "100");
    c.LEConstLoadYf = NewEdit(&column, "LEConstLoadYf", "Коэф. надежности γ<sub>f</sub>", "1");
    c.SpeedButton2 =
        NewSpeedButton(&column, "SpeedButton2", QStringLiteral("Выбрать коэффициент γf"), 8, false);
    loads->addWidget(c.LEConstLoadValue);
    loads->addWidget(c.LEConstLoadYf);
    loads->addWidget(c.SpeedButton2, 0, Qt::AlignLeft);
    loads->addSpacing(4);
    loads->addWidget(NewHeader(&column, "Panel13", QStringLiteral("   Временная нагрузка")));
    c.LETempLoadValue = NewEdit(&column, "LETempLoadValue", "Значение q(в), кгс/м²", "150");
    c.LETempLoadYf = NewEdit(&column, "LETempLoadYf", "Коэф. надежности γ<sub>f</sub>", "1");
    c.LETempLoadKd = NewEdit(&column, "LETempLoadKd", "Коэф. длительности k<sub>д</sub>", "1");
    c.SpeedButton1 =
        NewSpeedButton(&column, "SpeedButton1", QStringLiteral("Выбрать временную нагрузку"), 8, false);
    loads->addWidget(c.LETempLoadValue);
    loads->addWidget(c.LETempLoadYf);
    loads->addWidget(c.LETempLoadKd);
    loads->addWidget(c.SpeedButton1, 0, Qt::AlignLeft);
    loads->addStretch();

    auto* section = new QVBoxLayout;
    section->setSpacing(3);
    section->addWidget(NewHeader(&column, "Panel16", QStringLiteral("   Сечение")));
    c.CBBeamSet = new QComboBox(&column);
    c.CBBeamSet->setObjectName("CBBeamSet");
    c.CBBeamSet->addItems({QStringLiteral("Набор 1"), QStringLiteral("Набор 2")});
    c.CBBeamMarka = new QComboBox(&column);
    c.CBBeamMarka->setObjectName("CBBeamMarka");
    for (int mark = 1; mark <= 5; ++mark) {
        c.CBBeamMarka->addItem(QStringLiteral("Балка Б%1").arg(mark));
    }
    c.IMSection = new PictureBox(&column, "IMSection", QSize(sectionpicture::Size, sectionpicture::Size));
    c.LAB_b = NewSectionLabel(*c.IMSection, "LAB_b", "120");
    c.LAB_hp = NewSectionLabel(*c.IMSection, "LAB_hp", "120");
    c.LAB_ts = NewSectionLabel(*c.IMSection, "LAB_ts", "10");
    c.LAB_h = NewSectionLabel(*c.IMSection, "LAB_h", "10");
    c.LAB_stenka = NewSectionLabel(*c.IMSection, "LAB_stenka", "OSB-3");
    c.LAB_polka = NewSectionLabel(*c.IMSection, "LAB_polka", "Древесина");
    section->addWidget(c.CBBeamSet);
    section->addWidget(c.CBBeamMarka);
    section->addWidget(c.IMSection, 0, Qt::AlignHCenter);
    section->addStretch();

    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    row->addLayout(loads, 1);
    row->addLayout(section, 1);
    return row;
}

// "Дополнительные параметры": service class, limit deflection, the restraint of the compressed flange and the
// button of the further options.
QLayout* BuildFurtherParameters(QWidget& column, TMainControls& c) {
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(3);
    c.CBKlasExp = NewList(&column, "CBKlasExp", kServiceClassItems, 0);
    c.SpeedButton3 = NewSpeedButton(&column, "SpeedButton3", QStringLiteral("Выбрать"), 8, false);
    c.CBPredProgib = NewList(&column, "CBPredProgib", kLimitDeflectionItems, 2);
    c.SpeedButton4 = NewSpeedButton(&column, "SpeedButton4", QStringLiteral("Выбрать"), 8, false);
    grid->addWidget(NewLabel(&column, "Label1", "Класс условий эксплуатации"), 0, 0);
    grid->addWidget(c.CBKlasExp, 0, 1);
    grid->addWidget(c.SpeedButton3, 0, 2, Qt::AlignLeft);
    grid->addWidget(NewLabel(&column, "Label2", "Предельный прогиб"), 1, 0);
    grid->addWidget(c.CBPredProgib, 1, 1);
    grid->addWidget(c.SpeedButton4, 1, 2, Qt::AlignLeft);
    grid->setColumnStretch(2, 1);

    c.CBContinuousFixing = NewCheckBox(&column, "CBContinuousFixing",
                                       "Сжатый пояс балки имеет сплошное раскрепление из плоскости", true);
    c.CBPointFixing = NewCheckBox(&column, "CBPointFixing",
                                  "Сжатый пояс балки имеет промежуточное раскрепление из плоскости", false);
    c.CBPointFixing->setEnabled(false);
    c.LEFixingLength =
        NewEdit(&column, "LEFixingLength", "Расстояние между точками раскрепления сжатого пояса, lp, м", "2");
    c.LEFixingLength->setEnabled(false);
    // Empty, the bottom flange over the supports is not checked.
    c.LEBottomFixingLength = NewEdit(&column, "LEBottomFixingLength",
                                     "Расстояние между точками раскрепления нижнего пояса на опорах, м", "");
    c.LEBottomFixingLength->setEnabled(false);
    c.CBLiveLoadPatterns = NewCheckBox(&column, "CBLiveLoadPatterns",
                                       "Учитывать невыгодное расположение временной нагрузки", false);
    c.CBLiveLoadPatterns->setEnabled(false);

    auto* block = new QVBoxLayout;
    block->setSpacing(3);
    block->addLayout(grid);
    block->addWidget(c.CBContinuousFixing);
    block->addWidget(c.CBPointFixing);
    block->addWidget(c.LEFixingLength);
    block->addWidget(c.LEBottomFixingLength);
    // The column has no room for another row: the options of the dialog open from the end of the last one.
    c.SpeedButtonOptions =
        NewSpeedButton(&column, "SpeedButtonOptions", QStringLiteral("Параметры расчета…"), 8, false);
    auto* lastRow = new QHBoxLayout;
    lastRow->addWidget(c.CBLiveLoadPatterns);
    lastRow->addStretch();
    lastRow->addWidget(c.SpeedButtonOptions);
    block->addLayout(lastRow);
    return block;
}

// The input column, in a scroll area of its own that scrolls it down where the window is too low for it.
QScrollArea* BuildLeftColumn(QWidget& window, TMainControls& c) {
    auto* column = new QWidget;
    column->setObjectName("Panel1");
    column->setFixedSize(kColumnSize);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(NewHeader(column, "Panel4", QStringLiteral("   Расчетная схема")));
    layout->addLayout(BuildScheme(*column, c));
    layout->addSpacing(4);
    layout->addLayout(BuildLoadsAndSection(*column, c));
    layout->addSpacing(4);
    layout->addWidget(NewHeader(column, "Panel7", QStringLiteral("   Дополнительные параметры")));
    layout->addLayout(BuildFurtherParameters(*column, c));
    layout->addStretch();

    c.InputScroller = new QScrollArea(&window);
    c.InputScroller->setObjectName("InputScroller");
    c.InputScroller->setFrameShape(QFrame::NoFrame);
    // Out of the tab chain: the window starts with the focus where it would without the scroller.
    c.InputScroller->setFocusPolicy(Qt::NoFocus);
    c.InputScroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    c.InputScroller->setWidget(column);
    c.InputScroller->setFixedWidth(kColumnSize.width());
    return c.InputScroller;
}

// The result column takes the width the input column leaves.
QWidget* BuildRightColumn(QWidget& window, TMainControls& c) {
    auto* column = new QWidget(&window);
    column->setObjectName("Panel2");
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    c.Panel14 = NewHeader(column, "Panel14", QStringLiteral("   Результат расчета"));
    layout->addWidget(c.Panel14);
    c.WBWindowReport = new QTextBrowser(column);
    c.WBWindowReport->setObjectName("WBWindowReport");
    // Lines break between words only, as in a browser: a word wider than its table column widens the
    // column rather than breaking in two.
    c.WBWindowReport->setWordWrapMode(QTextOption::WordWrap);
    layout->addWidget(c.WBWindowReport, 1);
    return column;
}

// The button of the menu "Файл" and the five commands, then the program's sign.
QWidget* BuildBottomRow(QWidget& window, TMainControls& c) {
    auto* strip = new QWidget(&window);
    strip->setObjectName("Panel3");
    strip->setFixedHeight(kBottomRowHeight);
    c.Panel3 = strip;
    auto* layout = new QHBoxLayout(strip);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    // The menu is the window's to fill; the button shows it at a press.
    c.SpeedButtonFile = NewSpeedButton(strip, "SpeedButtonFile", QStringLiteral("Файл"), 11, true);
    c.SpeedButtonFile->setPopupMode(QToolButton::InstantPopup);
    // Room for the arrow that marks a menu, which the style draws in the button's corner, over the caption.
    c.SpeedButtonFile->setMinimumWidth(
        c.SpeedButtonFile->sizeHint().width() +
        c.SpeedButtonFile->style()->pixelMetric(QStyle::PM_MenuButtonIndicator));
    layout->addWidget(c.SpeedButtonFile);
    QToolButton** commands[] = {&c.SpeedButton5, &c.SpeedButton6, &c.SpeedButton7, &c.SpeedButton8,
                                &c.SpeedButton9};
    const char* captions[] = {"Подбор", "Проверка", "Отчет", "Сортамент", "О программе"};
    for (int i = 0; i < 5; ++i) {
        const QByteArray name = "SpeedButton" + QByteArray::number(5 + i);
        *commands[i] = NewSpeedButton(strip, name.constData(), QString::fromUtf8(captions[i]), 11, true);
        layout->addWidget(*commands[i]);
    }
    layout->addStretch();
    // The program's sign at the right end, which gives way to the commands where the row is short
    // (FitMainLayout).
    c.Logo = new PictureBox(strip, "Image1", QSize(50, 50));
    c.Logo->SetPicture(LoadBitmapResource("LOGO_SMALL"));
    layout->addWidget(c.Logo);
    return strip;
}

void BuildHiddenControls(QWidget& form, TMainControls& c) {
    c.LabeledEdit1 = NewEdit(&form, "LabeledEdit1", "красный", "#FF0000");
    c.LabeledEdit2 = NewEdit(&form, "LabeledEdit2", "зеленый", "#00FF00");
    c.LabeledEdit3 = NewEdit(&form, "LabeledEdit3", "желтый", "#FFFF00");
    for (LabeledEdit* edit : {c.LabeledEdit1, c.LabeledEdit2, c.LabeledEdit3}) {
        edit->hide();
    }
}

}  // namespace

std::array<LabeledEdit*, 14> TMainControls::NumericEdits() const {
    return {LESpanA,        LESpanB,         LESpanC,      LEAngle,      LEStep,         LEConstLoadValue,
            LEConstLoadYf,  LETempLoadValue, LETempLoadYf, LETempLoadKd, LEFixingLength, LEBottomFixingLength,
            LEOverhangLeft, LEOverhangRight};
}

LabeledEdit& TMainControls::EditFor(InputField field) const {
    return *NumericEdits().at(static_cast<std::size_t>(field));
}

TMainControls BuildMainControls(QWidget& window) {
    TMainControls controls{};
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(kWindowMargins);
    layout->setSpacing(kRowSpacing);
    auto* columns = new QHBoxLayout;
    columns->setSpacing(kColumnSpacing);
    columns->addWidget(BuildLeftColumn(window, controls));
    columns->addWidget(BuildRightColumn(window, controls), 1);
    layout->addLayout(columns, 1);
    layout->addWidget(BuildBottomRow(window, controls));
    BuildHiddenControls(window, controls);
    return controls;
}

QSize FitMainLayout(const TMainControls& c, QSize room) {
    const QSize full = kMainClientSize;
    const int height = std::min(full.height(), room.height());
    // The input column scrolls down where the window is lower than at its full size; its bar widens it.
    const int bar = height < full.height() ? c.InputScroller->verticalScrollBar()->sizeHint().width() : 0;
    c.InputScroller->setFixedWidth(kColumnSize.width() + bar);
    const int width = std::min(full.width() + bar, room.width());
    // The commands stay whole: the sign gives way where the row has no room for both.
    c.Logo->setVisible(true);
    const int rowRoom = width - kWindowMargins.left() - kWindowMargins.right();
    if (c.Panel3->layout()->minimumSize().width() > rowRoom) {
        c.Logo->setVisible(false);
    }
    return {width, height};
}

}  // namespace balka
