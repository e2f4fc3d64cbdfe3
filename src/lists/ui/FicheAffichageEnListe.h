#pragma once

// The display that shows nothing of its own: the genre's list window is the whole display. On a course
// display it shows the course-mask window of the current course while it is entered. The unit also holds
// what the rest of the program asks of "the list of a genre": it always goes through the genre's list
// interface, so a genre without list window answers as its standing entry does.

#include "controls/lists/FormAffichageVOK.h"

#include <cstdint>
#include <functional>

// True while the list display is shown.
extern bool AffichageEnListeActif;

class TFicheAffichageEnListe : public TFormAffichageVOK {
public:
    explicit TFicheAffichageEnListe(QWidget* parent = nullptr);

    void Entrer() override;
    void Sortir() override;
    void Actualiser(int32_t argument) override;
    int32_t Valeur0() override { return 0; }
    bool VisibleEnEntrant() override { return false; }
    // The list takes the whole width.
    void GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur, int32_t& hauteur) override;
};

// The Edit menu's members on the subject weights and constraints, which the shell hands over.
struct TCommandesPoidsShell {
    std::function<void()>& ToutSelectionnerPoidsMatieres;
    std::function<void()>& AfficherPoidsPedagogique;
    std::function<void()>& ReinitialiserContraintesMatieres;
};

// Enters the display class and fills the members that act on the list of a genre.
void InscrireFicheAffichageEnListe(const TCommandesPoidsShell& poids);
