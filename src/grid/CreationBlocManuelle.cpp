/*
 * Turns the mouse events of a grid into the drawing of a block, through the state FEtat. Debut
 * records the start point and arms the drag if AutoriserDebut agrees; Deplacer waits until the
 * pointer has gone far enough, calls Demarrer, then passes later moves to Suivre; Terminer
 * validates a running creation and goes back to idle. A refused start leaves a forbidden cursor
 * and, if there is a text, a delayed hint, both taken away by ArreterBulle. The application's
 * cursor is shared by all creations through FixerCurseurEcran.
 */
#include "grid/CreationBlocManuelle.h"

#include "controls/gfx/Curseurs.h"
#include "grid/Grille.h"

#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>

#include <cmath>

namespace {

// The override cursor this unit put on the application, 0 when none.
int32_t CurseurEcranPose = 0;

// Width of a refusal hint at most.
constexpr int32_t LargeurBulleMax = 250;
// The colour of hints on the system this program comes from.
constexpr TColor CouleurFondBulle = CouleurHexa(0xFFFFE1);

// Puts the state back however the handler leaves.
class GardeEtat {
public:
    GardeEtat(TCreationBlocManuelle::TEtat& etat, TCreationBlocManuelle::TEtat retour) : FEtat(etat), FRetour(retour) {}
    ~GardeEtat() { FEtat = FRetour; }
    GardeEtat(const GardeEtat&) = delete;
    GardeEtat& operator=(const GardeEtat&) = delete;
    // Changes only the state the destructor will write; FEtat itself keeps its value until the
    // handler leaves.
    void Retour(TCreationBlocManuelle::TEtat retour) { FRetour = retour; }

private:
    TCreationBlocManuelle::TEtat& FEtat;
    TCreationBlocManuelle::TEtat FRetour;
};

} // namespace

void FixerCurseurEcran(int32_t numero)
{
    if (numero == 0) {
        // Qt stacks override cursors, so a restore without one of our own on the stack would
        // remove a cursor set elsewhere.
        if (CurseurEcranPose != 0)
            QGuiApplication::restoreOverrideCursor();
        CurseurEcranPose = 0;
        return;
    }
    const QCursor* programme = CurseurProgramme(numero);
    const QCursor curseur = programme != nullptr ? *programme : QCursor(Qt::ArrowCursor);
    // Replacing the top cursor keeps a single entry on Qt's stack, so one restore is enough
    // however many numbers were set in between.
    if (CurseurEcranPose != 0)
        QGuiApplication::changeOverrideCursor(curseur);
    else
        QGuiApplication::setOverrideCursor(curseur);
    CurseurEcranPose = numero;
}

int32_t CurseurEcran()
{
    return CurseurEcranPose;
}

TCreationBlocManuelle::TCreationBlocManuelle(TCustomGrille* grille) : FGrille(grille)
{
    // The timer repeats, but AfficherBulle stops it at its first tick, so a refusal shows its hint
    // once.
    FMinuterie.setSingleShot(false);
    FMinuterie.setInterval(300);
    QObject::connect(&FMinuterie, &QTimer::timeout, [this] { AfficherBulle(); });
}

TCreationBlocManuelle::~TCreationBlocManuelle()
{
    FMinuterie.stop();
    FBulle.reset();
    if (FCurseurPose)
        FixerCurseurEcran(0);
}

TCustomGrille* TCreationBlocManuelle::Grille() const
{
    return FGrille;
}

bool TCreationBlocManuelle::Position(int32_t x, int32_t y, int32_t colonne, int32_t ligne,
                                     TPositionCreation& position) const
{
    if (FGrille == nullptr)
        return false;
    const QRect cellule = FGrille->RectangleCellule({colonne, ligne});
    const int32_t gauche = cellule.left(), droite = cellule.x() + cellule.width();
    const int32_t haut = cellule.top(), bas = cellule.y() + cellule.height();
    // Time runs along the axis a; the day's halves lie across it, along t.
    const bool tempsEnLignes = FGrille->Orientation() == 2;
    // The drag must stay in the start cell's column (or row) and may not go back before the start
    // point in time.
    if (tempsEnLignes ? (colonne != FColonneDebut || y < FDebutY) : (ligne != FLigneDebut || x < FDebutX))
        return false;
    const int32_t debutT = tempsEnLignes ? FDebutX : FDebutY;
    const int32_t t = tempsEnLignes ? x : y;
    const int32_t milieuT = tempsEnLignes ? gauche + (droite - gauche) / 2 : haut + (bas - haut) / 2;
    const int32_t milieuA = tempsEnLignes ? haut + (bas - haut) / 2 : gauche + (droite - gauche) / 2;
    // A start exactly on the middle belongs to neither half, so it is refused.
    if (debutT == milieuT)
        return false;
    position.X = x;
    position.Y = y;
    position.Ligne = ligne;
    position.Colonne = colonne;
    // With the middle at 120 and a start at 105, a pointer at 125 gives 0 and one at 110 gives 1;
    // from 130, a pointer at 122 gives 2. A pointer on 120 counts as crossing from both sides.
    if ((debutT < milieuT && milieuT <= t) || (t <= milieuT && milieuT < debutT))
        position.Cote = 0;
    else if (debutT < milieuT)
        position.Cote = 1;
    else
        position.Cote = 2;
    position.SecondeMoitie = (tempsEnLignes ? y : x) >= milieuA ? 1 : 0;
    return true;
}

