#pragma once

// The display "REMP" of the tab "PROF" of the absences workgroup: the substitutions the selected teachers gave
// over a period, a total row per teacher expandable into a row per substitute course and week, the totals of
// every row under it, and a message in place of the lists when there is nothing to show.

#include "absences/ui/FicheAvecPeriode.h"
#include "controls/lists/FormAffichageVOK.h"

#include "framework/base/Crochets.h"
#include "framework/time/Semaines.h"

#include <QtCore/QPointer>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

class QLabel;
class TFrameChoixDates;
class TQxSkinListe;

// The letters to the substitutes, through the mail merge above this folder: the substitute courses with their
// weeks and the substitute (0xFFFFFFFF: every substitute of the courses); true when letters went out.
struct CrochetsCourrierSubstituts {
    std::function<bool(std::vector<uint32_t> cours, std::map<uint32_t, TypeDomaineHebdomadaire> semaines,
                       uint32_t remplacant)>
        EnvoyerCourrier;
};
VOK_CROCHETS(CrochetsCourrierSubstituts, EnvoyerCourrier);
CrochetsCourrierSubstituts& CrochetsDuCourrierSubstituts();

class TFicheRecapitulatifRemplacement : public TFormAffichageVOK, public IFicheAvecPeriode {
    Q_OBJECT

public:
    explicit TFicheRecapitulatifRemplacement(QWidget* parent = nullptr);
    ~TFicheRecapitulatifRemplacement() override;

    void Entrer() override;
    void Sortir() override;
    void Actualiser(int32_t argument) override;
    void ReinitialiserPeriode() override { InitialiserPeriode(); }
    void GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur, int32_t& hauteur) override;

    void InitialiserPeriode();
    void ChangementPeriode(double debut, double fin);
    // A click on a cell of the summary (1-based data row).
    void CliquerCellule(const std::string& colonne, int32_t ligne);
    // The letter to the substitute about his rows' courses.
    void EnvoyerCourrier(uint32_t remplacant);
    void BtnRecapNivClick();
    void AppliquerTaille(int32_t taille);

    TQxSkinListe* ListeRecapitulatif() const { return FListe; }
    TQxSkinListe* ListeTotaux() const { return FTotaux; }
    QLabel* Message() const { return FMessage; }
    TFrameChoixDates* ChoixDates() const { return FDates; }
    QString TitreBandeau() const;

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void DeclarerColonnes();
    void DessinerCellule(const std::string& colonne, QRect& rect);
    void DessinerTotal(const std::string& colonne, QRect& rect);
    void RafraichirListe();
    void PlacerTotaux();
    void Disposer();
    std::string ConseilCellule(const std::string& colonne, int32_t ligne);

    QWidget* FPanel = nullptr;
    QLabel* FTitre = nullptr;
    QWidget* FPanelDates = nullptr;
    TFrameChoixDates* FDates = nullptr;
    QWidget* FPanelListe = nullptr;
    TQxSkinListe* FListe = nullptr;
    TQxSkinListe* FTotaux = nullptr;
    QLabel* FMessage = nullptr;
    bool FDisposition = false;
    bool FAvecLignes = false;
    int32_t FTaille = 1;
};

// The display class entered for the workgroup tree.
void InscrireFicheRecapitulatifRemplacement();
