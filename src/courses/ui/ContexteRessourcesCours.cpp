/*
 * Gives the lower layers access to the course editors' state through hooks, and forwards the
 * resource commands to the routines that do the work. The hooks read the editing state at each
 * call and keep no copy, so they follow the editors without being filled again.
 */
#include "courses/ui/ContexteRessourcesCours.h"

#include "courses/WinEdite.h"
#include "framework/base/Crochets.h"
#include "grid/GrilleZoomAvecLabel.h"
#include "model/courses/WinRubri.h"

void EnleverRessourcesCoursSelectionnes(uint8_t genre) { EnleverRessourcesDesCoursSelectionnes(genre); }

void LibererContexteRessourcesCours() { LibererContextesEdition(); }

void ChoisirRessourceDuContexteCours() { ChoisirRessourceContexte(ContexteCoursCourant()); }

void InscrireContexteRessourcesCours()
{
    VOK_UNITE_INSCRITE();
    CrochetsContexteCours& contexte = CrochetsDuContexteCours();
    contexte.ModeFicheCours = [] { return EtatEditionCours().ModeEditionCours; };
    // The resource last edited through the course sheet or the editors, and its genre.
    contexte.DerniereRessourceVue = [](uint8_t& genre, uint32_t& ressource) {
        // Both outputs are written even when the resource is 0; the caller must go by the result.
        const TEtatEditionCours& e = EtatEditionCours();
        genre = e.GenreEdite;
        ressource = e.RessourceEditee;
        return ressource != 0;
    };
    contexte.GenreVue = [] { return EtatEditionCours().GenreEdite; };
    CrochetsDeFenetreGrilleZoom().ChoisirRessourceDuContexte = ChoisirRessourceDuContexteCours;
}
