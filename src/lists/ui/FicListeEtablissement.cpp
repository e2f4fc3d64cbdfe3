/*
 * Shows the schools by rank in a modal list and gives back the one chosen. The cells are not
 * handed a school: the list first moves the school table to the row's record, and the cell routine
 * draws whatever is current. EtablissementChoisi carries the choice both ways:
 * ChoisirEtablissement sets it to preselect a row, then OK or a double click overwrites it before
 * the form closes with 1.
 */
#include "lists/ui/FicListeEtablissement.h"

#include "controls/buttons/BoutonsDialogue.h"
#include "lists/ui/FicPiecesFenetres.h"
#include "lists/ui/PiecesDialogues.h"

#include "controls/base/ApplicationTarvesk.h"
#include "controls/lists/QxSelecStd.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "model/records/WinEtablissement.h"

#include <QtGui/QPainter>

#include <cstddef>

// Named, not anonymous: the batches of the build join the files of a folder.
namespace fic_liste_etablissement {

// The order of the rows: the schools by rank.
constexpr int32_t IndexRangEtablissements = 1;

TEtablissement* Etb() { return cadre::Article<TEtablissement>(TableEtablissement); }

void TitreEtb(TVokStringList* liste, int32_t colonne, int32_t, QRect& rect, TListVokDrawState)
{
    DessinerTitreGras(liste, rect,
                      TexteTraduit(colonne == 0 ? "FicListeEtablissementNumeroRNE" : "FicListeEtablissementNom"));
}

// The cells read the school the walk made current.
void CelluleEtb(TVokStringList* liste, int32_t colonne, int32_t, QRect& rect, TListVokDrawState)
{
    QPainter* p = liste->Canvas();
    if (p == nullptr || EtablissementCourant() == 0)
        return;
    DessinerTexteCellule(*p, rect, 2, 2, QString::fromStdString(TexteCelluleEtablissementCourant(colonne)),
                         DT_LEFT | DT_SINGLELINE);
}

bool AllerAEtb(const TListCoord& cellule)
{
    // Grid rows and index positions both count from 1, so row 3 is the third school by rank; row 0
    // is the fixed title row and is refused.
    return Etb() != nullptr && cellule.Y >= 1 &&
           XiAllerALaPosition(Etb(), IndexRangEtablissements, static_cast<uint32_t>(cellule.Y));
}

} // namespace fic_liste_etablissement

using namespace fic_liste_etablissement;

std::string TexteCelluleEtablissementCourant(int32_t colonne)
{
    // Column 0 is read straight from the record by the field's offset and size; any other column
    // gives the school's kind and name. The caller must have made the right school current first.
    if (colonne == 0)
        return cadre::TexteCourant(TableEtablissement, offsetof(TEtablissement, NumeroRNE),
                                   sizeof(TEtablissement::NumeroRNE));
    return LibelleGenreDeEtablissementCourant() + " " + NomEtablissementCourant();
}

