#pragma once

// The subject list of the GEP workgroup: the extracted subjects of the base beside the GEP subject each is
// matched with in the current GEP establishment, with the commands that make, update or undo the match and
// that add or rewrite a subject from a GEP subject without equivalent. Its sort is its own: it rewrites
// the subjects' sort keys for the GEP column chosen.

#include "exchange/gep/ui/FicheListeGEP.h"
#include "lists/ui/WinAffMatiere.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

class TQxbsSkinButton;

// The five columns of the list and their widths at the ten size settings.
std::span<const TColonneListeGEP> ColonnesListeGepMatiere();

// The sort column of the list; it outlives the window.
std::string& ColonneTriMatieresGEP();

// Subjects are designated by their code (the user's display preference): the list shows their code column.
bool CodesMatieresAffiches();

// The key of a label by its first four characters (Windows-1252 codes): c1×1000000 + c2×10000 + c3×100 + c4.
int32_t CleTriLibelle(std::string_view texte);
// The key of the current subject for the sort column; 2147483647 for a subject without GEP subject.
int32_t CalculerCleTriMatiere();
// Every subject's key rewritten for the sort column, in label order (the placeholder left alone).
void RecalculerClesTriMatieres();

class TFicheListeGepMatiere : public TFicheListeGEP<TCustomFicheListeMatieres> {
public:
    explicit TFicheListeGepMatiere(QWidget* parent = nullptr);

    void AppliquerColonnes() override;
    void Actualiser(bool etapePropre) override;
    void Vider() override;

    TQxbsSkinButton* BtnAjouter() const { return FBtnAjouter; }
    TQxbsSkinButton* BtnRemplacer() const { return FBtnRemplacer; }

    // Handlers reached by the tests.
    void ListeGEPMatiereSurSelection();
    void SurTrierColonnes() override;
    void ListeGEPMatiereSurContinuerEdition(TVokCustomList* liste, TListCoord cellule, TypeToucheDeValidation finale,
                                            TListCoord& suivant);
    std::string ListeGEPMatiereSurAccederHint(const std::string& colonne, uint32_t ligne);
    int32_t ParseurMatieresGep(const std::string& texte);
    void BtnCorrespondanceClick() override;
    void BtnAjouterouRemplacerClick(bool ajouter);

protected:
    void Disposer() override;
    void DeclarerColonnes() override;
    void RemplirContenu() override {}
    uint32_t NombreLignes() override;
    void ApresRemplissage() override;
    void TerminerIntegration() override { ListeGEPMatiereSurSelection(); }

private:
    void MontrerLibelleExtraction();
    void Reafficher();
    // The correspondence command on the current subject, the keys rewritten when a choice was applied.
    void EditerCorrespondanceMatiere();

    TQxbsSkinButton* FBtnAjouter = nullptr;
    TQxbsSkinButton* FBtnRemplacer = nullptr;
};

// Enters the list class.
void InscrireFicheListeGepMatiere();
