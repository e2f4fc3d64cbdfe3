#pragma once

#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"

#include <QtCore/QString>

#include <cstdint>
#include <functional>
#include <string>

class QLabel;
class TQxSkinGroupBox;
class TVokStringList;

// The column manager of a list print form: it hears what the layout panel and the print-settings panel change.
class IGestionnaireColonnes {
public:
    virtual ~IGestionnaireColonnes() = default;
    // The column layout changed (order, a width, the printable count).
    virtual void ActualiserPointeurInfosColonne() = 0;
    virtual void ColonneDeplacee() = 0;
    virtual void TrierColonnes(TypeTrisChanges trisChanges) = 0;
    virtual void ClickBoutonBas(uint32_t nouvelElementInf, uint32_t nouvelElementSup) = 0;
    virtual void ClickBoutonHaut(uint32_t nouvelElementInf, uint32_t nouvelElementSup) = 0;
    virtual void ListeChange() = 0;
    virtual bool SurRequetePassage(uint32_t element) = 0;
};

// The title cells a merged title covers: display positions and title rows.
struct TPlageFusion {
    int32_t PremiereColonne = 0;
    int32_t DerniereColonne = 0;
    int32_t PremiereLigne = 0;
    int32_t DerniereLigne = 0;
    bool operator==(const TPlageFusion&) const = default;
};

// The column chooser of the list print forms: the print's column titles over a row of widths in millimetres,
// drawn to the scale of the paper. A bold header spans the part that stands for the printable width, a mark
// stands at its end and what lies right of it is hatched. The form's column manager fills the inner list; at
// print time the form asks which columns fit and how wide each prints (tenths of a millimetre).
class TQxSkinListeParametrable : public TQxSkinPanel {
    Q_OBJECT

public:
    explicit TQxSkinListeParametrable(QWidget* parent = nullptr);
    ~TQxSkinListeParametrable() override;

    // ---- properties ----
    double RapportPositionHorsZone() const { return FRapportPositionHorsZone; }
    // Ignored unless 0 < x <= 1.
    void SetRapportPositionHorsZone(double x);
    int32_t NombreLignesTitre() const { return FNombreLignesTitre; }
    void SetNombreLignesTitre(int32_t n);
    int32_t NombreTris() const;
    void SetNombreTris(int32_t n);
    int32_t HauteurLigneListe() const;
    void SetHauteurLigneListe(int32_t hauteur);

    // ---- events: each, when assigned, takes the place of the column manager ----
    std::function<void(QObject* sender, int32_t depuis, int32_t vers)> SurColonneDeplacee;
    std::function<void(QObject* sender, TypeTrisChanges tris)> SurTrierColonnes;
    std::function<void(QObject* sender)> SurDefinirColonne;
    std::function<std::string(QObject* sender, int32_t colonne, int32_t ligne)> SurAccederInfoFantome;
    std::function<void(QObject* sender)> ActualiserPointeurInfosColonne;

    TQxSkinListe* Liste = nullptr;
    IGestionnaireColonnes* GestionnaireColonnes = nullptr;

    TQxSkinGroupBox* GroupeColonnes = nullptr;
    TQxSkinPanel* PanneauHaut = nullptr;
    TQxSkinPanel* EnteteZone = nullptr;
    QLabel* LibelleHorsZone = nullptr;
    TQxSkinPanel* PanneauBas = nullptr;
    TQxSkinPanel* InfoHaut = nullptr;
    TQxSkinPanel* InfoBas = nullptr;
    TQxSkinPanel* PanneauListe = nullptr;
    TQxSkinPanel* Repere = nullptr;

    // ---- state ----
    int32_t LargeurImprimable() const { return FLargeurImprimable; }
    // The pixels that stand for the printable width.
    int32_t LargeurZone() const { return FLargeurZone; }
    int32_t LargeurInterieure() const { return FLargeurInterieure; }
    static constexpr int32_t Marge = 5;
    const QString& TexteZoneImprimee() const { return FTexteZoneImprimee; }
    const QString& TexteMM() const { return FTexteMM; }

    // ---- columns, by display position from 1 ----
    int32_t NombreColonnes() const;
    int32_t NombreColonnesAffichees() const;
    int32_t LargeurColonneEcran(int32_t position) const;
    int32_t NombreColonnesImprimables() const;
    std::string TitreColonne(int32_t position) const;
    // Tenths of a millimetre.
    double LargeurColonne(int32_t position) const;
    bool ColonneImprimable(const std::string& nom) const;
    int32_t RangColonneImprimable(const std::string& nom) const;
    uint32_t ColonnesFusionnees(const std::string& nom, int32_t ligne, TPlageFusion& plage) const;
    // Tenths of a millimetre per pixel.
    double Echelle() const;
    int32_t PixelsVersMillimetres(int32_t pixels) const;
    int32_t MillimetresVersPixels(int32_t millimetres) const;
    QString TexteZone() const;
    void FixerLargeurImprimable(int32_t millimetres);

    // ---- the widths row's cell routines, which the column managers give each column ----
    void DessinerLigneLargeurs(TVokStringList* liste, int32_t colonne, int32_t ligne, QRect& rect);
    void SaisirLargeur(TVokStringList* liste, int32_t colonne, int32_t ligne, TypeToucheDeValidation& finale,
                       bool& continuer);
    // Applies a width typed for grid column `colonne`; false, with a message, when the text is refused.
    bool AppliquerLargeurSaisie(int32_t colonne, const std::string& texte);

    // The end of the form's loading: the translated texts, then SurDefinirColonne.
    void Loaded();
    void Traduire();
    // Before the first visible column changes from `avant` to `apres` (from 0).
    void DefilerZone(int32_t avant, int32_t apres);
    void Redimensionner();
    void AppliquerSkinData(TQxbsSkinData* skin) override;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void NotifierChangement();
    void ConserverLargeurs(int32_t ancienne);
    void PeindreZone(QPainter& peintre);
    void PlacerApresEntete();
    TColor Couleur(int32_t numero) const;

    double FRapportPositionHorsZone = 0.8;
    int32_t FNombreLignesTitre = 1;
    int32_t FLargeurImprimable = 0;
    int32_t FLargeurZone = 0;
    int32_t FLargeurInterieure = 0;
    QString FTexteZoneImprimee;
    QString FTexteMM;
    TJeuxCouleurs FJeuCouleurs{};
};
