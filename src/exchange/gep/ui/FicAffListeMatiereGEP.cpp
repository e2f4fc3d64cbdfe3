/*
 * Shows the GEP subjects of an establishment in one list and, in a second one, the MEF that teach
 * a subject, with their modalities. The subject list holds record numbers only, and its cells read
 * code and label when they are drawn; the MEF rows are complete copies made by
 * LignesMEFDeLaMatiere. The base class receives the function that lists the subjects, and DetailDe
 * gives it the MEF rows. Disposer has to set the column widths first, since the widths of the
 * lists are then measured from them.
 */
#include "exchange/gep/ui/FicAffListeMatiereGEP.h"

#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/tables/WinMEFGEP.h"
#include "exchange/gep/tables/WinMatiereGEP.h"
#include "exchange/gep/tables/WinRelationMatiereMEFGEP.h"
#include "exchange/gep/ui/CadreListeGEP.h"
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
#include "framework/containers/ScalairesTableaux.h"
#include "framework/base/Dictionnaire.h"

#include <QtCore/QPointer>
#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <array>

namespace fic_aff_liste_matiere_gep {

TAffichageGEP Affichage{"Matiere", {255, 280, 320, 390, 445, 450, 555}, "FicGepTitreListeMatieres", 1, false, true};
constexpr int32_t IndexCodesMEF = 3;
// These tables are read with a size index that must lie in 0 to 6. MEF12 serves both code columns
// of the MEF list, so at index 3 its columns take 100 + 100 + 50 = 250 pixels. Hauteurs holds row
// heights, not widths.
constexpr std::array<int32_t, 7> Matiere1 = {50, 50, 50, 60, 65, 70, 75};
constexpr std::array<int32_t, 7> Matiere2 = {65, 65, 75, 120, 170, 217, 264};
constexpr std::array<int32_t, 7> MEF12 = {50, 50, 50, 100, 85, 85, 75};
constexpr std::array<int32_t, 7> MEF3 = {35, 50, 50, 50, 50, 50, 53};
constexpr std::array<int32_t, 7> Hauteurs = {16, 17, 18, 19, 19, 19, 20};

// The second code decides only between equal first codes, case ignored. Thus ("A", "1") and ("A",
// "2") are two rows, while ("a", "1") falls into the row of ("A", "1").
int32_t ComparerMEF(const TLigneMEFMatiereGEP& l, const std::string& code, const std::string& code2)
{
    const int32_t c = ComparerChainesSansCasse(l.Code, code);
    return c != 0 ? c : ComparerChainesSansCasse(l.Code2, code2);
}

} // namespace fic_aff_liste_matiere_gep
namespace falmg = fic_aff_liste_matiere_gep;

std::vector<uint32_t> LignesMatieresGEP(uint32_t etablissement)
{
    return NumerosParcourusGEP(cadre::Handle(TableMatiereGEP),
                               [&](const auto& pas) { PourChaqueMatiereGEPDEtablissement(etablissement, pas); });
}

// Walks the MEF of the subject and merges those with the same pair of codes into one sorted row.
// Subject 0 or a table that is not there gives no rows.
std::vector<TLigneMEFMatiereGEP> LignesMEFDeLaMatiere(uint32_t matiereGEP)
{
    std::vector<TLigneMEFMatiereGEP> lignes;
    void* mefs = cadre::Handle(TableMEFGEP);
    void* relations = cadre::Handle(TableRelationMatiereMEFGEP);
    if (mefs == nullptr || relations == nullptr || matiereGEP == 0)
        return lignes;
    XiPositionGuard gardeMEF(mefs), gardeRelation(relations);
    PourChaqueMEFGEPDeMatiereGEP(matiereGEP, [&] {
        // The callback reads the current relation and the current MEF, so it depends on the walk
        // having placed both tables. The codes are copied into strings before the row is looked
        // up, because both lambdas need them.
        const uint8_t modalite = cadre::Article<TRelationMatiereMEFGEP>(TableRelationMatiereMEFGEP)->ModaliteDElection;
        const auto* mef = cadre::Article<TMEFGEP>(TableMEFGEP);
        const std::string code = CodeMEFGEPCourant(), code2 = Code2MEFGEPCourant();
        TLigneMEFMatiereGEP& ligne = LigneTrieeGEP(
            lignes, [&](const TLigneMEFMatiereGEP& l) { return falmg::ComparerMEF(l, code, code2); },
            [&] {
                // These values are positional and must follow the order in which the row's members
                // are declared. The position is that of the current MEF in the index
                // IndexCodesMEF, and the modalities start at 0 because they are added below.
                return TLigneMEFMatiereGEP{
                    code, cadre::LireTexte(mef, offsetof(TMEFGEP, LibelleLong), sizeof mef->LibelleLong), code2,
                    XiPositionDeArticle(mefs, XiNumeroCourant(mefs), falmg::IndexCodesMEF), 0};
            });
        // A modality of 8 or more sets no bit, but its row stays. Modalities 2 and 5 for the same
        // codes give 4 | 32 = 36, which TexteModalites writes as "O, X".
        if (modalite < 8)
            ligne.Modalites |= 1u << modalite;
        return false;
    });
    return lignes;
}

