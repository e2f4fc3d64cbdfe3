#pragma once

// The print of the services workgroup's teacher list (SERV > PROF > LISTE): one row per teacher of the chosen
// resources in the list's order, the service-sheet columns the user chose and ordered, landscape, under the
// list's two title rows (the grade and assignment groups over their columns).

#include "printing/lists/ui/FicheImpListeLignes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class QFontMetrics;

#pragma pack(push, 1)
struct TLigneImpVSProfesseur {
    uint32_t Rang;
    TChaineImp<5> Civilite;
    TChaineImp<40> Nom, Prenom;
    TChaineImp<30> Grade;
    TChaineImp<12> DateGrade;
    TChaineImp<30> Echelon;
    TChaineImp<12> DateEchelon;
    TChaineImp<30> Discipline, ModaliteAffectation;
    TChaineImp<12> DateAffectation;
    TChaineImp<30> ModaliteService;
    TChaineImp<12> DateInspection;
    TChaineImp<15> Apport;
    TChaineImp<30> Fonction;
    TChaineImp<15> Statut;
    TChaineImp<30> NatureSupport, Support;
    TChaineImp<15> AHE, Decharge;
    TChaineImp<30> Completude;
};
#pragma pack(pop)

// The column id (the teacher list's column index) of a printable column name; 0 for a column this print
// leaves out.
uint8_t IdColonneVSProfesseur(const std::string& nomColonne);
// A title cell of the print: the printed columns (from 1) and title rows it covers, and the group whose title
// it shows (0 for the column's own title).
struct TCelluleTitreVS {
    int32_t Premiere = 0, Derniere = 0;
    uint32_t Lignes = 1;
    uint8_t Groupe = 0;
    bool operator==(const TCelluleTitreVS&) const = default;
};
// The title cell the printed column (from 1) of those column ids draws on title row 0 or 1; none where another
// column's cell covers it. A group's columns printed side by side share one cell in row 0.
std::optional<TCelluleTitreVS> CelluleTitreVS(const std::vector<uint8_t>& ids, uint32_t ligne, int32_t colonne);
// The column definitions of the services' printed teacher list renumbered: the shown and printable ones
// first, keeping their order, then the others.
void RenumeroterColonnesVSProfesseurs();

class TFicheImpVSProfesseurListe : public TFicheImpListeLignes<TLigneImpVSProfesseur> {
    Q_OBJECT

public:
    explicit TFicheImpVSProfesseurListe(QWidget* owner = nullptr);
    ~TFicheImpVSProfesseurListe() override;

    bool Cellule(const TLigneImpVSProfesseur& ligne, const std::string& nomColonne,
                 TCelluleListeImp& cellule) const override;
    void LibererLignes() override;
    TDessinColonne RoutineColonne(const std::string& nomColonne) override;
    // The ids of the columns the last print laid out, in the band's order.
    const std::vector<uint8_t>& IdsImprimes() const { return FIds; }
    // The title of a column: its long title unless wider than the width less 10 pixels, then its short one.
    std::string TitreColonne(const std::string& nomColonne, const QFontMetrics& mesure, int32_t largeur) const;

protected:
    void CompterRessources(int32_t& selection, int32_t& extraction, int32_t& tout) override;
    void ReglerColonnes() override;
    void PreparerImpression() override;
    uint32_t PreparerLignes() override;
    void DefinirColonnes(TQRVCLBande& bande) override;

private:
    void DessinerTitres(TQRVCLBande& bande, QPainter& canevas, const QRect& rect, uint32_t ligne, int32_t colonne);

    // The printed columns' ids, in the band's order.
    std::vector<uint8_t> FIds;
};
