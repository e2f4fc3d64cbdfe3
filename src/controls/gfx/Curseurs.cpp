/*
 * Keeps one table of cursors for the whole program, filled by the first user and read by number
 * afterwards. Users are counted, but a count that falls to zero frees nothing: the table is
 * emptied by a routine that Qt runs as the application object goes. Loading builds pixmaps and
 * cursors, so the application object must exist before ChargerCurseurs is called.
 */
#include "controls/gfx/Curseurs.h"

#include "controls/gfx/ImagesRessources.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QCursor>
#include <QtGui/QPixmap>

#include <array>
#include <memory>

namespace {

// Entry i of the table describes cursor i + 1, so moving an entry changes the cursor that callers
// get for a number. The hot spot goes with the picture only; a Qt shape brings its own.
struct DefinitionCurseur {
    const char* Nom;
    Qt::CursorShape Forme;
    int X, Y;  // hot spot of the picture
};

// The shape serves when no picture is shipped.
constexpr std::array<DefinitionCurseur, NombreCurseursProgramme> Definitions{{
    {"CurseurDoubleClic", Qt::PointingHandCursor, 1, 1},
    {"CurseurClicDroit", Qt::PointingHandCursor, 1, 1},
    {"CurseurFlecheAvecPoigneeVersLeBas", Qt::SizeVerCursor, 8, 8},
    {"CurseurFlecheAvecPoigneeVersLeHaut", Qt::SizeVerCursor, 8, 8},
    {"CurseurFlecheAvecPoigneeDoubleVerticale", Qt::SplitVCursor, 8, 8},
    {"CurseurFlecheAvecPoigneeVersLaDroite", Qt::SizeHorCursor, 8, 8},
    {"CurseurFlecheAvecPoigneeVersLaGauche", Qt::SizeHorCursor, 8, 8},
    {"CurseurFlecheAvecPoigneeDoubleHorizontale", Qt::SplitHCursor, 8, 8},
    {"CurDeplacerFichier", Qt::DragMoveCursor, 1, 1},
    {"CurRangerFichier", Qt::DragCopyCursor, 1, 1},
    {"CurDetruireFichier", Qt::ForbiddenCursor, 1, 1},
    {"CurseurAbsence", Qt::ArrowCursor, 1, 1},
    {"CurseurRetard", Qt::ArrowCursor, 1, 1},
    {"CurseurEclusion", Qt::ArrowCursor, 1, 1},
    {"CurseurSensInterdit", Qt::ForbiddenCursor, 8, 8},
    {"CurseurPinceau", Qt::CrossCursor, 1, 14},
    {"CurseurPinceauBleu", Qt::CrossCursor, 1, 14},
    {"CurseurPinceauMagenta", Qt::CrossCursor, 1, 14},
    {"CurseurPinceauViolet", Qt::CrossCursor, 1, 14},
    {"CurseurPinceauBleuClair", Qt::CrossCursor, 1, 14},
    {"CurseurPinceauOrange", Qt::CrossCursor, 1, 14},
    {"CurseurPinceauRouge", Qt::CrossCursor, 1, 14},
    {"CurseurPinceauVert", Qt::CrossCursor, 1, 14},
    {"CurseurCliclong", Qt::PointingHandCursor, 1, 1},
    {"CurseurMainOuverte", Qt::OpenHandCursor, 8, 8},
    {"CurseurCreationCours", Qt::CrossCursor, 1, 1},
    {"CurseurInfirmerie", Qt::ArrowCursor, 1, 1},
    {"CurseurClic", Qt::PointingHandCursor, 1, 1},
}};

struct EtatCurseurs {
    int32_t Utilisateurs = 0;
    std::array<std::unique_ptr<QCursor>, NombreCurseursProgramme> Table;
};

// Built on first use, and destroyed only after main returns, which is why LibererTable must empty
// it earlier.
EtatCurseurs& EtatCurseursGlobal()
{
    static EtatCurseurs etat;
    return etat;
}

// Cursors are Qt objects: they go with the application, not after it.
void LibererTable()
{
    for (auto& curseur : EtatCurseursGlobal().Table)
        curseur.reset();
    // With the count at zero, a later ChargerCurseurs fills the table again instead of taking it
    // as loaded.
    EtatCurseursGlobal().Utilisateurs = 0;
}

} // namespace

void ChargerCurseurs()
{
    EtatCurseurs& etat = EtatCurseursGlobal();
    // The user is counted before the test, so callers after the first still add to the count.
    if (etat.Utilisateurs++ != 0)
        return;
    qAddPostRoutine(LibererTable);
    for (size_t i = 0; i < Definitions.size(); ++i) {
        const DefinitionCurseur& d = Definitions[i];
        QImage image;
        if (LireImageRessource(TClasseGraphique::Png, d.Nom, image))
            etat.Table[i] = std::make_unique<QCursor>(QPixmap::fromImage(image), d.X, d.Y);
        else
            etat.Table[i] = std::make_unique<QCursor>(d.Forme);
    }
}

void LibererCurseurs()
{
    EtatCurseurs& etat = EtatCurseursGlobal();
    // The count stops at 0: at -1 the next ChargerCurseurs would see a non-zero count and return
    // without loading.
    if (etat.Utilisateurs > 0)
        --etat.Utilisateurs;
}

int32_t UtilisateursCurseurs()
{
    return EtatCurseursGlobal().Utilisateurs;
}

// The table keeps ownership: callers must not delete the cursor, nor keep the pointer once its
// entry is replaced or reset. Number 1 reads entry 0 and 28 reads entry 27; before loading, the
// entries are null.
const QCursor* CurseurProgramme(int32_t numero)
{
    if (numero < 1 || numero > NombreCurseursProgramme)
        return nullptr;
    return EtatCurseursGlobal().Table[static_cast<size_t>(numero - 1)].get();
}

// Reads the constant table, so it works without ChargerCurseurs.
const char* NomCurseur(int32_t numero)
{
    if (numero < 1 || numero > NombreCurseursProgramme)
        return "";
    return Definitions[static_cast<size_t>(numero - 1)].Nom;
}
