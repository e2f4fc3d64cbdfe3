#pragma once

#include "exchange/colonnes/ui/FrameVisuImportationEnColonnes.h"

#include <cstdint>
#include <string>
#include <vector>

class TChampGrilleVOK;
class TImportEnColonnesPlanning;

// The preview of the teachers' plannings: the subject and teacher columns, then one narrow column per hour of
// the week under its day, then the file's columns left over. A double click on a day or an hour maps or
// unmaps it, the mapped hours keeping the file's column order.
class TFrameVisuImportationPlanning : public TFrameVisuImportation {
    Q_OBJECT

public:
    static constexpr int32_t NombreColonnesTete = 2;

    explicit TFrameVisuImportationPlanning(QWidget* owner = nullptr);
    ~TFrameVisuImportationPlanning() override;

    void Afficher(TSourceImportTxt* source, TCorrespondanceImport* correspondance,
                  TImportationEnColonnes* import) override;

    // The hour (grid field of that index) mapped or unmapped; the other mapped hours move to stay contiguous.
    void BasculerHeure(int32_t indiceGrille);
    // Every mapped hour of the field's day unmapped, or, when none is, every hour of the day mapped.
    void BasculerJour(int32_t indiceGrille);

    int32_t NombreColonnesListe() const { return static_cast<int32_t>(FNomsColonnes.size()); }
    // The file column a list column shows, empty when none.
    const std::string& NomColonneFichier(int32_t colonneListe) const;
    // The grid field a list column stands for, null for a leading or trailing column.
    TChampGrilleVOK* ChampGrilleDeColonne(int32_t colonneListe) const;
    // The day header of a grid field drawn that wide: the short name when at most 60 pixels.
    std::string TexteJour(const TChampGrilleVOK& champ, int32_t largeur) const;
    // What a press on a cell of the title rows does (double: a double click).
    void PresserTitre(int32_t colonneListe, int32_t ligneTitre, bool double_);

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;
    std::string ColonneFichier(const std::string& colonneListe) const override;
    void AjouterChampsAuMenu() override;
    void ApresChoix() override;

private:
    TImportEnColonnesPlanning* Planning() const;
    int32_t NombreColonnesFichier() const;
    int32_t PositionFichier(const std::string& colonne) const;
    int32_t PositionChamp(const TChampImportExport* champ) const;
    void Deplacer(TChampGrilleVOK* champ, int32_t position);
    bool Basculer(int32_t indiceGrille);
    int32_t NombreColonnesVoulu() const;
    void ConstruireColonnes(bool complet);
    void CalculerNomsColonnes();
    void Rafraichir();
    void DessinerTitre(QPainter& p, const QRect& rect, int32_t colonne, int32_t ligne);
    bool JourAssocie(const TChampGrilleVOK& champ) const;

    std::vector<std::string> FNomsColonnes;
    int32_t FNombreGrille = 0;
};

// A preview frame of that class for the import window.
IVisualisationImport* CreerVisualisationImport(uint8_t classe, QWidget* owner);
