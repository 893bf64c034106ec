// The main window at start, the controls enabling each other, the scheme picture in step with the
// choices, and the section lists and labels fed by the catalogue.

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTextBrowser>
#include <QWheelEvent>
#include <functional>

#include "output/qt/drawing_painter.h"
#include "output/qt/picture_resources.h"
#include "report/scheme_description.h"
#include "report/scheme_drawing.h"
#include "tests/window/window_fixture.h"
#include "window/picture_box.h"
#include "window/qt_text.h"

namespace balka {

namespace {

class MainWindowTest : public WindowTest {
protected:
    // The scheme of the form drawn as the window draws it.
    QImage SchemeOfWindow() {
        return PaintDrawing(DrawScheme(SchemeOfForm(Main().ReadForm(), Main().DecimalSeparator()),
                                       QtDrawingMeasurer{}, Main().DecimalSeparator()),
                            C().IMScheme->devicePixelRatioF());
    }
};

QStringList Items(const QComboBox& list) {
    QStringList items;
    for (int i = 0; i < list.count(); ++i) {
        items << list.itemText(i);
    }
    return items;
}

// The user picks an item of a drop-down list.
void Choose(QComboBox& list, int index) {
    list.setCurrentIndex(index);
    emit list.activated(index);
}

TEST_F(MainWindowTest, StartsWithTheDesignTimeValues) {
    EXPECT_EQ(Main().windowTitle(), QString("Балка 1.0"));
    EXPECT_EQ(Main().size(), QSize(963, 815));
    EXPECT_EQ(Main().minimumSize(), Main().maximumSize());
    EXPECT_FALSE(Main().windowFlags() & Qt::WindowMaximizeButtonHint);

    struct EditAtStart {
        LabeledEdit* Edit;
        const char* Caption;
        const char* Text;
        bool Enabled;
    };
    const EditAtStart edits[] = {
        {C().LESpanA, "Пролет А, м", "5", true},
        {C().LESpanB, "Пролет Б, м", "4", false},
        {C().LESpanC, "Пролет В, м", "1", false},
        {C().LEAngle, "Угол, град", "30", false},
        {C().LEStep, "Шаг балок, м", "1", true},
        {C().LEOverhangLeft, "Консоль слева, м", "", true},
        {C().LEOverhangRight, "Консоль справа, м", "", true},
        {C().LEConstLoadValue, "Значение q(п), кгс/м²", "100", true},
        {C().LEConstLoadYf, "Коэф. надежности γ<sub>f</sub>", "1", true},
        {C().LETempLoadValue, "Значение q(в), кгс/м²", "150", true},
        {C().LETempLoadYf, "Коэф. надежности γ<sub>f</sub>", "1", true},
        {C().LETempLoadKd, "Коэф. длительности k<sub>д</sub>", "1", true},
        {C().LEFixingLength, "Расстояние между точками раскрепления сжатого пояса, lp, м", "2", false},
        {C().LEBottomFixingLength, "Расстояние между точками раскрепления нижнего пояса на опорах, м", "",
         false},
    };
    for (const EditAtStart& e : edits) {
        SCOPED_TRACE(e.Edit->objectName().toStdString());
        EXPECT_EQ(e.Edit->Label().text(), QString(e.Caption));
        EXPECT_EQ(e.Edit->text(), QString(e.Text));
        EXPECT_EQ(e.Edit->Edit().isEnabled(), e.Enabled);
    }
    EXPECT_TRUE(C().RB1Span->isChecked());
    EXPECT_FALSE(C().CBNaklon->isChecked());
    EXPECT_FALSE(C().CBPermanentOnSlope->isChecked());
    EXPECT_FALSE(C().CBPermanentOnSlope->isEnabled());
    EXPECT_FALSE(C().CBLiveLoadPatterns->isChecked());
    EXPECT_FALSE(C().CBLiveLoadPatterns->isEnabled());
    EXPECT_TRUE(C().CBContinuousFixing->isChecked());
    EXPECT_FALSE(C().CBPointFixing->isChecked());
    EXPECT_FALSE(C().CBPointFixing->isEnabled());
    EXPECT_EQ(Items(*C().CBKlasExp), QStringList({"Класс 1", "Класс 2", "Класс 3", "Класс 4"}));
    EXPECT_EQ(C().CBKlasExp->currentText(), QString("Класс 1"));
    EXPECT_EQ(Items(*C().CBPredProgib), QStringList({"L/150", "L/200", "L/250", "L/300", "L/400"}));
    EXPECT_EQ(C().CBPredProgib->currentText(), QString("L/250"));
    EXPECT_FALSE(C().CBKlasExp->isEditable());
    EXPECT_TRUE(C().WBWindowReport->source().isEmpty());
    EXPECT_EQ(C().LabeledEdit1->text(), QString("#FF0000"));
    EXPECT_TRUE(C().LabeledEdit1->isHidden());

    EXPECT_EQ(SchemeResourceName(Main().ReadForm().SpanCount, Main().ReadForm().CBNaklon), "1P");
    EXPECT_EQ(C().IMScheme->Picture(), SchemeOfWindow());
    EXPECT_EQ(Main().Folders().ReportFolder, Folder.Path() / "report");
    EXPECT_TRUE(C().WBWindowReport->toPlainText().isEmpty());
}

TEST_F(MainWindowTest, ControlsCarryTheirNamesAndCaptions) {
    struct Named {
        const char* Name;
        const char* Caption;
    };
    const Named headers[] = {{"Panel4", "   Расчетная схема"},          {"Panel18", "   Постоянная нагрузка"},
                             {"Panel13", "   Временная нагрузка"},      {"Panel16", "   Сечение"},
                             {"Panel7", "   Дополнительные параметры"}, {"Panel14", "   Результат расчета"},
                             {"Label1", "Класс условий эксплуатации"},  {"Label2", "Предельный прогиб"}};
    for (const Named& header : headers) {
        EXPECT_EQ(Find<QLabel>(Main(), header.Name).text(), QString(header.Caption)) << header.Name;
    }
    const Named buttons[] = {
        {"SpeedButton1", "Выбрать временную нагрузку"},
        {"SpeedButton2", "Выбрать коэффициент γf"},
        {"SpeedButton3", "Выбрать"},
        {"SpeedButton4", "Выбрать"},
        {"SpeedButton5", "Подбор"},
        {"SpeedButton6", "Проверка"},
        {"SpeedButton7", "Отчет"},
        {"SpeedButton8", "Сортамент"},
        {"SpeedButton9", "О программе"},
        {"SpeedButtonLoads", "Нагрузки…"},
        {"RB1Span", "Один пролет"},
        {"RB2Span", "Два пролета"},
        {"RB3Span", "Три пролета"},
        {"CBNaklon", "Наклонная балка"},
        {"CBPermanentOnSlope", "Постоянная нагрузка на 1 м² ската"},
        {"CBLiveLoadPatterns", "Учитывать невыгодное расположение временной нагрузки"},
        {"CBContinuousFixing", "Сжатый пояс балки имеет сплошное раскрепление из плоскости"},
        {"CBPointFixing", "Сжатый пояс балки имеет промежуточное раскрепление из плоскости"}};
    for (const Named& button : buttons) {
        // A caption may break over two lines where its place is narrow.
        EXPECT_EQ(Find<QAbstractButton>(Main(), button.Name).text().replace('\n', ' '),
                  QString(button.Caption))
            << button.Name;
    }
    // Every numeric edit is found by its name.
    for (LabeledEdit* edit : C().NumericEdits()) {
        EXPECT_EQ(&Find<QLineEdit>(Main(), edit->objectName().toUtf8().constData()), &edit->Edit());
    }
}

// After each click: the scheme drawn and the one the form gives the report, and which of LESpanB, LESpanC,
// LEAngle (with the slope box), the bottom-flange restraint and the arrangement of the live load (two or
// three spans) are enabled.
TEST_F(MainWindowTest, SpanButtonsAndInclinationChooseTheSchemeAndTheEdits) {
    struct Step {
        QAbstractButton* Click;
        const char* Scheme;
        bool SpanB, SpanC, Angle;
    };
    const Step steps[] = {
        {C().RB2Span, "2P", true, false, false},  {C().CBNaklon, "2N", true, false, true},
        {C().RB3Span, "3N", true, true, true},    {C().CBNaklon, "3P", true, true, false},
        {C().RB1Span, "1P", false, false, false}, {C().CBNaklon, "1N", false, false, true},
        {C().RB2Span, "2N", true, false, true},   {C().RB1Span, "1N", false, false, true},
    };
    C().LEBottomFixingLength->setText("1,5");
    C().CBPermanentOnSlope->setChecked(true);
    C().CBLiveLoadPatterns->setChecked(true);
    for (const Step& step : steps) {
        step.Click->click();
        SCOPED_TRACE(step.Scheme);
        EXPECT_EQ(SchemeResourceName(Main().ReadForm().SpanCount, Main().ReadForm().CBNaklon), step.Scheme);
        EXPECT_EQ(C().IMScheme->Picture(), SchemeOfWindow());
        EXPECT_EQ(C().LESpanB->Edit().isEnabled(), step.SpanB);
        EXPECT_EQ(C().LESpanC->Edit().isEnabled(), step.SpanC);
        EXPECT_EQ(C().LEAngle->Edit().isEnabled(), step.Angle);
        EXPECT_EQ(C().CBPermanentOnSlope->isEnabled(), step.Angle);
        EXPECT_EQ(C().LEBottomFixingLength->Edit().isEnabled(), step.SpanB);
        EXPECT_EQ(C().CBLiveLoadPatterns->isEnabled(), step.SpanB);
        EXPECT_TRUE(C().LESpanA->Edit().isEnabled());
        // A disabled control keeps what was typed or ticked; the validation leaves it unread.
        EXPECT_EQ(Main().ReadForm().LEBottomFixingLength, "1,5");
        EXPECT_TRUE(Main().ReadForm().CBPermanentOnSlope);
        EXPECT_TRUE(Main().ReadForm().CBLiveLoadPatterns);
    }
    EXPECT_EQ(C().SpanButtons->checkedId(), 1);
    EXPECT_EQ(Main().ReadForm().SpanCount, 1);
}

// One span with an overhang has two parts to load and a support the bottom flange passes over in
// compression: the arrangement of the live load and the bottom flange's restraints are enabled with it.
TEST_F(MainWindowTest, AnOverhangEnablesTheArrangementAndTheBottomFlange) {
    struct Step {
        std::function<void()> Do;
        bool Enabled;
    };
    const Step steps[] = {
        {[&] { C().LEOverhangRight->setText("1,5"); }, true},
        {[&] { C().LEOverhangRight->setText("0"); }, false},
        {[&] { C().LEOverhangLeft->setText("0,6"); }, true},
        {[&] { C().LEOverhangLeft->setText("абв"); }, false},
        {[&] { C().RB2Span->click(); }, true},
        {[&] { C().RB1Span->click(); }, false},
        {[&] { C().LEOverhangLeft->setText("0,6"); }, true},
    };
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        steps[i].Do();
        EXPECT_EQ(C().CBLiveLoadPatterns->isEnabled(), steps[i].Enabled);
        EXPECT_EQ(C().LEBottomFixingLength->Edit().isEnabled(), steps[i].Enabled);
    }
    // A design read from a file enables them as the window does.
    FormState form = Main().ReadForm();
    form.LEOverhangLeft = "";
    form.LEOverhangRight = "1,2";
    Main().ApplyForm(form);
    EXPECT_TRUE(C().CBLiveLoadPatterns->isEnabled());
}

TEST_F(MainWindowTest, RestraintBoxesEnableThePointRestraintAndItsDistance) {
    struct Step {
        QCheckBox* Click;
        bool PointEnabled, PointChecked, LengthEnabled;
    };
    const Step steps[] = {
        {C().CBContinuousFixing, true, false, false},  // unchecked: point restraint possible
        {C().CBPointFixing, true, true, true},         // checked: the distance is needed
        {C().CBContinuousFixing, false, true, false},  // continuous again: both off, the mark stays
        {C().CBContinuousFixing, true, true, true},    // and back
        {C().CBPointFixing, true, false, false},
    };
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        steps[i].Click->click();
        SCOPED_TRACE(i);
        EXPECT_EQ(C().CBPointFixing->isEnabled(), steps[i].PointEnabled);
        EXPECT_EQ(C().CBPointFixing->isChecked(), steps[i].PointChecked);
        EXPECT_EQ(C().LEFixingLength->Edit().isEnabled(), steps[i].LengthEnabled);
    }
}

