#pragma once

// The class list of the GEP workgroup: the extracted classes of the current GEP establishment beside the
// GEP division each is matched with, with the command that makes, updates or undoes the match. It shares
// the class content, its sort column and its search with the other class lists.

#include "exchange/gep/ui/FicheListeGEP.h"
#include "lists/ui/WinAffClasse.h"

#include <span>

// The three columns of the list and their widths at the ten size settings.
std::span<const TColonneListeGEP> ColonnesListeGEPClasses();

// The GEP workgroup is current and shows its classes tab: the class names are not edited there.
bool ListeClassesGEPAffichee();

class TFicheListeGEPClasses : public TFicheListeGEP<TCustomFicheListeClasses> {
public:
    explicit TFicheListeGEPClasses(QWidget* parent = nullptr);

protected:
    void DeclarerColonnes() override;
    void RendreCourante(uint32_t element) override;
    void Compter(int32_t& total, int32_t& affiches, int32_t& choisis) override;
    void MontrerCommandes(int32_t choisis) override;
};

// Enters the list class and fills the class lists' member of the GEP class list.
void InscrireFicheListeGEPClasses();
