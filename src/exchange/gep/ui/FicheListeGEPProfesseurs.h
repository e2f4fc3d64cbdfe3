#pragma once

// The teacher list of the GEP workgroup: the extracted teachers of the base beside the GEP teacher each
// is matched with in the current GEP establishment, with the command that makes, updates or undoes the
// match. It shares the teacher content, its sort column and its search with the other teacher lists.

#include "exchange/gep/ui/FicheListeGEP.h"
#include "lists/ui/WinAffProfesseur.h"

#include <cstdint>
#include <span>
#include <string>

// The name (or first name) of the GEP teacher matched with the teacher in the current GEP
// establishment; empty without match. Keeps every table's position.
std::string NomProfesseurGEPDuProfesseur(uint32_t professeur, bool prenom);

// The four columns of the list and their widths at the ten size settings.
std::span<const TColonneListeGEP> ColonnesListeGEPProfesseurs();

class TFicheListeGEPProfesseurs : public TFicheListeGEP<TCustomFicheListeProfesseurs> {
public:
    explicit TFicheListeGEPProfesseurs(QWidget* parent = nullptr);

protected:
    void DeclarerColonnes() override;
    uint8_t OptionsListe() const override;
    void PreparerIntegration() override;
    void MontrerCommandes(int32_t choisis) override;
};

// Enters the list class and fills the teacher lists' GEP name member.
void InscrireFicheListeGEPProfesseurs();
