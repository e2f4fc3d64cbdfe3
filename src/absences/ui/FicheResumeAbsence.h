#pragma once

// The summary of courses not assured of the absences workgroup (display "LISTE" of the tab "SERV"): every
// occurrence the teachers' absences take away over the chosen period, ordered by two sort columns of the list,
// with the subtotals of each level and the total, the kinds of rows shown chosen in its configuration dialog.

#include "absences/ResumeAbsences.h"
#include "absences/ui/FicheAvecPeriode.h"
#include "controls/lists/FormAffichageVOK.h"
#include "controls/lists/WinAffichage.h"

#include <cstdint>
#include <functional>
#include <string>

class TFrameChoixDates;
class TQxSkinBoiteDeDialogueNCheckBox;
class TQxSkinListe;
class TQxSkinPanel;
class TQxSkinPanelTitre;

class TFicheResumeAbsence : public TFormAffichageVOK, public IFicheAvecPeriode {
    Q_OBJECT

public:
    explicit TFicheResumeAbsence(QWidget* parent = nullptr);
    ~TFicheResumeAbsence() override;

    void Placer(const TypeTailleAffichage& tailles, const TRectangleAffichage& rectangle) override;
    QWidget* ControleHeberge() override;
    void GetTailleNecessaire(const TypeTailleAffichage&, int32_t&, int32_t&) override {}
    void Entrer() override;
    void Sortir() override;
    void Actualiser(int32_t argument) override;
    void ReinitialiserPeriode() override { InitialiserPeriode(); }

    // ---- Reached by the tests, the handlers and the print ----
    TQxSkinListe* Liste() const { return FListe; }
    TQxSkinPanelTitre* PanelTitre() const { return FTitre; }
    TFrameChoixDates* ChoixDates() const { return FDates; }
    const TResumeAbsences& Resume() const { return FResume; }
    void PeriodeChangee(double debut, double fin);
    // The user's sort change: flags 2 and 4 for the first and second level.
    void TrierColonnes(uint8_t drapeaux);
    // The configuration dialog; `Executer` runs it and answers whether it closed with OK (a test clicks for it).
    void PanelTitreResumeAbsConfigurationClick();
    std::function<bool(TQxSkinBoiteDeDialogueNCheckBox& boite)> ExecuterConfiguration;
    // The text of a cell as the list shows it (row from 1 among the rows shown).
    std::string TexteCellule(const std::string& colonne, int32_t ligne) const;
    std::string Conseil(const std::string& colonne, int32_t ligne) const;
    // "ColNomSite" shown exactly when the base manages sites.
    void AfficherColonneSite();

private:
    void Creer();
    void DeclarerColonnes();
    void InitialiserPeriode();
    void RemplirResume();
    void AfficherResume();
    void Disposer();
    void DessinerCellule(const std::string& colonne, QRect& rect, bool selection);
    void SynchroniserCases(TQxSkinBoiteDeDialogueNCheckBox& boite);
    bool TexteMontre(const TLigneResumeAbsence& l, const std::string& colonne) const;

    TQxSkinPanel* FPanel = nullptr;
    TQxSkinPanelTitre* FTitre = nullptr;
    TQxSkinPanel* FPanelCombo = nullptr;
    TFrameChoixDates* FDates = nullptr;
    TQxSkinListe* FListe = nullptr;
    TResumeAbsences FResume;
    int32_t FLigneCourante = 0;
    bool FAvecMotifs = true;
    bool FSynchronisation = false;
};

// Between Entrer and Sortir of the summary.
bool ResumeAbsenceAffiche();
// The reasons of absence shown: outside consultation, or in consultation with the rights to see them.
bool ResumeAvecMotifs();
// The summary shown, nullptr when none.
TFicheResumeAbsence* InstanceResumeAbsence();

void InscrireFicheResumeAbsence();