TEST_F(MainWindowTest, CatalogueFillsTheListsThePictureAndTheLabels) {
    EXPECT_EQ(Items(*C().CBBeamSet), QStringList({"Набор 1", "Набор 2", "Набор 3"}));
    EXPECT_EQ(Items(*C().CBBeamMarka), QStringList({"ЛБ-200", "ЛБ-240"}));
    EXPECT_EQ(C().IMSection->Picture(), LoadBitmapResource("LVL_SECTION"));
    auto labels = [this] {
        return QStringList{C().LAB_h->text(),  C().LAB_hp->text(),    C().LAB_b->text(),
                           C().LAB_ts->text(), C().LAB_polka->text(), C().LAB_stenka->text()};
    };
    EXPECT_EQ(labels(), QStringList({"200", "45", "45", "10", "LVL", "OSB-3"}));

    Choose(*C().CBBeamSet, 1);
    EXPECT_EQ(Items(*C().CBBeamMarka), QStringList({"ДБ-300", "ДБ-350", "ДБ-400"}));
    EXPECT_EQ(C().CBBeamMarka->currentText(), QString("ДБ-300"));
    EXPECT_EQ(C().IMSection->Picture(), LoadBitmapResource("WOOD_SECTION"));
    EXPECT_EQ(labels(), QStringList({"300", "40", "60", "9", "Древесина", "OSB-3"}));

    Choose(*C().CBBeamMarka, 2);
    EXPECT_EQ(labels(), QStringList({"400", "45", "70", "12", "Древесина", "OSB-3"}));
    EXPECT_EQ(Main().ReadForm().CBBeamMarka, "ДБ-400");

    // The picture follows the position of the set, not its flange material.
    Choose(*C().CBBeamSet, 2);
    EXPECT_EQ(C().IMSection->Picture(), LoadBitmapResource("LVL_SECTION"));
    EXPECT_EQ(Main().ReadForm().CBBeamSet, "Набор 3");
    EXPECT_EQ(Main().ReadForm().CBBeamMarka, "ЛБ-360");
}

