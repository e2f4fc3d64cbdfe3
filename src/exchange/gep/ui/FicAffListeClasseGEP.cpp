/*
 * Shows the whole divisions of an establishment in one list and, in a second one, the GEP subjects
 * of a division's MEF. The base class is given the function that lists the divisions, and DetailDe
 * returns the subject rows for one of them. Cells and hints look rows up in FLignes and FDetail
 * when they are asked for, so refilled rows need no new column declaration. Table walks move the
 * current record, which is why the reading functions hold position guards around them. Disposer
 * shares the form's width between the two lists.
 */
#include "exchange/gep/ui/FicAffListeClasseGEP.h"

#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/tables/WinMEFGEP.h"
#include "exchange/gep/tables/WinMatiereGEP.h"
#include "exchange/gep/tables/WinRelationDivisionMEFGEP.h"
#include "exchange/gep/tables/WinRelationMatiereMEFGEP.h"
#include "exchange/gep/ui/CadreListeGEP.h"
#include "exchange/gep/ui/GroupeDeTravailGEP.h"
#include "model/records/WinDivisionGEP.h"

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

namespace fic_aff_liste_classe_gep {

TAffichageGEP Affichage{"Classe", {340, 370, 430, 525, 602, 679, 756}, "FicGepTitreListeClasses", 3, true, true};
// Widths by size index, which must lie in 0 to 6; the digit is the name of the column it sizes. At
// index 3 the division list wants 95 + 150 = 245 pixels and the subject list 60 + 120 + 66 = 246,
// borders not counted.
constexpr std::array<int32_t, 7> Division1 = {57, 57, 57, 95, 135, 173, 180};
constexpr std::array<int32_t, 7> Division2 = {75, 75, 75, 150, 127, 127, 112};
constexpr std::array<int32_t, 7> Matiere1 = {50, 50, 50, 60, 65, 70, 75};
constexpr std::array<int32_t, 7> Matiere2 = {65, 65, 75, 120, 170, 217, 264};
constexpr std::array<int32_t, 7> Matiere3 = {46, 66, 66, 66, 66, 66, 70};

// The whole divisions of the establishment, in the order of the division index.
std::vector<uint32_t> DivisionsEntieresDe(uint32_t etablissement)
{
    std::vector<uint32_t> lignes;
    for (const uint32_t d : cadre::NumerosDansIndex(TableDivisionGEP, 1))
        if (EtablissementDivisionGEP(d) == etablissement && !PartieDivisionGEP(d))
            lignes.push_back(d);
    return lignes;
}

} // namespace fic_aff_liste_classe_gep
namespace falcg = fic_aff_liste_classe_gep;

// Runs while cells and hints are being produced, so the guard is taken on the MEF table before the
// walk moves its current record. The code is read inside the callback, where the walk stands on
// the MEF; returning false lets it go on to the next. No table or division 0 gives an empty text.
std::string CodesMEFDivisionGEP(uint32_t division)
{
    void* h = cadre::Handle(TableMEFGEP);
    if (h == nullptr || division == 0)
        return {};
    XiPositionGuard garde(h);
    std::string codes;
    ParcourirMEFsDeLaDivisionGEP(division, [&] {
        codes += (codes.empty() ? "" : ", ") + CodeMEFGEPCourant();
        return false;
    });
    return codes;
}

// Works in two passes: the MEF numbers of the division are gathered first, then the subjects of
// each MEF are walked, so the second walk is not nested in the first. A subject met under several
// MEF ends up as one row whose modalities are added together.
std::vector<TLigneMatiereDivisionGEP> MatieresDeLaDivisionGEP(uint32_t division)
{
    std::vector<TLigneMatiereDivisionGEP> lignes;
    void* mefs = cadre::Handle(TableMEFGEP);
    void* matieres = cadre::Handle(TableMatiereGEP);
    void* relations = cadre::Handle(TableRelationMatiereMEFGEP);
    if (mefs == nullptr || matieres == nullptr || relations == nullptr || division == 0)
        return lignes;
    XiPositionGuard gardeMEF(mefs), gardeMatiere(matieres), gardeRelation(relations);
    const std::vector<uint32_t> mefsDivision =
        NumerosParcourusGEP(mefs, [&](const auto& pas) { ParcourirMEFsDeLaDivisionGEP(division, pas); });
    for (const uint32_t mef : mefsDivision)
        PourChaqueMatiereGEPDeMEFGEP(mef, [&] {
            const uint8_t modalite = cadre::Article<TRelationMatiereMEFGEP>(TableRelationMatiereMEFGEP)->ModaliteDElection;
            const std::string code = CodeMatiereGEP();
            // The first lambda compares codes to find the row's place in sorted order, the second
            // builds a row without modalities for a new code. The reference points into the vector
            // and must not be kept past the next insertion.
            TLigneMatiereDivisionGEP& ligne = LigneTrieeGEP(
                lignes, [&](const TLigneMatiereDivisionGEP& l) { return ComparerChainesSansCasse(l.Code, code); },
                [&] { return TLigneMatiereDivisionGEP{code, XiNumeroCourant(matieres), 0}; });
            // Shifting a 32-bit value by 32 or more is undefined, so such a modality sets no bit,
            // though its subject keeps its row. Modality 1 under one MEF and 3 under another give
            // 2 | 8 = 10, shown as "S, F".
            if (modalite < 32)
                ligne.Modalites |= 1u << modalite;
            return false;
        });
    return lignes;
}

