#pragma once

#include <QtCore/QPointer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <vector>

// The planning engines entered into the planning procedures of the print definitions (the plannings of
// resources, the subject departments' planning with its window), and what the planning lists ask of them.
void InscrireMoteursPlannings();

// The other windows disabled while the special planning prints, enabled again however the print ends; a window
// disabled before stays so.
class TFenetresDesactivees {
public:
    TFenetresDesactivees()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->isEnabled()) {
                w->setEnabled(false);
                FFenetres.emplace_back(w);
            }
    }
    ~TFenetresDesactivees()
    {
        for (const QPointer<QWidget>& w : FFenetres)
            if (w)
                w->setEnabled(true);
    }
    TFenetresDesactivees(const TFenetresDesactivees&) = delete;
    TFenetresDesactivees& operator=(const TFenetresDesactivees&) = delete;

private:
    std::vector<QPointer<QWidget>> FFenetres;
};
