/*
 * Runs the choice of course periods inside the shared selection window by lending that window its
 * own rows, painter and click handler for one modal run. Painting, clicking and validating all
 * work on one shared state that holds a copy of the caller's choice, so a cancelled run leaves the
 * caller's value as it was. The handlers replaced for the run are put back when the function
 * leaves, because other choices use the same window. The course commands reach the chooser through
 * a hook, set by the registration function at the end.
 */
#include "courses/ui/LiensListeCours.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/Couleurs.h"
#include "courses/CrochetsCommandesCours.h"
#include "courses/PeriodesCours.h"
#include "framework/base/Crochets.h"
#include "framework/base/Dictionnaire.h"
#include "lists/LignesSelection.h"
#include "lists/ui/FicSelec.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QScreen>

#include <memory>

namespace liens_liste_cours {
namespace {

// Held through a shared pointer by each closure that needs it, since the list may keep its column
// painter after the function that built it has returned.
struct TEtatChoixPeriodes {
    TChoixPeriodesCours Choix;
    std::vector<TLigneChoixPeriode> Lignes;
};

// A row: its box (ticked in black for every course, in grey where courses have it, empty), a patch of the
// period's colour and its label, the whole year of a calendar in bold.
void DessinerLignePeriode(QPainter& p, const TLigneChoixPeriode& ligne, uint8_t etat, const QRect& rect)
{
    p.save();
    p.fillRect(rect, Qt::white);
    // The box is 13 pixels at most and shrinks in low rows: a height of 15 gives a side of 11 and
    // a margin of 2 above and below.
    const int32_t cote = std::min(13, rect.height() - 4);
    const QRect caseACocher(rect.left() + 4, rect.top() + (rect.height() - cote) / 2, cote, cote);
    p.setPen(QColor(96, 96, 96));
    p.setBrush(Qt::white);
    // A one-pixel pen draws the right and bottom edges just outside the rectangle, hence one pixel
    // less on both.
    p.drawRect(caseACocher.adjusted(0, 0, -1, -1));
    if (etat != 0) {
        QPen trait(etat == 2 ? QColor(Qt::black) : QColor(150, 150, 150));
        trait.setWidth(2);
        p.setPen(trait);
        const QRect c = caseACocher.adjusted(3, 3, -3, -3);
        p.drawLine(QPoint(c.left(), c.center().y()), QPoint(c.left() + c.width() / 3, c.bottom()));
        p.drawLine(QPoint(c.left() + c.width() / 3, c.bottom()), QPoint(c.right(), c.top()));
    }
    const QRect pastille(caseACocher.right() + 6, caseACocher.top(), cote, cote);
    p.setPen(QColor(96, 96, 96));
    p.setBrush(QCouleur(TColor(ligne.Couleur)));
    p.drawRect(pastille.adjusted(0, 0, -1, -1));
    QFont police = p.font();
    police.setBold(ligne.AnneeComplete);
    p.setFont(police);
    p.setPen(Qt::black);
    p.drawText(rect.adjusted(pastille.right() + 6 - rect.left(), 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft,
               QString::fromStdString(ligne.Libelle));
    p.restore();
}

} // namespace
} // namespace liens_liste_cours

using namespace liens_liste_cours;

QRect RectangleDesChoixCours()
{
    // A hidden list gives no useful place on the screen, so it counts as absent; without a screen
    // either, the rectangle is empty.
    if (const TQxSkinListe* liste = InfosGenre(GenreCourant()).Affichage->Liste(); liste != nullptr && liste->isVisible())
        return QRect(liste->mapToGlobal(QPoint(0, 0)), liste->size());
    const QScreen* ecran = QGuiApplication::primaryScreen();
    return ecran != nullptr ? ecran->availableGeometry() : QRect();
}

TFicheSelection* FicheSelectionPourChoixCours()
{
    TFicheSelection* fiche = FicheSelection();
    if (fiche == nullptr)
        return nullptr;
    // Cancelling comes before the context is emptied, so that the earlier choice ends with the
    // context it was opened with.
    if (fiche->isVisible())
        fiche->Annuler();
    fiche->Contexte = {};
    return fiche;
}

bool ChoisirPeriodesDansLaSelection(TChoixPeriodesCours& choix)
{
    TFicheSelection* fiche = FicheSelectionPourChoixCours();
    if (fiche == nullptr)
        return false;
    TFicheSelection& f = *fiche;
    f.Preparer(0, 0, false, false, false);
    auto etat = std::make_shared<TEtatChoixPeriodes>();
    etat->Choix = choix;
    etat->Lignes = LignesChoixPeriodes();
    // Leaves before any handler is replaced, so there is nothing to put back yet.
    if (etat->Lignes.empty())
        return false;
    f.SetCaption(QString::fromStdString(TraduireCle("WinCoursPeriodes")));
    f.BoutonAnnuler->SetCaption(QString::fromStdString(TraduireCle("WinAffCoursAnnuler")));
    f.ListeSelection->SupprimerColonnes();
    f.ListeSelection->AjouterColonne(
        "1", 220, nullptr, nullptr,
        [etat](TVokStringList* l, int32_t, int32_t ligne, QRect& rect, TListVokDrawState) {
            QPainter* peintre = l->Canvas();
            // The list counts its fixed rows and Lignes does not: with one fixed row, list row 1
            // is Lignes[0], and the fixed row gives -1 and is not painted here.
            const int32_t i = ligne - l->FixedRows();
            if (peintre == nullptr || i < 0 || size_t(i) >= etat->Lignes.size())
                return;
            const TLigneChoixPeriode& l0 = etat->Lignes[size_t(i)];
            DessinerLignePeriode(*peintre, l0, EtatLigneChoixPeriode(etat->Choix, l0), rect);
        },
        nullptr, "");
    f.ListeSelection->Liste()->SetVokOptions(AvecModification);
    f.ListeSelection->Liste()->SetOptions(goFixedHorzLine | goHorzLine | goThumbTracking);
    // A row clicked gives or takes its weeks; without a row, only whether the choice may be validated.
    f.SurBasculerPeriode = [etat](int32_t ligne) {
        if (ligne >= 0 && size_t(ligne) < etat->Lignes.size())
            BasculerLigneChoixPeriode(etat->Choix, etat->Lignes[size_t(ligne)]);
        return ChoixPeriodesValide(etat->Choix);
    };
    // The list's button event is the window's period toggling for the time of this choice.
    const auto ancien = f.ListeSelection->OnMouseUp;
    f.ListeSelection->OnMouseUp = [&f](QObject*, Qt::MouseButton bouton, Qt::KeyboardModifiers, int32_t x, int32_t y) {
        if (bouton != Qt::LeftButton)
            return;
        int32_t colonne = -1, ligne = -1;
        f.ListeSelection->Liste()->CelluleSouris(x, y, colonne, ligne);
        if (ligne >= 0 && ligne < f.ListeSelection->Liste()->RowCount())
            f.AjouterEnleverPeriodeAuCours(ligne);
    };
    // Restores the handlers on every way out, an exception included; otherwise a later use of the
    // window would still toggle the periods of this choice.
    struct TRemise {
        TFicheSelection& F;
        TEvenementSkinListe<void, Qt::MouseButton, Qt::KeyboardModifiers, int32_t, int32_t> Ancien;
        ~TRemise()
        {
            F.ListeSelection->OnMouseUp = Ancien;
            F.SurBasculerPeriode = nullptr;
        }
    } remise{f, ancien};
    PlacerAuProchainAffichage() = true;
    const int32_t resultat =
        f.Executer(RectangleDesChoixCours(), int32_t(etat->Lignes.size()), [etat] { return ChoixPeriodesValide(etat->Choix); });
    // Only the result 1 validates; with any other, the edits stay in the shared state and go with
    // it.
    if (resultat != 1)
        return false;
    choix = etat->Choix;
    return true;
}

void InscrireLiensListeCours()
{
    VOK_UNITE_INSCRITE();
    CrochetsDesCommandesCours().ChoisirPeriodes = ChoisirPeriodesDansLaSelection;
}
