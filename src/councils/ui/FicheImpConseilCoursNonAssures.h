#pragma once

// The print of the lessons the current council session makes students miss (CONS > CONS > CNASS): the summary's
// rows as its display shows them, under a line naming the session, its dates and its period.

#include "printing/ui/FicImpListeBase.h"

#include <cstdint>
#include <string>
#include <vector>

class QPainter;
class QRect;
class TQRVCLBande;
struct TEtatLigne;

// One printed row: the texts of the six columns, and how the class cell is drawn.
struct TLigneImpBilanSession {
    std::string Classe, Jour, Duree, NonAssure, Professeurs, Matiere;
    bool TotalDeClasse = false; // a class heading row: coloured, bold
    bool DePartie = false;      // a lesson of a part of the class: bold underlined
};
// The rows of the summary in the display's order.
std::vector<TLigneImpBilanSession> LignesImpBilanSession();
// The line over the rows: the session's name, its dates as "dd/mm/yy" and its period.
std::string TitreImpBilanSession(uint32_t session);

class TFicheImpConseilCoursNonAssures : public TFicheImpListe {
    Q_OBJECT

public:
    explicit TFicheImpConseilCoursNonAssures(QWidget* owner = nullptr);
    ~TFicheImpConseilCoursNonAssures() override;

protected:
    void PreparerImpression() override;
    uint32_t PreparerLignes() override;
    void LibererLignes() override { FLignes.clear(); }
    void LireLigne(uint32_t numero) override { FLigneCourante = numero; }
    TDessinColonne RoutineColonne(const std::string&) override { return nullptr; }
    void DefinirColonnes(TQRVCLBande& bande) override;

private:
    void DessinerCellule(TQRVCLBande& bande, uint32_t ligne, const TEtatLigne& etat, QPainter& canevas,
                         const QRect& rect, size_t colonne) const;

    std::vector<TLigneImpBilanSession> FLignes;
    std::string FTitre;
    uint32_t FLigneCourante = 0;
};

// Enters the form in the print definitions' factory.
void InscrireFicheImpConseilCoursNonAssures();
