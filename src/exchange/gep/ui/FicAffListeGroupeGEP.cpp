/*
 * Shows GEP groups and their divisions in a single flat list, where a row with Division 0 is a
 * group and the rows after it are its divisions. LignesGroupesGEP builds the rows in that order,
 * and both the counting in RemplirLignes and the drawing routine tell the two kinds apart by that
 * zero. The display has no second list, so Disposer only fits one column to the form.
 */
#include "exchange/gep/ui/FicAffListeGroupeGEP.h"

#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/tables/WinRelationGroupeDivisionGEP.h"
#include "exchange/gep/ui/GroupeDeTravailGEP.h"
#include "model/records/WinDivisionGEP.h"
#include "model/records/WinGroupeGEP.h"

#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/Couleurs.h"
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
#include <unordered_map>

namespace fic_aff_liste_groupe_gep {

TAffichageGEP Affichage{"Groupe", {200, 260, 350, 450, 550, 580, 600}, "FicGepTitreListeGroupes", 5, true, false};
// Width of the single column by size index, which must lie in 0 to 6.
constexpr std::array<int32_t, 7> LargeursColonne = {115, 115, 115, 190, 270, 347, 360};

} // namespace fic_aff_liste_groupe_gep
namespace falgg = fic_aff_liste_groupe_gep;

// Group 4 with divisions 9 and 7, where 7 ranks first in the division index, gives {4, 0}, {4, 7},
// {4, 9}. A group without divisions keeps its own row alone.
std::vector<TLigneGroupeGEP> LignesGroupesGEP(uint32_t etablissement)
{
    std::vector<TLigneGroupeGEP> lignes;
    void* divisions = cadre::Handle(TableDivisionGEP);
    if (cadre::Handle(TableGroupeGEP) == nullptr || divisions == nullptr)
        return lignes;
    // The rank of each division in the division index.
    std::unordered_map<uint32_t, size_t> rang;
    // The ranks are worked out once for all the groups; sorting by record number would not follow
    // the index order.
    const std::vector<uint32_t> ordre = cadre::NumerosDansIndex(TableDivisionGEP, 1);
    for (size_t i = 0; i < ordre.size(); ++i)
        rang[ordre[i]] = i;
    for (const uint32_t g : cadre::NumerosDansIndex(TableGroupeGEP, 1)) {
        if (EtablissementGroupeGEP(g) != etablissement)
            continue;
        lignes.push_back({g, 0});
        std::vector<uint32_t> du =
            NumerosParcourusGEP(divisions, [&](const auto& pas) { PourChaqueDivisionGEPDeGroupeGEP(g, pas); });
        // A division met twice has one rank, so sorting brings its copies together, and unique
        // removes only neighbouring duplicates.
        std::sort(du.begin(), du.end(), [&](uint32_t a, uint32_t b) { return rang[a] < rang[b]; });
        du.erase(std::unique(du.begin(), du.end()), du.end());
        for (const uint32_t d : du)
            lignes.push_back({g, d});
    }
    return lignes;
}

// A whole division is just its name. For a part, the name is followed by six blanks, the head
// count and a blank when the count is not 0, the translated words and the whole division's name.
// No blank is added after the translated words, so it has to come from the translation.
std::string TexteDivisionGroupeGEP(uint32_t division)
{
    std::string texte = NomDivisionGEP(division);
    if (!PartieDivisionGEP(division))
        return texte;
    texte += "      ";
    if (const int32_t effectif = EffectifDivisionGEP(division); effectif != 0)
        texte += std::to_string(effectif) + " ";
    return texte + TraduireCle("FicGepelevesDe") + NomDivisionGEP(DivisionGEPEntiereDe(division));
}

TFicheAffListeGroupeGEP::TFicheAffListeGroupeGEP(QWidget* parent)
    : TFicheAffListeGEPLignes(parent, falgg::Affichage, LignesGroupesGEP)
{
}