// One notch of the mouse wheel towards the user over the middle of a control; true when the control took
// it, false when it left it to the application to pass on to the form and the window's scroll area.
bool WheelDown(QWidget& control) {
    const QPointF at = QRectF(control.rect()).center();
    QWheelEvent wheel(at, control.mapToGlobal(at), QPoint(), QPoint(0, -QWheelEvent::DefaultDeltasPerStep),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&control, &wheel);
    return wheel.isAccepted();
}

using WheelTest = ActiveWindowTest;

// The wheel over a list the user has not chosen changes nothing and goes on to the window; over the
// focused list it steps to the next item, and the window follows as it does a pick.
TEST_F(WheelTest, WheelChangesOnlyTheFocusedList) {
    for (QComboBox* list : {C().CBBeamSet, C().CBBeamMarka, C().CBKlasExp, C().CBPredProgib}) {
        SCOPED_TRACE(list->objectName().toStdString());
        C().LESpanA->Edit().setFocus();
        const FormState before = Main().ReadForm();
        const int index = list->currentIndex();
        EXPECT_FALSE(WheelDown(*list));
        EXPECT_FALSE(WheelDown(*list));
        EXPECT_EQ(list->currentIndex(), index);
        EXPECT_EQ(Main().ReadForm(), before);

        list->setFocus();
        ASSERT_TRUE(list->hasFocus());
        EXPECT_TRUE(WheelDown(*list));
        EXPECT_EQ(list->currentIndex(), index + 1);
    }
    EXPECT_EQ(Main().ReadForm().CBBeamSet, "Набор 2");
    EXPECT_EQ(Main().ReadForm().CBBeamMarka, "ДБ-350");
    EXPECT_EQ(C().LAB_h->text(), QString("350"));
    EXPECT_EQ(C().CBKlasExp->currentText(), QString("Класс 2"));
    EXPECT_EQ(Forms->FKlasExp->CheckedRow(), 1u);
    EXPECT_EQ(C().CBPredProgib->currentText(), QString("L/300"));
}