TFicheAffListeClasseGEP::TFicheAffListeClasseGEP(QWidget* parent)
    : TFicheAffListeGEPDetail(parent, falcg::Affichage, falcg::DivisionsEntieresDe, TableDivisionGEP)
{
    FTitreMEF = new TQxSkinPanelTitre(FPanel);
    FTitreMEF->setObjectName(QStringLiteral("TitreListeMEF"));
    // Hint rows count the title as row 0, so row 1 is FLignes[0]. The bounds are tested before the
    // subtraction because ligne is unsigned. The hint gives the full list of codes even when the
    // column is too narrow for it.
    FListe->SurAccederHint = [this](QObject*, uint32_t colonne, uint32_t ligne, TypeNomColonne&, int32_t&) {
        const std::string nom = FListe->Liste()->NomColonneVisible(int32_t(colonne));
        return nom == "2" && ligne >= 1 && ligne <= FLignes.size() ? CodesMEFDivisionGEP(FLignes[ligne - 1])
                                                                      : std::string();
    };
    // The title row becomes index -1 here; a null row from LigneGEP means no hint.
    FListeMEFS->SurAccederHint = [this](QObject*, uint32_t colonne, uint32_t ligne, TypeNomColonne&, int32_t&) {
        const TLigneMatiereDivisionGEP* m = LigneGEP(FDetail, int32_t(ligne) - 1);
        if (m == nullptr)
            return std::string();
        const std::string nom = FListeMEFS->Liste()->NomColonneVisible(int32_t(colonne));
        if (nom == "1")
            return m->Code;
        if (nom == "2")
            return LibelleOuLongMatiereGEP(m->MatiereGEP);
        return nom == "3" ? TexteModalites(m->Modalites) : std::string();
    };
}

// Old columns are removed first, so a second call does not double them. The names "1", "2" and "3"
// are also used by the hints and by Disposer, and must change in all three places together.
void TFicheAffListeClasseGEP::DeclarerColonnes()
{
    FListe->SupprimerColonnes();
    // An index outside the rows gives division 0, for which CodesMEFDivisionGEP returns an empty
    // text.
    const auto division = [this](int32_t i) { return i >= 0 && size_t(i) < FLignes.size() ? FLignes[size_t(i)] : 0u; };
    FListe->AjouterColonne("1", 40, TitreColonneGEP(TraduireCle("FicGepTitreListeNomRessource")), nullptr,
                           CelluleTexteGEP([division](int32_t i) { return NomDivisionGEP(division(i)); }), nullptr, "");
    FListe->AjouterColonne("2", 40, TitreColonneGEP(TraduireCle("FicGEPMEF")), nullptr,
                           CelluleTexteGEP([division](int32_t i) { return CodesMEFDivisionGEP(division(i)); }), nullptr, "");

    FListeMEFS->SupprimerColonnes();
    const auto matiere = [this](int32_t i) { return LigneGEP(FDetail, i); };
    FListeMEFS->AjouterColonne("1", 40, TitreColonneGEP(TraduireCle("FicGepTitreListeCodeMatiere")), nullptr,
                               CelluleTexteGEP([matiere](int32_t i) {
                                   const auto* m = matiere(i);
                                   return m ? m->Code : std::string();
                               }),
                               nullptr, "");
    FListeMEFS->AjouterColonne("2", 40, TitreColonneGEP(TraduireCle("FicGepTitreListeLibelleMatiere")), nullptr,
                               CelluleTexteGEP([matiere](int32_t i) {
                                   const auto* m = matiere(i);
                                   return m ? LibelleOuLongMatiereGEP(m->MatiereGEP) : std::string();
                               }),
                               nullptr, "");
    AjouterModalitesDetail("FicAffListeClasseGEPMod", [matiere](int32_t i) {
        const auto* m = matiere(i);
        return m ? m->Modalites : 0u;
    });
}

