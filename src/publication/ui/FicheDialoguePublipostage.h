#pragma once

// The mailing dialog: before letters go to addressees of whom some want them by e-mail, it asks whether to print
// every letter and mail a copy to those, or to mail those and print the others. Beside it, the runners of long
// publication and print work under the skinned wait window.

#include "controls/forms/QxFormArrondie.h"
#include "framework/base/Patience.h"

#include <cstdint>
#include <functional>
#include <string>

class TQxSkinPanel;
class TQxSkinRadioGroup;
class TQxbsSkinButton;
class TQxSkinPatience;

class TFicheDialoguePublipostage : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    explicit TFicheDialoguePublipostage(QWidget* owner = nullptr);

    TQxSkinPanel* PanelDialoguePublipostage = nullptr;
    TQxSkinPanel* PanelChoix = nullptr;
    TQxSkinRadioGroup* RadioGroupCourrier = nullptr;
    TQxSkinPanel* PanelBoutons = nullptr;
    TQxbsSkinButton* ButtonRetour = nullptr;
    TQxbsSkinButton* ButtonImprimer = nullptr;

    std::function<void()> SurAffichage;
    std::function<void()> SurFermeture;
    uint8_t GenreDestinataires = 0; // 0 teachers, 1 guardians, 2 students
    bool AvecImpressionDesAutres = false;

    // The captions of the language, then SurAffichage.
    void FormShow();
    void FormClose();

protected:
    void showEvent(QShowEvent* e) override;
    void done(int resultat) override;
};

// The first item selected, the two values kept and the items' texts for the kind of addressee (or for addressees
// of several kinds); another kind keeps the texts of the form.
void PreparerDialoguePublipostage(TFicheDialoguePublipostage& fiche, uint8_t genre, bool avecImpressionDesAutres,
                                  bool destinatairesMelanges);
// The second item: mail those who want it (and print the others, or nothing more).
bool EnvoiParEmailSeulement(const TFicheDialoguePublipostage& fiche);

// The wait window of the runner in progress whose work reads it (to advance or to learn of a stop); null
// otherwise.
IPatience* PatienceSkinCourante();
// The window of the runner in progress, whichever it is; null otherwise.
TQxSkinPatience* FenetrePatienceSkin();

// Each shows the skinned wait window with the message while the work runs, and hides it afterwards, even when
// the work throws (the exception goes on). The window has the endless gauge (option 2) unless said otherwise.
// A bar in place of the gauge with avecBarre, a stop button with avecArret; PatienceSkinCourante set.
void ExecuterSousPatienceSkin(const std::string& message, const std::function<void()>& procedure, bool avecBarre,
                              bool avecArret);
void ExecuterSousPatienceSkinSimple(const std::string& message, const std::function<void()>& procedure);
// PatienceSkinCourante set.
void ExecuterSousPatienceSkinAvecDonnee(const std::string& message, const TProcedureAvecDonnee& procedure,
                                        void* argument);
void ExecuterSousPatienceSkinAvecArgument(const std::string& message, const TProcedureAvecDonnee& procedure,
                                          void* argument);
void ExecuterMethodeSousPatienceSkin(const std::string& message, void* argument, const TProcedureAvecDonnee& methode);
// The step run `nombre` times under a bar counting down the steps left (options 0x28), set at every tenth.
void ExecuterSousPatienceSkinCompteur(const std::string& message, const std::function<void()>& etape,
                                      uint32_t nombre);
void ExecuterSousPatienceSkinCompteurAvecArgument(const std::string& message, uint32_t nombre,
                                                  const TProcedureAvecDonnee& etape, void* argument);
