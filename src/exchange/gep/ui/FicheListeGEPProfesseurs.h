#pragma once

// The teacher list of the GEP workgroup: the extracted teachers of the base beside the GEP teacher each
// is matched with in the current GEP establishment, with the command that makes, updates or undoes the
// match. It shares the teacher content, its sort column and its search with the other teacher lists.

#include "lists/ui/WinAffProfesseur.h"

#include <array>
#include <memory>
#include <cstdint>
#include <string>
#include <vector>

class TPanneauEtablissementGEP;
class TQxbsSkinButton;

// The name (or first name) of the GEP teacher matched with the teacher in the current GEP
// establishment; empty without match. Keeps every table's position.
std::string NomProfesseurGEPDuProfesseur(uint32_t professeur, bool prenom);

// The four columns of the list and their widths at the ten size settings.
struct TColonneListeGEPProfesseurs {
    const char* Nom;
    std::array<uint32_t, 10> Largeurs;
};
const std::vector<TColonneListeGEPProfesseurs>& ColonnesListeGEPProfesseurs();

class TFicheListeGEPProfesseurs : public TCustomFicheListeProfesseurs {
public:
    explicit TFicheListeGEPProfesseurs(QWidget* parent = nullptr);
    ~TFicheListeGEPProfesseurs() override;

    void Integrer(QWidget* hote, uint16_t drapeaux) override;
    void Remplir() override;
    void AppliquerColonnes() override;
    void Actualiser(bool etapePropre) override;
    void Vider() override;

    TQxbsSkinButton* BtnCorrespondance() const { return FBtnCorrespondance; }
    TPanneauEtablissementGEP& PanneauEtablissement() const { return *FEtablissement; }

    // Handlers reached by the tests.
    void ListeGEPProfesseursSurAfficherInfos();
    void ListeGEPProfesseursSurTrierColonnes();
    void BtnCorrespondanceClick();

protected:
    void Disposer() override;

private:
    void DeclarerColonnes();
    void PublierSelectionProfesseurs();
    // The teacher of the first selected row; 0 without one.
    uint32_t PremierSelectionne();
    // The correspondence command on the current teacher, then the pending sort done.
    void MettreEnCorrespondance();

    TQxbsSkinButton* FBtnCorrespondance = nullptr;
    std::unique_ptr<TPanneauEtablissementGEP> FEtablissement;
    bool FApplicationColonnes = false;
};

// Enters the list class and fills the teacher lists' GEP name member.
void InscrireFicheListeGEPProfesseurs();
