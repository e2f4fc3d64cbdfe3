#pragma once

// The list of absences of the absences workgroup: for the teachers selected in the display's teacher list,
// their absences over the chosen period, each foldable into the occurrences a substitute took over, with a
// totals row below; the period chosen with the date strip.

#include "absences/ListeAbsencesPeriode.h"
#include "absences/ui/FicheAvecPeriode.h"
#include "controls/lists/FormAffichageVOK.h"
#include "controls/lists/WinAffichage.h"

#include <cstdint>
#include <string>
#include <vector>

class TFrameChoixDates;
class TQxSkinListe;
class TQxSkinPanel;
class TQxSkinPanelTitre;

class TFicheListeAbsences : public TFormAffichageVOK, public IFicheAvecPeriode {
    Q_OBJECT

public:
    explicit TFicheListeAbsences(QWidget* parent = nullptr);
    ~TFicheListeAbsences() override;

    void Placer(const TypeTailleAffichage& tailles, const TRectangleAffichage& rectangle) override;
    QWidget* ControleHeberge() override;
    void GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur, int32_t& hauteur) override;
    void Entrer() override;
    void Sortir() override;
    void Actualiser(int32_t argument) override;
    void ReinitialiserPeriode() override { InitialiserPeriode(); }

    // ---- Reached by the tests and the handlers ----
    TQxSkinListe* Liste() const { return FListe; }
    TQxSkinListe* Totaux() const { return FTotaux; }
    TQxSkinPanelTitre* PanelTitre() const { return FTitre; }
    TFrameChoixDates* ChoixDates() const { return FDates; }
    const TListeAbsencesPeriode& Lignes() const { return FLignes; }
    bool AvecMotifs() const { return FAvecMotifs; }
    // A click on a row (from 1 among the rows shown) folds or unfolds it.
    void CliquerLigne(int32_t ligne);
    // The user sorts on a column: refused for "Remplacant", the cursor back on the previous one.
    void TrierSurColonne(const std::string& colonne);
    void PeriodeChangee(double debut, double fin);
    // The text of a cell of the list (row from 1 among the rows shown).
    std::string TexteCellule(const std::string& colonne, int32_t ligne) const;

private:
    void Creer();
    void DeclarerColonnes(TQxSkinListe* liste, bool totaux);
    void InitialiserPeriode();
    void Remplir();
    void RafraichirListe();
    void Disposer();
    void DessinerCellule(const std::string& colonne, QRect& rect, bool selection);
    void DessinerTotal(const std::string& colonne, QRect& rect);
    const TLigneListeAbsences* LigneDeRang(int32_t ligne) const;

    TQxSkinPanel* FPanel = nullptr;
    TQxSkinPanelTitre* FTitre = nullptr;
    TQxSkinPanel* FPanelCombo = nullptr;
    TFrameChoixDates* FDates = nullptr;
    TQxSkinListe* FListe = nullptr;
    TQxSkinListe* FTotaux = nullptr;
    TListeAbsencesPeriode FLignes;
    std::vector<size_t> FOrdre;
    int32_t FLigneCourante = 0;
    bool FAvecMotifs = true;
};

// Between Entrer and Sortir of the list.
bool ListeAbsencesAffichee();

void InscrireFicheListeAbsences();
