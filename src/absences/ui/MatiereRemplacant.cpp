/*
 * Lets the user pick a subject in the shared selection window and hands back its record number.
 * ChoisirMatiereRemplacant is a preset of ChoisirMatiereDansSelection, which resets the window,
 * builds its columns, runs it and reads the chosen row. Cells and result both go through the
 * selection lines table: a row is made current first, then its Article is read as the subject
 * number.
 */
#include "absences/ui/MatiereRemplacant.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/gfx/TexteTraduit.h"
#include "lists/LignesSelection.h"
#include "lists/ui/FicSelec.h"
#include "model/records/WinMatiere.h"

#include <QtGui/QPainter>

namespace matiere_remplacant {
namespace {

using TTexteMatiere = QString (*)(uint32_t matiere);

QString CodeDeLaMatiere(uint32_t matiere)
{
    return QString::fromStdString(CodeMatiere(matiere));
}

// The nameless subject and a subject with an empty label both show the translated "no subject"
// text, so a row is not left blank.
QString LibelleDeLaMatiere(uint32_t matiere)
{
    const std::string libelle = LibelleMatiere(matiere);
    return matiere == MatiereSansNom() || libelle.empty() ? TexteTraduit("FicMatieAucunematiere")
                                                         : QString::fromStdString(libelle);
}

void AjouterColonneMatiere(TQxSkinListe* liste, const char* nom, int32_t largeur, TTexteMatiere texte)
{
    liste->AjouterColonne(
        nom, largeur, nullptr, nullptr,
        [texte](TVokStringList* l, int32_t, int32_t ligne, QRect& rect, TListVokDrawState) {
            QPainter* canvas = l->Canvas();
            if (canvas == nullptr || !PositionnerSurLigneListe(ligne - l->FixedRows() + 1))
                return;
            canvas->drawText(rect.adjusted(3, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft,
                             texte(TableLignesSelection()->Article));
        },
        nullptr, "");
}

} // namespace
} // namespace matiere_remplacant

bool ChoisirMatiereRemplacant(uint32_t& matiere)
{
    return ChoisirMatiereDansSelection(matiere, "WinAffGrAbsSelectionMatiereRemplacant", "WinAffGrAbsSelectionAnnuler",
                                       true);
}

bool ChoisirMatiereDansSelection(uint32_t& matiere, const char* titre, const char* annuler, bool avecCode,
                                 const QRect* sur)
{
    using namespace matiere_remplacant;
    TFicheSelection* f = FicheSelection();
    if (f == nullptr)
        return false;
    // The window is shared, so a selection still on screen is cancelled before its context and
    // columns are replaced.
    if (f->isVisible())
        f->Annuler();
    f->Contexte = {};
    f->Preparer(1, 0, false, false, false);
    f->SetCaption(TexteTraduit(titre));
    f->BoutonAnnuler->SetCaption(TexteTraduit(annuler));
    TQxSkinListe* liste = f->ListeSelection;
    liste->SupprimerColonnes();
    if (avecCode)
        AjouterColonneMatiere(liste, "1", 68, CodeDeLaMatiere);
    AjouterColonneMatiere(liste, "2", 200, LibelleDeLaMatiere);
    liste->Liste()->SetVokOptions(AvecModification);
    liste->Liste()->SetOptions(liste->Liste()->Options() | goHorzLine);
    PlacerAuProchainAffichage() = true;
    const QRect rectangle = sur != nullptr ? *sur : TFicheSelection::GeometrieEcran();
    // On these refusals the caller's matiere keeps its value. Past them it is overwritten, and a
    // row whose Article is 0 gives false as well.
    if (f->Executer(rectangle, liste->RowCount(), {}, {}, false, false) != 1 ||
        liste->NombreLignesSelectionnees() == 0 ||
        !PositionnerSurLigneListe(static_cast<int32_t>(liste->LigneSelectionnee(1))))
        return false;
    matiere = TableLignesSelection()->Article;
    return matiere != 0;
}
