/*
 * Copies the main window's controls into a FormState and back, field by field. Each edit's text is
 * converted to UTF-8 on reading and back through Qs on setting, each check box gives its checked
 * state, and the two option lists give their indices. The set and mark lists are kept by their
 * current texts. ReadFormState takes the live-load choice from the caller, since it is not a
 * control. ApplyFormState sets neither that choice nor the mark list.
 */
#include "window/form_reading.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>

#include "window/labeled_edit.h"
#include "window/qt_text.h"

namespace balka {

FormState ReadFormState(const TMainControls& c, const TemporaryLoadChoice& temporaryLoad) {
    FormState form;
    form.LESpanA = Utf8(c.LESpanA->text());
    form.LESpanB = Utf8(c.LESpanB->text());
    form.LESpanC = Utf8(c.LESpanC->text());
    form.LEAngle = Utf8(c.LEAngle->text());
    form.LEStep = Utf8(c.LEStep->text());
    form.LEConstLoadValue = Utf8(c.LEConstLoadValue->text());
    form.LEConstLoadYf = Utf8(c.LEConstLoadYf->text());
    form.LETempLoadValue = Utf8(c.LETempLoadValue->text());
    form.LETempLoadYf = Utf8(c.LETempLoadYf->text());
    form.LETempLoadKd = Utf8(c.LETempLoadKd->text());
    form.LEFixingLength = Utf8(c.LEFixingLength->text());
    form.LEBottomFixingLength = Utf8(c.LEBottomFixingLength->text());
    form.LEOverhangLeft = Utf8(c.LEOverhangLeft->text());
    form.LEOverhangRight = Utf8(c.LEOverhangRight->text());
    // The span count is the id of the checked span button; with none checked,
    // QButtonGroup::checkedId gives -1.
    form.SpanCount = c.SpanButtons->checkedId();
    form.CBNaklon = c.CBNaklon->isChecked();
    form.CBPermanentOnSlope = c.CBPermanentOnSlope->isChecked();
    form.CBLiveLoadPatterns = c.CBLiveLoadPatterns->isChecked();
    form.CBContinuousFixing = c.CBContinuousFixing->isChecked();
    form.CBPointFixing = c.CBPointFixing->isChecked();
    form.CBKlasExpIndex = c.CBKlasExp->currentIndex();
    form.CBPredProgibIndex = c.CBPredProgib->currentIndex();
    // The live-load choice is stored as the caller passed it; no control of the form is read for
    // it.
    form.FTemporaryLoad = temporaryLoad;
    // The set and the mark are stored as the lists' texts, not their indices, so a stored form
    // names the item itself rather than its place in the list.
    form.CBBeamSet = Utf8(c.CBBeamSet->currentText());
    form.CBBeamMarka = Utf8(c.CBBeamMarka->currentText());
    // The three hidden colour edits hold the texts of the fail, pass and not-checked colours.
    form.Colours.Fail = Utf8(c.LabeledEdit1->text());
    form.Colours.Pass = Utf8(c.LabeledEdit2->text());
    form.Colours.NotChecked = Utf8(c.LabeledEdit3->text());
    return form;
}

void ApplyFormState(const TMainControls& c, const FormState& form) {
    c.LESpanA->setText(Qs(form.LESpanA));
    c.LESpanB->setText(Qs(form.LESpanB));
    c.LESpanC->setText(Qs(form.LESpanC));
    c.LEAngle->setText(Qs(form.LEAngle));
    c.LEStep->setText(Qs(form.LEStep));
    c.LEConstLoadValue->setText(Qs(form.LEConstLoadValue));
    c.LEConstLoadYf->setText(Qs(form.LEConstLoadYf));
    c.LETempLoadValue->setText(Qs(form.LETempLoadValue));
    c.LETempLoadYf->setText(Qs(form.LETempLoadYf));
    c.LETempLoadKd->setText(Qs(form.LETempLoadKd));
    c.LEFixingLength->setText(Qs(form.LEFixingLength));
    c.LEBottomFixingLength->setText(Qs(form.LEBottomFixingLength));
    c.LEOverhangLeft->setText(Qs(form.LEOverhangLeft));
    c.LEOverhangRight->setText(Qs(form.LEOverhangRight));
    // An id with no button, such as the -1 read from a group with none checked, leaves the span
    // buttons as they are.
    if (QAbstractButton* span = c.SpanButtons->button(form.SpanCount)) {
        span->setChecked(true);
    }
    c.CBNaklon->setChecked(form.CBNaklon);
    c.CBPermanentOnSlope->setChecked(form.CBPermanentOnSlope);
    c.CBLiveLoadPatterns->setChecked(form.CBLiveLoadPatterns);
    c.CBContinuousFixing->setChecked(form.CBContinuousFixing);
    c.CBPointFixing->setChecked(form.CBPointFixing);
    c.CBKlasExp->setCurrentIndex(form.CBKlasExpIndex);
    c.CBPredProgib->setCurrentIndex(form.CBPredProgibIndex);
    // findText gives -1 for a set the list lacks, and setting index -1 leaves the set list with no
    // current item; the mark list is not touched here.
    c.CBBeamSet->setCurrentIndex(c.CBBeamSet->findText(Qs(form.CBBeamSet)));
    c.LabeledEdit1->setText(Qs(form.Colours.Fail));
    c.LabeledEdit2->setText(Qs(form.Colours.Pass));
    c.LabeledEdit3->setText(Qs(form.Colours.NotChecked));
}

}  // namespace balka