void TFicheAffListeClasseGEP::PreparerEntree()
{
    // The title is set without a division name before the base class's step, so a name that
    // DetailDe puts there during or after that step is not overwritten.
    FTitreMEF->SetCaption(QString::fromStdString(TraduireCle("FicAffListeClasseGepDetail")));
    TFicheAffListeGEPDetail::PreparerEntree();
}

// Besides returning the rows, it renames the detail's title, so title and rows change together for
// the same division.
std::vector<TLigneMatiereDivisionGEP> TFicheAffListeClasseGEP::DetailDe(uint32_t division)
{
    FTitreMEF->SetCaption(
        QString::fromStdString(NomDivisionGEP(division) + " - " + TraduireCle("FicAffListeClasseGepDetail")));
    return MatieresDeLaDivisionGEP(division);
}

// Starts from the table widths, then corrects them by the difference with the form. When the form
// is too narrow only the lists shrink: their columns keep the table widths.
void TFicheAffListeClasseGEP::Disposer()
{
    const size_t i = IndiceTaille();
    const int32_t largeurForme = FPanel->width();
    int32_t m1 = falcg::Matiere1[i], m2 = falcg::Matiere2[i];
    const int32_t m3 = falcg::Matiere3[i];
    int32_t gauche = falcg::Division1[i] + falcg::Division2[i] + BordListeGEP;
    int32_t droite = m1 + m2 + m3 + BordListeGEP;
    // The 10 is the gap between the two lists. A positive result is what is missing, a negative
    // one what is left over. With 7 missing each list loses 4, rounded up so that the pair still
    // fits; with 7 left over the code column gains 3 and the label 4, which uses the room exactly.
    const int32_t exces = gauche + droite + 10 - largeurForme;
    if (exces > 0) {
        // Too narrow: each list gives up half of the excess.
        gauche = std::max(0, gauche - (exces + 1) / 2);
        droite = std::max(0, droite - (exces + 1) / 2);
    } else {
        // Room left: the subject's code and label share it.
        m1 += -exces / 2;
        m2 += -exces - (-exces / 2);
        droite = m1 + m2 + m3 + BordListeGEP;
    }
    // Widths are set by column name, so the layout skips this step as long as the columns have not
    // been declared.
    if (FListe->Liste()->ColCount() >= 2) {
        FListe->AffecterLargeurColonneNommee("1", falcg::Division1[i]);
        FListe->AffecterLargeurColonneNommee("2", falcg::Division2[i]);
    }
    if (FListeMEFS->Liste()->ColCount() >= 3) {
        FListeMEFS->AffecterLargeurColonneNommee("1", m1);
        FListeMEFS->AffecterLargeurColonneNommee("2", m2);
        FListeMEFS->AffecterLargeurColonneNommee("3", m3);
    }
    const int32_t haut = DisposerEnTete(gauche, 1);
    FTitreMEF->setGeometry(gauche + 10, 0, droite, 20);
    // A form shorter than its header would give a negative height, hence the floor of 0. The lists
    // end 10 pixels above the bottom of their panels and need a floor of their own.
    const int32_t hauteur = std::max(0, FPanel->height() - haut);
    FPanelFenetre->setGeometry(0, haut, gauche, hauteur);
    FPanelFenetreMEFS->setGeometry(gauche + 10, haut, droite, hauteur);
    FListe->setGeometry(0, 0, gauche, std::max(0, hauteur - 10));
    FListeMEFS->setGeometry(0, 0, droite, std::max(0, hauteur - 10));
}

int32_t LargeurNecessaireClassesGEP(int32_t taille) { return LargeurNecessaireGEP(falcg::Affichage, taille); }

void InscrireFicAffListeClasseGEP()
{
    // What is registered is a factory, not a form: each call of the lambda builds a new one
    // without a parent, owned by the pointer it returns.
    VOK_UNITE_INSCRITE();
    InscrireClasseAffichage("TFicheAffListeClasseGEP", [] { return std::make_unique<TFicheAffListeClasseGEP>(); });
}