// Takes no subject number: it describes the record the subject table currently stands on, so the
// caller must have placed the table. Without a current record the text is empty. The long label is
// used only when the short one is empty.
std::string TexteMatiereGEP()
{
    void* h = cadre::Handle(TableMatiereGEP);
    if (h == nullptr || XiNumeroCourant(h) == 0)
        return {};
    const std::string libelle = LibelleMatiereGEP();
    return CodeMatiereGEP() + " " + (libelle.empty() ? LibelleLongMatiereGEP() : libelle);
}

TFicheAffListeMatiereGEP::TFicheAffListeMatiereGEP(QWidget* parent)
    : TFicheAffListeGEPDetail(parent, falmg::Affichage, LignesMatieresGEP, TableMatiereGEP)
{
    FListe->SurAccederHint = [this](QObject*, uint32_t colonne, uint32_t ligne, TypeNomColonne&, int32_t&) {
        // Only the label column has a hint. Row 0 is the title, so row 1 is FLignes[0], and the
        // test against 1 comes before the unsigned subtraction.
        if (FListe->Liste()->NomColonneVisible(int32_t(colonne)) != "2" || ligne < 1 || ligne > FLignes.size())
            return std::string();
        void* h = cadre::Handle(TableMatiereGEP);
        if (h == nullptr)
            return std::string();
        // Reading a label by record number may move the subject table, and a hint can be asked for
        // at any moment, so the position is guarded; the handle is tested first because the guard
        // takes it.
        XiPositionGuard garde(h);
        return LibelleOuLongMatiereGEP(FLignes[ligne - 1]);
    };
}

void TFicheAffListeMatiereGEP::DeclarerColonnes()
{
    // Gives 0 for an index outside the rows. The code column tests for that 0 itself, while the
    // label column leaves it to LibelleOuLongMatiereGEP, which returns an empty text.
    const auto matiere = [this](int32_t i) {
        const uint32_t* m = LigneGEP(FLignes, i);
        return m != nullptr ? *m : 0u;
    };
    FListe->SupprimerColonnes();
    FListe->AjouterColonne("1", 40, TitreColonneGEP(TraduireCle("FicGepTitreListeCodeMatiere")), nullptr,
                           CelluleTexteGEP([matiere](int32_t i) {
                               const uint32_t m = matiere(i);
                               return m != 0 ? CodeMatiereGEP(m) : std::string();
                           }),
                           nullptr, "");
    FListe->AjouterColonne("2", 40, TitreColonneGEP(TraduireCle("FicGepTitreListeLibelleMatiere")), nullptr,
                           CelluleTexteGEP([matiere](int32_t i) { return LibelleOuLongMatiereGEP(matiere(i)); }),
                           nullptr, "");

    // The row is looked up each time a cell is drawn. A pointer kept from one drawing to the next
    // would dangle once FDetail is refilled.
    const auto mef = [this](int32_t i) { return LigneGEP(FDetail, i); };
    FListeMEFS->SupprimerColonnes();
    FListeMEFS->AjouterColonne("1", 40, TitreColonneGEP(TraduireCle("FicGEPMEF")), nullptr, CelluleTexteGEP([mef](int32_t i) {
                                   const auto* m = mef(i);
                                   return m ? m->Code : std::string();
                               }),
                               nullptr, "");
    FListeMEFS->AjouterColonne("2", 40, TitreColonneGEP("Code2"), nullptr, CelluleTexteGEP([mef](int32_t i) {
                                   const auto* m = mef(i);
                                   return m ? m->Code2 : std::string();
                               }),
                               nullptr, "");
    // The modalities form the detail's third column, which Disposer sizes under the name "3".
    AjouterModalitesDetail("FicAffListeMatiereGEPMod", [mef](int32_t i) {
        const auto* m = mef(i);
        return m ? m->Modalites : 0u;
    });
}

