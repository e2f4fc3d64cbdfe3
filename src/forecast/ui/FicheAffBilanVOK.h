#pragma once

// The timetable summary display of the services workgroup: over the dates or weeks chosen, the hours the timetable
// planned and those actually given, by subject, level and class, folded at the depth the user chooses, with the
// totals under them.

#include "forecast/ui/FicheAffichagePrevision.h"

#include "forecast/displays/WinAffBilanVOK.h"

#include <QtCore/QRect>

#include <cstdint>
#include <memory>
#include <string>

class TCustomDomaine;
class TFrameChoixDates;
class TQxSkinListe;
class TQxSkinPanel;
class TQxSkinPanelTitre;
class TVokStringList;

class TFicheAffBilanVOK : public TFicheAffichagePrevision {
public:
    explicit TFicheAffBilanVOK(QWidget* parent = nullptr);
    ~TFicheAffBilanVOK() override;

    void Entrer() override;
    void Sortir() override;
    void Actualiser(int32_t argument) override;
    void GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur, int32_t& hauteur) override;

    // ---- The handlers, reached by the tests too ----
    void DatesModifiees(double debut, double fin);
    // The user changed the weeks of the selector.
    void SemainesModifiees();
    // Level button 1 to 3; a click on a shown row (from 1).
    void ChoisirNiveau(int32_t niveau);
    void CliquerLigne(int32_t ligne);
    // The text of a column on a shown row (from 1), as drawn.
    std::string TexteCellule(const std::string& colonne, int32_t ligne) const;

    const TInfosAffichageBilanVOK& Modele() const { return *FModele; }
    TQxSkinListe* Liste() const { return FListe; }
    TQxSkinListe* Totaux() const { return FTotaux; }
    TCustomDomaine* ObjetDomaine() const { return FDomaine; }
    TFrameChoixDates* ChoixDates() const { return FDates; }
    // How many times the date frame was placed in the banner (one per pass of banner resizes).
    uint32_t NombrePlacementsChoixDates() const { return FPlacements; }

protected:
    void Disposer() override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void DefinirColonnesBilan();
    void ActualiserLignesBilan();
    void AjusterLargeursBilan();
    void PlacerChoixDates();
    void DessinerCellule(const std::string& colonne, TVokStringList* liste, int32_t ligneGrille, const QRect& rect,
                         bool selection);
    void DessinerTotal(const std::string& colonne, TVokStringList* liste, const QRect& rect);

    std::unique_ptr<TInfosAffichageBilanVOK> FModele;
    TQxSkinPanel* FPanelPeriode = nullptr;
    TCustomDomaine* FDomaine = nullptr;
    TFrameChoixDates* FDates = nullptr;
    TQxSkinListe* FListe = nullptr;
    TQxSkinListe* FTotaux = nullptr;
    bool FPlacementPoste = false;
    uint32_t FPlacements = 0;
};

// The level text of a row: "Niveau" and the level's label, or the text of the rows without level.
std::string TexteNiveauBilan(const TLigneBilanVOK& ligne);
// The model of the summary display while it is shown, else null (what its print reads).
const TInfosAffichageBilanVOK* ModeleBilanAffiche();

void InscrireFicheAffBilanVOK();
