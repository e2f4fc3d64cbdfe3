#pragma once

// The column exports of the resources the lists show: subjects, groups, classes, rooms, teachers and students,
// and the family table the export window lists them from.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "exchange/colonnes/ExportationEnColonnes.h"
#include "lists/WinAffClasse.h"
#include "lists/WinAffGroupe.h"
#include "lists/WinAffProfesseur.h"
#include "lists/WinAffSalle.h"
#include "framework/time/Semaines.h"

class XiPositionGuard;

// How a resource is written into a cell.
struct TOptionsNommage {
    bool AvecPrenom = false;      // a teacher as name "/" first name
    bool AvecComposantes = false; // a group followed by its components in braces
    bool PartieComplete = false;  // a part as "<class> <partition> part"
};

// Appends the current record of the genre (0 teacher, 1 group, 2 class, 3 part, 4 room) to the text, after the
// separator when the text is not empty.
void AjouterNomRessourceCourante(uint8_t genre, const TOptionsNommage& options, const std::string& separateur,
                                 std::string& texte);

// A kind of the family: the window lists the titles before any export exists and names the default file from the
// section.
struct TMembreFamilleExports {
    const char* NomSection;
    const char* CleTitre;
    std::unique_ptr<TExportationEnColonnes> (*Creer)(const TProprietes* choixSauve);
};
const std::vector<TMembreFamilleExports>& FamilleExportsEnColonnes();
const TMembreFamilleExports* MembreFamilleExports(const std::string& nomSection);

// What every member of the family shares: its title and section asked of the class, its row counter and its
// place in the walk.
template <class Membre>
class TExportDeFamille : public TExportationEnColonnes {
public:
    std::string Titre() const override { return Membre::TitreDeClasse(); }
    std::string NomSection() const override { return Membre::NomSectionDeClasse(); }

protected:
    int32_t FCompteur = 0;
    uint32_t FLigne = 0;
};

class TExportEnColonnesMatiere : public TExportDeFamille<TExportEnColonnesMatiere> {
public:
    static std::string NomSectionDeClasse() { return "EXP_MAT"; }
    static std::string TitreDeClasse();
    TExportEnColonnesMatiere();
    ~TExportEnColonnesMatiere() override;

    void DeclarerColonnes() override;
    void Commencer() override;
    void Terminer() override;
    bool Suivant(TExport& exportation) override;

private:
    std::unique_ptr<XiPositionGuard> FPosition;
};

class TExportEnColonnesGroupe : public TExportDeFamille<TExportEnColonnesGroupe> {
public:
    static std::string NomSectionDeClasse() { return "EXP_GRP"; }
    static std::string TitreDeClasse();
    TExportEnColonnesGroupe();
    ~TExportEnColonnesGroupe() override;

    void DeclarerColonnes() override;
    void Commencer() override;
    void Terminer() override;
    bool Suivant(TExport& exportation) override;

private:
    int32_t FComposante = 0;
    TContenuListeGroupes FContenu;
    std::optional<GardePositionsGroupes> FPositions;
};

class TExportEnColonnesClasse : public TExportDeFamille<TExportEnColonnesClasse> {
public:
    static std::string NomSectionDeClasse() { return "EXP_CLAS"; }
    static std::string TitreDeClasse();
    TExportEnColonnesClasse();
    ~TExportEnColonnesClasse() override;

    void DeclarerColonnes() override;
    void Commencer() override;
    void Terminer() override;
    bool Suivant(TExport& exportation) override;

private:
    int32_t FComposante = 0;
    TypeContenuListeClasses FContenu;
    std::optional<GardePointeursClasses> FPositions;
};

class TExportEnColonnesSalle : public TExportDeFamille<TExportEnColonnesSalle> {
public:
    static std::string NomSectionDeClasse() { return "EXP_SAL"; }
    static std::string TitreDeClasse();
    TExportEnColonnesSalle();
    ~TExportEnColonnesSalle() override;

    void DeclarerColonnes() override;
    void Commencer() override;
    void Terminer() override;
    bool Suivant(TExport& exportation) override;

private:
    TContenuListeSalles FContenu;
    std::unique_ptr<XiPositionGuard> FPosition;
};

class TExportEnColonnesProfesseur : public TExportDeFamille<TExportEnColonnesProfesseur> {
public:
    static std::string NomSectionDeClasse() { return "EXP_PROF"; }
    static std::string TitreDeClasse();
    TExportEnColonnesProfesseur();
    ~TExportEnColonnesProfesseur() override;

    void DeclarerColonnes() override;
    void Commencer() override;
    void Terminer() override;
    bool Suivant(TExport& exportation) override;

private:
    TypeContenuListeProfesseurs FContenu;
    std::optional<GardePointeursProfesseurs> FPositions;
};

// One row per session of the extracted courses of the period NUMEROPERIODE, with the resources linked within
// its weeks. The rows are built by Commencer; the courses' in-period flags are those of the main window's
// period again whenever Commencer returns.
class TExportEnColonnesCours : public TExportDeFamille<TExportEnColonnesCours> {
public:
    static std::string NomSectionDeClasse() { return "EXP_CRS"; }
    static std::string TitreDeClasse();
    // A cell of teachers or of groups, classes and parts holds at most this many characters.
    static constexpr size_t LongueurMaxRessources = 3000;
    TExportEnColonnesCours();
    ~TExportEnColonnesCours() override;

    void DeclarerColonnes() override;
    void Commencer() override;
    void Terminer() override;
    bool Suivant(TExport& exportation) override;

    // The row of the current course (a simple course or a session).
    void AjouterLigneCours();
    // The resources of the genre linked to the current course within the weeks (2: groups, classes and parts).
    std::string NomsRessourcesDeGenreDuCours(uint8_t genre, const TOptionsNommage& options,
                                             const std::string& separateur, const TypeDomaineHebdomadaire& semaines);

private:
    struct TLigne {
        int32_t Numero = 0;
        std::vector<std::string> Textes;
    };
    std::string Borner(std::string texte, const std::string& separateur);
    size_t FRang = 0;
    std::vector<TLigne> FLignes;
    TypeDomaineHebdomadaire FSemaines;
    bool FTablesEmpilees = false;
};

class TExportEnColonnesEleve : public TExportDeFamille<TExportEnColonnesEleve> {
public:
    static std::string NomSectionDeClasse() { return "EXP_ELEV"; }
    static std::string TitreDeClasse();
    TExportEnColonnesEleve();
    ~TExportEnColonnesEleve() override;

    void DeclarerColonnes() override;
    void Commencer() override;
    void Terminer() override;
    bool Suivant(TExport& exportation) override;

private:
    size_t FRang = 0;
    std::vector<uint32_t> FEleves;
    bool FTablesEmpilees = false;
};