void TCreationBlocManuelle::Debut(int32_t x, int32_t y, int32_t colonne, int32_t ligne)
{
    if (FGrille == nullptr || FEtat == ceDemarrage || !PeutCreer())
        return;
    FEtat = ceRepos;
    // Position compares the pointer with these four fields, so they are set before it is called.
    FDebutX = x;
    FDebutY = y;
    FLigneDebut = ligne;
    FColonneDebut = colonne;
    TPositionCreation position;
    if (!Position(x, y, colonne, ligne, position))
        return;
    QString bulle;
    if (AutoriserDebut(position, bulle)) {
        FEtat = ceArme;
        FixerCurseurEcran(26); // CurseurCreationCours
        FCurseurPose = true;
        return;
    }
    FixerCurseurEcran(15); // CurseurSensInterdit
    FCurseurPose = true;
    if (!bulle.isEmpty()) {
        FMinuterie.X = x + 16;
        FMinuterie.Y = y + 16;
        FMinuterie.Texte = bulle;
        FMinuterie.start();
    }
}

void TCreationBlocManuelle::Deplacer(int32_t x, int32_t y, int32_t colonne, int32_t ligne)
{
    if (FEtat == ceDemarrage || FGrille == nullptr)
        return;
    TPositionCreation position;
    if (!Position(x, y, colonne, ligne, position))
        return;
    if (FEtat == ceCreation) {
        Suivre(position);
        return;
    }
    if (FEtat != ceArme)
        return;
    const bool tempsEnLignes = FGrille->Orientation() == 2;
    const int32_t cellule = tempsEnLignes ? ligne : colonne;
    const int32_t celluleDebut = tempsEnLignes ? FLigneDebut : FColonneDebut;
    if (cellule < celluleDebut)
        return;
    if (cellule == celluleDebut) {
        // Inside the start cell the drag must first go most of a cell's way (halves to even).
        const int32_t taille = tempsEnLignes ? FGrille->RowHeight() : FGrille->ColWidth();
        const int32_t parUnite = tempsEnLignes ? FGrille->CellulesParLigne() : FGrille->CellulesParColonne();
        const double facteur = parUnite == 1 ? 0.6 : 0.8;
        // A 40 pixel row asks for 24 pixels when the unit has one cell, 32 otherwise.
        const auto seuil = static_cast<int32_t>(std::nearbyint(taille * facteur));
        if ((tempsEnLignes ? y - FDebutY : x - FDebutX) < seuil)
            return;
    }
    if (!AutoriserDemarrage(position))
        return;
    // While Demarrer runs, the state makes a nested Debut or Deplacer return at once. If it fails,
    // the drag is armed again and the next move retries.
    GardeEtat garde(FEtat, ceArme);
    FEtat = ceDemarrage;
    if (Demarrer(position))
        garde.Retour(ceCreation);
}

void TCreationBlocManuelle::Terminer(int32_t, int32_t, int32_t, int32_t)
{
    ArreterBulle();
    // Any state ends idle, but only a running creation reaches Valider.
    GardeEtat garde(FEtat, ceRepos);
    if (FEtat == ceCreation) {
        FEtat = ceFin;
        Valider();
        ApresCreation();
    }
}

void TCreationBlocManuelle::Annuler()
{
    FEtat = ceRepos;
    ArreterBulle();
}

void TCreationBlocManuelle::ArreterBulle()
{
    FMinuterie.stop();
    FBulle.reset();
    // Taking the screen's cursor back shows the drawing area's own again; setting the grid's cursor on the
    // whole screen would leave it on every window.
    if (FCurseurPose) {
        FixerCurseurEcran(0);
        FCurseurPose = false;
    }
}

void TCreationBlocManuelle::AfficherBulle()
{
    FMinuterie.stop();
    if (FGrille == nullptr || FGrille->ZoneDessin() == nullptr)
        return;
    FBulle.reset(FClasseBulle->Creer());
    FBulle->SetColor(CouleurFondBulle);
    QRect r = FBulle->CalcHintRect(LargeurBulleMax, FMinuterie.Texte, nullptr);
    // The hint is placed in screen coordinates, hence the mapping from the drawing area.
    r.moveTopLeft(FGrille->ZoneDessin()->mapToGlobal(QPoint(FMinuterie.X, FMinuterie.Y)));
    FBulle->ActivateHintData(r, FMinuterie.Texte, nullptr);
}

int32_t TCreationBlocManuelle::NombreCellules(const TPositionCreation& position, int32_t de, int32_t a)
{
    const int32_t ecart = a - de;
    // From 2 to 4 gives 2 cells, or 3 in the second half; from 2 to 2 gives 1.
    return ecart + ((position.SecondeMoitie != 0 || ecart <= 0) ? 1 : 0);
}