int32_t TFicheAffListeGroupeGEP::RemplirLignes(uint32_t etablissement)
{
    // The base class goes first because the count below reads the FLignes it fills, and the
    // caption set here must be the last one. Its result is returned unchanged: two groups with
    // three divisions in all show 2, though the list holds five rows.
    const int32_t lignes = TFicheAffListeGEPLignes::RemplirLignes(etablissement);
    // The count shown is the groups', not their divisions' rows.
    const auto groupes = std::count_if(FLignes.begin(), FLignes.end(), [](const TLigneGroupeGEP& r) { return r.Division == 0; });
    FListe->LibelleExtraction().SetCaption(QString::number(groupes));
    return lignes;
}

void TFicheAffListeGroupeGEP::DeclarerColonnes()
{
    FListe->SupprimerColonnes();
    FListe->AjouterColonne(
        "1", 40, TitreColonneGEP(TraduireCle("FicGepTitreListeNomRessource")), nullptr,
        [this](TVokStringList* l, int32_t, int32_t ligne, QRect& rect, TListVokDrawState etat) {
            QPainter* p = l->Canvas();
            // Row numbers from the list include the title rows; taking them off gives the index in
            // FLignes. A row out of range returns before the painter is saved, so save and restore
            // stay paired.
            const int32_t i = ligne - l->FixedRows();
            if (p == nullptr || i < 0 || i >= int32_t(FLignes.size()))
                return;
            const TLigneGroupeGEP& r = FLignes[size_t(i)];
            p->save();
            // Only a selected group row keeps the brush and pen the list has set. Other rows get
            // the list's background and black text, so a selected division looks like an
            // unselected one.
            const bool selectionnee = (etat & gdSelected) != 0;
            if (!selectionnee || r.Division != 0) {
                // Division rows are not highlighted.
                p->setBrush(QCouleur(TQxSkinListe::CouleurFondListe(l)));
                p->setPen(QColor(Qt::black));
            }
            if (r.Division == 0) {
                QFont gras = p->font();
                gras.setBold(true);
                p->setFont(gras);
                DessinerTexteCellule(*p, rect, 3, 2, QString::fromStdString(NomGroupeGEP(r.GroupeGEP)), DT_LEFT | DT_SINGLELINE);
            } else {
                // The text below starts 10 pixels further right, so the whole cell is filled
                // first; otherwise the strip on the left would keep what the list had painted
                // there, such as a highlight.
                p->fillRect(rect, p->brush());
                // The floor of 0 covers a cell narrower than the indent: 6 pixels wide would
                // otherwise give -4.
                const QRect retrait(rect.left() + 10, rect.top(), std::max(0, rect.width() - 10), rect.height());
                DessinerTexteCellule(*p, retrait, 3, 2, QString::fromStdString(TexteDivisionGroupeGEP(r.Division)),
                                     DT_LEFT | DT_SINGLELINE);
            }
            p->restore();
        },
        nullptr, "");
}

// The list is as wide as its column and border, but no wider than the form. In a narrow form the
// column keeps its full width and only the list is cut.
void TFicheAffListeGroupeGEP::Disposer()
{
    const int32_t colonne = falgg::LargeursColonne[IndiceTaille()];
    if (FListe->Liste()->ColCount() >= 1)
        FListe->AffecterLargeurColonneNommee("1", colonne);
    const int32_t largeurListe = std::min(colonne + BordListeGEP, std::max(0, FPanel->width()));
    const int32_t haut = DisposerEnTete(largeurListe);
    const int32_t hauteur = std::max(0, FPanel->height() - haut);
    FPanelFenetre->setGeometry(0, haut, largeurListe, hauteur);
    // The list stops 10 pixels above the bottom of its panel, with a floor of 0 for a very low
    // form.
    FListe->setGeometry(0, 0, largeurListe, std::max(0, hauteur - 10));
}

int32_t LargeurNecessaireGroupesGEP(int32_t taille) { return LargeurNecessaireGEP(falgg::Affichage, taille); }

void InscrireFicAffListeGroupeGEP()
{
    // The form is built only when the registered lambda is called, with no parent and owned by the
    // returned pointer.
    VOK_UNITE_INSCRITE();
    InscrireClasseAffichage("TFicheAffListeGroupeGEP", [] { return std::make_unique<TFicheAffListeGroupeGEP>(); });
}
