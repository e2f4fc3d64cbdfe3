#pragma once

// Teachers given to several forecast services at once: the services grouped by subject, one teacher list per
// subject edited with the teacher choice, each service given its subject's list on "Valider". A single
// service goes to the teacher choice alone.

#include "controls/forms/QxFormArrondie.h"
#include "framework/time/ListeCardinaux.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class TQxSkinListe;
class TQxbsSkinButton;
class TVokStringList;

struct TLigneAffectation {
    uint32_t Classe = 0;
    uint32_t RangClasse = 0;
    uint32_t RangMatiere = 0;
    double Duree = 0; // class + split + reduced
    uint32_t TailleGroupe = 0;   // rows of the same subject
    uint32_t RangDansGroupe = 0; // from 1
    uint32_t Service = 0;
};

class TFicheAffectationProfesseur : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    explicit TFicheAffectationProfesseur(const std::vector<uint32_t>& services, QWidget* parent = nullptr);

    // In subject order, then class order.
    const std::vector<TLigneAffectation>& Lignes() const { return FLignes; }
    // The teachers of each subject (by subject rank), as sorted teacher positions.
    const std::map<uint32_t, std::vector<uint32_t>>& ListesProfesseurs() const { return FListes; }
    const std::vector<uint32_t>& ServicesSelectionnes() const { return FServicesSelectionnes; }

    void ConstruireLignesAffectation(const std::vector<uint32_t>& services);
    void AjusterHauteurLignesAffectation();
    // Selection emptied, row height adjusted, rows set.
    void Actualiser();
    // The in-place request on the teachers of a list row (from 1): the subject's rows selected, its teachers
    // chosen; true when the choice was validated.
    bool ModifierProfesseursDeLigne(int32_t ligne);
    // "Valider": each service given its subject's list.
    void Valider();
    void done(int resultat) override;

    TQxSkinListe* ListeService = nullptr;
    TQxbsSkinButton* BtnValider = nullptr;
    TQxbsSkinButton* BtnAnnuler = nullptr;

protected:
    void showEvent(QShowEvent* evenement) override;

private:
    void DessinerCellule(TVokStringList* l, int32_t colonne, int32_t ligne, QRect& rect, uint8_t etat);
    QString TexteProfesseurs(uint32_t rangMatiere) const;

    std::vector<TLigneAffectation> FLignes;
    std::map<uint32_t, std::vector<uint32_t>> FListes;
    std::vector<uint32_t> FServicesSelectionnes;
};

// The entry of the alignment display and of the menu; true when teachers were given.
bool OuvrirAffectationProfesseurs(const std::vector<uint32_t>& services);
// The teachers ticked in the shared selection window, the first row standing for none: true when validated,
// the list (sorted teacher positions) then replaced by the choice. The caption and the cancel button's text
// are the assignment's unless given.
bool ChoisirProfesseurs(std::vector<uint32_t>& positions, const std::string& titre = {}, const std::string& annuler = {});
// The teachers ticked while a choice is open, as sorted positions; empty otherwise.
TListeCardinaux& ProfesseursChoisis();