TFicheListeEtablissement::TFicheListeEtablissement()
    : TQxSkinFormArrondie(nullptr, nullptr, SkinDesSaisies(), TexteTraduit("FicListeEtablissementTitre"))
{
    QWidget* zone = ZoneClientDimensionnee(*this, nullptr, 489, 439);
    VOKListe = ListeNommee(zone, QStringLiteral("VOKListe"));
    VOKListe->setGeometry(8, 8, 473, 393);
    VOKListe->Liste()->SetDefaultRowHeight(16);
    VOKListe->Liste()->SetFixedRows(1);
    VOKListe->Liste()->SetVokOptions(AvecModification);
    VOKListe->SupprimerColonnes();
    VOKListe->AjouterColonne("NumeroRNE", 100, TitreEtb, nullptr, CelluleEtb, nullptr, std::string());
    VOKListe->AjouterColonne("Nom", 365, TitreEtb, nullptr, CelluleEtb, nullptr, std::string());
    // The row count is taken once, at construction: a school added while the form is open gets no
    // row.
    VOKListe->InitialiserLignes(static_cast<int32_t>(cadre::Nombre(TableEtablissement)), 0, 0);

    auto bouton = [zone](const char* cle, const char* nom, int32_t resultat, int32_t x) {
        auto* b = BoutonPlace(zone, cle, nom, QRect(x, 408, 75, 25));
        b->SetModalResult(resultat);
        return b;
    };
    // The result 2 here and the 1 of the other button repeat the values given to done() below;
    // ChoisirEtablissement accepts only 1.
    BtnAnnuler = bouton("FicListeEtablissementAnnuler", "BtnAnnuler", 2, 333);
    DonnerRoleDialogue(*BtnAnnuler, TBoutonDialogue::Annuler);
    BtnValider = bouton("FicListeEtablissementValider", "BtnValider", 1, 408);
    DonnerRoleDialogue(*BtnValider, TBoutonDialogue::OK);

    // Walking the rows moves the current school. FSauve holds the one from before, so that the
    // rest of the program finds it again once the list has been drawn.
    VOKListe->SurSauverPointeurs = [this](QObject*) { FSauve = EtablissementCourant(); };
    VOKListe->SurRestaurerPointeurs = [this](QObject*) {
        if (Etb() != nullptr)
            XiRevenir(Etb(), FSauve);
    };
    VOKListe->SurAccederAuPremier = [](QObject*, TListCoord c) { return AllerAEtb(c); };
    VOKListe->SurAvancer = [](QObject*, TListCoord c) { return AllerAEtb(c); };
    VOKListe->SurSelection = [this](QObject*) { BtnValider->setEnabled(VOKListe->NombreLignesSelectionnees() > 0); };
    // A double click chooses the row and closes; the row itself is not changed.
    VOKListe->SurRequeteModification = [this](QObject*, TListCoord) {
        BtnValiderClick();
        // The form closes only if a school was really found for the row; otherwise it stays open.
        if (EtablissementChoisi != 0)
            done(1);
        return false;
    };
    BtnValider->OnClick = [this](QObject*) {
        BtnValiderClick();
        if (EtablissementChoisi != 0)
            done(1);
    };
    BtnAnnuler->OnClick = [this](QObject*) { done(2); };
}

void TFicheListeEtablissement::showEvent(QShowEvent* evenement)
{
    TQxSkinFormArrondie::showEvent(evenement);
    // Runs at each showing, so EtablissementChoisi has to be set before the form is displayed to
    // be preselected.
    FormShow();
}

void TFicheListeEtablissement::FormShow()
{
    VOKListe->ViderSelection();
    // Position 0 stands for nothing to preselect as well as for a school that is not found, since
    // real positions start at 1.
    uint32_t position = 0;
    if (EtablissementChoisi != 0 && Etb() != nullptr)
        position = XiPositionDeArticle(Etb(), EtablissementChoisi, IndexRangEtablissements);
    if (position != 0)
        VOKListe->SelectionnerLigne(position);
    // Only a selected row can be validated: a preselected school gone from the base selects nothing.
    BtnValider->setEnabled(position != 0);
}

uint32_t TFicheListeEtablissement::EtablissementSelectionne() const
{
    const uint32_t ligne = VOKListe->NombreLignesSelectionnees() > 0 ? VOKListe->LigneSelectionnee(1) : 0;
    // The row is turned back into a school through the same rank index that placed it; another
    // index would return a different school. Without a selected row the answer is 0.
    return ligne != 0 && Etb() != nullptr ? XiArticleALaPosition(Etb(), ligne, IndexRangEtablissements) : 0;
}

// Overwrites the choice even with 0, so a preselected school does not survive a validation without
// a selected row.
void TFicheListeEtablissement::BtnValiderClick() { EtablissementChoisi = EtablissementSelectionne(); }

bool ChoisirEtablissement(uint32_t& etablissement, const std::string& caption)
{
    auto fiche = CreerFicheHabillee<TFicheListeEtablissement>();
    // An empty caption keeps the title given by the constructor.
    if (!caption.empty())
        fiche->SetCaption(QString::fromStdString(caption));
    if (etablissement != 0)
        fiche->EtablissementChoisi = etablissement;
    // Without a school chosen, OK is a cancel.
    if (fiche->AfficherModal() != 1 || fiche->EtablissementChoisi == 0)
        return false;
    // The caller's variable is written only here; after a cancel it keeps the value it came with.
    etablissement = fiche->EtablissementChoisi;
    return true;
}
