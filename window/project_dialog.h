#pragma once
// FProject: "Штамп расчета", the object, the element, who made the design ("Разработал") and who
// checked it ("Проверил"), for the title block of the documents. "OK" takes the texts, "Отмена" and Escape
// leave them as they were.

#include <QDialog>

#include "input/form_state.h"

class QLineEdit;

namespace balka {

class TFProject : public QDialog {
public:
    TFProject(QWidget* parent, const ProjectInfo& project);

    // The texts as the edits hold them.
    ProjectInfo Project() const;

    QLineEdit& LEObject() const { return *Object; }
    QLineEdit& LEElement() const { return *Element; }
    QLineEdit& LEDesigner() const { return *Designer; }
    QLineEdit& LEChecker() const { return *Checker; }

private:
    QLineEdit* Object;
    QLineEdit* Element;
    QLineEdit* Designer;
    QLineEdit* Checker;
};

}  // namespace balka
