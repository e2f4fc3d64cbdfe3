#pragma once

#include "controls/lists/QxControleCollectionAffichage.h"

#include <QtCore/QTimer>

#include <vector>

class TQxFlatBoutonImage;

// The tabs of one workgroup and, inside the current tab, one picture button per visible display; under the
// tabs a band of the workgroup's colours with a notch and an arrow under the current display's button.

class TGraphicOnglet : public TGraphicTab {
    Q_OBJECT

public:
    TGraphicOnglet(TQxControleCollectionAffichage* controle, TObjetAffichage* objet);

    TOnglet* Onglet() const;
    // The visible displays of the tab.
    int32_t NombreAffichages() const;
    // The caption's width: text, margin and radius, at least 40.
    int32_t LargeurLibelle(int32_t mode) const;

    int32_t LargeurPour(int32_t mode) const override;
    QRegion CreerRegion() const override;
    QPoint PositionTexte(const QFontMetrics& mesure) const override;
    TColor CouleurSurvol() const override;
    bool Contient(const QPoint& point, bool client) const override;
    bool DansZoneMenu(const QPoint& pointEcran) const override;
    QPoint PositionMenu() const override;

protected:
    void Peindre(QPainter& peintre) override;
};

class TQxControleOngletsEtAffichages : public TQxControleCollectionAffichage {
    Q_OBJECT

public:
    explicit TQxControleOngletsEtAffichages(QWidget* parent = nullptr);
    ~TQxControleOngletsEtAffichages() override;

    TNotifyActionObjetAffichage OnAffichageActivate;

    // The tabs' workgroup becomes the one shown.
    void AffecterOnglets(TOnglets* onglets);
    TOnglets* Onglets() const;
    TGroupeDeTravail* GroupeDeTravail() const { return FGroupe; }
    const std::vector<TQxFlatBoutonImage*>& BoutonsAffichage() const { return FBoutons; }
    TQxFlatBoutonImage* BoutonSurvole() const { return FBoutonSurvole; }
    bool IndicateurCache() const { return FIndicateurCache; }
    // The display of a button.
    TAffichage* AffichageDe(const TQxFlatBoutonImage* bouton) const;

    void PageActivee(TGraphicTab* onglet, bool immediat) override;
    void Actualiser(bool garderOnglets) override;
    void ModeLibelleChange() override;
    void OrdonnerOnglets() override;
    void ViderOnglets() override;

    // Makes the buttons of the tab's visible displays and places them, one every 25 ms unless immediate.
    void CreerBoutonsAffichage(TGraphicOnglet* onglet, bool immediat);
    void PlacerBoutonsAffichage(TGraphicOnglet* onglet, bool immediat);
    // The button down, none when no display is current.
    TQxFlatBoutonImage* BoutonEnfonce() const;

protected:
    int32_t HauteurSupplementaire() const override { return 18; }
    void paintEvent(QPaintEvent* e) override;

private:
    void BoutonClique(TQxFlatBoutonImage* bouton);
    void PlacerBouton(size_t indice);
    void TerminerPlacement();
    void InvaliderAutour(const TQxFlatBoutonImage* bouton);

    TGroupeDeTravail* FGroupe = nullptr;
    std::vector<TQxFlatBoutonImage*> FBoutons;
    std::vector<int32_t> FIndices;
    TQxFlatBoutonImage* FBoutonSurvole = nullptr;
    bool FIndicateurCache = false;
    QTimer FMinuteriePlacement;
    size_t FProchainBouton = 0;
    int FAbscissePlacement = 0;
};
