#pragma once

// The class list of the GEP workgroup: the extracted classes of the current GEP establishment beside the
// GEP division each is matched with, with the command that makes, updates or undoes the match. It shares
// the class content, its sort column and its search with the other class lists.

#include "lists/ui/WinAffClasse.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class GardePointeursClasses;
class TPanneauEtablissementGEP;
class TQxbsSkinButton;

// The three columns of the list and their widths at the ten size settings.
struct TColonneListeGEPClasses {
    const char* Nom;
    std::array<uint32_t, 10> Largeurs;
};
const std::vector<TColonneListeGEPClasses>& ColonnesListeGEPClasses();

// The GEP workgroup is current and shows its classes tab: the class names are not edited there.
bool ListeClassesGEPAffichee();

class TFicheListeGEPClasses : public TCustomFicheListeClasses {
public:
    explicit TFicheListeGEPClasses(QWidget* parent = nullptr);
    ~TFicheListeGEPClasses() override;

    void Integrer(QWidget* hote, uint16_t drapeaux) override;
    void Remplir() override;
    void AppliquerColonnes() override;
    void Actualiser(bool etapePropre) override;
    void Vider() override;

    TQxbsSkinButton* BtnCorrespondance() const { return FBtnCorrespondance; }
    TPanneauEtablissementGEP& PanneauEtablissement() const { return *FEtablissement; }

    // Handlers reached by the tests.
    void ListeGEPClassesSurAfficherInfos();
    void ListeGEPClassesSurTrierColonnes();
    void BtnCorrespondanceClick();

protected:
    void Disposer() override;

private:
    void DeclarerColonnes();
    void PublierSelectionClasses();
    // The correspondence command on the current class, for the current GEP establishment.
    void MettreEnCorrespondance();

    TQxbsSkinButton* FBtnCorrespondance = nullptr;
    std::unique_ptr<TPanneauEtablissementGEP> FEtablissement;
    std::unique_ptr<GardePointeursClasses> FGardePointeurs;
};

// Enters the list class and fills the class lists' member of the GEP class list.
void InscrireFicheListeGEPClasses();