class MissingCatalogueTest : public WindowTest {
protected:
    MissingCatalogueTest() : WindowTest(std::make_unique<FakeCommands>(), nullptr) {}
};

TEST_F(MissingCatalogueTest, WindowStartsWithEmptyListsAndNoMessageBox) {
    EXPECT_TRUE(Main().Catalog().Sets.empty());
    EXPECT_EQ(C().CBBeamSet->count(), 0);
    EXPECT_EQ(C().CBBeamMarka->count(), 0);
    EXPECT_EQ(C().IMSection->Picture(), LoadBitmapResource("WOOD_SECTION"));
    EXPECT_EQ(C().LAB_b->text(), QString("120"));
    EXPECT_EQ(C().LAB_hp->text(), QString("120"));
    EXPECT_EQ(C().LAB_ts->text(), QString("10"));
    EXPECT_EQ(C().LAB_h->text(), QString("10"));
    EXPECT_EQ(C().LAB_polka->text(), QString("Древесина"));
    EXPECT_TRUE(Messages->Messages.empty());
    EXPECT_TRUE(Messages->Errors.empty());
    EXPECT_EQ(Main().ReadForm().CBBeamSet, "");
}

TEST_F(MissingCatalogueTest, ResultPaneNamesTheMissingFile) {
    const QString file = QDir::toNativeSeparators(FromPath(Folder.Path() / "resource" / "sortament.ini"));
    EXPECT_EQ(
        C().WBWindowReport->toPlainText(),
        "Не найден файл сортамента: " + file +
            ". Проверка и подбор невозможны: положите на это место файл сортамента и запустите программу "
            "снова.");
}

