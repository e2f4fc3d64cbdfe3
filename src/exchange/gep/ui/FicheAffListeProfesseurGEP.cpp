/*
 * Shows a read-only two-column list, last name and first name, of the teachers that
 * ProfesseursGEPDe collects for one GEP establishment. The base form receives that function and
 * fills FLignes; the column, cell and hint callbacks set here then turn a list row into a record
 * number and ask for its text when needed. Disposer sizes the columns, the list and its panel
 * together.
 */
#include "exchange/gep/ui/FicheAffListeProfesseurGEP.h"

#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/tables/WinProfesseurGEP.h"
#include "exchange/gep/ui/GroupeDeTravailGEP.h"

#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/DessinCellule.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "framework/base/Dictionnaire.h"

#include <QtCore/QPointer>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <array>

namespace fiche_aff_liste_professeur_gep {

TAffichageGEP Affichage{"Professeur", {175, 205, 265, 335, 400, 465, 530}, "FicGepTitreListeProfesseurs", 2, true, false};
constexpr std::array<int32_t, 7> LargeursColonne = {70, 85, 115, 150, 182, 214, 256};

// The GEP teachers of the establishment in the walk's name and first-name order.
std::vector<uint32_t> ProfesseursGEPDe(uint32_t etablissement)
{
    // The numbers come out in the order of the walk, and a row's position in this vector is its
    // position in the list.
    return NumerosParcourusGEP(cadre::Handle(TableProfesseurGEP),
                               [&](const auto& pas) { ParcourirProfesseursGEPDEtablissement(etablissement, pas); });
}

} // namespace fiche_aff_liste_professeur_gep
namespace falpg = fiche_aff_liste_professeur_gep;

TFicheAffListeProfesseurGEP::TFicheAffListeProfesseurGEP(QWidget* parent)
    : TFicheAffListeGEPLignes(parent, falpg::Affichage, falpg::ProfesseursGEPDe)
{
    // List rows count from 1 under the title while FLigneCourante counts from 0: row 3 is stored
    // as 2. The max keeps the title row, 0, from wrapping round in the unsigned value.
    const auto acceder = [this](QObject*, TListCoord cellule) {
        FLigneCourante = uint32_t(std::max(cellule.Y, 1) - 1);
        return false;
    };
    FListe->SurAccederAuPremier = acceder;
    FListe->SurAvancer = acceder;
    // Only the name column has a hint. The bounds test keeps the title row and rows beyond FLignes
    // from indexing the vector.
    FListe->SurAccederHint = [this](QObject*, uint32_t colonne, uint32_t ligne, TypeNomColonne&, int32_t&) {
        const std::string nom = FListe->Liste()->NomColonneVisible(int32_t(colonne));
        return nom == "1" && ligne >= 1 && ligne <= FLignes.size() ? NomProfesseurGEP(FLignes[ligne - 1]) : std::string();
    };
}

void TFicheAffListeProfesseurGEP::DeclarerColonnes()
{
    FListe->SupprimerColonnes();
    for (const bool prenom : {false, true}) {
        FListe->AjouterColonne(
            prenom ? "2" : "1", 40,
            TitreColonneGEP(TraduireCle(prenom ? "FicGepTitreListePrenomRessource" : "FicGepTitreListeNomRessource")),
            nullptr,
            CelluleTexteGEP([this, prenom](int32_t i) {
                // LigneGEP can give null for a row, and the cell is then left empty.
                const uint32_t* gep = LigneGEP(FLignes, i);
                return gep == nullptr ? std::string() : prenom ? PrenomProfesseurGEP(*gep) : NomProfesseurGEP(*gep);
            }),
            nullptr, "");
    }
}

void TFicheAffListeProfesseurGEP::Disposer()
{
    const int32_t largeurForme = FPanel->width();
    int32_t colonne = falpg::LargeursColonne[IndiceTaille()];
    // Narrower than the form: both columns widened alike to fill it.
    const int32_t bord = 4;
    // With a column of 115 in a form 400 wide, 234 is less than 400, so each column becomes 198
    // and the list fills 400. Columns of 256 in that form stay as they are, and the list is 516
    // wide.
    if (2 * colonne + bord < largeurForme)
        colonne = (largeurForme - bord) / 2;
    // Widths are set by column name, so both columns must have been declared first.
    if (FListe->Liste()->ColCount() >= 2) {
        FListe->AffecterLargeurColonneNommee("1", colonne);
        FListe->AffecterLargeurColonneNommee("2", colonne);
    }
    const int32_t largeurListe = 2 * colonne + bord;
    const int32_t haut = DisposerEnTete(largeurForme);
    FPanelFenetre->setGeometry(0, haut, largeurListe, std::max(0, FPanel->height() - haut - 8));
    FListe->setGeometry(0, 0, FPanelFenetre->width(), FPanelFenetre->height());
}

int32_t LargeurNecessaireProfesseursGEP(int32_t taille) { return LargeurNecessaireGEP(falpg::Affichage, taille); }

void InscrireFicheAffListeProfesseurGEP()
{
    VOK_UNITE_INSCRITE();
    InscrireClasseAffichage("TFicheAffListeProfesseurGEP", [] { return std::make_unique<TFicheAffListeProfesseurGEP>(); });
}
