#pragma once

// The courses not assured of the absences workgroup, for the teachers (with the sums per absence reason)
// or the classes selected in the display's list, over the chosen period, in three levels that unfold row
// by row; the class display's options add the courses a substitute, a study hall or co-teaching covered.

#include "absences/CoursNonAssures.h"
#include "controls/lists/FormAffichageVOK.h"
#include "controls/lists/WinAffichage.h"

#include <cstdint>
#include <string>
#include <vector>

class TFrameChoixDates;
class TQxSkinListe;
class TQxSkinPanel;
class TQxSkinPanelTitre;

class TFicheAssure : public TFormAffichageVOK {
    Q_OBJECT

public:
    explicit TFicheAssure(QWidget* parent = nullptr);
    ~TFicheAssure() override;

    void Placer(const TypeTailleAffichage& tailles, const TRectangleAffichage& rectangle) override;
    QWidget* ControleHeberge() override;
    void GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur, int32_t& hauteur) override;
    void Entrer() override;
    void Sortir() override;
    void Actualiser(int32_t argument) override;

    // ---- Reached by the tests and the handlers ----
    bool ModeProfesseurs() const { return FModeProfesseurs; }
    bool AvecMotifs() const { return FAvecMotifs; }
    TQxSkinListe* Liste() const { return FListe; }
    TQxSkinListe* Recapitulatif() const { return FRecap; }
    TQxSkinPanel* PanelRecapitulatif() const { return FPanelRecap; }
    TQxSkinPanelTitre* TitreDetail() const { return FTitreDetail; }
    TQxSkinPanelTitre* TitreRecapitulatif() const { return FTitreRecap; }
    const TDetailParEnseignant& DetailProfesseurs() const { return FProfesseurs; }
    const TDetailParClasse& DetailClasses() const { return FClasses; }
    // The last computation ran under the wait window.
    bool DernierCalculSousPatience() const { return FSousPatience; }
    // Level 1 to 3 pressed; a click on a shown row (from 1).
    void ChoisirNiveau(int32_t niveau);
    void CliquerLigne(int32_t ligne);
    // The three options set as the dialog would, and the display refreshed.
    void AppliquerOptions(bool remplacement, bool permanence, bool coEnseignement);
    std::string TexteCellule(const std::string& colonne, int32_t ligne) const;
    bool LigneItalique(int32_t ligne) const;
    size_t NombreLignes() const { return FVisibles.size(); }

private:
    void Creer();
    void DeclarerColonnes();
    void DeclarerColonnesRecapitulatif();
    void OuvrirOptions();
    void Recalculer();
    void RafraichirLignes();
    void Disposer();
    void DessinerCellule(const std::string& colonne, QRect& rect, bool selection);
    void DessinerRecapitulatif(const std::string& colonne, QRect& rect);

    TQxSkinPanel* FPanel = nullptr;
    TQxSkinPanel* FPanelDetail = nullptr;
    TQxSkinPanelTitre* FTitreDetail = nullptr;
    TQxSkinPanel* FPanelDates = nullptr;
    TFrameChoixDates* FDates = nullptr;
    TQxSkinListe* FListe = nullptr;
    TQxSkinPanel* FPanelRecap = nullptr;
    TQxSkinPanelTitre* FTitreRecap = nullptr;
    TQxSkinListe* FRecap = nullptr;
    TDetailParEnseignant FProfesseurs;
    TDetailParClasse FClasses;
    std::vector<size_t> FVisibles;
    int32_t FLigneCourante = 0, FMotifCourant = 0;
    bool FModeProfesseurs = true, FAvecMotifs = true, FSousPatience = false, FColonnesDeclarees = false;
};

// Between Entrer and Sortir of either display: the main menu hides the change of the selected resources.
bool FicheAssureActive();
// The classes and parts chosen in the class list, as the class display computes them.
std::vector<TRessourceClasse> ClassesChoisiesNonAssures();

void InscrireFicheAssure();