std::vector<TLigneMEFMatiereGEP> TFicheAffListeMatiereGEP::DetailDe(uint32_t matiereGEP)
{
    return LignesMEFDeLaMatiere(matiereGEP);
}

void TFicheAffListeMatiereGEP::Disposer()
{
    const size_t i = IndiceTaille();
    const int32_t largeurForme = FPanel->width();
    for (TQxSkinListe* l : {FListe, FListeMEFS})
        l->Liste()->SetDefaultRowHeight(falmg::Hauteurs[i]);
    // Both lists must have their columns before widths can be set by name. Until then both wanted
    // widths count as 0, and the right-hand list simply takes the form less the gap.
    const bool colonnes = FListe->Liste()->ColCount() >= 2 && FListeMEFS->Liste()->ColCount() >= 3;
    if (colonnes) {
        FListe->AffecterLargeurColonneNommee("1", falmg::Matiere1[i]);
        FListe->AffecterLargeurColonneNommee("2", falmg::Matiere2[i]);
        FListeMEFS->AffecterLargeurColonneNommee("1", falmg::MEF12[i]);
        FListeMEFS->AffecterLargeurColonneNommee("2", falmg::MEF12[i]);
        FListeMEFS->AffecterLargeurColonneNommee("3", falmg::MEF3[i]);
    }
    // Each list as wide as its columns; too narrow a form takes half of the excess from each.
    int32_t gauche = colonnes ? FListe->LargeurNecessaire() : 0;
    int32_t droite = colonnes ? FListeMEFS->LargeurNecessaire() : 0;
    // With lists of 130 and 210 pixels in a form of 400 the result is -50, so the right-hand list
    // grows to 260 and 130 + 10 + 260 fills the form. With 7 pixels missing each list gives up 4,
    // rounded up so that both still fit.
    const int32_t exces = gauche + droite + 10 - largeurForme;
    if (exces > 0) {
        gauche = std::max(0, gauche - (exces + 1) / 2);
        droite = std::max(0, droite - (exces + 1) / 2);
    } else {
        droite -= exces;
    }
    // The floors of 0 above can leave the sum wider than a very narrow form, so the header is held
    // to the form's width.
    const int32_t haut = DisposerEnTete(std::min(largeurForme, gauche + droite + 10));
    const int32_t hauteur = std::max(0, FPanel->height() - haut - 8);
    FPanelFenetre->setGeometry(0, haut, gauche, hauteur);
    FPanelFenetreMEFS->setGeometry(gauche + 10, haut, droite, hauteur);
    FListe->setGeometry(0, 0, gauche, hauteur);
    // The right-hand list gets its final size before the step below, which asks it how much width
    // its first column can take. That column never goes under its table width.
    FListeMEFS->setGeometry(0, 0, droite, hauteur);
    // Room left over: the MEF's code takes it.
    if (colonnes && exces < 0)
        FListeMEFS->AffecterLargeurColonneNommee("1", std::max(falmg::MEF12[i], FListeMEFS->LargeurDisponibleColonneNommee("1")));
}

int32_t LargeurNecessaireMatieresGEP(int32_t taille) { return LargeurNecessaireGEP(falmg::Affichage, taille); }

void InscrireFicAffListeMatiereGEP()
{
    // Registers a way to build the display rather than the display itself; each call returns a new
    // form that the receiver owns.
    VOK_UNITE_INSCRITE();
    InscrireClasseAffichage("TFicheAffListeMatiereGEP", [] { return std::make_unique<TFicheAffListeMatiereGEP>(); });
}