// Set 1 announces more sections than the file could hold; one of those it holds has no height and a mark
// that reads as HTML.
constexpr const char* kFaultyCatalogue =
    "[Общее]\nКоличество наборов=2\n"
    "[Набор 1]\nКоличество=1000\n"
    "[Набор 1 Балка 1]\nМарка=ЛБ-200\nПолка=LVL\nСтенка=OSB-3\nСорт=1\nh=200\nb=45\nhf=45\nts=10\n"
    "[Набор 1 Балка 2]\nМарка=Б1 <усил.>\nПолка=LVL\nСтенка=OSB-3\nСорт=1\nh=0\nb=45\nhf=45\nts=10\n"
    "[Набор 2]\nКоличество=1\n"
    "[Набор 2 Балка 1]\nМарка=ДБ-300\nПолка=Древесина\nСтенка=OSB-3\nСорт=2\nh=300\nb=60\nhf=40\nts=9\n";

class FaultyCatalogueTest : public WindowTest {
protected:
    FaultyCatalogueTest() : WindowTest(std::make_unique<FakeCommands>(), kFaultyCatalogue) {}
};

// What the reader did not take as written is listed in the result pane; the sound sections stay usable.
TEST_F(FaultyCatalogueTest, ResultPaneListsTheProblemsAndTheRefusedSections) {
    const SectionCatalog& catalog = Main().Catalog();
    ASSERT_FALSE(catalog.Problems.empty());
    QStringList expected{"Замечания к файлу сортамента " +
                         QDir::toNativeSeparators(FromPath(Folder.Path() / "resource" / "sortament.ini")) +
                         ":"};
    for (const std::string& problem : catalog.Problems) {
        expected << Qs(problem);
    }
    expected << "Набор 1, марка Б1 <усил.>: " + Qs(catalog.Sets[0].Sections[1].Fault) + ".";
    EXPECT_EQ(C().WBWindowReport->toPlainText(), expected.join('\n'));
    EXPECT_EQ(Items(*C().CBBeamSet), QStringList({"Набор 1", "Набор 2"}));
    EXPECT_EQ(C().LAB_h->text(), QString("200"));
}

TEST_F(MainWindowTest, FormStateHoldsWhatTheControlsShow) {
    FormState expected = StartupFormState(Main().Catalog());
    EXPECT_EQ(Main().ReadForm(), expected);

    C().RB3Span->click();
    C().CBNaklon->click();
    C().CBContinuousFixing->click();
    C().CBPointFixing->click();
    C().LESpanC->setText("2,5");
    Choose(*C().CBKlasExp, 3);
    Choose(*C().CBPredProgib, 4);
    Forms->FTemporaryLoad->Pages().setCurrentIndex(1);
    Forms->FTemporaryLoad->SnowRadio(2).setChecked(true);

    expected.SpanCount = 3;
    expected.CBNaklon = true;
    expected.CBContinuousFixing = false;
    expected.CBPointFixing = true;
    expected.LESpanC = "2,5";
    expected.CBKlasExpIndex = 3;
    expected.CBPredProgibIndex = 4;
    expected.FTemporaryLoad = {TemporaryLoadPage::Snow, 0, 2};
    EXPECT_EQ(Main().ReadForm(), expected);
}

}  // namespace

}  // namespace balka
