#pragma once

#include <string>

#include "exchange/colonnes/ImportationEnColonnes.h"

// The column imports of subjects, rooms and classes: each creates the records its lines name and leaves the
// existing ones alone.

class TImportEnColonnesMatiere : public TImportationEnColonnes {
public:
    TImportEnColonnesMatiere() { Declarer(); }
    void DeclarerChamps() override;
    void ImporterLigne(int32_t numeroLigne, TCorrespondanceImport& correspondance) override;
    void Terminer() override;
};

class TImportEnColonnesSalle : public TImportationEnColonnes {
public:
    TImportEnColonnesSalle() { Declarer(); }
    void DeclarerChamps() override;
    void ImporterLigne(int32_t numeroLigne, TCorrespondanceImport& correspondance) override;
    void Terminer() override;
};

// A line names a class ("6A") or a part of a class ("<6B><LV2>ALL"), which brings its class and partition.
class TImportEnColonnesClasse : public TImportationEnColonnes {
public:
    TImportEnColonnesClasse() { Declarer(); }
    void Commencer() override;
    void DeclarerChamps() override;
    void ImporterLigne(int32_t numeroLigne, TCorrespondanceImport& correspondance) override;
    void Terminer() override;
};

// A line finds its teacher by name and first name (or the only one of that name without first name) and
// updates it, or creates it; its service sheet follows, made when missing.
class TImportEnColonnesProfesseur : public TImportationEnColonnes {
public:
    TImportEnColonnesProfesseur() { Declarer(); }
    void DeclarerChamps() override;
    void ImporterLigne(int32_t numeroLigne, TCorrespondanceImport& correspondance) override;
    void Terminer() override;

private:
    // The code and label of a discipline from the pair column overridden by the group's members.
    void LireDiscipline(const char* paire, const char* groupe, const char* code, const char* libelle,
                        std::string& c, std::string& l) const;
    void MettreAJourFiche(uint32_t professeur, TCorrespondanceImport& correspondance);
};

// A line finds its student by name, first name and birth date (or by name and first name, or by name alone
// without first name) and updates it, or creates it; then its class, options and two guardians. The first real
// run puts the base in student management, or stops when the user refuses.
class TImportEnColonnesEleve : public TImportationEnColonnes {
public:
    TImportEnColonnesEleve() { Declarer(); }
    void Commencer() override;
    void DeclarerChamps() override;
    void ImporterLigne(int32_t numeroLigne, TCorrespondanceImport& correspondance) override;
    void Terminer() override;

private:
    void DeclarerResponsable(const std::string& n);
    // The guardian of the group "R1" or "R2", found or created; 0 without name or first name.
    uint32_t ImporterResponsable(const std::string& n, TCorrespondanceImport& correspondance);
    void ImporterOptions(uint32_t eleve);
    void MettreAJourEleve(uint32_t eleve, TCorrespondanceImport& correspondance);
    bool Associe(const std::string& champ, TCorrespondanceImport& correspondance) const;
    // Past the passage to student management: the end of the run may tidy the guardians.
    bool FLance = false;
};

// A line finds or creates its MEF and gives it one subject relation, with that relation's weighting,
// discipline, head counts, durations and election modality.
class TImportEnColonnesMEF : public TImportationEnColonnes {
public:
    TImportEnColonnesMEF() { Declarer(); }
    void DeclarerChamps() override;
    void ImporterLigne(int32_t numeroLigne, TCorrespondanceImport& correspondance) override;
};
