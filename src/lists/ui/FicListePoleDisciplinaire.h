#pragma once

// The department list of the teachers tab: departments created, renamed and deleted in place, their coordinator
// chosen among the teachers, sorted by label or coordinator; the selected row is the department the department
// planning shows.

#include "lists/ui/WinAffPoleDisciplinaire.h"

#include <cstdint>
#include <functional>
#include <string>

class TVokStringList;
enum class TypeToucheDeValidation : uint8_t;

class TFicheListePoleDisciplinaire : public TCustomFicheListePolesDisciplinaires {
public:
    explicit TFicheListePoleDisciplinaire(QWidget* parent = nullptr);
    ~TFicheListePoleDisciplinaire() override;

    void Integrer(QWidget* hote, uint16_t drapeaux) override;
    // Its own columns, and their layout applied there: nothing more to apply afterwards.
    void Remplir() override;
    void AppliquerColonnes() override {}
    void Actualiser(bool etapePropre) override;
    void Vider() override;

    // Handlers reached by the tests.
    void ListePoleDisciplinaireSurSelection();
    void ListePoleDisciplinaireSurSuppression();
    void ListePoleDisciplinaireSurTrierColonnes();
    // The label typed on a row (the creation row creates); true when the table took it.
    bool ValiderLibellePole(int32_t ligne, const std::string& texte);
    // The coordinator chosen for the department of a data row (from 1).
    void ChoisirCoordinateurPole(int32_t ligneDonnees);

private:
    void Disposer() override;
    // The department shown on a data row (from 1); 0 none.
    static uint32_t PoleDeLigne(int32_t ligneDonnees);
    void SaisirLibellePole(TVokStringList* liste, int32_t colonne, int32_t ligne, TypeToucheDeValidation& finale,
                           bool& continuer);

    int32_t FLigneCourante = 0;
    int32_t FLigneSauvee = 0;
    bool FApplicationColonnes = false;
};

// The department list, its content and the department planning; the shell hands over its member that forgets
// the chosen department when a base is loaded or closed.
void InscrireFenetresProfesseursPoles(std::function<void()>& oublierDepartementPlanning);
