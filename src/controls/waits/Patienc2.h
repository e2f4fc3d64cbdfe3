#pragma once

#include "controls/waits/Patience.h"
#include "framework/base/Patience.h"

// The wait form of the second entry points: a picture beside a white message on blue.
class TPatience2 : public TFenetreAttente {
    Q_OBJECT

public:
    explicit TPatience2(const std::string& message);

    QWidget* Panel1;
    QLabel* Texte;
    QLabel* Image1;
};

// The defaults of the second entry points.
void Patience2ParDefaut(const std::string& message, const std::function<void()>& travail);
void Patience2AvecDonneeParDefaut(const std::string& message, const TProcedureAvecDonnee& travail, void* donnee);
